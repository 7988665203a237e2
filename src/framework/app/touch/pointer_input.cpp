/*
 * Reads the engine's touches and mouse and hands them to the canvas as MotionEvents, with y turned
 * from bottom-up to top-down. ReadTouches groups the fingers by phase and sends at most one event
 * per action; ReadMouse compares the buttons with their stored state and sends the changes.
 * CancelTouches sets invalidTouch_, which silences ReadTouches and the left button until
 * RevalidateTouches finds no touch and no press left over. The right button and the wheel keep
 * working meanwhile.
 */
#include "framework/app/touch/pointer_input.h"

#include "engine/window/screen.h"
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/display_metrics.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::MouseButton;
using engine::Screen;
using engine::ScreenPoint;
using engine::TouchPhase;
using Pointer = MotionEvent::Pointer;
using Pointers = Array<Pointer>;

constexpr int FIRST_FRAME_WITH_TOUCHES = 11;
constexpr int FIRST_VERSION_UNDER_STATUS_BAR = 540;
constexpr float STATUS_BAR_DP = 25;

Pointer FingerAt(int id, ScreenPoint position) {
  return {id, static_cast<float>(ToInt(position.x)),
          static_cast<float>(Screen::Height() - ToInt(position.y))};
}

Pointer MouseAt(ScreenPoint position) {
  return {0, position.x, static_cast<float>(Screen::Height()) - position.y};
}

// Adds one bit per finger above the low byte: ids 0 and 1 add 0x100 and 0x200, so 0x300 in all.
// The mask keeps the shift below the width of the integer.
int WithPointerBits(int action, const Pointers& pointers) {
  for (const Pointer& pointer : pointers) action += static_cast<int>(0x100u << (pointer.id & 31));
  return action;
}

// With no finger moving, the first that begins or ends counts as the only one on the screen.
Pointers TakeLoneFinger(Pointers& fingers, const Pointers& moved) {
  if (fingers.empty() || !moved.empty()) return {};

  const Pointer first = fingers.front();
  fingers.erase(fingers.begin());
  return {first};
}

}  // namespace

void PointerInput::ReadTouches() {
  if (invalidTouch_) return;
  if (IApplication::GetCurrentApp()->GetTotalFrames() < FIRST_FRAME_WITH_TOUCHES) return;

  // A std::map keeps references to its values valid on insertion, so began, ended and moved
  // survive the later lookup of the canceled phase. Touches in other phases are tracked but not
  // sent.
  std::map<TouchPhase, Pointers> byPhase;
  for (const engine::Touch& touch : Input::Touches()) {
    byPhase[touch.phase].push_back(TrackFinger(touch));
  }
  Pointers& began = byPhase[TouchPhase::Began];
  Pointers& ended = byPhase[TouchPhase::Ended];
  const Pointers& moved = byPhase[TouchPhase::Moved];

  // The finger sent here is removed from began. When two fingers begin together and none moves,
  // the first goes out as ACTION_DOWN and the second as ACTION_POINTER_DOWN.
  SendTouch(MotionEvent::ACTION_DOWN, TakeLoneFinger(began, moved));
  SendTouch(WithPointerBits(MotionEvent::ACTION_POINTER_DOWN, began), began);
  SendTouch(MotionEvent::ACTION_MOVE, moved);
  SendTouch(MotionEvent::ACTION_CANCEL, byPhase[TouchPhase::Canceled]);

  // Taken out before the pointer-up event is built but sent after it, so that ACTION_UP comes
  // last.
  const Pointers lastFinger = TakeLoneFinger(ended, moved);
  SendTouch(WithPointerBits(MotionEvent::ACTION_POINTER_UP, ended), ended);
  SendTouch(MotionEvent::ACTION_UP, lastFinger);
}

Pointer PointerInput::TrackFinger(const engine::Touch& touch) {
  ScreenPoint position = touch.position;
  if (OrvoPlugin::GetZunoVarsion() >= FIRST_VERSION_UNDER_STATUS_BAR && !canvas_.IsFullscreen() &&
      canvas_.GetStatusBarPosition() == 0) {
    // Raw y counts from the bottom. At density 2 it drops by 50, which makes the flipped y 50
    // larger.
    position.y -= STATUS_BAR_DP * DisplayMetrics::Density();
  }

  if (touch.phase == TouchPhase::Began) onTouchPointer_[touch.fingerId] = {};
  ScreenPoint delta = touch.delta;
  if (const auto known = onTouchPointer_.find(touch.fingerId); known != onTouchPointer_.end()) {
    const ScreenPoint before = std::exchange(known->second, position);
    // Compares the squared length with 1: (0.6, 0.6) gives 0.72 and counts as short, (1, 0) does
    // not. The new position has been stored either way.
    if (delta.x * delta.x + delta.y * delta.y < 1) {
      delta = {(position.x - before.x) * touch.deltaTime,
               (position.y - before.y) * touch.deltaTime};
    }
  }
  // The entry goes only after the delta has been worked out, because that needs the previous
  // position.
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    onTouchPointer_.erase(touch.fingerId);
  }

  Pointer pointer = FingerAt(touch.fingerId, position);
  pointer.deltaX = delta.x;
  pointer.deltaY = delta.y;
  pointer.deltaTime = touch.deltaTime;
  return pointer;
}

void PointerInput::SendTouch(int action, const Pointers& pointers) {
  // Empty lists are dropped here, so ReadTouches can send each phase without checking it.
  if (!pointers.empty()) canvas_.OnTouchEvent({action, pointers, false});
}

void PointerInput::CancelTouches() {
  invalidTouch_ = true;

  Pointers cancelled;
  for (const engine::Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Canceled) continue;
    cancelled.push_back(FingerAt(touch.fingerId, touch.position));
    onTouchPointer_.erase(touch.fingerId);
  }
  SendTouch(MotionEvent::ACTION_CANCEL, cancelled);

  // Buttons act on the release, so a drag that outlives its screen would press one on the next.
  if (std::exchange(onMouseButton_, false)) {
    // The flag is already cleared, so ReadLeftButton sends no ACTION_UP for this press once it
    // runs again.
    canvas_.OnTouchEvent({MotionEvent::ACTION_CANCEL, {MouseAt(onMousePosition_)}, true});
  }
}

void PointerInput::RevalidateTouches() {
  // A press that starts in this very frame does not count as held over, so it can be read at once.
  const bool stillHeld =
      Input::GetMouseButton(MouseButton::Left) && !Input::GetMouseButtonDown(MouseButton::Left);
  if (Input::TouchCount() == 0 && !stillHeld) invalidTouch_ = false;
}

void PointerInput::ReadMouse() {
  const bool measuring = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  // The stored button states stay as they are meanwhile; a button released while Shift is held is
  // reported at the first read afterwards.
  if (Config::DEBUG && measuring) return;

  if (!invalidTouch_) ReadLeftButton();
  ReadRightButton();
  // Comes after both buttons, since it relies on their fresh state: no wheel during a drag.
  if (!onMouseButton_ && !onMouseRight_) ReadWheel();
}

void PointerInput::ReadLeftButton() {
  const bool down = Input::GetMouseButton(MouseButton::Left);
  const bool wasDown = std::exchange(onMouseButton_, down);
  const ScreenPoint position = Input::MousePosition();
  // Measured from the last position sent, not from the last frame, so slow movement adds up until
  // it makes a whole pixel.
  const bool moved =
      ToInt(position.x - onMousePosition_.x) != 0 || ToInt(position.y - onMousePosition_.y) != 0;
  if (down == wasDown && !(down && moved)) return;

  int action = MotionEvent::ACTION_MOVE;
  if (down != wasDown) action = down ? MotionEvent::ACTION_DOWN : MotionEvent::ACTION_UP;
  // Stored before the canvas is called, so a CancelTouches made during that call would cancel at
  // this position.
  onMousePosition_ = position;
  canvas_.OnTouchEvent({action, {MouseAt(position)}, true});
}

void PointerInput::ReadRightButton() {
  const bool down = Input::GetMouseButton(MouseButton::Right);
  // Only a change gets past this line, so holding the button does not repeat the key.
  if (std::exchange(onMouseRight_, down) == down) return;

  if (down) {
    canvas_.OnKeyDown(KeyCode::Keypad4, {KeyEvent::ACTION_DOWN, KeyCode::Keypad4});
  } else {
    canvas_.OnKeyUp(KeyCode::Keypad4, {KeyEvent::ACTION_UP, KeyCode::Keypad4});
  }
}

// A desktop wheel scrolls or zooms what lies under the pointer, a visible step for each notch.
void PointerInput::ReadWheel() {
  const float turn = Input::ScrollWheel();
  if (turn == 0) return;

  const float notches = turn / Input::WHEEL_AXIS_PER_NOTCH;
  canvas_.OnTouchEvent(
      {MotionEvent::ACTION_SCROLL, {MouseAt(Input::MousePosition())}, true, notches});
}

}  // namespace orvo
