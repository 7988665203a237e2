#include "engine/window/input.h"

#include <algorithm>
#include <deque>
#include <optional>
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

// A press takes at most two frames to get through, one down and one up, so that at the game's
// twenty frames a second the queue holds some half a second of them. A hand that clicks or types
// faster than the game takes it (thousands of clicks in a few seconds) would otherwise keep every
// later input, Esc or a click on Back, waiting for minutes, while the clicks went on landing on
// whatever screen was open by then. A player at a human rate never fills it: each key and button
// is let through ten times a second, and a double click or a drum of the fingers fits.
constexpr int MOST_WAITING_PRESSES = 6;

// What a change does to one key, button or finger.
struct Effect {
  enum Kind { None, Key, Button, Finger };
  Kind kind = None;
  int id = 0;
  bool press = false;
  bool release = false;

  bool SameSource(const Effect& other) const { return kind == other.kind && id == other.id; }
};

Effect EffectOf(const KeyChange& change) {
  return {Effect::Key, static_cast<int>(change.key), change.down, !change.down};
}
Effect EffectOf(const ButtonChange& change) {
  return {Effect::Button, static_cast<int>(change.button), change.down, !change.down};
}
Effect EffectOf(const TouchChange& change) {
  const bool over = change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled;
  return {Effect::Finger, change.fingerId, change.phase == TouchPhase::Began, over};
}
Effect EffectOf(const MouseMove& /*move*/) {
  return {};
}
Effect EffectOf(const WheelTurn& /*turn*/) {
  return {};
}
Effect EffectOf(const Change& change) {
  return std::visit([](const auto& each) { return EffectOf(each); }, change);
}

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

// The one after a press of the same key, button or finger that lets it go, if it has come yet.
std::optional<std::size_t> ReleaseOf(std::size_t press) {
  const Effect pressed = EffectOf(queue[press]);
  for (std::size_t index = press + 1; index < queue.size(); ++index) {
    const Effect effect = EffectOf(queue[index]);
    if (effect.SameSource(pressed) && effect.release) return index;
  }
  return std::nullopt;
}

// The pointer's moves in a row count only for where the last one ends.
void MergeMoves() {
  for (std::size_t index = 1; index < queue.size();) {
    if (std::holds_alternative<MouseMove>(queue[index - 1]) &&
        std::holds_alternative<MouseMove>(queue[index])) {
      queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index - 1));
    } else {
      ++index;
    }
  }
}

// Of the presses that are let go again in the queue, the oldest goes with its release and, for a
// finger, its moves between: what the game then takes are the latest presses, up to what the
// player did last, and nothing stays down that is up. A press that is still held is kept. False
// when every press waiting is held.
bool DropOldestPress() {
  for (std::size_t press = 0; press < queue.size(); ++press) {
    const Effect pressed = EffectOf(queue[press]);
    if (!pressed.press) continue;
    const std::optional<std::size_t> release = ReleaseOf(press);
    if (!release) continue;

    for (std::size_t index = *release + 1; index-- > press;) {
      if (EffectOf(queue[index]).SameSource(pressed)) {
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
      }
    }
    MergeMoves();
    return true;
  }
  return false;
}

int WaitingPresses() {
  return static_cast<int>(
      std::ranges::count_if(queue, [](const Change& change) { return EffectOf(change).press; }));
}

void Enqueue(Change change) {
  if (!queue.empty()) {
    Change& last = queue.back();
    if (std::holds_alternative<MouseMove>(last) && std::holds_alternative<MouseMove>(change)) {
      last = change;
      return;
    }
    // Turns in a row are all taken in the same frame anyway.
    if (std::holds_alternative<WheelTurn>(last) && std::holds_alternative<WheelTurn>(change)) {
      std::get<WheelTurn>(last).notches += std::get<WheelTurn>(change).notches;
      return;
    }
  }
  const bool press = EffectOf(change).press;
  queue.push_back(change);
  while (press && WaitingPresses() > MOST_WAITING_PRESSES && DropOldestPress()) {
  }
}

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
  Enqueue(KeyChange{key, down});
}

void Input::QueueMouseMove(ScreenPoint position) {
  Enqueue(MouseMove{position});
}

void Input::QueueMouseButton(MouseButton button, bool down) {
  Enqueue(ButtonChange{button, down});
}

void Input::QueueWheel(float notches) {
  Enqueue(WheelTurn{notches});
}

void Input::QueueTouch(int fingerId, TouchPhase phase, ScreenPoint position) {
  Enqueue(TouchChange{fingerId, phase, position});
}

bool Input::HasQueuedChanges() {
  return !queue.empty();
}

void Input::DropWaitingPresses(KeyCode spared) {
  const Effect kept = EffectOf(KeyChange{spared, true});
  std::vector<Effect> dropped;
  std::erase_if(queue, [&](const Change& change) {
    const Effect effect = EffectOf(change);
    const auto same = [&](const Effect& source) { return source.SameSource(effect); };
    if (effect.kind == Effect::None || effect.SameSource(kept)) return false;
    if (std::ranges::any_of(dropped, same)) return true;
    if (effect.press) dropped.push_back(effect);
    return effect.press;
  });
  MergeMoves();
}

void Input::NextFrame(float deltaTime) {
  state.BeginFrame(deltaTime);
  const auto apply = [](const auto& change) { return state.Apply(change); };
  while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
}

}  // namespace engine
