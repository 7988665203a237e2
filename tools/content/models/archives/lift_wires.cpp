#include "content/models/archives/lift_wires.h"

#include <algorithm>

namespace content {
namespace {

using orvo::seb_format::TEXID_HIDELINE;

// The game puts a car on the third point, and turns the cars round at the fifth of an end station.
constexpr size_t FEWEST_PATH_POINTS = 5;

// The game skips the layers below the cable points.
constexpr size_t UNUSED_LAYERS = 2;

void CheckTimings(const Model& station, WirePath path, const std::vector<int>& timings) {
  Require(timings.size() >= FEWEST_PATH_POINTS, station.where, "needs at least {} wire marks",
          FEWEST_PATH_POINTS + 2);

  const auto find = [&](Timing timing, const char* purpose) {
    const auto found = std::ranges::find(timings, timing);
    Require(found != timings.end(), station.where, "no wire mark has {}={}, so nobody would {}",
            path == WirePath::CROSSED_END ? "crossed" : "timing", static_cast<int>(timing),
            purpose);
    return found;
  };

  if (path != WirePath::START) {
    find(TIMING_GET_OFF, "get off");
    return;
  }
  Require(find(TIMING_BOARD, "board") < find(TIMING_CALL, "be called to board"), station.where,
          "cars run through a start station's marks backwards, so timing=1 comes after timing=2");
}

}  // namespace

void AddCablePoints(Layers& layers, Spot right, Spot left) {
  for (const Spot cable : {right, left}) {
    layers.push_back(Record::Marker(TEXID_HIDELINE, cable.x, cable.y));
    layers.push_back(Record::Marker(TEXID_HIDELINE, cable.x, cable.y - 1));
  }
}

Animation AnimateWirePath(const ModelLibrary& library, const Model& station, WirePath path,
                          bool reversed) {
  const View view{reversed ? Affine::Transposition() : Affine()};
  std::vector<Spot> spots;
  std::vector<int> timings;
  for (const Mark& mark : Scene::Compose(library, station, view).MarksOf("wire")) {
    spots.push_back(BackCorner(station.width, station.height) + Project(mark.point));
    timings.push_back(mark.GetNumber(path == WirePath::CROSSED_END ? "crossed" : "timing", 0));
  }
  Require(spots.size() > 2, station.where, "needs wire marks");
  CheckTimings(station, path, {timings.begin() + 1, timings.end() - 1});

  // The game always goes from the cable on the right of the screen to the one on the left.
  if (reversed) {
    std::ranges::reverse(spots);
    std::ranges::reverse(timings);
  }

  Layers layers(UNUSED_LAYERS);
  AddCablePoints(layers, spots.front(), spots.back());
  for (size_t i = 1; i + 1 < spots.size(); ++i) {
    layers.push_back({.tex = TEXID_HIDELINE, .u = timings[i], .x = spots[i].x, .y = spots[i].y});
  }
  return MakeAnimation({layers});
}

}  // namespace content
