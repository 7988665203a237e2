#include "content/stages.h"

#include "content/models/scenery.h"

#include "content/art/art_stage.h"
#include "content/people/people.h"
#include "content/sound/sound_stage.h"
#include "content/tables/table_stage.h"

namespace content {

std::vector<Stage> AllStages() {
  return {
      // Pictures and sounds.
      {"scenery", BuildScenery},
      {"people", BuildPeople},
      {"art", BuildArt},
      {"sound", BuildSounds},

      // Tables come last, because their rules are checked against the animations.
      {"tables", BuildTables},
      {"languages", BuildLanguages},
  };
}

}  // namespace content
