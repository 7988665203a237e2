/*
 * Gathers the kinds that a sheet's rows carry and requires every word of the matching vocabularies
 * to be among them.
 */
#include "content/tables/coverage.h"

#include <set>

#include "content/tables/vocabulary.h"

namespace content {
namespace {

void CheckKinds(const Campaign& campaign, const std::string& sheet,
                std::initializer_list<const Vocabulary*> vocabularies) {
  std::set<std::string, std::less<>> used;
  for (const Row& row : campaign.Rows(sheet)) {
    // Rows without a kind are allowed and simply count for nothing.
    if (row.Has("kind")) used.insert(row.Word("kind"));
  }
  for (const Vocabulary* words : vocabularies) {
    for (const std::string_view word : *words) {
      // No single row is to blame for a missing kind, so the message points at the sheet.
      Require(used.contains(word), campaign.GetSheet(sheet).Place(), "no row is of the kind \"{}\"",
              word);
    }
  }
}

}  // namespace

void CheckEveryKindInUse(const Campaign& campaign) {
  CheckKinds(campaign, "facilities", {&HOTEL_KINDS, &PISTE_KINDS});
  CheckKinds(campaign, "equipment", {&EQUIPMENT_KINDS});
  CheckKinds(campaign, "lifts", {&LIFT_KINDS});
  CheckKinds(campaign, "race_items", {&RACE_ITEM_KINDS});
  CheckKinds(campaign, "race_skills", {&RACE_SKILL_KINDS});
}

}  // namespace content
