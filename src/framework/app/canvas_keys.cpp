/*
 * Turns device keys and presses made by code into masks of held and newly pressed keys. Presses
 * gather in keyStateWork_, which normally lasts until the release, and in keyEventState_, which
 * lasts until the next sample; DecideKeyState merges both into keyState_, keyPulse_ and the ring
 * keyBuffer_. BuildKeyTable has to run first, since SampleDeviceKeys looks at nothing but its
 * groups. CheckKeyPulse and CheckKeyRepeat answer from the latest sample, so a press that arrives
 * in between shows at the next one.
 */
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/screens/form_manager_base.h"
#include "framework/app/touch/surface_manager_base.h"
#include "framework/base/config.h"
#include "framework/base/text/string_ex.h"

namespace orvo {

using engine::KeyCode;

void Canvas::BuildKeyTable() {
  using enum KeyCode;
  validKeys_ = {
      {{Keypad0}},
      {{Keypad1}},
      {{Keypad2}},
      {{Keypad3}},
      {{Keypad4}},
      {{Keypad5}},
      {{Keypad6}},
      {{Keypad7}},
      {{Keypad8}},
      {{Keypad9}},
      {{Asterisk}},
      {{Hash}},
      {{KeypadMultiply}},
      {{KeypadDivide}},
      {{UpArrow}},
      {{RightArrow}},
      {{DownArrow}},
      {{LeftArrow}},
      {{KeypadEnter, Space, Z, Return}},
      {{A}},
      {{S, X}},
      {{Escape}},
      {{Home}},
  };

  // What the modifiers stand for depends on the debug switch.
  for (const KeyCode modifier : {LeftControl, RightControl, LeftShift, RightShift}) {
    // Escape has no id either, so without this skip Control would join its group and work as the
    // back key.
    if (GetKeyID(modifier) == NO_KEY) continue;
    const auto sameKey = [&](const KeyGroup& group) {
      return GetKeyID(group.keys[0]) == GetKeyID(modifier);
    };
    // The id of a modifier needs a group whose first key maps to it; LeftShift, for one, joins A
    // or Keypad6.
    std::ranges::find_if(validKeys_, sameKey)->keys.push_back(modifier);
  }
}

int Canvas::GetKeyID(KeyCode keyCode) {
  using enum KeyCode;
  if (keyCode >= Keypad0 && keyCode <= Keypad9) {
    return KEYID_0 + static_cast<int>(keyCode) - static_cast<int>(Keypad0);
  }

  switch (keyCode) {
    case Asterisk:
    case KeypadMultiply: return KEYID_ASTERISK;
    case Hash:
    case KeypadDivide: return KEYID_POUND;
    case LeftArrow: return KEYID_LEFT;
    case UpArrow: return KEYID_UP;
    case RightArrow: return KEYID_RIGHT;
    case DownArrow: return KEYID_DOWN;
    case Return:
    case Space:
    case Z:
    case KeypadEnter: return KEYID_SELECT;
    case A: return KEYID_SOFT1;
    case S:
    case X: return KEYID_SOFT2;
    case LeftShift: return Config::DEBUG ? KEYID_6 : KEYID_SOFT1;
    case RightShift: return Config::DEBUG ? KEYID_6 : KEYID_SOFT2;
    case LeftControl:
    case RightControl: return Config::DEBUG ? KEYID_4 : NO_KEY;
    default: return NO_KEY;
  }
}

void Canvas::DecideKeyState() {
  pointers_.RevalidateTouches();
  SampleDeviceKeys();
  pointers_.ReadMouse();

  // An event bit lives for one sample, so a click that began and ended in between is still seen.
  const int held = keyStateWork_ | std::exchange(keyEventState_, 0);
  // With 4 held before and 4 and 5 held now, the pulse is 5 alone; keyState_ must still be the
  // previous sample here.
  keyPulse_ = held & ~keyState_ & ~std::exchange(keyPulseInvalid_, 0);
  keyState_ = held;
  keyStateWork_ &= ~(KEY_SOFT1 | KEY_SOFT2);  // never held beyond one sample

  keyBuffer_[keyBufIndex_] = held;
  keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;
}

void Canvas::SampleDeviceKeys() {
  for (KeyGroup& group : validKeys_) {
    const bool pressed = std::ranges::any_of(group.keys, engine::Input::GetKey);
    // A group changes state as one: Space pressed while Return is down makes no second event.
    if (std::exchange(group.pressed, pressed) == pressed) continue;

    const KeyCode key = group.keys[0];
    if (pressed) {
      OnKeyDown(key, {KeyEvent::ACTION_DOWN, key});
    } else {
      OnKeyUp(key, {KeyEvent::ACTION_UP, key});
    }
  }
}

bool Canvas::OnKeyDown(KeyCode keyCode, const KeyEvent& event) {
  if (surfaceManager_) surfaceManager_->OnKeyDown(keyCode, event);

  if (const int id = GetKeyID(keyCode); id != NO_KEY) {
    keyStateWork_ |= KeyMask(id);
    if (surfaceManager_) surfaceManager_->OnKeyDown(id);
  }
  if (keyCode == KeyCode::Escape) PressBackKey();
  return true;
}

bool Canvas::OnKeyUp(KeyCode keyCode, const KeyEvent& /*event*/) {
  if (const int id = GetKeyID(keyCode); id != NO_KEY) KeyUp(KeyMask(id));
  return true;
}

void Canvas::PressBackKey() {
  IApplication& app = *IApplication::GetCurrentApp();
  if (app.IsTermination()) return;

  // The order of backSoftLabels_ decides before the order of the slots; its entries must be lower
  // case to match.
  for (const std::string& backLabel : backSoftLabels_) {
    for (int slot = SOFT_KEY_1; slot <= SOFT_KEY_4; ++slot) {
      const std::optional<std::string> label = GetSoftLabel(slot);
      if (label && StringEx::ToLowerCase(*label) == backLabel) {
        return KeyDown(KeyMask(KEYID_SOFT1 + slot), true);
      }
    }
  }
  if (const Ptr<FormManagerBase> forms = app.GetFormManager()) forms->ProcessBackKey();
}

bool Canvas::CheckKeyPulse(int key) {
  // Reading takes the pulse away: a second call for the same key within one sample gives false.
  return (std::exchange(keyPulse_, keyPulse_ & ~key) & key) != 0;
}

int Canvas::KeyHistory(int samplesAgo) const {
  // keyBufIndex_ is the next slot to write. With a size of 8 and index 2, three samples ago is (2
  // + 8 - 4) % 8 = 6.
  const int back = 1 + samplesAgo % KEYBUFFER_SIZE;
  return keyBuffer_[(keyBufIndex_ + KEYBUFFER_SIZE - back) % KEYBUFFER_SIZE];
}

// A fresh press counts at once, then nothing until the key has been down alone long enough. With
// interval 3 and a press at sample 1 the answer is true at 1, false at 2 and 3, and true from 4
// on.
bool Canvas::CheckKeyRepeat(int key, int interval) const {
  if ((KeyHistory(0) & key) == 0) return false;
  if ((KeyHistory(1) & key) == 0) return true;

  for (int samplesAgo = 2; samplesAgo <= interval; ++samplesAgo) {
    const int held = KeyHistory(samplesAgo);
    if ((held & ~key) != 0 || (held & key) == 0) return false;
  }
  return true;
}

// A device key that is still down counts again only after it has been released.
void Canvas::ClearKeyBuffer() {
  keyBuffer_.Fill(0);
  keyBufIndex_ = 0;
  keyEventState_ = 0;
  keyState_ = 0;
  keyPulse_ = 0;
  keyStateWork_ = 0;
  pointers_.CancelTouches();
}

void Canvas::KeyDown(int key, bool pulse) {
  // NO_KEY is -1, which as a mask would set every bit.
  if (key == NO_KEY) return;

  keyEventState_ |= key;
  keyStateWork_ |= key;
  keyPulseInvalid_ = pulse ? keyPulseInvalid_ & ~key : keyPulseInvalid_ | key;
  if (surfaceManager_) surfaceManager_->OnKeyDown(key);
}

void Canvas::KeyUp(int key) {
  if (key == NO_KEY) return;

  keyStateWork_ &= ~key;
  if (surfaceManager_) surfaceManager_->OnKeyUp(key);
}

void Canvas::KeyClick(int key) {
  if (key == NO_KEY) return;

  // keyStateWork_ is left alone, so the click counts as held for one sample.
  keyEventState_ |= key;
  if (!surfaceManager_) return;
  surfaceManager_->OnKeyDown(key);
  surfaceManager_->OnKeyUp(key);
}

}  // namespace orvo
