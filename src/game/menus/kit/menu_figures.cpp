// Ornaments, and lines of text that act as buttons.
#include "framework/base/maths/geometry.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/sub_form.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

int Blend(Lib::Rgb from, Lib::Rgb to, int length, int at) {
  const auto channel = [&](int start, int end) {
    return Graph::Easing(start, end, length, at, 50);
  };
  return OpaqueColor(channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b));
}

}  // namespace

// (cx, cy) is the top left corner of the upright, not the middle of the cross, which spans cx - 8
// to cx + 15.
void DrawCross(Graphics& g, int cx, int cy) {
  g.SetColor(34, 38, 30);
  g.DrawRect(cx, cy, 7, 23);
  g.DrawRect(cx - 8, cy + 8, 23, 7);
  g.SetColor(Graphics::WHITE);
  // Both fills follow both outlines, so they wipe out the lines that would cross the middle.
  g.FillRect(cx + 1, cy + 1, 6, 22);
  g.FillRect(cx - 7, cy + 9, 22, 6);
}

void DrawCornerBox(Graphics& g, const Rect& box, int seb, int outer, int inner, int fill) {
  const auto [x, y, w, h] = box;
  const Size corner = WindowSpriteSize(seb);

  for (const int inset : {0, 1}) {
    // Each pass draws one rectangle that stops short of the corners sideways and one that stops
    // short of them up and down. With w 50 and corners 6 wide, the first runs from x + 6 to x +
    // 43, right up to the corner at x + 44.
    Lib::SetColor(g, inset == 0 ? outer : inner);
    g.DrawRect(x + corner.width, y + inset, w - 2 * corner.width - 1, h - 2 * inset - 1);
    g.DrawRect(x + inset, y + corner.height, w - 2 * inset - 1, h - 2 * corner.height - 1);
  }
  Lib::SetColor(g, fill);
  // Must follow the outlines: it covers their sides that run through the inside and leaves a
  // border two pixels thick.
  g.FillRect(x + 2, y + 2, w - 4, h - 4);

  // The corners go left to right, then top to bottom.
  for (int frame = 0; frame < 4; frame++) {
    const int column = frame % 2, row = frame / 2;
    App().resWindow_->DrawSeb(g, x + column * (w - corner.width), y + row * (h - corner.height),
                              seb, frame);
  }
}

void DrawExBox(Graphics& g, const Rect& box) {
  constexpr Lib::Rgb TOP{255, 214, 143};
  constexpr Lib::Rgb MIDDLE{255, 242, 193};
  constexpr Lib::Rgb BOTTOM{253, 201, 133};

  g.SetColor(231, 186, 95);
  g.DrawRect(box.x + 1, box.y + 1, box.width - 3, box.height - 3);

  const int inner = box.height - 4;
  const int sixth = inner / 6;
  // With height 40, inner is 36 and sixth is 6: strips 0 to 22 use the first blend, strips 24 to
  // 34 the second. An even height keeps the last strip above the outline's bottom line.
  for (int band = 0; band < inner; band += 2) {
    g.SetColor(band < 4 * sixth ? Blend(TOP, MIDDLE, sixth, band)
                                : Blend(MIDDLE, BOTTOM, 5 * sixth, band - 4 * sixth));
    g.FillRect(box.x + 2, box.y + 2 + band, box.width - 4, 2);
  }
}

void FadeEffect(Graphics& g, bool toBlack, int frame) {
  const int alpha = Graph::Easing(toBlack ? 0 : 255, toBlack ? 255 : 0, 10, frame, 0);
  if (alpha == 0) return;

  const GameView& view = GameView::GetInstance();
  Lib::FillAlphaForced(g, Graphics::BLACK, 0, 0, view.GetGameWidth(), view.GetGameHeight(), alpha);
}

Rect DrawCommand(SubForm& menu, Graphics& g, const std::string& text, int x, int y,
                 const TextCommand& look, const TouchCommand& touch) {
  const AppData::CommandStyle style{look.anchor, look.active, look.margin.value_or(4), look.cursor,
                                    look.color};
  // The text is drawn first, because the area that drawing returns is what becomes touchable.
  return menu.AddTouch(g, App().DrawCommand(g, text, x, y, style, &menu, menu.loopCounter_), touch);
}

Rect DrawSelect(SubForm& menu, Graphics& g, const std::string& text, int x, int y, TextCommand look,
                const TouchCommand& touch) {
  // `look` is a copy, so the default can be filled in here; a margin set by the caller stays.
  look.margin = look.margin.value_or(1);
  return DrawCommand(menu, g, text, x, y, look, touch);
}

Rect DrawCommand(SubForm& menu, Graphics& g, const std::string& text, int x, int y, int w,
                 const TextCommand& look, const TouchCommand& touch) {
  // Takes only the anchor and the active flag from the look.
  return menu.AddTouch(g, AppData::DrawCommand(g, text, x, y, w, look.anchor, look.active), touch);
}

}  // namespace game
