/*
 * Builds the tables for guests, equipment, tricks, clerks, animals, characters and secretaries.
 * Guests and equipment share Range and Abilities, which check pairs of first and highest values.
 * Outfit turns the things a person wears into one cell per equipment kind; clerks with a body use
 * it here through CoachEquipment, and the racer table calls it too. Whole-sheet rules, such as
 * having one first visitor or enough to hire, are checked before the lines are built. Where a line
 * has nothing to show it still writes NONE or an empty list, so later columns keep their places.
 */
#include <algorithm>

#include "content/tables/rows/tables.h"
#include "content/tables/vocabulary.h"

namespace content {
namespace {

const Vocabulary SPECIAL_HEADS{"small", "large"};
// PicturesBySeason writes its lists in this order, and the words in "fits" are checked against it.
const Vocabulary BODY_KINDS{"man", "woman", "child"};
constexpr int IN_USE = 1;

// With no more than this, a guest wants a cash machine the moment it arrives.
constexpr int EMPTY_WALLET = 1000;

constexpr int EQUIPMENT_LEVELS = 10;
constexpr int PRICE_GROWTH = 2;
// These two are positions in EQUIPMENT_KINDS and must change with it: Outfit and CoachEquipment
// use them as indexes.
constexpr int EQUIPMENT_SKI = 0;
constexpr int EQUIPMENT_WEAR = 4;

// [at first, at most].
Numbers Range(const Row& row, std::string_view column, int lowest) {
  Numbers range = row.Tuple(column, 2);
  // With a lowest of 1, [0, 5] and [5, 3] are refused, while [3, 3] passes: a value may stay
  // level.
  Require(range[0] >= lowest && range[0] <= range[1], row.Place(),
          "\"{}\" must start at {} or more and not fall", column, lowest);
  return range;
}

// The abilities of a guest kind or of equipment. A guest without interest falls to half of its
// first values. The game divides by a guest's strength, which comes from its stamina, so a guest
// kind's stamina starts at 2 or more and half of it is never 0.
NumberRows Abilities(const Row& row, int leastStamina) {
  // The stamina floor comes from the caller, 2 for guests and 0 for equipment; skill and charm may
  // start at 0 for both.
  return {Range(row, "stamina", leastStamina), Range(row, "skill", 0), Range(row, "charm", 0)};
}

// Gives the same finds for every season: one row, or none if the list is empty. The sheet says
// [material, chance] but the row holds {chance, id}, so a material with id 4 and a chance of 30
// becomes {30, 4}.
NumberTables HikingFinds(Campaign& campaign, const Row& row, const Thing& guest) {
  NumberRows finds;
  if (const toml::array& find = row.List("finds"); !find.empty()) {
    Require(find.size() == 2, row.Place(), "\"finds\" is [material, chance]");
    const std::string key = AsWord(find[0], row.Place());
    finds.push_back({AsInt(find[1], row.Place()), campaign.IdOf("materials", key, row.Place())});
    campaign.GetUnlocks().Offer(ThingOf("materials", key), {guest});
  }
  return NumberTables(SEASONS.size(), finds);
}

Line GuestLine(Campaign& campaign, const Row& row) {
  const Thing guest = campaign.Track("guests", row);
  campaign.GetUnlocks().Offer(ThingOf("race_skills", row.Word("race_skill")), {guest});
  // The limit itself is refused: 1000 fails and 1001 passes.
  Require(row.Int("money") > EMPTY_WALLET, row.Place(), "\"money\" must exceed {}", EMPTY_WALLET);
  // One choice fills two cells below, the remainder and the half: group 5 is written as 1 and 2.
  // The order of GUEST_GROUPS therefore carries both.
  const int group = row.Choice("group", GUEST_GROUPS);
  const Numbers interest = Range(row, "interest", 1);

  Line line;
  line << row.Id() << row.GetText("name") << row.ChoiceOrNone("head", SPECIAL_HEADS);
  // No special head or wear picture; a bath look where the guest's own body shows.
  const std::optional<int> bath =
      campaign.GetBuild().GetIds().Find(UpperCase("resbody_img_" + row.Key() + "_bath"));
  // The bath picture is optional, so its id is looked up directly and a missing one becomes NONE.
  line << NONE << bath.value_or(NONE) << NONE;
  line << IN_USE << ZeroIf(campaign.AtStart(guest, row)) << ZeroIf(row.Flag("first_visitor"))
       << campaign.Reference(row, "race_skill", "race_skills") << group % 2 << group / 2
       << campaign.Art(row, "reshead_img_" + row.Key())
       << campaign.Art(row, "resbody_img_" + row.Key() + "_summer")
       << campaign.Art(row, "resbody_img_" + row.Key() + "_winter") << interest[0] << interest[1]
       << Abilities(row, 2) << row.Int("money") << HikingFinds(campaign, row, guest)
       << row.GetText("about");
  return line;
}

bool Fits(const Row& equipment, std::string_view body) {
  const std::vector<std::string> bodies = equipment.Words("fits");
  // The words are checked before the search, so a misspelt body is reported even when the wanted
  // one is also listed.
  for (const std::string& each : bodies) Choose(BODY_KINDS, each, equipment.Place());
  // An empty list means that it fits every body.
  return bodies.empty() || std::ranges::count(bodies, body) > 0;
}

// Wear has a picture for each body. Skis and boards have summer ones, whose wheels turn.
Numbers Pictures(const Campaign& campaign, const Row& row, std::string_view body, bool summer) {
  // The empty list is still stored by PicturesBySeason, which keeps the later bodies at their own
  // index.
  if (!Fits(row, body)) return {};
  const std::string kind = row.Word("kind");
  if (kind == "wear") return {campaign.Art(row, fmt::format("reswear_img_{}_{}", row.Key(), body))};

  const std::string name = "resski_img_" + row.Key();
  // Other kinds use their one picture in both seasons, as wear does above.
  if (!summer || (kind != "ski" && kind != "board")) return {campaign.Art(row, name)};
  return {campaign.Art(row, name + "_summer"), campaign.Art(row, name + "_summer_alt")};
}

// Winter comes first, then summer, with the bodies inside in the order of BODY_KINDS:
// seasons[1][2] holds a child's summer pictures.
NumberTables PicturesBySeason(const Campaign& campaign, const Row& row) {
  NumberTables seasons;
  for (const bool summer : {false, true}) {
    NumberRows& bodies = seasons.emplace_back();
    for (const std::string_view body : BODY_KINDS) {
      bodies.push_back(Pictures(campaign, row, body, summer));
    }
  }
  return seasons;
}

// Without these, the rental shop sends a guest home.
void CheckEveryoneCanHire(const Sheet& equipment) {
  for (const std::string_view kind : {"ski", "wear"}) {
    for (const std::string_view body : BODY_KINDS) {
      // One row must meet all three conditions at once. Six pairs are tried, three bodies for skis
      // and three for wear, and a single row without "fits" covers the three of its kind.
      const bool found = std::ranges::any_of(equipment.Rows(), [&](const Row& row) {
        return row.Flag("at_start") && row.Word("kind") == kind && Fits(row, body);
      });
      Require(found, equipment.Place(), "a {} has no {} at the start", body, kind);
    }
  }
}

// Skis, then wear and the head gear, each as {winter, summer}.
NumberRows CoachEquipment(const Campaign& campaign, const Row& row) {
  const Numbers outfit = Outfit(campaign, row);
  Require(outfit[EQUIPMENT_SKI] != NONE, row.Place(), "a coach needs skis");

  // The parentheses matter: Numbers(2, id) is the id twice, for winter and summer, while braces
  // would make a list of 2 and the id.
  NumberRows slots{Numbers(2, outfit[EQUIPMENT_SKI])};
  // Jumps from skis straight to wear, leaving out the kinds between. A kind that isn't worn stays
  // as a pair of NONE, so the slots after it don't move.
  for (size_t type = EQUIPMENT_WEAR; type < outfit.size(); ++type)
    slots.emplace_back(2, outfit[type]);
  return slots;
}

}  // namespace

// The result is indexed by equipment kind, with NONE where nothing is worn. If two items share a
// kind, the later one in "wears" replaces the earlier. Wear is required, so callers can count on
// that cell.
Numbers Outfit(const Campaign& campaign, const Row& row) {
  Numbers outfit(EQUIPMENT_KINDS.size(), NONE);
  for (const std::string& key : row.Words("wears")) {
    const Row& item = campaign.GetSheet("equipment").Get(key, row.Place());
    outfit[item.Choice("kind", EQUIPMENT_KINDS)] = item.Id();
  }
  Require(outfit[EQUIPMENT_WEAR] != NONE, row.Place(), "without wear, no body is drawn");
  return outfit;
}

Table GuestTable(Campaign& campaign) {
  const Sheet& guests = campaign.GetSheet("guests");
  // Both flags must be on the same row; a first visitor that has to be unlocked doesn't count.
  const auto firstVisitors = std::ranges::count_if(guests.Rows(), [](const Row& row) {
    return row.Flag("first_visitor") && row.Flag("at_start");
  });
  Require(firstVisitors == 1, guests.Place(),
          "one kind that is there at the start must be the first visitor");

  Table table;
  for (const Row& row : guests.Rows()) table.push_back(GuestLine(campaign, row));
  return table;
}

Table EquipmentTable(Campaign& campaign) {
  CheckEveryoneCanHire(campaign.GetSheet("equipment"));

  Table table;
  for (const Row& row : campaign.Rows("equipment")) {
    const Numbers boost = Range(row, "boost", 0);
    // The second price cell is the first times PRICE_GROWTH, so 300 is followed by 600.
    table.emplace_back() << row.Id() << row.GetText("name")
                         << ZeroIf(campaign.AtStart(campaign.Track("equipment", row), row))
                         << IN_USE << row.Choice("kind", EQUIPMENT_KINDS)
                         << PicturesBySeason(campaign, row) << EQUIPMENT_LEVELS << row.Int("price")
                         << row.Int("price") * PRICE_GROWTH << boost[0] << boost[1]
                         << Abilities(row, 0);
  }
  return table;
}

Table TrickTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("tricks")) {
    const std::string_view style = STYLES[row.Choice("style", STYLES)];
    const std::string poses = "reswear_seb_" + row.Key();
    Require(!row.List("swings").empty(), row.Place(), "a trick needs at least one swing");

    // The id goes in the cell of the trick's own style and NONE in the other: board trick 7 gives
    // NONE, 7. Swings may have any length from one up, as the list's own size is the length asked
    // for.
    table.emplace_back() << row.Id() << row.GetText("name") << (style == "ski" ? row.Id() : NONE)
                         << (style == "board" ? row.Id() : NONE)
                         << row.Tuple("swings", row.List("swings").size())
                         << campaign.Art(row, poses + "_schuss")
                         << Numbers{campaign.Art(row, poses + "_curve_0"),
                                    campaign.Art(row, poses + "_curve_1")};
  }
  return table;
}

Table ClerkTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("clerks")) {
    // Clerks can share pictures: "picture" names the art to use, and the row's key is the default.
    const std::string picture = row.Word("picture", row.Key());
    Line& line = table.emplace_back();
    line << row.Id() << row.GetText("name") << campaign.Art(row, "resclerk_img_" + picture);
    // Both branches must write three cells, or the lines would differ in length.
    if (row.Has("built_like")) {
      line << campaign.Art(row, "reshead_img_" + picture)
           << campaign.Reference(row, "built_like", "guests") << CoachEquipment(campaign, row);
    } else {
      line << NONE << NONE << NumberRows();
    }
  }
  return table;
}

Table AnimalTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("animals")) {
    table.emplace_back() << row.Id() << campaign.Art(row, "resanimal_img_" + row.Key());
  }
  return table;
}

Table CharacterTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("characters")) {
    // The second id stands where other tables put an icon number, so a character's icon follows
    // its id.
    table.emplace_back() << row.Id() << row.GetText("name") << row.Id() << ICON_ROW;
  }
  return table;
}

Table SecretaryTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("secretaries")) {
    Line& line = table.emplace_back();
    line << row.Id() << row.GetText("name");
    // The order of these names is the order of the nine picture columns.
    for (const char* picture : {"talk_summer", "talk_winter", "tips_summer", "tips_winter",
                                "jump_summer", "jump_winter", "idea", "pen", "joy"}) {
      line << campaign.Art(row, fmt::format("reshisyo_img_{}_{}", row.Key(), picture));
    }
  }
  return table;
}

}  // namespace content
