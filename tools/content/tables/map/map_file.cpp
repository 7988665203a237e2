/*
 * Reads the resort's starting map from TOML and writes it as lines of numbers. ReadMap fills a
 * ResortMap step by step: the cells come first, because ReadPlots looks up the land under each
 * plot. On the way it tells the campaign's unlocks which sites and facilities the map offers. The
 * finished map points to rows owned by the Campaign, which must therefore outlive it. WriteMap
 * only reads the map and puts out its sections in a fixed order.
 */
#include "content/tables/map/map_file.h"

#include <algorithm>

namespace content {
namespace {

// In the order of the Land enum, since ReadCell casts the chosen position to it. A new land must
// be added at the same position in both.
const Vocabulary LANDS{"none",    "sidewalk",  "hotel",  "piste",
                       "roadway", "crosswalk", "summit", "protected"};

constexpr int LONGEST_SIDE = 256;  // a position has eight bits for each coordinate
constexpr int DIRECTION_PLAIN = 1;
constexpr int DIRECTION_TURNED = 2;

Place AsPlace(const toml::node& node, const Where& where) {
  const toml::array& pair = AsList(node, where);
  Require(pair.size() == 2, where, "a place is [column, row]");
  return {AsInt(pair[0], where), AsInt(pair[1], where)};
}

// `ground` is required of every legend entry, while `frame` and `wing` may be left out.
MapCell ReadCell(const Campaign& campaign, const Row& entry) {
  return {.land = static_cast<Land>(entry.Choice("land", LANDS)),
          .ground = &campaign.GetSheet("facilities").Get(entry.Word("ground"), entry.Place()),
          .frame = entry.Int("frame", 0),
          .wing = campaign.Reference(entry, "wing", "wings")};
}

void ReadCells(const Campaign& campaign, const Row& source, ResortMap& map) {
  const Row legend = source.Child(source.Get("cell_legend"));
  size_t width = 0;
  for (const std::string& line : SplitLines(source.Word("cells"))) {
    std::vector<MapCell>& row = map.cells.emplace_back();
    for (const char letter : line) {
      // A space is a cell off the map, with no ground. Any other character is looked up in the
      // legend as a key of one byte.
      row.push_back(letter == ' ' ? MapCell()
                                  : ReadCell(campaign, legend.Child(legend.Get({&letter, 1}))));
    }
    width = std::max(width, row.size());
  }
  // Lines may differ in length: next to one of 9 cells, a line of 6 gains 3 empty cells. Width()
  // reads only the first row and At() relies on all rows being equally long.
  for (std::vector<MapCell>& row : map.cells) row.resize(width);

  for (const size_t side : {width, map.cells.size()}) {
    // The longest side that passes is 255, as 256 is not a multiple of 3. An empty grid fails here
    // too, before Width() could ask for a first row.
    Require(side > 0 && side <= LONGEST_SIDE && side % PLOT_CELLS == 0, map.where,
            "a side of {} cells is not a multiple of {} up to {}", side, PLOT_CELLS, LONGEST_SIDE);
  }
}

// Each character stands for a whole plot, so the third one on the second line has its corner at
// column 6, row 3.
void ReadPlots(Campaign& campaign, const Row& source, ResortMap& map) {
  const Row legend = source.Child(source.Get("plot_legend"));
  Place corner;
  for (const std::string& line : SplitLines(source.Word("plots"))) {
    corner.column = 0;
    for (const char letter : line) {
      if (letter != ' ' && letter != '.') {
        const Row& site = campaign.GetSheet("sites").Get(legend.Word({&letter, 1}), legend.Place());
        map.plots.push_back({corner, &site});

        // Sites on protected land are on offer from the start; the others also need the
        // "development" feature.
        const bool hikersOnly = map.At(corner).land == LAND_PROTECTED;
        campaign.GetUnlocks().Offer(ThingOf("sites", site.Key()),
                                    hikersOnly ? Things() : Things{Feature("development")});
      }
      corner.column += PLOT_CELLS;
    }
    corner.row += PLOT_CELLS;
  }
}

void ReadBuildings(Campaign& campaign, const Row& source, ResortMap& map) {
  for (const toml::node& node : source.List("buildings")) {
    const Row entry = source.Child(node);
    const Row& facility =
        campaign.GetSheet("facilities").Get(entry.Word("facility"), entry.Place());
    const Where where = entry.Place().InRow(facility.Key());
    map.buildings.push_back(
        {&facility, AsPlace(entry.Get("at"), where), entry.Flag("turned"), where});
    // What already stands on the map counts as available without any condition.
    campaign.GetUnlocks().Offer(ThingOf("facilities", facility.Key()));
  }
}

void ReadLifts(const Row& source, ResortMap& map) {
  for (const toml::node& line : source.List("lifts")) {
    MapLift& lift = map.lifts.emplace_back();
    lift.where = WhereIs(line).InRow("lift");
    for (const toml::node& node : AsList(line, lift.where)) {
      lift.nodes.push_back(AsPlace(node, lift.where));
    }
  }
}

// Column 5 in row 2 becomes 2 * 256 + 5 = 517. LONGEST_SIDE keeps the column within the low eight
// bits.
int Packed(Place place) {
  return place.row << 8 | place.column;
}

// The count goes first, so an empty table still leaves a line with 0.
void AppendCounted(Table& file, const Table& records) {
  file.emplace_back() << static_cast<int>(records.size());
  file.insert(file.end(), records.begin(), records.end());
}

}  // namespace

const MapCell& ResortMap::At(Place place) const {
  // Static, because the function returns a reference that has to outlive the call.
  static const MapCell outside;
  const bool inside =
      place.row >= 0 && place.row < Height() && place.column >= 0 && place.column < Width();
  return inside ? cells[place.row][place.column] : outside;
}

ResortMap ReadMap(Campaign& campaign, const std::string& path) {
  const toml::table document = ReadToml(path);
  Row::ReadMarks marks;
  const Row source("", document, marks);

  ResortMap map;
  map.where = {path};
  map.pisteEnd = AsPlace(source.Get("piste_end"), map.where);
  ReadCells(campaign, source, map);
  ReadPlots(campaign, source, map);
  ReadBuildings(campaign, source, map);
  ReadLifts(source, map);
  // Must stay behind all the readers, or entries they have yet to read would count as unread.
  source.CheckAllRead();
  return map;
}

Blob WriteMap(const ResortMap& map) {
  Table grounds;
  Table wingCells;
  for (Place place; place.row < map.Height(); ++place.row) {
    for (place.column = 0; place.column < map.Width(); ++place.column) {
      const MapCell& cell = map.At(place);
      if (!cell.ground) continue;
      grounds.emplace_back() << Packed(place) << cell.land << cell.ground->Id() << cell.frame;
      // Gathered in the same pass as the grounds, but written at the very end of the file.
      if (cell.wing != NONE) wingCells.emplace_back() << cell.wing << Packed(place);
    }
  }

  Table buildings;
  for (const MapBuilding& building : map.buildings) {
    buildings.emplace_back() << Packed(building.anchor) << building.facility->Id() << 0
                             << (building.turned ? DIRECTION_TURNED : DIRECTION_PLAIN);
  }

  Table lifts;
  for (const MapLift& lift : map.lifts) {
    NumberRows nodes;
    // Unlike the other places, a lift's nodes keep column and row as separate numbers.
    for (const Place node : lift.nodes) nodes.push_back({node.column, node.row, DIRECTION_PLAIN});
    lifts.emplace_back() << nodes;
  }

  Table plots;
  for (const MapPlot& plot : map.plots)
    plots.emplace_back() << Packed(plot.corner) << plot.site->Id();

  Table file;
  file.emplace_back() << map.Width() << map.Height();
  // The sections carry no names, so only their order and counts tell them apart.
  for (const Table* records : {&grounds, &buildings, &lifts, &plots}) AppendCounted(file, *records);
  file.emplace_back() << map.pisteEnd.column << map.pisteEnd.row;
  AppendCounted(file, wingCells);
  return JoinLines(file).chinese;
}

}  // namespace content
