#include "support/game/prompt_check.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <optional>

#include "desktop/device/painter.h"
#include "desktop/device/prompt.h"

namespace support {
namespace {

using desktop::Painter;
using desktop::Prompt;
using engine::gpu::Bitmap;

// The box is centred across; its sides may differ by the pixel that halving the room leaves, and
// its length by the pixel that rounding a scaled length leaves.
constexpr int LARGEST_OFF_CENTRE = 2;
constexpr int SAMPLES_ALONG_A_SIDE = 24;  // corners included
// The window is cut into so many parts along each side, and the shade must show in each.
constexpr int PARTS_ALONG_A_SIDE = 4;
// How far the GPU's rounding of a blend, or of stretching the game's picture, moves a channel.
constexpr int CHANNEL_TOLERANCE = 2;
constexpr std::array CHANNEL_SHIFTS{0, 8, 16};

int Channel(uint32_t argb, int shift) {
  return static_cast<int>(argb >> shift & 0xFF);
}

// Inclusive, in window pixels.
struct Area {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// How many pixels of the window in `area` have one of `colors`.
int CountIn(const Bitmap& window, Area area, std::initializer_list<uint32_t> colors) {
  int count = 0;
  for (int y = std::max(area.top, 0); y <= std::min(area.bottom, window.Height() - 1); ++y) {
    for (int x = std::max(area.left, 0); x <= std::min(area.right, window.Width() - 1); ++x) {
      const uint32_t pixel = window.At(x, y);
      count += std::find(colors.begin(), colors.end(), pixel) != colors.end() ? 1 : 0;
    }
  }
  return count;
}

// The box of a prompt, outline and title bar included: found by its paper, which lies centred
// across the window with room at both sides, runs through its middle row, and is as wide as the
// prompt makes it and at least as high as a box with one row of buttons and no message. The prompt
// sizes it by the window's shorter side, as it does every length of its design. Its title bar must
// lie right above the paper, and a button at the bottom of the paper.
std::optional<Area> FindBox(const Bitmap& window) {
  const int width = window.Width(), height = window.Height();
  Area paper{width, height, -1, -1};
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (window.At(x, y) != Prompt::PAPER) continue;
      ++count;
      paper = {std::min(paper.left, x), std::min(paper.top, y), std::max(paper.right, x),
               std::max(paper.bottom, y)};
    }
  }
  if (count == 0) return std::nullopt;

  const Painter painter({width, height});
  const int outline = painter.Scaled(Painter::OUTLINE);
  const int margin = painter.Scaled(Prompt::MARGIN), rowHeight = painter.Scaled(Prompt::ROW_HEIGHT);
  const int paperWidth = std::min(painter.Scaled(Prompt::BOX_WIDTH), width - margin) - 2 * outline;
  const int leastPaperHeight = 2 * margin + rowHeight - outline;
  if (std::abs(paper.right - paper.left + 1 - paperWidth) > LARGEST_OFF_CENTRE) return std::nullopt;
  if (paper.bottom - paper.top + 1 < leastPaperHeight - LARGEST_OFF_CENTRE) return std::nullopt;
  // Text and buttons cover some of the paper, never three quarters of it.
  if (4 * count < paperWidth * leastPaperHeight) return std::nullopt;
  if (paper.left == 0 || paper.right == width - 1) return std::nullopt;
  if (std::abs(paper.left - (width - 1 - paper.right)) > LARGEST_OFF_CENTRE) return std::nullopt;
  if (paper.top > height / 2 || paper.bottom < height / 2) return std::nullopt;

  // The title's letters cover some of the bar, never most of it.
  const Area bar{paper.left, paper.top - rowHeight + outline, paper.right, paper.top - outline - 1};
  const int barPixels = (bar.right - bar.left + 1) * (bar.bottom - bar.top + 1);
  if (2 * CountIn(window, bar, {Prompt::TITLE_BAR}) < barPixels) return std::nullopt;
  // The last button ends a margin above the box's bottom, and is wider than it is high.
  const Area lastRow{paper.left, paper.bottom - margin - rowHeight, paper.right, paper.bottom};
  const int buttonInside = rowHeight - 2 * outline;
  if (2 * CountIn(window, lastRow, {Prompt::BUTTON, Prompt::FOCUSED_BUTTON}) <
      buttonInside * buttonInside) {
    return std::nullopt;
  }

  return Area{paper.left - outline - 1, paper.top - rowHeight - 1, paper.right + outline + 1,
              paper.bottom + outline + 1};
}

// One channel of the shade laid over a channel of the game, as the overlay blends them.
int Shaded(int shade, int under) {
  constexpr int ALPHA = Prompt::SHADE >> 24;
  return (shade * ALPHA + under * (255 - ALPHA) + 127) / 255;
}

// The values that one channel may take at a sample, within the tolerance.
struct Span {
  int low;
  int high;

  bool Holds(int value) const {
    return value >= low - CHANNEL_TOLERANCE && value <= high + CHANNEL_TOLERANCE;
  }
  bool ApartFrom(Span other) const {
    return high + 2 * CHANNEL_TOLERANCE < other.low || other.high + 2 * CHANNEL_TOLERANCE < low;
  }
};

// The game's picture is stretched over the window, and where the sizes differ a window pixel is
// a mix of the game's pixels around it: each channel lies between their least and their most.
Span GameChannel(const Bitmap& window, const Bitmap& game, int x, int y, int shift) {
  const int centreX = x * game.Width() / window.Width();
  const int centreY = y * game.Height() / window.Height();
  const int reach = game.Width() == window.Width() && game.Height() == window.Height() ? 0 : 1;
  Span span{255, 0};
  for (int gameY = std::max(centreY - reach, 0);
       gameY <= std::min(centreY + reach, game.Height() - 1); ++gameY) {
    for (int gameX = std::max(centreX - reach, 0);
         gameX <= std::min(centreX + reach, game.Width() - 1); ++gameX) {
      const int value = Channel(game.At(gameX, gameY), shift);
      span = {std::min(span.low, value), std::max(span.high, value)};
    }
  }
  return span;
}

// Whether the window shows the shade at a sample; none where the shade would leave the game's
// colours as they are, so that the sample cannot tell.
std::optional<bool> ShadedAt(const Bitmap& window, const Bitmap& game, int x, int y) {
  bool shaded = true, telling = false;
  for (const int shift : CHANNEL_SHIFTS) {
    const Span plain = GameChannel(window, game, x, y, shift);
    const int shade = Channel(Prompt::SHADE, shift);
    const Span dimmed{Shaded(shade, plain.low), Shaded(shade, plain.high)};
    shaded = shaded && dimmed.Holds(Channel(window.At(x, y), shift));
    telling = telling || dimmed.ApartFrom(plain);
  }
  if (!telling) return std::nullopt;
  return shaded;
}

}  // namespace

// Each sample outside the box is compared with what the shade makes of the game's picture under it,
// not with a fixed change of each channel: over a dark picture the shade moves no channel far. The
// shade is there when, in each part of the window, most of the samples that can tell show it. A
// sample of a colour close to the shade's own cannot tell, since the shade leaves it nearly as it
// is; a picture made only of such colours looks the same to the player with or without the shade,
// and the box alone tells there. On any other picture a shade missing from any part of the window
// leaves the samples there that can tell showing the game as it is, and the check fails.
bool ShowsPrompt(const Bitmap& window, const Bitmap& game) {
  const std::optional<Area> box = FindBox(window);
  if (!box) return false;
  if (game.Width() == 0) return true;

  std::array<std::array<int, PARTS_ALONG_A_SIDE>, PARTS_ALONG_A_SIDE> telling{}, shaded{};
  for (int row = 0; row < SAMPLES_ALONG_A_SIDE; ++row) {
    for (int column = 0; column < SAMPLES_ALONG_A_SIDE; ++column) {
      const int x = column * (window.Width() - 1) / (SAMPLES_ALONG_A_SIDE - 1);
      const int y = row * (window.Height() - 1) / (SAMPLES_ALONG_A_SIDE - 1);
      if (box->Holds(x, y)) continue;

      const std::optional<bool> seen = ShadedAt(window, game, x, y);
      if (!seen) continue;
      const int partRow = row * PARTS_ALONG_A_SIDE / SAMPLES_ALONG_A_SIDE;
      const int partColumn = column * PARTS_ALONG_A_SIDE / SAMPLES_ALONG_A_SIDE;
      ++telling[partRow][partColumn];
      if (*seen) ++shaded[partRow][partColumn];
    }
  }
  for (int partRow = 0; partRow < PARTS_ALONG_A_SIDE; ++partRow) {
    for (int partColumn = 0; partColumn < PARTS_ALONG_A_SIDE; ++partColumn) {
      if (2 * shaded[partRow][partColumn] <= telling[partRow][partColumn] &&
          telling[partRow][partColumn] > 0) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace support
