#pragma once

#include <vector>

namespace engine {

enum class KeyCode {
  None = 0,
  Return = 13,
  Escape = 27,
  Space = 32,
  Hash = 35,
  Asterisk = 42,
  A = 97,
  S = 115,
  X = 120,
  Z = 122,
  Keypad0 = 256,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadDivide = 267,
  KeypadMultiply,
  KeypadEnter = 271,
  UpArrow = 273,
  DownArrow,
  RightArrow,
  LeftArrow,
  Home = 278,
  RightShift = 303,
  LeftShift,
  RightControl,
  LeftControl,
  LeftWindows = 311,
};

enum class MouseButton { Left, Right };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// In screen pixels, with the origin at the bottom left and y growing upwards.
struct ScreenPoint {
  float x = 0;
  float y = 0;
};

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  ScreenPoint position;
  ScreenPoint delta;
  float deltaTime = 0;  // seconds
};

// Keys, mouse and fingers as they stand in this frame. Changes are queued and let in by NextFrame
// so that every press and every release lasts at least one frame: the game polls twenty times a
// second and would otherwise miss quick clicks. A flood faster than that is cut to its latest
// presses, each with its release, so that what follows it is taken within a second or so. UI
// thread only.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetMouseButton(MouseButton button);
  // True only in the frame in which the button went down.
  static bool GetMouseButtonDown(MouseButton button);
  static ScreenPoint MousePosition();
  // The wheel's axis moves this much for each notch turned away from the player.
  static constexpr float WHEEL_AXIS_PER_NOTCH = 0.1f;
  static float ScrollWheel();
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static bool MultiTouchEnabled() { return true; }

  // Fed by the window's events, or by a test.
  static void QueueKey(KeyCode key, bool down);
  static void QueueMouseMove(ScreenPoint position);
  static void QueueMouseButton(MouseButton button, bool down);
  static void QueueWheel(float notches);
  static void QueueTouch(int fingerId, TouchPhase phase, ScreenPoint position);
  static bool HasQueuedChanges();
  // Forgets the presses still waiting, each with what comes after it from the same key, button or
  // finger, but those of the spared key. The releases of what is down now stay, so that nothing is
  // left held.
  static void DropWaitingPresses(KeyCode spared = KeyCode::None);

  static void NextFrame(float deltaTime);
};

}  // namespace engine
