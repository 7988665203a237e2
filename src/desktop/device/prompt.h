#pragma once

#include "desktop/device/text_field.h"

namespace desktop {

// A box over the game that waits for an answer: a title, a message, perhaps a text field, and
// buttons. The mouse, a finger and the keys all work it.
struct Prompt {
  // The box behind the text, and what is laid over the whole game under it, in ARGB.
  static constexpr uint32_t PAPER = 0xFFF4F8FF;
  static constexpr uint32_t SHADE = 0x90141C38;
  static constexpr uint32_t TITLE_BAR = 0xFF3F7FD6;
  static constexpr uint32_t BUTTON = 0xFFD3E2F7;
  static constexpr uint32_t FOCUSED_BUTTON = 0xFFFFD562;
  // In pixels of the design: the box's width at most, the room inside its edges, and the height
  // of its title bar, of a button and of the field.
  static constexpr int BOX_WIDTH = 640;
  static constexpr int MARGIN = 22;
  static constexpr int ROW_HEIGHT = 54;

  struct Button {
    std::string label;
    int code;
  };

  void HandleEvent(const SDL_Event& event);
  void Draw(const Painter& painter);

  std::string title;
  std::string message;
  std::optional<TextField> field;
  orvo::Array<Button> buttons;  // the last is what Escape presses
  bool stacked = false;         // one button to a row
  int focus = 0;                // what Enter presses

  std::optional<int> answer;  // the code of the button that was pressed

  // Where the buttons were last drawn, and the one that a press began on.
  orvo::Array<orvo::Rect> buttonAreas;
  int pressed = -1;
};

}  // namespace desktop
