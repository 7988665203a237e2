/*
 * Lays out and draws one prompt over the shaded window, and turns mouse, touch and key events into
 * the code of the chosen button. Draw places the buttons for the current window size and stores
 * their areas, and the pointer handling tests against these, so a click follows the layout last
 * drawn. The events only set the focus, the pressed button and the answer; closing the prompt is
 * left to whoever reads the answer.
 */
#include "desktop/device/prompt.h"

#include <SDL.h>

#include "engine/window/window.h"

namespace desktop {
namespace {

using namespace orvo;

constexpr uint32_t INK = 0xFF25305A;
constexpr uint32_t WHITE = 0xFFFFFFFF;

// In pixels of the design.
constexpr int ROW_GAP = 10;
constexpr int WIDEST_BUTTON = 220;
constexpr int TEXT_SIZE = 25;
constexpr int LINE_HEIGHT = 34;

// SDL gives a finger's place as a share of the window and the mouse's in points; we draw in pixels.
std::optional<Point> PointerOf(const SDL_Event& event) {
  const engine::Window& window = *engine::Window::Current();
  Size points;
  SDL_GetWindowSize(window.Handle(), &points.width, &points.height);
  // In a window 1280 points and 2560 pixels wide, x = 100 becomes 200.
  const auto inPixels = [&](int x, int y) {
    return Point{Div(x * window.Width(), points.width), Div(y * window.Height(), points.height)};
  };

  switch (event.type) {
    case SDL_MOUSEMOTION: return inPixels(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return inPixels(event.button.x, event.button.y);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      return Point{ToInt(event.tfinger.x * window.Width()),
                   ToInt(event.tfinger.y * window.Height())};
    default: return std::nullopt;
  }
}

int ButtonAt(const Prompt& prompt, Point point) {
  for (int i = 0; i < prompt.buttonAreas.Length(); ++i) {
    const Rect area = prompt.buttonAreas[i];
    if (point.x >= area.x && point.x < area.Right() && point.y >= area.y &&
        point.y < area.Bottom()) {
      return i;
    }
  }
  return -1;
}

// A press counts only when it began and ended on one button, so the click that opened the prompt
// cannot answer it.
void HandlePointer(Prompt& prompt, uint32_t type, Point point) {
  const int button = ButtonAt(prompt, point);
  // A press beside the buttons stores -1, so sliding onto one and letting go answers nothing.
  if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) prompt.pressed = button;
  if (button < 0) return;

  // Typing ends with Enter, which must confirm wherever the mouse happens to lie.
  if (!prompt.field) prompt.focus = button;
  const bool released = type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP;
  if (released && std::exchange(prompt.pressed, -1) == button) {
    prompt.answer = prompt.buttons[button].code;
  }
}

void HandleKey(Prompt& prompt, SDL_Keycode key) {
  const int count = prompt.buttons.Length();
  switch (key) {
    case SDLK_LEFT:
    // Adding count - 1 steps back without a negative remainder: of 3 buttons, 0 goes to 2.
    case SDLK_UP: prompt.focus = (prompt.focus + count - 1) % count; break;
    case SDLK_RIGHT:
    case SDLK_DOWN:
    case SDLK_TAB: prompt.focus = (prompt.focus + 1) % count; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: prompt.answer = prompt.buttons[prompt.focus].code; break;
    // Whoever fills the buttons must therefore put the one that declines last.
    case SDLK_ESCAPE: prompt.answer = prompt.buttons.back().code; break;
    default: break;
  }
}

// `row` is the first row that the buttons may use.
Array<Rect> PlaceButtons(const Prompt& prompt, const Painter& painter, Rect row) {
  const int count = prompt.buttons.Length();
  const int gap = painter.Scaled(ROW_GAP);
  Point step{0, row.height + gap};
  if (!prompt.stacked) {
    // With a gap of 10, 3 buttons in a row of 500 get 510 / 3 - 10 = 160 each and fill it; 2 would
    // get 245 and are held to the widest size, 220 at design scale.
    const int width = std::min((row.width + gap) / count - gap, painter.Scaled(WIDEST_BUTTON));
    step = {width + gap, 0};
    // No gap follows the last button, so 2 of 220 take 450 in all and start 225 left of the
    // center.
    row = {row.Center().x - (count * step.x - gap) / 2, row.y, width, row.height};
  }

  Array<Rect> areas;
  for (int i = 0; i < count; ++i) {
    areas.push_back({row.x + i * step.x, row.y + i * step.y, row.width, row.height});
  }
  return areas;
}

}  // namespace

void Prompt::HandleEvent(const SDL_Event& event) {
  // An event that the field takes goes no further, so it cannot also move the focus or answer the
  // prompt.
  if (field && field->HandleEvent(event)) return;
  // Repeats are left out, so an Enter still held down from the prompt before does not answer this
  // one.
  if (event.type == SDL_KEYDOWN && !event.key.repeat) HandleKey(*this, event.key.keysym.sym);
  if (const std::optional<Point> point = PointerOf(event)) HandlePointer(*this, event.type, *point);
}

void Prompt::Draw(const Painter& painter) {
  const Size window = painter.Window();
  const int margin = painter.Scaled(MARGIN), gap = painter.Scaled(ROW_GAP);
  const int rowHeight = painter.Scaled(ROW_HEIGHT), lineHeight = painter.Scaled(LINE_HEIGHT);
  const TextStyle text{painter.Scaled(TEXT_SIZE), INK};
  const int width = std::min(painter.Scaled(BOX_WIDTH), window.width - margin);

  // The buttons must stay in reach, so a message too long for the window loses its end.
  const int rows = (field ? 1 : 0) + (stacked ? buttons.Length() : 1);
  // The title bar, a margin above and below the content, and a gap for each row of field or
  // buttons. What is drawn below has to add up to the same height.
  const int fixedHeight = rowHeight + 2 * margin + rows * (rowHeight + gap);
  Array<std::string> lines = Painter::Wrap(message, text.size, width - 2 * margin);
  // With 320 pixels left and lines of 34, at most 9 lines stay; when the window is too low even
  // for the fixed parts, the clamp gives 0.
  lines.resize(std::clamp((window.height - fixedHeight) / lineHeight, 0, lines.Length()));

  const int height = fixedHeight + lines.Length() * lineHeight;
  const Rect box{(window.width - width) / 2, (window.height - height) / 2, width, height};
  const Rect titleBar{box.x, box.y, width, rowHeight};
  // Painted from back to front: each of these lies over the one before.
  painter.Fill({0, 0, window.width, window.height}, Prompt::SHADE);
  painter.Box(box, Prompt::PAPER, INK);
  painter.Box(titleBar, TITLE_BAR, INK);
  painter.CenteredText(title, titleBar, {text.size, WHITE});

  Rect row{box.x + margin, titleBar.Bottom() + margin, width - 2 * margin, rowHeight};
  for (const std::string& line : lines) {
    painter.Text(line, {row.x, row.y}, text, box);
    row.y += lineHeight;
  }

  if (field) {
    painter.Box(row, WHITE, TITLE_BAR);
    field->Draw(painter, {row.x + gap, row.y, row.width - 2 * gap, row.height}, text);
    row.y += rowHeight + gap;
  }

  // The gap that fixedHeight counts for the first button row; stacked buttons have the others
  // between them.
  row.y += gap;
  buttonAreas = PlaceButtons(*this, painter, row);
  for (int i = 0; i < buttons.Length(); ++i) {
    painter.Box(buttonAreas[i], i == focus ? FOCUSED_BUTTON : BUTTON, INK);
    painter.CenteredText(buttons[i].label, buttonAreas[i], text);
  }
}

}  // namespace desktop
