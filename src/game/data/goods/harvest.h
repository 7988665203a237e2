#pragma once

#include "game/data/base_data.h"

namespace orvo {
class FormBase;
}

namespace game {

// A material: harvested on the map, or processed from other materials.
class Harvest : public BaseDataExt {
 public:
  static constexpr int MAX_HARVEST_HOUR = 48;

  // What a unit of the material is being put into.
  enum class Target { None, Facility, Equipment };

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;
  void LoadTakeData(InputStream& is) override;

  std::string GetName() const override { return name_; }
  int GetMaxNum() const override { return 999; }
  int GetFirstGetNum() const override { return firstGet_; }

  bool IsProcessed() const { return !create_.empty(); }
  bool IsCarriedOver() const { return noTakeFlag_ != 0; }
  bool StrengthensFacilities() const { return noUse_ != 0; }
  int GetCost(Target target) const;
  // Percent chance that a hiker comes across it: the quicker it grows, the likelier.
  int GetHikingRatio() const;

  // Whether the recipe is unlocked; unlocks it when the player's experience has passed its mark.
  bool IsCreateOk();
  bool CheckCreate(int num) const;
  int CreateMaxNum() const;
  // Unlocks the recipes that the player's experience has reached and announces them over form.
  static void AddProcessMaterialEvent(FormBase& form);

  void DrawIcon(Graphics& g, float x, float y) const override { DrawIcon(g, x, y, 1, true); }
  // With box, a processed material is framed.
  void DrawIcon(Graphics& g, float x, float y, float scale, bool box) const;
  static void DrawProcessIcon(Graphics& g, float x, float y);

  std::string name_;
  int8_t noTakeFlag_ = 0;
  int8_t noUse_ = 0;
  Array<Array<int>> create_;  // the recipe: {harvest id, amount for each unit}
  int createExp_ = 0;         // processing experience that unlocks the recipe; 0 for never
  std::string createExplain_;
  int firstGet_ = 0;
  int imgU_ = 0;
  int imgV_ = 0;
  std::string explain_;
  int buildAddCost_ = 0;
  int buildPopular_ = 0;
  int buildPopularMax_ = 0;
  int buildFee_ = 0;
  int buildFeeMax_ = 0;
  Array<Array<int>> buildGoodCompati_;  // {{model ids}, {hotel type}}
  Array<Array<int>> buildBadCompati_;
  int equipExp_ = 0;
  int equipCost_ = 0;
  int equipBonusType_ = -1;
  int equipRentalPrice_ = 0;
  int equipBoost_ = 0;
  Array<int> equipParam_;
  int harvestChipID_ = -1;  // the facility that produces it
  int harvestHour_ = 0;
  int harvestSeason_ = 0;

  bool createOk_ = false;       // the recipe is unlocked
  int8_t createNew_ = 0;        // 0: the recipe shows a new mark
  int createCount_ = 0;         // units processed so far
  int8_t createNewDelete_ = 1;  // as newDelete_, for the processing menu
};

}  // namespace game
