#pragma once

#include "desktop/device/prompt.h"
#include "engine/window/main_loop.h"

namespace desktop {

// The prompts that are open and the current toast. The newest prompt takes all input, and closes
// when it has its answer.
class PromptOverlay final : public engine::Overlay {
 public:
  orvo::Shared<Prompt> Open(Prompt prompt);
  // Keeps the window alive until the prompt has its answer. Closing the window answers as Escape.
  int Await(Prompt& prompt);
  void ShowToast(std::string text);
  // For a notice that comes before the game has chosen its language: the text is made, and the
  // notice starts, with the first frame that is shown.
  void ShowToastOnceShown(std::function<std::string()> text);
  // The prompt that takes the input, or null.
  orvo::Shared<Prompt> Top() const;

  bool IsVisible() const override;
  bool HandleEvent(const SDL_Event& event) override;
  void Draw(int width, int height) override;

 private:
  void CloseAnswered();
  void FollowTextInput() const;
  bool ShowsToast() const;
  void DrawToast(const Painter& painter) const;

  orvo::Array<orvo::Shared<Prompt>> prompts_;
  std::string toast_;
  int64_t toastEnd_ = 0;  // milliseconds
  std::function<std::string()> nextToast_;
};

}  // namespace desktop
