/*
 * Records drawing steps now and plays them back later. Each AddDrawCommand variant packs its
 * arguments into a closure at the end of drawCommand_, and DrawCommands() runs the closures in the
 * order of recording. They capture by value, because the caller's arguments may be gone by then.
 * Playing back does not empty the list, so a second run draws everything again.
 */
#include "framework/graphics/graphics.h"
#include "game/ui/game_view.h"
#include "game/ui/my_form_base.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Sets up a recorded text's colour, size and clip, and takes the last two back afterwards.
class TextScope {
 public:
  TextScope(Graphics& g, int color, int fontSize, const std::optional<Rect>& clip) {
    if (clip) clip_.emplace(g, clip->x, clip->y, clip->width, clip->height);
    if (fontSize != MyFormBase::KEEP_FONT) font_.emplace(g, fontSize);
    g.SetColor(color);
  }

 private:
  // Members are destroyed in reverse order, so the font goes back first and then the clip, the
  // opposite of how they were set.
  std::optional<ClipRectScope> clip_;
  std::optional<FontScope> font_;
};

}  // namespace

void MyFormBase::AddDrawCommand(std::function<void(Graphics&)> command) {
  drawCommand_.push_back(std::move(command));
}

void MyFormBase::AddDrawCommandString(const std::string& text, int x, int y, int anchor, int color,
                                      int fontSize, std::optional<Rect> clip) {
  AddDrawCommand([=](Graphics& g) {
    TextScope style(g, color, fontSize, clip);
    g.DrawString2(text, x, y, anchor);
  });
}

// Reads the colour while recording, since g may hold another one by the time the command runs.
void MyFormBase::AddDrawCommandString(Graphics& g, const std::string& text, int x, int y,
                                      int anchor) {
  AddDrawCommandString(text, x, y, anchor, g.GetColor());
}

void MyFormBase::AddDrawCommandStringBold(const std::string& text, int x, int y, int anchor,
                                          int color, int boldColor, int fontSize,
                                          std::optional<Rect> clip) {
  AddDrawCommand([=](Graphics& g) {
    TextScope style(g, color, fontSize, clip);
    g.DrawStringBold2(text, x, y, boldColor, anchor);
  });
}

void MyFormBase::AddDrawCommandStringBold2(const std::string& text, int x, int y, int anchor,
                                           const Array<int>& colors) {
  AddDrawCommand([=](Graphics& g) { Lib::DrawStringBold(g, text, x, y, anchor, colors); });
}

// Goes straight to GameView, so the drag check in the form's own AddTouch() does not apply here.
void MyFormBase::AddDrawCommandGameViewTouch(int id, int x, int y, int w, int h, int value) {
  AddDrawCommand([=](Graphics& g) { GameView::AddTouch(g, id, x, y, w, h, value); });
}

void MyFormBase::AddDrawCommandTouch(int x, int y, int w, int h, const TouchCommand& command) {
  AddDrawCommandTouch({x, y, w, h}, command);
}

void MyFormBase::AddDrawCommandTouch(Rect area, const TouchCommand& command) {
  // Captures this, so the recorded command must not outlive the form. The drag check in AddTouch()
  // sees the state at playback, not at recording.
  AddDrawCommand([=, this](Graphics& g) { AddTouch(g, area, command); });
}

void MyFormBase::AddDrawCommandSubCommandBox(const std::string& title,
                                             const Array<std::string>& commands, int focus,
                                             int valueID) {
  AddDrawCommand([=, this](Graphics& g) { DrawSubCommandBox(g, title, commands, focus, valueID); });
}

void MyFormBase::AddDrawCommandLRArrow(int x, int y, int w, int leftValue, int rightValue) {
  AddDrawCommand(
      [=, this](Graphics& g) { DrawSetValueLRArrow(g, x, y, w, leftValue, rightValue); });
}

// By index and by copy, because a command may record further ones.
void MyFormBase::DrawCommands(Graphics& g) {
  // The length is read again on each pass, so commands recorded during playback still run in the
  // same call. A command that records itself anew each time would keep the loop going.
  for (int i = 0; i < drawCommand_.Length(); ++i) {
    const std::function<void(Graphics&)> command = drawCommand_[i];
    command(g);
  }
}

}  // namespace game
