// Binds the kinds of menu to their type codes. Each folder lists its own kinds in one function, and
// menu_kinds.cpp lists the folders.
#pragma once

#include "game/menus/sub_form.h"

namespace game {

struct MenuKind {
  int type;
  SubForm::Process process;
};

using MenuKinds = Array<MenuKind>;

MenuKinds DialogKinds();
MenuKinds StoryKinds();
MenuKinds MainMenuKinds();
MenuKinds SystemKinds();
MenuKinds BuildMenuKinds();
MenuKinds RewardKinds();

// Nothing for a code that no folder binds.
std::optional<SubForm::Process> FindMenuKind(int type);

}  // namespace game
