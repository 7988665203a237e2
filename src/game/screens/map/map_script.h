// The steps that the map screen plays while the player watches.
#pragma once

#include <variant>

#include "game/prelude.h"

namespace game::script {

// Eases the camera until `target` is in the middle of the view.
struct Camera {
  Point target;
  Point selection;  // stands for the cursor afterwards
  int length;
  int frame = 0;
  Point from{};  // camera positions, fixed on the first frame
  Point to{};
};

struct Event {
  int eventID;
  int charType;
  int charIndex;
  std::string replacement;
};

// Eases the zoom back to normal.
struct ResetScale {
  int length;
  int frame = 0;
  int from = 0;
};

struct HideCommand {};
struct ShowCommand {};

// Blinks a mark at a map point.
struct Focus {
  Point point;
  int repeats;
  int frame = 0;
};

struct Wait {
  int frames;
};

struct OpenMenu {
  int type;
};

using Step =
    std::variant<Camera, Event, ResetScale, HideCommand, ShowCommand, Focus, Wait, OpenMenu>;

}  // namespace game::script
