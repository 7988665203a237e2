#include "engine/window/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <variant>

namespace engine {
namespace {

struct KeyChange {
  KeyCode key;
  bool down;
};
struct MouseMove {
  ScreenPoint position;
};
struct ButtonChange {
  MouseButton button;
  bool down;
};
struct WheelTurn {
  float notches;
};
struct TouchChange {
  int fingerId;
  TouchPhase phase;
  ScreenPoint position;
};
using Change = std::variant<KeyChange, MouseMove, ButtonChange, WheelTurn, TouchChange>;

// The keys or buttons that are down, and those that have already changed in this frame.
template <typename Id>
struct Switches {
  std::set<Id> held;
  std::set<Id> changed;

  bool Set(Id id, bool down) {
    if (held.contains(id) == down) return true;
    if (!changed.insert(id).second) return false;

    if (down) {
      held.insert(id);
    } else {
      held.erase(id);
    }
    return true;
  }
};

bool IsOver(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// Each Apply returns false when the change would hide an earlier one and must wait a frame.
struct State {
  Switches<KeyCode> keys;
  Switches<MouseButton> buttons;
  ScreenPoint mouse;
  float wheel = 0;
  std::vector<Touch> touches;
  float deltaTime = 0;

  void BeginFrame(float seconds) {
    deltaTime = seconds;
    keys.changed.clear();
    buttons.changed.clear();
    wheel = 0;
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) {
      touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}, seconds};
    }
  }

  bool Apply(const KeyChange& change) { return keys.Set(change.key, change.down); }
  bool Apply(const ButtonChange& change) { return buttons.Set(change.button, change.down); }

  bool Apply(const MouseMove& move) {
    const bool moved = move.position.x != mouse.x || move.position.y != mouse.y;
    if (moved && !buttons.changed.empty()) return false;
    mouse = move.position;
    return true;
  }

  bool Apply(const WheelTurn& turn) {
    wheel += turn.notches * Input::WHEEL_AXIS_PER_NOTCH;
    return true;
  }

  bool Apply(const TouchChange& change) {
    const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
      if (change.phase == TouchPhase::Began) {
        touches.push_back({change.fingerId, change.phase, change.position, {}, deltaTime});
      }
      return true;
    }
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;

    touch->delta.x += change.position.x - touch->position.x;
    touch->delta.y += change.position.y - touch->position.y;
    touch->position = change.position;
    touch->phase = change.phase;
    return true;
  }
};

State state;
std::deque<Change> queue;

}  // namespace

bool Input::GetKey(KeyCode key) {
  return state.keys.held.contains(key);
}

bool Input::GetMouseButton(MouseButton button) {
  return state.buttons.held.contains(button);
}

bool Input::GetMouseButtonDown(MouseButton button) {
  return GetMouseButton(button) && state.buttons.changed.contains(button);
}

ScreenPoint Input::MousePosition() {
  return state.mouse;
}

float Input::ScrollWheel() {
  return state.wheel;
}

const std::vector<Touch>& Input::Touches() {
  return state.touches;
}

void Input::QueueKey(KeyCode key, bool down) {
  queue.push_back(KeyChange{key, down});
}

void Input::QueueMouseMove(ScreenPoint position) {
  queue.push_back(MouseMove{position});
}

void Input::QueueMouseButton(MouseButton button, bool down) {
  queue.push_back(ButtonChange{button, down});
}

void Input::QueueWheel(float notches) {
  queue.push_back(WheelTurn{notches});
}

void Input::QueueTouch(int fingerId, TouchPhase phase, ScreenPoint position) {
  queue.push_back(TouchChange{fingerId, phase, position});
}

bool Input::HasQueuedChanges() {
  return !queue.empty();
}

void Input::NextFrame(float deltaTime) {
  state.BeginFrame(deltaTime);
  const auto apply = [](const auto& change) { return state.Apply(change); };
  while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
}

}  // namespace engine
