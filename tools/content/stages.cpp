#include "content/stages.h"

namespace content {

std::vector<Stage> AllStages() {
  return {
      // Pictures and sounds.

      // Tables come last, because their rules are checked against the animations.
  };
}

}  // namespace content
