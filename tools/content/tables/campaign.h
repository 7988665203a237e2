#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/models/catalog.h"
#include "content/tables/source/line.h"
#include "content/tables/source/sheet.h"
#include "content/tables/unlocks.h"

namespace content {

// Rank 1 is where a game starts, so the rank table begins with rank 2.
constexpr int FIRST_EARNED_RANK = 2;

// All source tables while they are being compiled, and what their rows share.
class Campaign {
 public:
  explicit Campaign(const Build& build);

  const Build& GetBuild() const { return build_; }
  const ModelCatalog& Models() const { return models_; }
  Unlocks& GetUnlocks() { return unlocks_; }

  const Sheet& GetSheet(std::string_view name) const;
  const std::vector<Row>& Rows(std::string_view sheet) const { return GetSheet(sheet).Rows(); }

  // References by key, as row numbers. The forms that take a column allow it to be absent.
  int IdOf(std::string_view sheet, std::string_view key, const Where& user) const;
  int Reference(const Row& row, std::string_view column, std::string_view sheet) const;
  Numbers References(const Row& row, std::string_view column, std::string_view sheet) const;
  NumberRows Materials(const Row& row, std::string_view column) const;  // {material, amount}

  // The number of an id header's name, given in any case: Art(row, "reshead_img_" + key).
  int Art(const Row& user, const std::string& name) const;
  const ModelInfo& ModelOf(const Row& row) const;
  int Icon(std::string_view sheet, std::string_view cell, const Where& user) const;

  // The row of the rank table that leads to a rank, and that rank as something to reach.
  int RankRow(int rank, const Where& user) const;
  Thing RankThing(int rank, const Where& user) const;

  // Enters a row in the proof of reachability and returns its thing.
  Thing Track(std::string_view sheet, const Row& row);

  // The row's `at_start`, which offers it to a new game.
  bool AtStart(const Thing& thing, const Row& row);

  // The same row cannot be used without its materials, or before its `rank`. The rank's row
  // number is returned, or NONE.
  NumberRows NeedMaterials(const Thing& thing, const Row& row, std::string_view column);
  int NeedRank(const Thing& thing, const Row& row);

  // The event that a row's column names, if any, now offered by `source`.
  int OfferEvent(const Row& row, std::string_view column, const Thing& source);

  void CheckAllRead() const;

 private:
  const Build& build_;
  ModelCatalog models_;
  std::map<std::string, Sheet, std::less<>> sheets_;
  Unlocks unlocks_;
};

// Eight numbers, or one for all, as a table by age and gender.
NumberRows ByGuestGroup(const Row& row, std::string_view column);

}  // namespace content
