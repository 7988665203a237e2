/*
 * Loads the tables named in SHEETS, together with the model catalog, and turns what rows say about
 * one another into numbers: keys become row ids, and names become id header values. Lookups by
 * sheet name go through GetSheet. Track, NeedMaterials, NeedRank, AtStart and OfferEvent also
 * record in the shared unlocks_ what a row needs or offers, so leaving out a call leaves a gap in
 * the proof of reachability. CheckAllRead belongs after the last read of any sheet.
 */
#include "content/tables/campaign.h"

#include "content/tables/vocabulary.h"

namespace content {
namespace {

struct SheetName {
  const char* name;
  std::string_view idPrefix = {};
};

constexpr SheetName SHEETS[] = {
    {"achievements"},
    {"adverts"},
    {"animals", "ANIMAL_"},
    {"balloons"},
    {"characters"},
    {"clerks", "CLERK_"},
    {"combos"},
    {"equipment"},
    {"events", "EV_"},
    {"goods"},
    {"guests"},
    {"facilities", "FACILITY_"},
    {"help"},
    {"icons"},
    {"lifts"},
    {"materials"},
    {"merchant"},
    {"messages", "MESSAGE_"},
    {"obstacles"},
    {"race_items"},
    {"race_skills"},
    {"race_tricks"},
    {"racers"},
    {"ranks"},
    {"research"},
    {"rivals"},
    {"secretaries"},
    {"sites"},
    {"sponsors"},
    {"spots"},
    {"tournaments"},
    {"tricks", "TRICK_"},
    {"walls"},
    {"wings"},
};

}  // namespace

// try_emplace constructs each Sheet inside its map node. The map does not change afterwards, so
// references from GetSheet stay valid as long as the Campaign does.
Campaign::Campaign(const Build& build) : build_(build), models_(ModelCatalog::Read(build)) {
  for (const SheetName& sheet : SHEETS) {
    sheets_.try_emplace(sheet.name, build, sheet.name, sheet.idPrefix);
  }
}

const Sheet& Campaign::GetSheet(std::string_view name) const {
  const auto found = sheets_.find(name);
  if (found == sheets_.end()) throw std::logic_error(fmt::format("no sheet named {}", name));
  return found->second;
}

// `user` is the place of the row that holds the key, so a failed lookup can point at the
// reference.
int Campaign::IdOf(std::string_view sheet, std::string_view key, const Where& user) const {
  return GetSheet(sheet).Get(key, user).Id();
}

int Campaign::Reference(const Row& row, std::string_view column, std::string_view sheet) const {
  return row.Has(column) ? IdOf(sheet, row.Word(column), row.Place()) : NONE;
}

Numbers Campaign::References(const Row& row, std::string_view column,
                             std::string_view sheet) const {
  Numbers ids;
  for (const std::string& key : row.Words(column)) ids.push_back(IdOf(sheet, key, row.Place()));
  return ids;
}

NumberRows Campaign::Materials(const Row& row, std::string_view column) const {
  NumberRows materials;
  for (const auto& [key, amount] : row.Amounts(column)) {
    materials.push_back({IdOf("materials", key, row.Place()), amount});
  }
  return materials;
}

int Campaign::Art(const Row& user, const std::string& name) const {
  return build_.GetIds().Get(UpperCase(name), user.Place());
}

const ModelInfo& Campaign::ModelOf(const Row& row) const {
  // A row without a `model` column uses its own key as the model's name.
  const std::string key = row.Word("model", row.Key());
  const ModelInfo* model = models_.Find(key);
  Require(model != nullptr, row.Place(), "content/models has no model \"{}\"", key);
  return *model;
}

int Campaign::Icon(std::string_view sheet, std::string_view cell, const Where& user) const {
  // The icons sheet is keyed by sheet name, and the number is chosen from the words in `cells`, so
  // their order matters.
  const std::vector<std::string> cells = GetSheet("icons").Get(sheet, user).Words("cells");
  return Choose(Vocabulary(cells.begin(), cells.end()), cell, user);
}

int Campaign::RankRow(int rank, const Where& user) const {
  // Rank 2 is row 0, while rank 1 gives -1 and fails. With ten rows, ranks 2 to 11 pass.
  const int row = rank - FIRST_EARNED_RANK;
  Require(row >= 0 && row < std::ssize(Rows("ranks")), user, "no rank {} can be earned", rank);
  return row;
}

Thing Campaign::RankThing(int rank, const Where& user) const {
  return ThingOf("ranks", Rows("ranks")[RankRow(rank, user)].Key());
}

Thing Campaign::Track(std::string_view sheet, const Row& row) {
  Thing thing = ThingOf(sheet, row.Key());
  unlocks_.Expect(thing, row.Place());
  return thing;
}

NumberRows Campaign::NeedMaterials(const Thing& thing, const Row& row, std::string_view column) {
  // Unlocks works with keys and the returned table with ids, so the column is read twice.
  for (const Row::Amount& material : row.Amounts(column)) {
    unlocks_.Need(thing, ThingOf("materials", material.key));
  }
  return Materials(row, column);
}

// The result is a row of the rank table, not the rank itself: rank 3 gives 1.
int Campaign::NeedRank(const Thing& thing, const Row& row) {
  if (!row.Has("rank")) return NONE;
  unlocks_.Need(thing, RankThing(row.Int("rank"), row.Place()));
  return RankRow(row.Int("rank"), row.Place());
}

bool Campaign::AtStart(const Thing& thing, const Row& row) {
  if (row.Flag("at_start")) unlocks_.Offer(thing);
  return row.Flag("at_start");
}

int Campaign::OfferEvent(const Row& row, std::string_view column, const Thing& source) {
  // The event becomes reachable through `source`, whereas AtStart offers without a condition.
  if (row.Has(column)) unlocks_.Offer(ThingOf("events", row.Word(column)), {source});
  return Reference(row, column, "events");
}

void Campaign::CheckAllRead() const {
  for (const auto& [name, sheet] : sheets_) sheet.CheckAllRead();
}

NumberRows ByGuestGroup(const Row& row, std::string_view column) {
  // A lone 5 is repeated for all eight groups and gives four rows {5, 5}. The numbers 1 to 8 give
  // {1, 2}, {3, 4}, {5, 6}, {7, 8}, the male value first.
  const bool oneForAll = row.Has(column) && row.Get(column).is_integer();
  const Numbers values = oneForAll ? Numbers(GUEST_GROUPS.size(), row.Int(column))
                                   : row.Tuple(column, GUEST_GROUPS.size());
  NumberRows byAge;
  for (size_t male = 0; male < values.size(); male += GENDERS.size()) {
    byAge.push_back({values[male], values[male + 1]});
  }
  return byAge;
}

}  // namespace content
