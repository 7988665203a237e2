// Meters, gauges and scroll bars.
#include "framework/base/maths/geometry.h"
#include "game/core/app_data.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int FADE_FRAMES = 5;

struct Thumb {
  int start;
  int length;
};

// The thumb's share of the track is largeChange out of all positions, cut off at the track's end.
// A track of 100 with maximum 9 and largeChange 5 has 10 positions: value 5 gives offset 50 and
// length 50, value 8 gives offset 80 and length 20. The 1 in the max keeps the divisor above zero.
Thumb ThumbOn(int trackStart, int trackLength, int value, int maximum, int largeChange) {
  const int positions = std::max({maximum + 1, largeChange, 1});
  const int offset = trackLength * value / positions;
  return {trackStart + offset,
          std::min(trackLength * largeChange / positions, trackLength - offset)};
}

void Fill(Graphics& g, int color, int x, int y, int w, int h) {
  g.SetColor(color);
  g.FillRect(x, y, w, h);
}

}  // namespace

void AppData::DrawMeter(Graphics& g, int x, int y, int value, int max, int scaleNum, bool reverse,
                        int anchor, int height) {
  // Bars are one pixel wide and two apart, with two pixels of margin at either end: 10 bars take
  // 23 pixels, at offsets 2 to 20.
  const int width = 2 * scaleNum + 3;
  const int left = x - AnchorShiftX(anchor, width);
  Fill(g, Graphics::BLACK, left, y, width, height - 4);

  // A low meter has no room for the inner plate.
  const bool isLow = height <= 8;
  if (!isLow) Fill(g, OpaqueColor(64, 64, 64), left + 1, y + 1, width - 2, height - 6);
  const int barTop = y + (isLow ? 1 : 2);
  const int barHeight = height - (isLow ? 6 : 8);

  // The bars fill one after another. With max 100, 10 bars and height 12, a bar stands for 10 and
  // is 4 pixels high: value 25 fills two bars, half of the third, and gives a negative height from
  // the fourth on, which stays dark.
  const int perBar = Div(max, scaleNum);
  for (int bar = 0; bar < scaleNum; bar++) {
    const int barX = left + 2 * (reverse ? scaleNum - bar : bar + 1);
    const int filled = std::min(barHeight, Div((value - bar * perBar) * barHeight, perBar));
    Fill(g, OpaqueColor(32, 32, 32), barX, barTop, 1, barHeight);
    if (filled > 0)
      Fill(g, OpaqueColor(64, 255, 128), barX, barTop + barHeight - filled, 1, filled);
  }
}

void AppData::DrawGauge(Graphics& g, int x, int y, int w, int value, int max, Seb& seb) {
  DrawGauge(g, x, y, w, value, max, seb, {});
}

void AppData::DrawGauge(Graphics& g, int x, int y, int w, int value, int max, Seb& seb,
                        const GaugeFrames& frames) {
  const int leftWidth = seb.GetSprite(frames.left, 0)->w;
  const int rightWidth = seb.GetSprite(frames.right, 0)->w;
  seb.DrawFrame(g, x, y, frames.left);
  seb.DrawFrame(g, x + w - rightWidth, y, frames.right);

  const Images& images = seb.GetManager()->img;
  const int inner = w - leftWidth - rightWidth;
  // When the two caps use up the whole width, they are all that is drawn.
  if (inner <= 0) return;
  DrawSeb(g, x + leftWidth, y, seb, images, frames.middle, 1000, 1000, inner);

  // The lower bound of 1 avoids a division by zero, and the 64-bit product cannot overflow on
  // large values. 3 of 4 on 50 pixels fills 37; a small share may round down to nothing.
  const int most = std::max(max, 1);
  const int filled = static_cast<int>(int64_t{inner} * std::clamp(value, 0, most) / most);
  if (filled > 0) DrawSeb(g, x + leftWidth, y + 1, seb, images, frames.fill, 1000, 1000, filled);
}

void AppData::DrawVerticalScroll(Graphics& g, int x, int y, int h, int value, int maximum,
                                 int largeChange, bool touch) {
  Lib::DrawVerticalScroll(g, x, y, h, value, maximum, largeChange, touch);
}

void AppData::DrawHorizontallScroll(Graphics& g, int x, int y, int w, int value, int maximum,
                                    int largeChange, bool isTouch) {
  // A touch restarts the fade at its first step. Each draw then takes one step off the counter,
  // after the alpha has been read, so the fade advances by calls and not by time.
  if (isTouch) horizontalScrollFade_ = FADE_FRAMES;
  const AlphaScope fade(
      g, Graph::Easing(255, 64, FADE_FRAMES, FADE_FRAMES - horizontalScrollFade_, 100));
  horizontalScrollFade_ = std::max(horizontalScrollFade_ - 1, 0);

  Fill(g, OpaqueColor(135, 99, 59), x, y + 1, w - 3, 1);
  Fill(g, OpaqueColor(81, 68, 47), x, y + 2, w - 3, 1);
  // Both end posts use the colour that the Fill above left set.
  g.FillRect(x, y, 1, 4);
  g.FillRect(x + w - 4, y, 1, 4);

  const auto [start, length] = ThumbOn(x, w, value, maximum, largeChange);
  if (length <= 0) return;
  // Later fills paint over earlier ones, so their order matters: the last one covers the upper of
  // the two dark rows and leaves the lower as a shadow.
  Fill(g, OpaqueColor(122, 223, 75), start, y, length, 2);
  Fill(g, OpaqueColor(65, 199, 1), start + 1, y, length - 2, 1);
  Fill(g, OpaqueColor(98, 251, 1), start + 1, y + 1, length - 2, 1);
  Fill(g, OpaqueColor(25, 106, 1), start, y + 2, length, 2);
  Fill(g, OpaqueColor(65, 199, 1), start, y + 2, length, 1);
}

void AppData::DrawSlipScroll(Graphics& g, int x, int y, int h, int value, int maximum,
                             int largeChange) {
  Lib::DrawHeight(g, *resCom_, RESCOM_SEB_WINBAR_1, x, y, h);

  const auto [start, length] = ThumbOn(y, h, value, maximum, largeChange);
  if (length > 0) Lib::DrawHeight(g, *resCom_, RESCOM_SEB_WINBAR_0, x - 2, start, length);
}

}  // namespace game
