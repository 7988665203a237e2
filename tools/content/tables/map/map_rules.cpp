/*
 * Tests whether a resort can be played by placing everything on the grid and then searching
 * outwards from the doors and the piste end. MapChecker first enters the buildings' cells in
 * occupied_, which the search for corridors relies on, and adds those of the lifts last. The plots
 * listed in the map are kept in uncleared_ as not yet open. All searches share Flood; they differ
 * in their steps, in what counts as open, and in whether a Place means a cell or a plot. Require
 * reports the first broken rule.
 */
#include "content/tables/map/map_rules.h"

#include <algorithm>
#include <functional>
#include <set>
#include <span>

#include "content/tables/vocabulary.h"

namespace content {
namespace {

using Places = std::set<Place>;

// Up, right, down, left: the order of the bits of an arrive map.
constexpr Place STEPS[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// The piste falls to the right and downwards, so climbing it means going up or left.
constexpr Place UPHILL_STEPS[] = {{0, -1}, {-1, 0}};

// The spacing that the game gives a player's lift, which the wire's geometry relies on.
constexpr Place FIRST_TOWER{-5, -1};
// The distance between neighbouring towers along the longer axis, and from the last tower to the
// top station.
constexpr int TOWER_SPAN = 3;
constexpr int STATION_SIDE = 3;

const Vocabulary REQUIRED_KINDS{"lobby", "ticket", "rental", "locker", "bedroom", "bus_stop"};

Place operator+(Place a, Place b) {
  return {a.column + b.column, a.row + b.row};
}
// Cells and plots share the type Place, so callers must keep them apart. Cell {7, 2} lies in plot
// {2, 0}, whose corner is cell {6, 0}.
Place PlotOf(Place cell) {
  return {cell.column / PLOT_CELLS, cell.row / PLOT_CELLS};
}
Place CornerOf(Place plot) {
  return {plot.column * PLOT_CELLS, plot.row * PLOT_CELLS};
}

// Row by row, ending on the anchor.
std::vector<Place> Rectangle(Place anchor, int columns, int rows) {
  // Anchor {5, 5} with 2 columns and 1 row gives {4, 5}, {5, 5}. Thresholds depends on this order.
  std::vector<Place> cells;
  for (int row = 1 - rows; row <= 0; ++row) {
    for (int column = 1 - columns; column <= 0; ++column)
      cells.push_back(anchor + Place{column, row});
  }
  return cells;
}

// Returns the open places connected to `start`, or nothing if `start` itself is closed. `isOpen`
// must refuse places outside the grid, as nothing else bounds the search.
Places Flood(Place start, std::span<const Place> steps, const std::function<bool(Place)>& isOpen) {
  Places reached;
  for (std::vector<Place> frontier{start}; !frontier.empty();) {
    const Place place = frontier.back();
    frontier.pop_back();
    // A place can be queued by several neighbours; the failed insert stops it from being expanded
    // twice.
    if (!isOpen(place) || !reached.insert(place).second) continue;
    for (const Place step : steps) frontier.push_back(place + step);
  }
  return reached;
}

// Serves for one call of Check, since occupied_ keeps growing and a second run would find every
// cell already built on.
class MapChecker {
 public:
  MapChecker(const Campaign& campaign, const ResortMap& map) : campaign_(campaign), map_(map) {
    for (const MapPlot& plot : map.plots) uncleared_.insert(PlotOf(plot.corner));
  }

  void Check() {
    // Has to come first: CheckRoomsAreReached takes whatever is not in occupied_ for free floor.
    for (const MapBuilding& building : map_.buildings) PlaceBuilding(building);
    for (const std::string_view kind : REQUIRED_KINDS)
      Find(kind, [](const MapBuilding&) { return true; });
    CheckRoad();
    CheckWayIn();
    CheckRoomsAreReached();
    CheckWings();
    CheckPlots();

    Require(!map_.lifts.empty(), map_.where, "the resort needs a lift");
    for (const MapLift& lift : map_.lifts) CheckLift(lift);
  }

 private:
  // Returns the first match in the map's order and fails if there is none, so callers need not
  // test the result.
  const MapBuilding& Find(std::string_view kind,
                          const std::function<bool(const MapBuilding&)>& fits) const {
    const auto found = std::ranges::find_if(map_.buildings, [&](const MapBuilding& building) {
      return building.facility->Word("kind") == kind && fits(building);
    });
    Require(found != map_.buildings.end(), map_.where, "the resort lacks a working {}", kind);
    return *found;
  }

  // The floor cell in the doorway. A plain entrance is anchored outdoors, a turned one indoors.
  Place Doorway(bool toPiste) const {
    // With its anchor at {10, 8}, a plain entrance has its doorway at {9, 7} and a turned one at
    // {9, 8}.
    const MapBuilding& entrance =
        Find("entrance", [&](const MapBuilding& each) { return each.turned == toPiste; });
    return entrance.anchor + Place{-1, toPiste ? 0 : -1};
  }

  bool IsFloor(Place place) const {
    // Null off the map, which makes the outside count as not floor and so ends a search there.
    const Row* ground = map_.At(place).ground;
    return ground && ground->Word("kind") == "floor";
  }

  bool IsOpenPiste(Place cell) const {
    // The land is tested first, so a cell outside the grid is refused before its plot is worked
    // out.
    return map_.At(cell).land == LAND_PISTE && !uncleared_.contains(PlotOf(cell));
  }

  static bool IsRoom(const MapBuilding& building) {
    return std::ranges::count(HOTEL_KINDS, building.facility->Word("kind")) > 0;
  }

  std::vector<Place> Footprint(const MapBuilding& building) const {
    const ModelInfo& model = campaign_.ModelOf(*building.facility);
    // Turning swaps the sides: a model 2 wide and 3 high then covers 3 columns and 2 rows. An
    // entrance keeps its sides either way.
    const bool swapped = building.turned && building.facility->Word("kind") != "entrance";
    return swapped ? Rectangle(building.anchor, model.height, model.width)
                   : Rectangle(building.anchor, model.width, model.height);
  }

  // Buildings and lifts both come through here, so an overlap between the two is found as well.
  void Occupy(Place cell, const Where& where) {
    Require(map_.At(cell).ground != nullptr, where, "[{}, {}] is off the map", cell.column,
            cell.row);
    Require(occupied_.insert(cell).second, where, "[{}, {}] is already built on", cell.column,
            cell.row);
  }

  void PlaceBuilding(const MapBuilding& building) {
    for (const Place cell : Footprint(building)) {
      Occupy(cell, building.where);
      Require(!IsRoom(building) || IsFloor(cell), building.where, "a room must stand on floor");
    }
  }

  // Buses drive along the two lowest rows of roadway, from edge to edge, and stop above them.
  void CheckRoad() const {
    const MapBuilding& stop = Find("bus_stop", [](const MapBuilding&) { return true; });
    for (const int column : {0, map_.Width() - 1}) {
      for (const int lane : {1, 2}) {
        // The stop's anchor is its lowest row, so the lanes are the two rows right below it.
        Require(map_.At({column, stop.anchor.row + lane}).land == LAND_ROADWAY, stop.where,
                "two lanes of roadway must run below the stop, to both edges of the map");
      }
    }
  }

  void CheckWayIn() const {
    // Starts one cell below the plain doorway, which is the first cell outdoors, and follows
    // sidewalks and crosswalks.
    const Places outside = Flood(Doorway(false) + Place{0, 1}, STEPS, [&](Place place) {
      return map_.At(place).land == LAND_SIDEWALK || map_.At(place).land == LAND_CROSSWALK;
    });

    int arrivals = 0;
    for (const Place place :
         Rectangle({map_.Width() - 1, map_.Height() - 1}, map_.Width(), map_.Height())) {
      const bool onBorder =
          place.column % (map_.Width() - 1) == 0 || place.row % (map_.Height() - 1) == 0;
      if (!onBorder || map_.At(place).land != LAND_SIDEWALK) continue;
      // Every sidewalk cell on the border is a place to appear, so each must be connected, not
      // just one.
      Require(outside.contains(place), map_.where,
              "guests who appear at [{}, {}] cannot reach the hotel", place.column, place.row);
      ++arrivals;
    }
    Require(arrivals > 0, map_.where, "guests need a sidewalk on the border to appear on");
    // The turned doorway is indoors, so the cell above it is the first one outside.
    Require(IsOpenPiste(Doorway(true) + Place{0, -1}), map_.where,
            "the turned entrance must lead to open piste");
  }

  // The cells outside a room from which a guest may step in.
  Places Thresholds(const MapBuilding& room) const {
    const ModelInfo& model = campaign_.ModelOf(*room.facility);
    const std::vector<Place> cells = Footprint(room);
    Places thresholds;
    // Moves along with the numbers of the arrive map, which must therefore have the footprint's
    // shape and its row by row order.
    auto cell = cells.begin();
    for (const Numbers& row : room.turned ? model.arriveMapU : model.arriveMap) {
      for (const int sides : row) {
        for (size_t side = 0; side < std::size(STEPS); ++side) {
          // Bit 0 is up, 1 right, 2 down and 3 left, as in STEPS. A cell with 5 can be entered
          // from above and from below.
          if (sides >> side & 1) thresholds.insert(*cell + STEPS[side]);
        }
        ++cell;
      }
    }
    return thresholds;
  }

  void CheckRoomsAreReached() const {
    const Place front = Doorway(false);
    const Place back = Doorway(true);
    const Places corridors = Flood(front, STEPS, [&](Place place) {
      // The entrances occupy their own doorways, which must count as open for the search to begin
      // and to arrive.
      return IsFloor(place) && (!occupied_.contains(place) || place == front || place == back);
    });
    Require(corridors.contains(back), map_.where, "no way leads from one entrance to the other");

    for (const MapBuilding& building : map_.buildings) {
      const std::string kind = building.facility->Word("kind");
      // Guests do not go into these, so they may stand where no corridor leads.
      if (!IsRoom(building) || kind == "decoration" || kind == "planter") continue;
      Require(std::ranges::any_of(Thresholds(building),
                                  [&](Place at) { return corridors.contains(at); }),
              building.where, "guests cannot get in");
    }
  }

  // An empty wing would stay hidden and swallow all later extensions.
  void CheckWings() const {
    for (const Row& wing : campaign_.Rows("wings")) {
      const bool hasCells = std::ranges::any_of(map_.cells, [&](const std::vector<MapCell>& row) {
        // Compares the row's id with the wing number that ReadCell stored in each cell.
        return std::ranges::count(row, wing.Id(), &MapCell::wing) > 0;
      });
      Require(hasCells, wing.Place(), "the map has no cells for this wing");
    }
  }

  // The plots from which a skier can get down to the piste end, now or once all is cleared.
  Places DrainingPlots(bool whenCleared) const {
    // Searches against the direction of skiing: from plot {4, 6} it goes on to {4, 5} and {3, 6}.
    // The corner cell's land stands for the whole plot.
    return Flood(PlotOf(map_.pisteEnd), UPHILL_STEPS, [&](Place plot) {
      return map_.At(CornerOf(plot)).land == LAND_PISTE &&
             (whenCleared || !uncleared_.contains(plot));
    });
  }

  void CheckPlots() const {
    // Plots may depend on others that are still to be cleared, so all of them count as open here.
    const Places draining = DrainingPlots(true);
    for (const MapPlot& plot : map_.plots) {
      const Where where = map_.where.InRow(plot.site->Key());
      const Land land = map_.At(plot.corner).land;
      Require(land == LAND_PROTECTED || draining.contains(PlotOf(plot.corner)), where,
              "the plot at [{}, {}] could never be skied", plot.corner.column, plot.corner.row);
      // Exactly one of the two must hold: protected land without a cost, or other land with one.
      Require((land == LAND_PROTECTED) != plot.site->Has("cost"), where,
              "a site has a cost unless it is on protected land");
    }
  }

  void CheckLift(const MapLift& lift) {
    const std::vector<Place>& nodes = lift.nodes;
    // Must precede the checks below, which use the second node and the last but one.
    Require(nodes.size() >= 3, lift.where, "a lift has two stations and at least one tower");
    // From a base at {20, 20} the first tower is at {15, 19}. If it is the only one, the top
    // station is at {12, 19}.
    Require(nodes[1] == nodes[0] + FIRST_TOWER, lift.where, "the first tower is out of line");
    Require(nodes.back() == nodes[nodes.size() - 2] + Place{-TOWER_SPAN, 0}, lift.where,
            "the top station is out of line");

    for (size_t index = 0; index < nodes.size(); ++index) {
      const bool isStation = index == 0 || index + 1 == nodes.size();
      const int side = isStation ? STATION_SIDE : 1;
      for (const Place cell : Rectangle(nodes[index], side, side)) {
        Occupy(cell, lift.where);
        Require(IsOpenPiste(cell), lift.where, "[{}, {}] is not open piste", cell.column, cell.row);
      }
      // Stations and the first tower were compared with their neighbours above.
      if (isStation || index == 1) continue;

      const int columns = nodes[index - 1].column - nodes[index].column;
      const int rows = nodes[index - 1].row - nodes[index].row;
      // Steps of 3 left and 0 to 3 up pass, as do 3 up and 0 to 3 left. A step of 2 by 2 is too
      // short, and one to the right or downwards gives a negative difference.
      Require(std::min(columns, rows) >= 0 && std::max(columns, rows) == TOWER_SPAN, lift.where,
              "tower {} is not {} cells uphill of the last", index, TOWER_SPAN);
    }
    CheckTopStation(nodes.back(), lift.where);
  }

  // Riders push off from the edge of a slope close below the station.
  void CheckTopStation(Place anchor, const Where& where) const {
    const bool hasSlope = std::ranges::any_of(
        Rectangle(anchor + Place{2, 2}, 5, 2),
        [&](Place cell) { return IsOpenPiste(cell) && map_.At(cell).ground->Key() == "slope"; });
    Require(hasSlope, where, "the top station needs a slope just below it");
    // Only plots that are open from the start count, since the first riders have to get down
    // before anything is cleared.
    Require(DrainingPlots(false).contains(PlotOf(anchor)), where,
            "no open piste leads from the top station to the piste end");
  }

  const Campaign& campaign_;
  const ResortMap& map_;
  Places uncleared_;  // plots
  Places occupied_;   // cells
};

}  // namespace

void CheckMap(const Campaign& campaign, const ResortMap& map) {
  MapChecker(campaign, map).Check();
}

}  // namespace content
