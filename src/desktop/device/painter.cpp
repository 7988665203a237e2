/*
 * Draws boxes and text in window pixels, and measures text for layout. Boxes are made of quads
 * from Fill, colored by their vertices alone; text goes to the default font, which also does the
 * measuring behind Width, Wrap and CenteredText. Callers pass sizes already in pixels, with Scaled
 * to convert them from the design.
 */
#include "desktop/device/painter.h"

#include "engine/core/utf.h"
#include "engine/gpu/renderer.h"
#include "engine/text/font_face.h"
#include "framework/base/text/string_util.h"

namespace desktop {
namespace {

using namespace orvo;
namespace gpu = engine::gpu;
using engine::text::FontFace, engine::text::FontStyle;

constexpr int DESIGN_SIDE = 720;
constexpr int SMALLEST_SIDE = 400;  // below it the text would no longer be readable

FontFace& Face() {
  return Deref(FontFace::Load("Fonts/default"));
}

const gpu::Shader& FlatShader() {
  static const gpu::Shader shader("Overlay", "void main() { fragmentColor = vertexColor; }",
                                  {.blending = gpu::Blending{}});
  return shader;
}

gpu::ColorF ToColor(uint32_t argb) {
  const auto channel = [&](int shift) { return (argb >> shift & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

// The length in bytes of the line that the paragraph starts with.
std::size_t FirstLineLength(std::string_view paragraph, int size, int width) {
  std::size_t fitting = 0;
  for (std::string_view rest = paragraph; !rest.empty();) {
    engine::TakeCharacter(rest);
    const std::string_view line = paragraph.substr(0, paragraph.size() - rest.size());
    // The first character is accepted however narrow the width, so a line always takes something
    // and Wrap comes to an end.
    if (fitting > 0 && Painter::Width(line, size) > width) {
      // When "ab c" of "ab cd" is too wide, the line is "ab " with its blank, and "cd" starts the
      // next one.
      const std::size_t blank = line.rfind(' ');
      return blank == std::string_view::npos ? fitting : blank + 1;
    }
    fitting = line.size();
  }
  return fitting;
}

}  // namespace

int Painter::Scaled(int length) const {
  // A 1920x1080 window has the side 1080, so a length of 34 becomes 51; in an 800x300 one the side
  // counts as 400, and 34 becomes 18.
  const int side = std::max(std::min(window_.width, window_.height), SMALLEST_SIDE);
  return std::max(1, length * side / DESIGN_SIDE);
}

void Painter::Fill(Rect area, uint32_t color) const {
  const auto corner = [packed = gpu::PackColor(ToColor(color))](int x, int y) {
    return gpu::Vertex{.x = float(x), .y = float(y), .color = packed};
  };
  const gpu::Quad quad{corner(area.x, area.y), corner(area.Right(), area.y),
                       corner(area.Right(), area.Bottom()), corner(area.x, area.Bottom())};
  gpu::DrawTriangles({.shader = &FlatShader()}, quad, gpu::QUAD_INDICES);
}

void Painter::Box(Rect area, uint32_t fill, uint32_t outline) const {
  const int edge = Scaled(OUTLINE);
  // Two crossing bars leave the corners empty: with an edge of 3, a 100x50 box gets bars of 94x50
  // and 100x44, and a 94x44 fill on top.
  Fill({area.x + edge, area.y, area.width - 2 * edge, area.height}, outline);
  Fill({area.x, area.y + edge, area.width, area.height - 2 * edge}, outline);
  Fill({area.x + edge, area.y + edge, area.width - 2 * edge, area.height - 2 * edge}, fill);
}

void Painter::Text(std::string_view text, Point corner, TextStyle style, Rect clip) const {
  Face().Draw({.text = text,
               .x = float(corner.x),
               .y = float(corner.y),
               .pixelSize = style.size,
               .color = ToColor(style.color),
               .clip = {clip.x, clip.y, clip.width, clip.height}});
}

void Painter::CenteredText(std::string_view text, Rect area, TextStyle style) const {
  // Text that is too wide shrinks, with about half its size left free at either end: at size 25, a
  // text 300 wide in an area of 200 gets 25 * 200 / 325, so 15.
  style.size =
      std::min(style.size, Div(style.size * area.width, Width(text, style.size) + style.size));
  Text(text, area.Center() - Point{Width(text, style.size) / 2, style.size / 2}, style, area);
}

int Painter::Width(std::string_view text, int size) {
  return Face().Measure(text, size, FontStyle::Normal);
}

Array<std::string> Painter::Wrap(std::string_view text, int size, int width) {
  Array<std::string> lines;
  for (const std::string& paragraph : StringUtil::Split(text, "\n")) {
    std::string_view rest = paragraph;
    // Runs at least once, so an empty paragraph remains as an empty line.
    do {
      lines.emplace_back(rest.substr(0, FirstLineLength(rest, size, width)));
      rest.remove_prefix(lines.back().size());
    } while (!rest.empty());
  }
  return lines;
}

}  // namespace desktop
