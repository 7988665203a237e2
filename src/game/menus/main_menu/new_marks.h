#pragma once

namespace game {

// What the main menu points out: things that are new, and things that can be made now. It is
// worked out once, when the menu opens. `type` is a menu's type code.
class NewMarks {
 public:
  NewMarks();

  // Whether the player has anything to do in that menu yet.
  static bool CheckFindItem(int type);
  // Whether the development tab has any entry.
  static bool CheckOpenCreateMenu();

  bool IsResearchNew() const { return inventionNew_ || harvestNew_ || foodNew_; }
  bool IsResearceCreate() const { return createInventionOk_ || createFoodOk_ || createHarvestOk_; }
  bool IsManageNew() const;
  static bool IsManageOk();
  bool IsNew(int type) const;
  bool IsOk(int type) const;

  bool inventionNew_;
  bool adNew_;
  bool sponsorNew_;
  bool buildNew_;
  bool harvestNew_;
  bool foodNew_;
  bool createInventionOk_;
  bool createFoodOk_;
  bool createHarvestOk_;
};

}  // namespace game
