#pragma once

#include "desktop/device/prompt_overlay.h"
#include "framework/platform/device/device_plugin.h"

namespace desktop {

// The list of languages, and the text prompts that its two further choices lead to.
class LanguagePanel {
 public:
  LanguagePanel(PromptOverlay& overlay, orvo::LanguagePanelRequest request);

  // Moves on when a prompt has been answered; true once the panel has its result.
  bool Poll();
  const orvo::PackedStrings& Result() const { return result_; }

 private:
  void OpenList();
  void OpenTextPrompt(int choice, const std::string& message);

  PromptOverlay& overlay_;
  orvo::LanguagePanelRequest request_;
  orvo::Shared<Prompt> prompt_;
  orvo::PackedStrings result_;
};

}  // namespace desktop
