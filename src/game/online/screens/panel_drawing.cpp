/*
 * Frames are built as nested rings: each function draws its outermost ring, then passes the area
 * shrunk by one unit per side to the next simpler one, until a single outline or fill is left. The
 * bands and the gradation are instead stacked from full-width strips. Every call sets its own
 * colour and leaves the last one set in the Graphics.
 */
#include "game/online/screens/panel_drawing.h"

#include "framework/graphics/graphics.h"

namespace game {
namespace {

// {10, 10, 20, 8} becomes {11, 11, 18, 6}: both edges move in, so width and height lose two.
Rect Inset(Rect area) {
  return {area.x + 1, area.y + 1, area.width - 2, area.height - 2};
}

// An outline reaches one unit past its width and height, so both are cut by one to keep the ring
// inside the area a fill would cover.
void DrawInnerEdge(Graphics& g, Rect area, int color) {
  DrawRect(g, {area.x, area.y, area.width - 1, area.height - 1}, color);
}

}  // namespace

void DrawLine(Graphics& g, Point from, Point to, int color) {
  g.SetColor(color);
  g.DrawLine(from.x, from.y, to.x, to.y);
}

void DrawDotLine(Graphics& g, Point from, Point to, int color) {
  // One short dash every three units: from 0 to 7 they start at 0, 3 and 6. The right end is
  // exclusive.
  for (int x = from.x; x < to.x; x += 3) DrawLine(g, {x, from.y}, {x + 1, to.y}, color);
}

void DrawRect(Graphics& g, Rect area, int color) {
  g.SetColor(color);
  g.DrawRect(area.x, area.y, area.width, area.height);
}

void DrawRect2(Graphics& g, Rect area, int outer, int inner) {
  DrawRect(g, area, outer);
  DrawRect(g, Inset(area), inner);
}

void DrawRect3(Graphics& g, Rect area, int outer, int middle, int inner) {
  DrawRect(g, area, outer);
  DrawRect2(g, Inset(area), middle, inner);
}

void FillRect(Graphics& g, Rect area, int color) {
  g.SetColor(color);
  g.FillRect(area.x, area.y, area.width, area.height);
}

void FillRect2(Graphics& g, Rect area, int outline, int fill) {
  DrawInnerEdge(g, area, outline);
  FillRect(g, Inset(area), fill);
}

void FillRect3(Graphics& g, Rect area, int outer, int inner, int fill) {
  DrawInnerEdge(g, area, outer);
  FillRect2(g, Inset(area), inner, fill);
}

void FillRect4(Graphics& g, Rect area, int outer, int middle, int inner, int fill) {
  DrawInnerEdge(g, area, outer);
  FillRect3(g, Inset(area), middle, inner, fill);
}

void FillRectShadow(Graphics& g, Rect area, int outline, int shadow, int fill) {
  FillRect2(g, area, outline, shadow);
  // One unit narrower and lower than the inside, so the shadow shows only along the right and
  // bottom. At width 20 the fill takes columns 1 to 17, the shadow 18 and the outline 19.
  FillRect(g, {area.x + 1, area.y + 1, area.width - 3, area.height - 3}, fill);
}

void DrawObi(Graphics& g, Rect area, int edge, int fill) {
  FillRect(g, {area.x, area.y, area.width, 1}, edge);
  FillRect(g, {area.x, area.y + 1, area.width, area.height - 2}, fill);
  FillRect(g, {area.x, area.Bottom() - 1, area.width, 1}, edge);
}

void DrawBonusObi(Graphics& g, Rect area, int edge, int line, int fill) {
  constexpr int EDGE = 5;
  const auto stripe = [&](int y, int height, int color) {
    if (height > 0) FillRect(g, {area.x, y, area.width, height}, color);
  };
  // A band no taller than one edge is not drawn at all.
  if (area.height <= EDGE) return;

  stripe(area.y, EDGE, edge);
  if (area.height > EDGE + 1) {
    stripe(area.y + EDGE, 1, line);
    // At height 20 the edges take rows 0-4 and 15-19, the lines rows 5 and 14, and the fill the 8
    // rows between. For low bands this height drops to zero or below, and `stripe` skips it.
    stripe(area.y + EDGE + 1, area.height - 2 * (EDGE + 1), fill);
    stripe(area.Bottom() - EDGE - 1, 1, line);
  }
  stripe(area.Bottom() - EDGE, EDGE, edge);
}

void DrawGradation(Graphics& g, Rect area, int topColor, int bottomColor, int offset) {
  constexpr int STRIPE = 4;
  if (area.width < 1 || area.height < 1) return;

  // The extra step keeps the divisor above zero for areas lower than one stripe. With no offset,
  // height 16 gives 5 steps, so a channel going from 0 to 100 takes 0, 20, 40 and 60 and stops
  // short of the bottom colour.
  const int steps = area.height / STRIPE + 1;
  int step = offset / STRIPE;
  const auto channel = [&](int shift) {
    const int from = topColor >> shift & 0xFF, to = bottomColor >> shift & 0xFF;
    return ToInt(from + static_cast<float>(to - from) / steps * step);
  };

  int height = offset % STRIPE != 0 ? offset % STRIPE : STRIPE;
  // Only the first stripe can have another height, as the exchange sets four for the rest. The
  // last is cut at the bottom edge: height 10 without an offset gives 4, 4 and 2.
  for (int y = area.y; y < area.Bottom(); y += std::exchange(height, STRIPE), ++step) {
    FillRect(g, {area.x, y, area.width, std::min(height, area.Bottom() - y)},
             Graphics::GetColorOfRGB(channel(16), channel(8), channel(0)));
  }
}

}  // namespace game
