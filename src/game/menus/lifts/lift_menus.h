#pragma once

#include "game/menus/sub_form.h"

namespace game {

// A page about a model of lift, with the number of its lines.
Shared<SubForm> CreateLiftDetail(int modelID);

}  // namespace game
