#include "support/game/prompt_check.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "desktop/device/prompt.h"

namespace support {
namespace {

using desktop::Prompt;
using engine::gpu::Bitmap;

// Of the window's pixels, how many the paper of a prompt covers at least: it is some hundred
// design pixels high and most of a small window wide.
constexpr double LEAST_PAPER_SHARE = 0.02;
// The box is centred across; its sides may differ by the pixel that halving the room leaves.
constexpr int LARGEST_OFF_CENTRE = 2;
// The outline is 3 pixels of the 720-pixel design, so at most one in so many of the window's
// longer side; two more pixels cover the rounding.
constexpr int PIXELS_PER_OUTLINE_PIXEL = 240;
constexpr int SAMPLES_ALONG_A_SIDE = 24;  // corners included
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

// The box of a prompt, outline and title bar included: found by its paper, which must cover
// enough of the window, lie centred across it with room at both sides, and run through its middle
// row, as the prompt places it.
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

  if (static_cast<double>(count) < LEAST_PAPER_SHARE * width * height) return std::nullopt;
  if (paper.left == 0 || paper.right == width - 1) return std::nullopt;
  if (std::abs(paper.left - (width - 1 - paper.right)) > LARGEST_OFF_CENTRE) return std::nullopt;
  if (paper.top > height / 2 || paper.bottom < height / 2) return std::nullopt;

  // The title bar lies above the paper; the box, centred, begins as far from the top as the
  // paper ends from the bottom.
  const int outline = 2 + std::max(width, height) / PIXELS_PER_OUTLINE_PIXEL;
  return Area{paper.left - outline, std::min(paper.top, height - 1 - paper.bottom) - outline,
              paper.right + outline, paper.bottom + outline};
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

// Each sample outside the box is compared with what the shade makes of the game's picture under
// it, not with a fixed change of each channel: over a dark picture the shade moves no channel
// far. The shade is there when most of the samples that can tell show it. A sample of a colour
// close to the shade's own cannot tell, since the shade leaves it nearly as it is; a picture made
// only of such colours looks the same to the player with or without the shade, and the box alone
// tells there. On any other picture a missing shade leaves the samples that can tell showing the
// game as it is, and the check fails.
bool ShowsPrompt(const Bitmap& window, const Bitmap& game) {
  const std::optional<Area> box = FindBox(window);
  if (!box) return false;
  if (game.Width() == 0) return true;

  int telling = 0, shaded = 0;
  for (int row = 0; row < SAMPLES_ALONG_A_SIDE; ++row) {
    for (int column = 0; column < SAMPLES_ALONG_A_SIDE; ++column) {
      const int x = column * (window.Width() - 1) / (SAMPLES_ALONG_A_SIDE - 1);
      const int y = row * (window.Height() - 1) / (SAMPLES_ALONG_A_SIDE - 1);
      if (box->Holds(x, y)) continue;

      const std::optional<bool> seen = ShadedAt(window, game, x, y);
      if (!seen) continue;
      ++telling;
      if (*seen) ++shaded;
    }
  }
  return 2 * shaded > telling || telling == 0;
}

}  // namespace support
