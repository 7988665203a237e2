#pragma once

#include "desktop/device/painter.h"

union SDL_Event;

namespace desktop {

// One line of typed text, with a caret, pasting and the input method's unfinished composition.
class TextField {
 public:
  // `maxLength` counts UTF-16 units; 0 is no limit.
  TextField(std::string text, int maxLength)
      : beforeCaret_(std::move(text)), maxLength_(maxLength) {}

  std::string Text() const { return beforeCaret_ + afterCaret_; }
  // False for an event that is not about editing.
  bool HandleEvent(const SDL_Event& event);
  void Draw(const Painter& painter, orvo::Rect area, TextStyle style) const;

 private:
  bool HandleKey(int key, bool control);
  // False for a key that leaves the selection as it is.
  bool TakeSelection(int key);
  void Insert(std::string_view text);
  std::string TakeBeforeCaret();
  std::string TakeAfterCaret();

  std::string beforeCaret_;
  std::string afterCaret_;
  std::string composition_;
  int maxLength_;
  bool allSelected_ = false;  // Ctrl+A: the next edit replaces the whole text
};

}  // namespace desktop
