#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/people/motion/pose.h"

namespace content::people {

// Builds an animation from its description. Each of its `keys` reads
//
//   POSE *frames @turn ^hop >travel !marker
//
// of which only the pose is needed. `turn` is added to the animation's `facing`, as is a `sweep`
// from one angle to another over the frames; `hop` and `travel` move the figure up and forward.
// The marker goes into the first layer, where the guests' logic looks for it.
//
// `four = true` makes the sets of all four facings, `mirror` names a mirrored twin, and `also`
// gives further sets with the facing of each.
struct ClipRules {
  std::string prefix;  // of the archive's sprite sets
  bool markerLayer = false;
  // The layers of one frame, bottom first, for sprite set `seb`.
  std::function<std::vector<Record>(const Entry& clip, int seb, Stance stance)> layers;
};

void AddClips(const Entry& clips, const ClipRules& rules, PoseBook& poses, SpriteSet& sprites);

}  // namespace content::people
