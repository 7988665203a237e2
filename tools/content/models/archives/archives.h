#pragma once

#include "content/models/catalog.h"
#include "content/models/shot.h"

namespace content {

struct Workshop {
  Build& build;
  const ModelLibrary& library;
  const ModelCatalog& catalog;
};

// The logic steps for which each picture of a looping model shows.
constexpr int STEPS_PER_PICTURE = 5;

// The game adds this to the depth of everything in a building but its first layer.
constexpr int DepthInside(int width, int height) {
  constexpr int CELL_PICTURE_HEIGHT = 29;
  return (width - 1) * CELL_PICTURE_HEIGHT + (height - 1) * CELL_PICTURE_HEIGHT / 4;
}

// A building advances one frame per step for each of its cells.
inline int FrameDuration(const Model& model) {
  return model.Has("loop") ? STEPS_PER_PICTURE * model.width * model.height : 1;
}

// BuildRooms opens the chip archive, so it runs before the others that add to it.
void BuildRooms(const Workshop& workshop);
void BuildFittings(const Workshop& workshop);
void BuildFloors(const Workshop& workshop);
void BuildWalls(const Workshop& workshop);
void BuildEntrances(const Workshop& workshop);
void BuildOutdoors(const Workshop& workshop);
void BuildLifts(const Workshop& workshop);
void BuildBus(const Workshop& workshop);
void BuildRaceCourse(const Workshop& workshop);

// What lies on the ground as one layer of the static map, and the rest in depth slices.
Layers OutdoorLayers(const Shot& shot, SpriteSet& sprites);

}  // namespace content
