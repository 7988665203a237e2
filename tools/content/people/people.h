#pragma once

#include "content/core/build.h"

namespace content {

// Everybody and every animal, from the rig that content/people describes.
void BuildPeople(Build& build);

namespace people {

void BuildHeads(Build& build);
void BuildBodies(Build& build);
void BuildBathers(Build& build);
void BuildWear(Build& build);
void BuildClerks(Build& build);
void BuildAnimals(Build& build);

}  // namespace people
}  // namespace content
