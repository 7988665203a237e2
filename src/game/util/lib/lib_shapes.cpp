/*
 * Draws the game's flat shapes: boxes, tabs, gradients, patterns, scroll bars and lines. Nearly
 * all of them come down to rectangles that are clipped before they are drawn. Gradients share one
 * routine that splits a length into bands and leaves it to the caller where each band goes. Round
 * boxes also share a list of corner images, looked up by their three colours: the first request
 * queues the image for the next update, and until it exists the corner is drawn pixel by pixel.
 * Colours, blend modes and render modes stay set on the graphics object, so the order of calls
 * matters.
 */
#include "framework/app/application.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Passed as a corner colour, it draws that layer in whatever colour is already set.
constexpr int KEEP_COLOR = -1;
constexpr int NO_SHADOW = -1;

// The top left corner of a round box: which of its three colours each pixel has.
constexpr int CORNER_SIZE = 5;
constexpr FixedArray CORNER_TABLE{
    "    0",  //
    "  001",  //
    " 0112",  //
    " 012 ",  //
    "012  ",  //
};

// The corners in the order of their flip modes.
enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, CORNER_COUNT };

struct TabColors {
  int outline;
  int innerOutline;
  int top;
  int bottom;
};
constexpr TabColors SELECTED_TAB{0x9F3A1A, 0xFFBE42, 0xFFD556, 0xFFF7C5};
constexpr TabColors OTHER_TAB{0x650904, 0xC5770A, 0xC58E0D, 0xC5B07A};
constexpr int SCROLL_TRACK_COLOR = 0x272D33;

// Entries are shared with the queued render, so clearing the list does not destroy one that is
// still waiting.
Array<Shared<Lib::CornerImg>> cornerImgList;

// The lower corners are the pattern transposed.
Point PlaceCornerPixel(int corner, int column, int row) {
  constexpr int LAST = CORNER_SIZE - 1;
  switch (corner) {
    case TOP_LEFT: return {column, row};
    case TOP_RIGHT: return {LAST - column, row};
    // Transposing matches a plain vertical flip only because the table is symmetric about its main
    // diagonal. An uneven pattern would make these corners differ from the flipped image that
    // DrawRoundBox uses.
    case BOTTOM_LEFT: return {row, LAST - column};
    default: return {LAST - row, LAST - column};
  }
}

// Colours the bands of a gradient that is `length` long and reaches its end colour after `span`,
// and gives each band's offset and size. The last pixels share the colour of the band before them.
template <class Fill>
void ForEachBand(Graphics& g, int length, int span, int step, int startColor, int endColor,
                 Fill fill) {
  // A step below 1 would keep the loop from advancing.
  step = std::max(step, 1);
  Lib::SetColor(g, startColor);

  int offset = 0;
  // Stops while at least one pixel is left for the fill after the loop. Length 10 with step 4
  // gives bands at 0 and 4, then the last 2 pixels at 8.
  for (; offset < length - step; offset += step) {
    // Past the span the ratio stays at 100, so the rest of the length keeps the end colour.
    const int ratio = std::min(Div(offset * 100, span), 100);
    const Lib::Rgb color = Lib::GetGradationColor(startColor, endColor, ratio);
    g.SetColor(color.r, color.g, color.b);
    fill(offset, step);
  }
  fill(offset, length - offset);
}

}  // namespace

void Lib::DrawRect(Graphics& g, float x, float y, float w, float h) {
  // An empty result means that there is nothing to draw.
  if (const auto area = ClipArea(g, x, y, w, h)) {
    g.DrawRect(area->x, area->y, area->width, area->height);
  }
}

void Lib::FillRect(Graphics& g, float x, float y, float w, float h) {
  if (const auto area = ClipArea(g, x, y, w, h)) {
    g.FillRect(area->x, area->y, area->width, area->height);
  }
}

void Lib::SetGraphicsColor(Graphics& g, int color) {
  g.SetColor(color | Graphics::BLACK);
}

Lib::Rgb Lib::GetGradationColor(int startColor, int endColor, int ratio) {
  const auto mix = [&](int shift) {
    const int start = startColor >> shift & 0xFF;
    // Each channel is mixed on its own, and the difference may be negative. Black to 0xFF8000 at
    // 50 percent gives 127, 64 and 0. The ratio is not limited here, so callers must keep it from
    // 0 to 100.
    return start + ((endColor >> shift & 0xFF) - start) * ratio / 100;
  };
  return {mix(16), mix(8), mix(0)};
}

void Lib::SetBlendColor(Graphics& g, int cr, int cg, int cb) {
  // Stays in force for later drawing until ClearBlendColor is called.
  g.SetBlendMode(Graphics::BLEND_LIGHT, Graphics::GetColorOfRGB(cr, cg, cb));
}

void Lib::ClearBlendColor(Graphics& g) {
  g.SetBlendMode(Graphics::BLEND_NONE, 0);
}

void Lib::DrawRoundBox(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                       int color3) {
  const auto drawEdges = [&](int inset, int color) {
    SetColor(g, color);
    DrawRect(g, x + CORNER_SIZE, y + inset, w - 2 * CORNER_SIZE - 1, h - 2 * inset - 1);
    DrawRect(g, x + inset, y + CORNER_SIZE, w - 2 * inset - 1, h - 2 * CORNER_SIZE - 1);
  };
  // The order matters: the two outlines also leave lines across the inside, which the fill covers
  // from two pixels in, and the corners go on last.
  drawEdges(0, color1);
  drawEdges(1, color2);
  SetColor(g, color3);
  FillRect(g, x + 2, y + 2, w - 4, h - 4);

  const Shared<Image> image = GetCornerImg(color1, color2, color3)->img_;
  for (int corner = 0; corner < CORNER_COUNT; corner++) {
    // The corner's number doubles as its flip mode, so its bits tell both which side it sits on
    // and how the image is turned.
    const int left = (corner & Graphics::FLIP_HORIZONTAL) ? x + w - CORNER_SIZE : x;
    const int top = (corner & Graphics::FLIP_VERTICAL) ? y + h - CORNER_SIZE : y;
    // The image is still missing until the queued render has run; both branches draw the same
    // pixels.
    if (image) {
      const FlipScope flip(g, corner);
      g.DrawImage(image, left, top);
    } else {
      DrawCorner(g, left, top, corner, color1, color2, color3);
    }
  }
}

void Lib::DrawRoundBox2(Graphics& g, int x, int y, int w, int h, int color1, int color2) {
  SetColor(g, color1);
  // Each outline stops a pixel short where the other reaches the edge, which leaves the four
  // corner pixels unpainted and makes the box look rounded.
  DrawRect(g, x + 1, y, w - 3, h - 1);
  DrawRect(g, x, y + 1, w - 1, h - 3);
  SetColor(g, color2);
  FillRect(g, x + 1, y + 1, w - 2, h - 2);
}

// Nothing can be rendered into an image while the screen is drawn, so that waits for the update.
Shared<Lib::CornerImg> Lib::GetCornerImg(int color1, int color2, int color3) {
  for (const Shared<CornerImg>& corner : cornerImgList) {
    if (corner->color1_ == color1 && corner->color2_ == color2 && corner->color3_ == color3) {
      return corner;
    }
  }

  auto corner = MakeShared<CornerImg>(CornerImg{nullptr, color1, color2, color3});
  // Listed before it has an image, so that further boxes in these colours find the entry instead
  // of queueing another render.
  cornerImgList.push_back(corner);
  IApplication::GetCurrentApp()->RunOnUpdate([corner] { corner->FirstRender(); });
  return corner;
}

void Lib::CornerImg::FirstRender() {
  if (img_) return;

  img_ = Image::CreateImage(CORNER_SIZE, CORNER_SIZE, Image::Format::ARGB32);
  Offscreen::Render(img_, [this](Graphics& g, Offscreen&) {
    // Only the top left corner is rendered; the other three are flips of it.
    DrawCorner(g, 0, 0, TOP_LEFT, color1_, color2_, color3_);
    return true;
  });
}

void Lib::ClearCornerImages() {
  // The next round box builds its entry anew.
  cornerImgList.clear();
}

void Lib::DrawCorner(Graphics& g, int x, int y, int frame, int color1, int color2, int color3) {
  const FixedArray colors{color1, color2, color3};
  // With the layers outermost, the colour is set at most three times for a corner.
  for (int layer = 0; layer < colors.Length(); layer++) {
    if (colors[layer] != KEEP_COLOR) SetColor(g, colors[layer]);

    for (int row = 0; row < CORNER_SIZE; row++) {
      for (int column = 0; column < CORNER_SIZE; column++) {
        // The digit in the table is the index of the colour. A space matches no layer, so what
        // lies behind the corner shows through.
        if (CORNER_TABLE[row][column] != '0' + layer) continue;
        const Point pixel = PlaceCornerPixel(frame, column, row);
        FillRect(g, x + pixel.x, y + pixel.y, 1, 1);
      }
    }
  }
}

void Lib::DrawBox(Graphics& g, int x, int y, int w, int h, const Array<int>& color, int shadow) {
  // Drawn first and one pixel down and right, so that the box covers all but its far edges.
  if (shadow != NO_SHADOW) {
    SetColor(g, shadow);
    g.DrawRect2(x + 1, y + 1, w, h);
  }

  // Each colour fills a box one pixel further in, over the one before, so the last colour becomes
  // the inside. Three colours on 20 by 10 fill 20 by 10, 18 by 8 and 16 by 6.
  for (int inset = 0; inset < color.Length(); inset++) {
    SetColor(g, color[inset]);
    FillRect(g, x + inset, y + inset, w - 2 * inset, h - 2 * inset);
  }
}

Rect Lib::DrawTab(Graphics& g, std::string_view name, int x, int y, int w, int h, bool select) {
  const TabColors& colors = select ? SELECTED_TAB : OTHER_TAB;
  SetColor(g, colors.outline);
  g.DrawRect2(x, y, w, h);
  SetColor(g, colors.innerOutline);
  g.DrawRect2(x + 1, y + 1, w - 2, h - 2);
  FillGradationRectV(g, x + 2, y + 2, w - 4, h - 4, colors.top, colors.bottom, 2);

  g.SetColor(COLOR_FONT_BLACK);
  const Point middle{x + w / 2, y + h / 2};
  g.DrawString(name, middle.x, middle.y, ANCHOR_CENTER | ANCHOR_MIDDLE);
  return {x, y, w, h};
}

void Lib::DrawVerticalScroll(Graphics& g, int x, int y, int h, int value, int maximum,
                             int largeChange, bool touch) {
  SetColor(g, SCROLL_TRACK_COLOR);
  FillRect(g, x, y, 3, h);

  // Rows are counted from 0 to maximum. The floor of 1 avoids a division by zero, and a page
  // longer than the list fills the whole track.
  const int rows = std::max({maximum + 1, largeChange, 1});
  const int offset = h * value / rows;
  // Cut so that the thumb ends within the track. With h 100, maximum 19 and largeChange 5, value
  // 10 gives offset 50 and height 25, while value 18 gives offset 90 and height 10.
  const int thumbHeight = std::min(h * largeChange / rows, h - offset);
  if (thumbHeight < 1) return;
  DrawHeight(g, *apdat_->resCom_, touch ? RESCOM_SEB_SCROLL_THUMB_HELD : RESCOM_SEB_SCROLL_THUMB,
             x - 2, y + offset, thumbHeight);
}

void Lib::FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                             int step, int maxRatio, bool reverse) {
  if (w < 1 || h < 1) return;

  // A maxRatio of 50 reaches the end colour halfway down, and the rest keeps it.
  const int span = h * std::clamp(maxRatio, 0, 100) / 100;
  ForEachBand(g, h, span, step, startColor, endColor, [&](int offset, int height) {
    // In reverse, offsets count up from the bottom edge.
    FillRect(g, x, reverse ? y + h - offset - height : y + offset, w, height);
  });
}

void Lib::FillCenterGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor,
                                   int endColor, int step, int maxRatio) {
  FillGradationRectV(g, x, y, w, h / 2, startColor, endColor, step, maxRatio);
  // Runs from the bottom up, so both halves end in endColor at the middle. An odd height gives
  // this half the extra pixel: 15 splits into 7 and 8.
  FillGradationRectV(g, x, y + h / 2, w, h - h / 2, startColor, endColor, step, maxRatio, true);
}

void Lib::FillGradationRectU(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                             int step) {
  if (w < 1 || h < 1) return;

  ForEachBand(g, w, w, step, startColor, endColor,
              [&](int offset, int width) { FillRect(g, x + offset, y, width, h); });
}

// The square at the offset has the second colour.
void Lib::FillCheck(Graphics& g, int x, int y, int w, int h, int color1, int color2, Point offset,
                    int size) {
  SetColor(g, color1);
  FillRect(g, x, y, w, h);

  // Without this, a size of 0 would divide by zero below; the plain background is left instead.
  if (size < 1) return;
  const int period = 2 * size;
  const RectF area{float(x), float(y), float(w), float(h)};
  // The remainder may be negative, so starting a period early covers the left and top edges for
  // either sign. With size 8 and offset 20, squares start at x - 12, x + 4 and x + 20.
  const Point start{x + offset.x % period - period, y + offset.y % period - period};

  SetColor(g, color2);
  for (int row = 0; start.y + row * size < y + h; row++) {
    // Odd rows shift by one square, which makes the checks alternate.
    for (int left = start.x + row % 2 * size; left < x + w; left += period) {
      if (const auto square = ClipArea(area, left, start.y + row * size, size, size)) {
        FillRect(g, square->x, square->y, square->width, square->height);
      }
    }
  }
}

void Lib::FillCross(Graphics& g, int x, int y, int w, int h, int lineColor, int startColor,
                    int endColor) {
  constexpr int PITCH = 5;
  constexpr Point FIRST_LINE{2, 4};
  FillGradationRectV(g, x, y, w, h, startColor, endColor, 1);

  SetColor(g, lineColor);
  // Lines go over the gradient, at 4, 9, 14 from the top and 2, 7, 12 from the left.
  for (int top = FIRST_LINE.y; top < h; top += PITCH) FillRect(g, x, y + top, w, 1);
  for (int left = FIRST_LINE.x; left < w; left += PITCH) FillRect(g, x + left, y, 1, h);
}

void Lib::FillAlpha(Graphics& g, int color, int x, int y, int w, int h, int alpha) {
  // The overlay is left out when the quality check fails; call FillAlphaForced where it must
  // appear.
  if (apdat_->CheckQuality()) FillAlphaForced(g, color, x, y, w, h, alpha);
}

void Lib::FillAlphaForced(Graphics& g, int color, int x, int y, int w, int h, int alpha) {
  g.SetRenderMode(Graphics::OP_ADD, alpha);
  SetColor(g, color);
  FillRect(g, x, y, w, h);
  // Ends the additive mode, which would otherwise carry over to later drawing.
  ClearAlpha(g);
}

Point Lib::GetAnchorPos(int x, int y, int objW, int objH, int anchor) {
  return Graphics::GetAnchorPosition(x, y, objW, objH, anchor);
}

// Pixel by pixel, so that it looks drawn at the game's own resolution.
void Lib::DrawLine(Graphics& g, float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  if (std::fabs(dx) < 1 || std::fabs(dy) < 1) {
    // A line along one axis is a single rectangle; the added 1 includes the end pixel.
    FillRect(g, std::min(x1, x2), std::min(y1, y2), std::fabs(dx) + 1, std::fabs(dy) + 1);
    return;
  }

  const Point run{ToInt(dx), ToInt(dy)};
  // One step per pixel of the longer axis leaves no gaps. From 0, 0 to 4, 2 there are 4 steps,
  // each 1 across and 0.5 down.
  const int steps = std::max(std::abs(run.x), std::abs(run.y));
  std::optional<Point> last;
  for (int step = 0; step <= steps; step++) {
    const Point pixel{ToInt(x1 + float(run.x) * step / steps),
                      ToInt(y1 + float(run.y) * step / steps)};
    // Skips a pixel equal to the last one, so that it is not painted twice in a row. The first
    // always differs, as nothing is stored yet.
    if (std::exchange(last, pixel) != pixel) FillRect(g, pixel.x, pixel.y, 1, 1);
  }
}

void Lib::DrawBrokenLine(Graphics& g, int x, int y, int w, int step) {
  if (step < 1) return;
  // Dashes and gaps are equally long: with step 4, dashes start at 0, 8 and 16.
  for (int offset = 0; offset < w; offset += 2 * step) FillRect(g, x + offset, y, step, 1);
}

}  // namespace game
