#include "desktop/device/prompt_overlay.h"

#include <SDL.h>

#include "engine/system/clock.h"

namespace desktop {
namespace {

using namespace orvo;

constexpr int TOAST_MILLIS = 2500;
constexpr int TOAST_MILLIS_PER_BYTE = 40;  // time to read a long one, such as a picture's path

}  // namespace

Shared<Prompt> PromptOverlay::Open(Prompt prompt) {
  prompts_.push_back(MakeShared<Prompt>(std::move(prompt)));
  FollowTextInput();
  return prompts_.back();
}

int PromptOverlay::Await(Prompt& prompt) {
  while (!prompt.answer && !engine::MainLoop::IsClosing()) engine::MainLoop::RunModalFrame();

  if (!prompt.answer) prompt.answer = prompt.buttons.back().code;
  CloseAnswered();
  return *prompt.answer;
}

void PromptOverlay::ShowToast(std::string text) {
  toastEnd_ = engine::Clock::NowMillis() + TOAST_MILLIS + TOAST_MILLIS_PER_BYTE * Count(text);
  toast_ = std::move(text);
}

void PromptOverlay::ShowToastOnceShown(std::function<std::string()> text) {
  nextToast_ = std::move(text);
}

Shared<Prompt> PromptOverlay::Top() const {
  return prompts_.empty() ? Shared<Prompt>() : prompts_.back();
}

bool PromptOverlay::ShowsToast() const {
  return engine::Clock::NowMillis() < toastEnd_;
}

bool PromptOverlay::IsVisible() const {
  return !prompts_.empty() || ShowsToast() || nextToast_;
}

bool PromptOverlay::HandleEvent(const SDL_Event& event) {
  if (prompts_.empty()) return false;

  prompts_.back()->HandleEvent(event);
  CloseAnswered();
  return true;
}

void PromptOverlay::CloseAnswered() {
  if (std::erase_if(prompts_, [](const auto& prompt) { return prompt->answer; })) FollowTextInput();
}

// The input method is on only for a text field; elsewhere it would swallow the game's keys.
void PromptOverlay::FollowTextInput() const {
  !prompts_.empty() && prompts_.back()->field ? SDL_StartTextInput() : SDL_StopTextInput();
}

void PromptOverlay::Draw(int width, int height) {
  if (nextToast_) ShowToast(std::exchange(nextToast_, {})());
  const Painter painter({width, height});
  if (!prompts_.empty()) prompts_.back()->Draw(painter);
  if (ShowsToast()) DrawToast(painter);
}

void PromptOverlay::DrawToast(const Painter& painter) const {
  const Size window = painter.Window();
  const TextStyle style{painter.Scaled(22), 0xFFFFFFFF};
  const int margin = painter.Scaled(14), lineHeight = painter.Scaled(30);
  const Array<std::string> lines = Painter::Wrap(toast_, style.size, window.width - 6 * margin);

  int width = 0;
  for (const std::string& line : lines) width = std::max(width, Painter::Width(line, style.size));
  width += 4 * margin;
  const int height = lines.Length() * lineHeight + 2 * margin;
  // High up, below the game's top bar: the game asks its questions in the middle of the window,
  // and a question may come with the notice, as after a photograph.
  const Rect box{(window.width - width) / 2, window.height / 10, width, height};

  painter.Fill(box, 0xE025305A);
  for (int i = 0; i < lines.Length(); ++i) {
    painter.CenteredText(lines[i], {box.x, box.y + margin + i * lineHeight, width, lineHeight},
                         style);
  }
}

}  // namespace desktop
