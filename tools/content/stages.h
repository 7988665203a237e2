#pragma once

#include <string>
#include <vector>

#include "content/core/build.h"

namespace content {

struct Stage {
  std::string name;
  void (*run)(Build& build);
};

// In running order. A stage may inspect whatever the stages before it have built.
std::vector<Stage> AllStages();

}  // namespace content
