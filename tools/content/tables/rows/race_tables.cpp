/*
 * Builds the tables for tournaments, racers, race items, race skills, race tricks and race cells.
 * A tournament line is put together by several helpers that append to it, so the order of their
 * calls is the order of its columns. Racers are dressed by the shared Outfit, which also insists
 * on wear. Race cells differ from the rest: their lines come from the build's sprite ids and not
 * from a sheet.
 */
#include <algorithm>

#include "content/tables/rows/tables.h"
#include "content/tables/vocabulary.h"

namespace content {
namespace {

const Vocabulary STARTS{"line", "gate", "arch"};
// WriteCourse writes one cell for each word, in this order.
const Vocabulary DRESSINGS{"signboards", "nets", "flags"};

constexpr int HIGHEST_DIFFICULTY = 75;
constexpr int WORST_WEATHER = 10;
constexpr int SHORTEST_COURSE = 22;  // that a big jump fits into
constexpr int LONGEST_COURSE = 230;
constexpr size_t RIVAL_LANES = 4;
constexpr int FULL_SPIRIT = 100;

Numbers Rivals(const Campaign& campaign, const Row& row) {
  Numbers rivals = campaign.References(row, "rivals", "racers");
  // One to four pass; an empty list or a fifth rival is refused.
  Require(!rivals.empty() && rivals.size() <= RIVAL_LANES, row.Place(),
          "a race has one to {} rivals", RIVAL_LANES);
  return rivals;
}

void WriteCourse(Line& line, const Row& row) {
  line << row.InRange("weather", 0, WORST_WEATHER)
       << row.InRange("length", SHORTEST_COURSE, LONGEST_COURSE) << row.Int("bumps", 0)
       << row.Int("small_jumps", 0) << row.Int("big_jumps", 0) << row.Choice("start", STARTS);

  // Starts with every dressing off and turns on the listed ones, so ["flags"] changes the third
  // cell alone. Naming a word twice does no more than naming it once.
  Numbers switches(DRESSINGS.size(), ZeroIf(false));
  for (const std::string& word : row.Words("dressing")) {
    switches[Choose(DRESSINGS, word, row.Place())] = ZeroIf(true);
  }
  // Written one by one to make separate cells, where streaming the whole list would hand over a
  // single value.
  for (const int each : switches) line << each;
}

void WriteCeremony(Line& line, const Campaign& campaign, const Row& row) {
  // The words come from the nested ceremony, but the art is requested for the outer row. A podium
  // called "x" asks for "resceremony_img_podium_x".
  const Row ceremony = row.Child(row.Get("ceremony"));
  for (const char* part : {"trophy", "back", "podium", "audience"}) {
    line << campaign.Art(row, fmt::format("resceremony_img_{}_{}", part, ceremony.Word(part)));
  }
}

Numbers Gift(Campaign& campaign, const Row& row, const Thing& tournament) {
  const toml::array& gift = row.List("gift");
  Require(gift.size() == 2, row.Place(), "\"gift\" is [material, amount]");
  const std::string key = AsWord(gift[0], row.Place());
  campaign.GetUnlocks().Offer(ThingOf("materials", key), {tournament});
  // Keeps the sheet's order, {material id, amount}; unlike a sponsor's gifts there is no
  // friendship to put first.
  return {campaign.IdOf("materials", key, row.Place()), AsInt(gift[1], row.Place())};
}

}  // namespace

Table TournamentTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("tournaments")) {
    const Thing tournament = campaign.Track("tournaments", row);
    // The reference holds while the helpers below run, because the table doesn't grow again until
    // the next tournament.
    Line& line = table.emplace_back();
    // "once" goes through OneIf, whereas a race trick's "somersault" goes through ZeroIf; the two
    // are not interchangeable.
    line << row.Id() << row.GetText("name") << campaign.NeedRank(tournament, row)
         << row.GetText("host") << row.GetText("about") << OneIf(row.Flag("once"))
         << row.ChoiceOrNone("style", STYLES) << row.ChoiceOrNone("age", AGES)
         << row.ChoiceOrNone("gender", GENDERS) << row.InRange("difficulty", 0, HIGHEST_DIFFICULTY)
         << Rivals(campaign, row);
    WriteCourse(line, row);
    WriteCeremony(line, campaign, row);
    line << row.Positive("prize") << Gift(campaign, row, tournament);
  }
  return table;
}

Table RacerTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("racers")) {
    const int group = row.Choice("group", GUEST_GROUPS);
    const Numbers outfit = Outfit(campaign, row);
    // Counts on the first kinds of EQUIPMENT_KINDS being the ones that STYLES names. If all of
    // those cells are NONE the racer is refused; one filled cell is enough.
    Require(
        std::count(outfit.begin(), outfit.begin() + std::ssize(STYLES), NONE) < std::ssize(STYLES),
        row.Place(), "a racer needs something to ride");
    table.emplace_back() << row.Id() << row.GetText("name") << group % 2 << group / 2
                         << campaign.Art(row, "reshead_img_" + row.Word("face")) << outfit;
  }
  return table;
}

Table RaceItemTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("race_items")) {
    // The returned thing isn't needed here; the call is made so that the campaign tracks the item.
    campaign.Track("race_items", row);
    table.emplace_back() << row.Id() << row.GetText("name") << row.Id() << ICON_ROW
                         << row.Choice("kind", RACE_ITEM_KINDS) << row.Int("value")
                         << row.GetText("about");
  }
  return table;
}

Table RaceSkillTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("race_skills")) {
    campaign.Track("race_skills", row);
    table.emplace_back() << row.Id() << row.GetText("name") << row.Choice("kind", RACE_SKILL_KINDS)
                         << row.Positive("value") << row.GetText("about");
  }
  return table;
}

Table RaceTrickTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("race_tricks")) {
    table.emplace_back() << row.Id() << row.Choice("style", STYLES) << row.Positive("points")
                         << row.InRange("spirit", 1, FULL_SPIRIT) << ZeroIf(row.Flag("somersault"))
                         << campaign.Art(row, "reswear_seb_" + row.Key());
  }
  return table;
}

// The race screen knows its cells by number and each has the sprite set of that number, so there
// is nothing to write down. It reads neither the type nor the frame flag.
Table RaceCellTable(Campaign& campaign) {
  Table table;
  for (const Id& sprites : campaign.GetBuild().GetIds().WithPrefix("RESRACE_SEB_")) {
    // The table's size is the next number expected, so the ids must arrive in order without gaps:
    // after 0 and 1, a 3 is refused because the size is 2.
    Require(sprites.value == std::ssize(table), sprites.where, "race cells count up from 0");
    table.emplace_back() << sprites.value << 0 << sprites.value << 0;
  }
  return table;
}

}  // namespace content
