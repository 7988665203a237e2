// Each folder binds its kinds of menu to their type codes in its own `*_kinds.h`, and
// menu_kinds.cpp lists the folders.
#pragma once

#include "game/menus/sub_form.h"

namespace game {

struct MenuKind {
  int type;
  SubForm::Process process;
};

using MenuKinds = Array<MenuKind>;

const MenuKinds& AllMenuKinds();
// Nothing for a code that no folder binds.
std::optional<SubForm::Process> FindMenuKind(int type);

}  // namespace game
