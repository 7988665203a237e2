#pragma once

#include "framework/media/main_panel.h"
#include "game/prelude.h"

namespace game::panel {

// The game's text prompt: any kind of text, by default up to 14 half-width characters.
class MainPanel : public orvo::MainPanel {
 public:
  static constexpr int DEFAULT_MAX_LENGTH = 14;

  MainPanel() = default;
  MainPanel(std::string_view label, std::string_view defaultText,
            int maxLength = DEFAULT_MAX_LENGTH)
      : orvo::MainPanel(label, defaultText, maxLength, TextBox::MODE_ANY_TEXT) {}
};

}  // namespace game::panel
