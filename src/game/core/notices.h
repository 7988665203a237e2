// The short-lived things that the hub shows over the map. Their counters are in logic steps.
#pragma once

#include "game/core/game_constants.h"
#include "game/prelude.h"

namespace orvo {
class TextLayout;
}

namespace game {

class Harvest;

struct MapEffect {
  EffectType type = EFF_TYPE_NORMAL;
  int x = 0;  // in map pixels
  int y = 0;
  int seb = 0;
  int frame = 0;
  int amount = 0;          // of money or of a harvest
  int harvestID = -1;      //
  bool sparkling = false;  // a harvest has landed and now glitters
};

// A line of text in a bar that slides up from the bottom of the view.
struct MessagePopup {
  enum Phase { RISING, SHOWING, FALLING };

  std::string text;
  Shared<TextLayout> layout;
  Ptr<const Harvest> icon = nullptr;
  Phase phase = RISING;
  int counter = 0;
};

// The panel that lists what clearing a block of land has yielded.
struct GetPopup {
  enum Phase { SLIDING_IN, WAITING, LISTING };

  Array<Array<int>> rows;  // {harvest id, amount}
  Phase phase = SLIDING_IN;
  int counter = 0;
};

struct PopupScript {
  Array<int> script;
  int popId = 0;
  std::string message;
};

}  // namespace game
