#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/core/error.h"
#include "content/core/image/color.h"

namespace content {

enum Tone { TONE_OUTLINE, TONE_SHADOW, TONE_BASE, TONE_HIGHLIGHT, TONE_COUNT };

// The tones of one material, dark to light.
using Ramp = std::array<Color, TONE_COUNT>;

// The colours of content/palette.toml.
class Palette {
 public:
  static Palette Read(const std::string& path);

  // A ramp by name ("wood") and a colour by ramp and tone ("wood2").
  const Ramp* FindRamp(std::string_view name) const;
  const Ramp& GetRamp(std::string_view name, const Where& user) const;
  std::optional<Color> FindColor(std::string_view name) const;
  Color GetColor(std::string_view name, const Where& user) const;

  // The colour that a character stands for in a pixel grid.
  std::optional<Color> FindKey(char key) const;
  Color GetKey(char key, const Where& user) const;

  // The colour `steps` tones lighter (darker when negative), stopping at the ends of its ramp.
  // Alpha is kept, and a colour from outside the palette comes back unchanged.
  Color Shift(Color color, int steps) const;

 private:
  struct Position {
    Ramp ramp;
    int tone;
  };

  std::map<std::string, Ramp, std::less<>> ramps_;
  std::map<char, Color> keys_;
  std::map<Color, Position> positions_;
};

}  // namespace content
