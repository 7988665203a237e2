#pragma once

#include "framework/app/form_base.h"
#include "game/prelude.h"

namespace game {

// The screen behind the map's debug key.
Shared<FormBase> MakeDebugForm();

}  // namespace game
