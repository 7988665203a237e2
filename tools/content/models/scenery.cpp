/*
 * Reads the model library and build ids once, bundles them with the build as a workshop, and hands
 * that same workshop to each builder in turn.
 */
#include "content/models/scenery.h"

#include "content/models/archives/archives.h"

namespace content {

void BuildScenery(Build& build) {
  const ModelLibrary library = ModelLibrary::Read(build);
  const ModelCatalog catalog(library, build.GetIds());
  const Workshop workshop{build, library, catalog};

  BuildRooms(workshop);
  BuildFittings(workshop);
  BuildFloors(workshop);
  BuildWalls(workshop);
  BuildEntrances(workshop);
  BuildOutdoors(workshop);
  BuildLifts(workshop);
  BuildBus(workshop);
  BuildRaceCourse(workshop);
}

}  // namespace content
