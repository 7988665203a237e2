#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/gpu/renderer.h"

namespace engine::text {

enum class FontStyle { Normal, Bold, Italic };

// An outline font. Glyphs are rasterised at the pixel size they are drawn with and kept in a
// shared texture. Measuring is safe on any thread; drawing belongs to the rendering thread.
class FontFace {
 public:
  // Text is measured at any size but drawn no larger than this.
  static constexpr int MAX_PIXEL_SIZE = 480;

  // The packaged font `name` + ".ttf", or null. "Fonts/default" falls back on the system's font.
  // Faces live as long as the process.
  static FontFace* Load(const std::string& name);
  ~FontFace();

  const std::string& Name() const { return name_; }

  // The advance of one line of UTF-8 text, in pixels.
  int Measure(std::string_view text, int pixelSize, FontStyle style);

  struct Label {
    std::string_view text;
    float x = 0;  // top left corner of the first line, in pixels
    float y = 0;
    int pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    gpu::ColorF color;
    gpu::ClipBox clip;
  };
  void Draw(const Label& label);

 private:
  struct Glyphs;
  FontFace(std::string name, std::unique_ptr<Glyphs> glyphs);

  std::string name_;
  std::unique_ptr<Glyphs> glyphs_;
};

}  // namespace engine::text
