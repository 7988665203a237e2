/*
 * Turns SDL's keyboard, mouse and touch events into calls that queue input for the game.
 * QueueInputOf chooses a helper by event type and ignores the other types. Mouse and finger
 * positions both become fractions of the window and then pass through ToScreen, so they follow the
 * render size and not the window's. The only state kept between events is the table of finger
 * numbers, which has no lock, so the calls belong on one thread.
 */
#include "engine/window/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/window/input.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"

namespace engine {
namespace {

// Relies on the keypad codes of KeyCode running from 0 to 9 without a gap.
KeyCode Digit(int digit) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + digit);
}

// The row of digits stands in for a numeric keypad, and the two keys after it for '*' and '#'.
KeyCode ToKeyCode(SDL_Keycode key) {
  if (key >= SDLK_0 && key <= SDLK_9) return Digit(key - SDLK_0);
  // SDL puts keypad 0 after keypad 9, so this range starts at 1 and the switch handles 0. Keypad 3
  // is 2 past keypad 1, and adding 1 gives 3.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Digit(key - SDLK_KP_1 + 1);

  switch (key) {
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_MINUS:
    case SDLK_ASTERISK: return KeyCode::Asterisk;
    case SDLK_EQUALS:
    case SDLK_HASH: return KeyCode::Hash;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_a: return KeyCode::A;
    case SDLK_s: return KeyCode::S;
    case SDLK_x: return KeyCode::X;
    case SDLK_z: return KeyCode::Z;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LGUI: return KeyCode::LeftWindows;
    default: return KeyCode::None;
  }
}

// From fractions of the window, counted from its top left.
ScreenPoint ToScreen(float across, float down) {
  // The game counts y from the bottom. On a 640 by 360 screen, a quarter across and a quarter down
  // becomes (160, 270).
  return {across * static_cast<float>(Screen::Width()),
          (1 - down) * static_cast<float>(Screen::Height())};
}

void QueueMousePosition(int x, int y) {
  int width = 1;
  int height = 1;
  // Mouse events use the units of this size, which need not be drawable pixels, so the fraction is
  // taken in the same units. A window must exist.
  SDL_GetWindowSize(Window::Current()->Handle(), &width, &height);
  Input::QueueMouseMove(ToScreen(static_cast<float>(x) / static_cast<float>(width),
                                 static_cast<float>(y) / static_cast<float>(height)));
}

void QueueKey(const SDL_KeyboardEvent& event) {
  const KeyCode key = ToKeyCode(event.keysym.sym);
  // A held key is queued as one press: the repeats SDL sends are dropped.
  if (key != KeyCode::None && !event.repeat) Input::QueueKey(key, event.state == SDL_PRESSED);
}

void QueueButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;

  // The position goes first, so the button changes where the click happened even when no motion
  // event came before it.
  QueueMousePosition(event.x, event.y);
  Input::QueueMouseButton(event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                          event.state == SDL_PRESSED);
}

// SDL's finger ids are arbitrary; the game expects each new finger to take the lowest free number.
void QueueFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  static std::map<SDL_FingerID, int> numbers;
  // Touchpads report fingers too, but only a touch screen's positions refer to the window.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  if (phase == TouchPhase::Began) {
    int number = 0;
    // With fingers 0 and 1 down, lifting 0 frees that number: the next finger becomes 0 while the
    // other stays 1.
    const auto isTaken = [&](const auto& finger) { return finger.second == number; };
    while (std::ranges::any_of(numbers, isTaken)) ++number;
    numbers.try_emplace(event.fingerId, number);
  }
  const auto finger = numbers.find(event.fingerId);
  // A move or lift of a finger whose start was not seen has no number and is dropped.
  if (finger == numbers.end()) return;

  Input::QueueTouch(finger->second, phase, ToScreen(event.x, event.y));
  // Only after the touch is queued, since the number is read from this entry.
  if (phase == TouchPhase::Ended) numbers.erase(finger);
}

}  // namespace

void QueueInputOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: QueueKey(event.key); break;
    case SDL_MOUSEMOTION: QueueMousePosition(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: QueueButton(event.button); break;
    case SDL_MOUSEWHEEL: Input::QueueWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN: QueueFinger(event.tfinger, TouchPhase::Began); break;
    case SDL_FINGERMOTION: QueueFinger(event.tfinger, TouchPhase::Moved); break;
    case SDL_FINGERUP: QueueFinger(event.tfinger, TouchPhase::Ended); break;
    default: break;
  }
}

}  // namespace engine
