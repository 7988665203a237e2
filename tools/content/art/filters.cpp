/*
 * Applies one filter, given as text, to a picture and returns a new one, leaving the source as it
 * was. ApplyFilter sends colour swaps to Swap and looks up other filters by name in FILTERS,
 * checking the number of arguments before the function runs. The functions share one signature and
 * take their arguments from an Input, which turns text into numbers or colours when asked. Many
 * compute each pixel of the result by looking back into the source, and several rely on Get
 * accepting places outside the picture.
 */
#include "content/art/filters.h"

#include <cmath>
#include <numbers>

#include "content/art/arithmetic.h"
#include "content/art/script.h"
#include "content/art/shapes.h"

namespace content {
namespace {

// Holds references only, so it must not outlive the ApplyFilter call that fills it.
struct Input {
  const Bitmap& picture;
  const std::vector<std::string>& arguments;
  const Palette& palette;
  const Where& where;

  int Number(size_t index) const {
    // W and H are the size of the picture being filtered: at a width of 16, "W/2" is 8. The text
    // is evaluated anew at each call, so filters read their numbers before they loop over pixels.
    return Evaluate(arguments[index], where, {{'W', picture.Width()}, {'H', picture.Height()}});
  }
  Color Paint(size_t index) const { return ParseColor(palette, arguments[index], where); }
  Color Darkest(Color color) const { return palette.Shift(color, -TONE_HIGHLIGHT); }
};

struct Step {
  int x;
  int y;
};
// The order matters to Edge, which takes the first opaque neighbour: above, then left, right and
// below.
constexpr Step SIDES[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};

// Keeps the size and the shape: clear pixels stay clear and never reach repaint.
template <typename Repaint>
Bitmap MapPainted(const Bitmap& picture, Repaint repaint) {
  return Generate(picture.Width(), picture.Height(), [&](int x, int y) {
    return picture.IsPainted(x, y) ? repaint(picture.Get(x, y), x, y) : CLEAR;
  });
}

// Adds a clear margin of one pixel on each side, so 16x16 becomes 18x18 and the old corner moves
// to (1, 1). Without it an outline would have no room where the picture touches its border.
Bitmap Padded(const Bitmap& picture) {
  return picture.Cropped({-1, -1, picture.Width() + 2, picture.Height() + 2});
}

Bitmap Outline(const Input& in) {
  Bitmap result = Padded(in.picture);
  result.Outline(in.Paint(0));
  return result;
}

// An outline that also closes the corners.
Bitmap Ring(const Input& in) {
  const Color color = in.Paint(0);
  const Bitmap shape = MapPainted(in.picture, [&](Color, int, int) { return color; });
  Bitmap result(shape.Width() + 2, shape.Height() + 2);
  // Stamps the flat shape at the nine offsets from (0, 0) to (2, 2); place 5, for example, lands
  // at (2, 1). The diagonal ones close the corners. The picture then goes on top at the middle
  // offset.
  for (int place = 0; place < 9; ++place) result.Draw(shape, place % 3, place / 3);
  result.Draw(in.picture, 1, 1);
  return result;
}

// An outline in the darkest tone of whatever it touches.
Bitmap Edge(const Input& in) {
  const Bitmap padded = Padded(in.picture);
  return Generate(padded.Width(), padded.Height(), [&](int x, int y) {
    if (padded.IsPainted(x, y)) return padded.Get(x, y);
    for (const Step side : SIDES) {
      const Color neighbour = padded.Get(x + side.x, y + side.y);
      // Only a fully opaque neighbour gets an edge, so half-transparent pixels do not grow a
      // border.
      if (Alpha(neighbour) == 255) return in.Darkest(neighbour);
    }
    return CLEAR;
  });
}

// Lights each patch of one ramp from the upper left.
Bitmap Shade(const Input& in) {
  return MapPainted(in.picture, [&](Color color, int x, int y) {
    // Pixels belong to one patch when their darkest tones match, so a change of tone within a ramp
    // is not taken for a border.
    const auto ends = [&](int right, int down) {
      return in.Darkest(in.picture.Get(x + right, y + down)) != in.Darkest(color);
    };
    // A border above or to the left adds one tone, and one below or to the right takes one away.
    // The upper left corner of a patch gets +1, its upper right corner 1 - 1 = 0, and a line one
    // pixel wide also stays as it is.
    return in.palette.Shift(color, (ends(0, -1) || ends(-1, 0)) - (ends(0, 1) || ends(1, 0)));
  });
}

Bitmap Shadow(const Input& in) {
  const Color color = in.Paint(0);
  const int depth = in.Number(1);
  const Bitmap shape = MapPainted(in.picture, [&](Color, int, int) { return color; });
  Bitmap result(shape.Width(), shape.Height() + depth);
  // One copy for each row of depth leaves no gap between the picture and the end of its shadow.
  // The picture is drawn last to cover them, and a depth of 0 adds nothing.
  for (int y = 1; y <= depth; ++y) result.Draw(shape, 0, y);
  result.Draw(in.picture, 0, 0);
  return result;
}

// Repaints the shape in horizontal stripes of the given colours.
Bitmap Tint(const Input& in) {
  std::vector<Color> stripes;
  for (size_t i = 0; i < in.arguments.size(); ++i) stripes.push_back(in.Paint(i));
  return MapPainted(in.picture, [&](Color, int, int y) {
    // Shares out the rows as evenly as whole numbers allow: three colours over 10 rows take 4, 3
    // and 3. As y is below the height, the index stays below the number of stripes.
    return stripes[y * stripes.size() / in.picture.Height()];
  });
}

Bitmap Lighten(const Input& in) {
  const int steps = in.Number(0);
  return MapPainted(in.picture,
                    [&](Color color, int, int) { return in.palette.Shift(color, steps); });
}

Bitmap Fade(const Input& in) {
  // The clamp means that fading can only lower a pixel's alpha. It scales what is there: 128 faded
  // by 128 becomes 64.
  const int alpha = std::clamp(in.Number(0), 0, 255);
  return MapPainted(in.picture, [&](Color color, int, int) {
    return WithAlpha(color, Alpha(color) * alpha / 255);
  });
}

Bitmap Crop(const Input& in) {
  // The order is left, top, width, height.
  return in.picture.Cropped({in.Number(0), in.Number(1), in.Number(2), in.Number(3)});
}

// Centres the picture in a cell.
Bitmap Fit(const Input& in) {
  const int width = in.Number(0);
  const int height = in.Number(1);
  // A cell larger than the picture gives a negative start, which becomes the margin: 10 pixels in
  // a cell of 16 start at -3. A smaller cell cuts both sides.
  return in.picture.Cropped(
      {(in.picture.Width() - width) / 2, (in.picture.Height() - height) / 2, width, height});
}

Bitmap Resize(const Input& in) {
  // At least one pixel each way, which also keeps the divisions below from dividing by zero.
  const int width = std::max(in.Number(0), 1);
  const int height = std::max(in.Number(1), 1);
  return Generate(width, height, [&](int x, int y) {
    // Samples the source at the centre of each new pixel, without blending, so no new colours
    // appear. Going from 4 columns to 2 picks columns 1 and 3.
    return in.picture.Get((2 * x + 1) * in.picture.Width() / (2 * width),
                          (2 * y + 1) * in.picture.Height() / (2 * height));
  });
}

// Doubles the size and rounds off staircases.
Bitmap Smooth(const Input& in) {
  const Bitmap& picture = in.picture;
  return Generate(2 * picture.Width(), 2 * picture.Height(), [&](int bigX, int bigY) {
    const int x = bigX / 2;
    const int y = bigY / 2;
    // Each source pixel becomes four quarters; right and down point outwards from the quarter
    // being drawn.
    const int right = bigX % 2 ? 1 : -1;
    const int down = bigY % 2 ? 1 : -1;
    const Color beside = picture.Get(x + right, y);
    // A quarter takes its neighbours' colour when the two on its outer sides agree and the two
    // opposite differ from them. The opposite ones keep flat areas and straight lines unchanged.
    const bool isCorner = beside == picture.Get(x, y + down) &&
                          beside != picture.Get(x - right, y) && beside != picture.Get(x, y - down);
    return isCorner ? beside : picture.Get(x, y);
  });
}

// Clockwise about the centre; the picture grows to hold the result.
Bitmap Rotate(const Input& in) {
  const double radians = in.Number(0) * std::numbers::pi / 180;
  const double sine = std::sin(radians);
  const double cosine = std::cos(radians);
  const double oldWidth = in.picture.Width();
  const double oldHeight = in.picture.Height();
  // The size of the box around the turned picture: 20x10 at 90 degrees becomes 10x20.
  const double width = std::round(std::abs(oldWidth * cosine) + std::abs(oldHeight * sine));
  const double height = std::round(std::abs(oldWidth * sine) + std::abs(oldHeight * cosine));

  return Generate(static_cast<int>(width), static_cast<int>(height), [&](int x, int y) {
    // Works backwards, turning the centre of each new pixel back into the source, so the result
    // has no holes as it would if source pixels were moved forwards.
    const double across = x + 0.5 - width / 2;
    const double down = y + 0.5 - height / 2;
    return in.picture.Get(
        static_cast<int>(std::floor(across * cosine + down * sine + oldWidth / 2)),
        static_cast<int>(std::floor(down * cosine - across * sine + oldHeight / 2)));
  });
}

// Leans the top to the right by one pixel for every so many rows.
Bitmap Slant(const Input& in) {
  const int rows = std::max(in.Number(0), 1);
  const int last = in.picture.Height() - 1;
  // The bottom row stays put and the width grows by the top row's shift. With 9 rows and a step of
  // 4, the top row moves by 2, row 4 by 1 and row 5 not at all.
  return Generate(in.picture.Width() + last / rows, last + 1,
                  [&](int x, int y) { return in.picture.Get(x - (last - y) / rows, y); });
}

// "red>blue,gold2>snow3": ramps or single colours, all swapped at once.
Bitmap Swap(const Input& in) {
  std::map<Color, Color> swaps;
  for (const std::string& rule : in.arguments) {
    const std::vector<std::string> sides = SplitOutside(rule, '>');
    Require(sides.size() == 2, in.where, "\"{}\" is not of the form old>new", rule);

    if (const Ramp* from = in.palette.FindRamp(sides[0])) {
      const Ramp& to = in.palette.GetRamp(sides[1], in.where);
      // A ramp is swapped tone for tone, which keeps the shading, so its other side must be a ramp
      // too. If two rules name the same old colour, the later one wins.
      for (int tone = 0; tone < TONE_COUNT; ++tone) swaps[(*from)[tone]] = to[tone];
    } else {
      swaps[in.palette.GetColor(sides[0], in.where)] = ParseColor(in.palette, sides[1], in.where);
    }
  }
  return MapPainted(in.picture, [&](Color color, int, int) {
    // Looks up the pixel's original colour once, so "red>blue,blue>red" exchanges the two and does
    // not turn everything red.
    const auto found = swaps.find(color);
    return found == swaps.end() ? color : found->second;
  });
}

struct Filter {
  Bitmap (*apply)(const Input&);
  // A minimum, not an exact count: tint takes as many colours as it is given.
  size_t leastArguments;
};

// Each number must cover the highest argument that its function reads, because the functions index
// their arguments without checking.
const std::map<std::string, Filter> FILTERS{
    {"mirror", {[](const Input& in) { return in.picture.Mirrored(); }, 0}},
    {"flip", {[](const Input& in) { return in.picture.UpsideDown(); }, 0}},
    {"trim", {[](const Input& in) { return in.picture.Cropped(in.picture.PaintedBox()); }, 0}},
    {"zoom", {[](const Input& in) { return in.picture.Enlarged(in.Number(0)); }, 1}},
    {"outline", {Outline, 1}},
    {"ring", {Ring, 1}},
    {"edge", {Edge, 0}},
    {"shade", {Shade, 0}},
    {"shadow", {Shadow, 2}},
    {"tint", {Tint, 1}},
    {"lighten", {Lighten, 1}},
    {"fade", {Fade, 1}},
    {"crop", {Crop, 4}},
    {"fit", {Fit, 2}},
    {"resize", {Resize, 2}},
    {"smooth", {Smooth, 0}},
    {"rotate", {Rotate, 1}},
    {"slant", {Slant, 1}},
};

}  // namespace

Bitmap ApplyFilter(const Bitmap& picture, const std::string& filter, const Palette& palette,
                   const Where& where) {
  // A swap has no name to look up, so it has to be recognised before the text is parsed as a call.
  if (SplitOutside(filter, '>').size() > 1) {
    return Swap({picture, SplitOutside(filter, ','), palette, where});
  }

  const Call call = ParseCall(filter);
  const auto found = FILTERS.find(call.name);
  Require(found != FILTERS.end(), where, "there is no filter \"{}\"", call.name);
  Require(call.arguments.size() >= found->second.leastArguments, where, "{} needs {} arguments",
          call.name, found->second.leastArguments);
  return found->second.apply({picture, call.arguments, palette, where});
}

}  // namespace content
