/*
 * Turns the campaign's rows for obstacles, sites, wings, walls and lifts into tables of cells. A
 * table function walks its sheet in order and streams cells into a new line, so the order of the
 * `<<` operands is the order of the columns. Building has side effects too: Track, Offer and Need
 * tell the campaign what unlocks what, and a thing is tracked before its offers and needs are
 * recorded. Site layouts and the obstacle table share one numbering, with three looks to an
 * obstacle.
 */
#include <algorithm>

#include "content/tables/marker_rules.h"
#include "content/tables/rows/tables.h"
#include "content/tables/vocabulary.h"

namespace content {
namespace {

// Choice turns a word into its position in such a list, so "tree" is written as 0 and "rock" as 1.
// Reordering the words changes the numbers in the table.
const Vocabulary OBSTACLE_KINDS{"tree", "rock"};
const Vocabulary TOOLS{"chain_saw", "rock_drill"};
const Vocabulary WALL_KINDS{"door", "inner", "outer"};

constexpr size_t PLOT_SIDE = 3;
constexpr char NO_OBSTACLE = '.';

// An obstacle has this many rows, one for each look of its model.
constexpr int OBSTACLE_LOOKS = 3;

int ObstacleAt(const Campaign& campaign, const Row& site, char letter, int cell) {
  if (letter == NO_OBSTACLE) return NONE;
  for (const Row& obstacle : campaign.Rows("obstacles")) {
    if (obstacle.Word("letter") != std::string(1, letter)) continue;
    // Picks a line of ObstacleTable. Adding the plot row (cell / 3) to the cell keeps a column
    // from repeating one look, and the site's id shifts the whole pattern. Obstacle 1 in cell 4 of
    // site 0 gives 1 * 3 + (4 + 1 + 0) % 3 = 5.
    return obstacle.Id() * OBSTACLE_LOOKS +
           (cell + cell / OBSTACLE_LOOKS + site.Id()) % OBSTACLE_LOOKS;
  }
  Fail(site.Place(), "no obstacle has the letter '{}'", letter);
}

NumberRows Layout(const Campaign& campaign, const Row& site) {
  const std::vector<std::string> letters = site.Words("layout");
  const auto isFull = [](const auto& list) { return list.size() == PLOT_SIDE; };
  // The list is checked first, then its words; isFull serves both because it asks just for a size.
  Require(isFull(letters) && std::ranges::all_of(letters, isFull), site.Place(),
          "a layout is three rows of three letters");

  NumberRows layout;
  // Runs on from row to row, 0 to 8, because ObstacleAt works out the plot row from it.
  int cell = 0;
  for (const std::string& row : letters) {
    layout.emplace_back();
    for (const char letter : row)
      layout.back().push_back(ObstacleAt(campaign, site, letter, cell++));
  }
  return layout;
}

NumberRows OfferMaterials(Campaign& campaign, const Row& site, std::string_view column) {
  for (const Row::Amount& material : site.Amounts(column)) {
    campaign.GetUnlocks().Offer(ThingOf("materials", material.key), {ThingOf("sites", site.Key())});
  }
  return campaign.Materials(site, column);
}

// Gives the plain yields plus the season's own column, season by season. Yields {2, 5} with a
// season's {2, 3} and {4, 1} become {2, 8} and {4, 1}.
NumberTables YieldsBySeason(Campaign& campaign, const Row& site) {
  NumberTables seasons;
  for (const std::string_view season : SEASONS) {
    NumberRows& yields = seasons.emplace_back(OfferMaterials(campaign, site, "yields"));
    for (const Numbers& extra : OfferMaterials(campaign, site, season)) {
      const auto same =
          std::ranges::find(yields, extra[0], [](const Numbers& row) { return row[0]; });
      // A material new to this season gets its own row; a known one is added to, so no second row
      // with its id is made here.
      if (same == yields.end()) {
        yields.push_back(extra);
      } else {
        (*same)[1] += extra[1];
      }
    }
  }
  return seasons;
}

// Row order matters here: the first row of a kind is the one that must be there at the start, even
// if a later one is too.
void CheckWallOrder(const Sheet& sheet) {
  const std::vector<Row>& walls = sheet.Rows();
  for (const std::string_view kind : WALL_KINDS) {
    const auto first =
        std::ranges::find(walls, kind, [](const Row& row) { return row.Word("kind"); });
    Require(first != walls.end() && first->Flag("at_start"), sheet.Place(),
            "the first {} style must be there at the start", kind);
  }
  // The loop above has already found a row of each kind, so the list has a front.
  Require(walls.front().Word("kind") == "door", walls.front().Place(), "a door must come first");
}

}  // namespace

Table ObstacleTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("obstacles")) {
    const ModelInfo& model = campaign.ModelOf(row);
    for (int look = 0; look < OBSTACLE_LOOKS; ++look) {
      // The id must match the sum in ObstacleAt. A model with fewer frames than looks reuses them:
      // two frames give 0, 1, 0.
      table.emplace_back() << row.Id() * OBSTACLE_LOOKS + look << row.Choice("kind", OBSTACLE_KINDS)
                           << model.seb << look % model.frameCount << row.Positive("strength")
                           << NONE;  // no effect plays over it
    }
  }
  return table;
}

Table SiteTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("sites")) {
    const Thing site = campaign.Track("sites", row);
    if (row.Has("needs")) campaign.GetUnlocks().Need(site, Feature(row.Word("needs")));

    // Hikers' finds don't vary by season, so one result is copied for each of them and its offers
    // are made once.
    table.emplace_back() << row.Id() << row.GetText("name") << row.ChoiceOrNone("needs", TOOLS)
                         << Layout(campaign, row) << row.Int("cost", 0)
                         << YieldsBySeason(campaign, row) << campaign.OfferEvent(row, "event", site)
                         << NumberTables(SEASONS.size(), OfferMaterials(campaign, row, "hikers"));
  }
  return table;
}

Table WingTable(Campaign& campaign) {
  // Counts projects whose whole reward is "extension"; one that gives anything besides is not
  // counted.
  const auto projects = std::ranges::count_if(campaign.Rows("research"), [](const Row& project) {
    return project.Words("gives") == std::vector<std::string>{"extension"};
  });

  Table table;
  for (const Row& row : campaign.Rows("wings")) {
    Require(projects == std::ssize(campaign.Rows("wings")), row.Place(),
            "each wing takes one research project that gives \"extension\" and nothing else");
    table.emplace_back() << row.Id() << row.GetText("name");
  }
  return table;
}

Table WallTable(Campaign& campaign) {
  CheckWallOrder(campaign.GetSheet("walls"));

  Table table;
  for (const Row& row : campaign.Rows("walls")) {
    const DoorPictures* door = campaign.Models().FindDoor(row.Key());
    const WallPictures* wall = campaign.Models().FindWall(row.Key());
    // Either pointer may be null. The one that matches the row's kind must not be; the other
    // column falls back to empty pictures below.
    Require(row.Word("kind") == "door" ? door != nullptr : wall != nullptr, row.Place(),
            "content/models has no such style");

    table.emplace_back() << row.Id() << row.GetText("name")
                         << ZeroIf(campaign.AtStart(campaign.Track("walls", row), row))
                         << row.Choice("kind", WALL_KINDS) << (door ? *door : DoorPictures())
                         << (wall ? *wall : WallPictures());
  }
  return table;
}

Table LiftTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("lifts")) {
    const LiftInfo* lift = campaign.Models().FindLift(row.Key());
    Require(lift != nullptr, row.Place(), "content/models has no such lift");
    CheckLiftCar(campaign.GetBuild(), row, *lift);

    const bool atStart = campaign.AtStart(campaign.Track("lifts", row), row);
    // The row with id 0 is the map's lift, so it alone is refused if it has to be unlocked.
    Require(atStart || row.Id() > 0, row.Place(), "the map's lift must be there at the start");
    table.emplace_back() << row.Id() << row.GetText("name") << row.Int("mood") << ZeroIf(atStart)
                         << row.Choice("kind", LIFT_KINDS) << lift->thumbnail << lift->seb
                         << lift->seb << lift->landingCover << lift->landingCoverU
                         << lift->getOffCover << lift->getOffCoverU << lift->seats
                         << row.Positive("cost") << row.Int("upkeep") << row.GetText("about");
  }
  return table;
}

}  // namespace content
