#pragma once

#include "game/ui/my_form_base.h"

namespace game {

// The friend screens.
class FriendForm : public MyFormBase {
 public:
  // Asks for the player's nickname. Going back ends it with a result of 1.
  static Shared<FriendForm> CreateNameBackInput();
};

}  // namespace game
