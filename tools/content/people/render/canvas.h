#pragma once

#include <functional>
#include <vector>

#include "content/core/image/palette.h"
#include "content/core/sprites/animation.h"
#include "content/people/render/space.h"

namespace content::people {

// A ramp and the tone that it shows in even light. Without a ramp it hides what is behind it and
// leaves a hole.
struct Paint {
  const Ramp* ramp = nullptr;
  int tone = TONE_BASE;
  bool matte = false;  // no highlight and little shadow, as for a face

  explicit operator bool() const { return ramp != nullptr; }
};

// A trimmed picture and the place of its top-left corner, from the figure's origin.
struct Sprite {
  Bitmap bitmap;
  int x = 0;
  int y = 0;

  Box Bounds() const { return {x, y, bitmap.Width(), bitmap.Height()}; }
  Sprite Moved(int right, int down) const { return {bitmap, x + right, y + down}; }
  // The record for a sprite that is a whole picture.
  Record AsLayer(int code) const {
    return Record::Piece(code, {0, 0, bitmap.Width(), bitmap.Height()}, x, y);
  }
  Sprite Over(const Sprite& below) const;
  Bitmap Within(const Box& box) const;
  Bitmap Centred(int width, int height) const;
};

// Turns rounded solids into shaded, outlined pixel art.
class Canvas {
 public:
  // Picks the paint from the place along a rod (0 to 1, and beyond on its ends) and the normal.
  using Pattern = std::function<Paint(float along, Vec normal)>;
  // Says whether a sphere is solid in a direction from its centre.
  using Coverage = std::function<bool(Vec direction)>;

  Canvas();

  // Nothing is drawn below the ground from now on, which makes it the surface of a bath.
  void Flood() { flooded_ = true; }

  void Ball(Vec centre, float radius, Paint paint);
  void Rod(Vec from, Vec to, float radius, Paint paint);
  void Rod(Vec from, Vec to, float fromRadius, float toRadius, const Pattern& pattern);
  void Shell(Vec centre, float radius, Paint paint, const Coverage& covers);
  void Block(const Frame& frame, Vec low, Vec high, Paint paint);
  // A line one pixel wide without an outline.
  void Wire(Vec from, Vec to, Paint paint);

  // Recolours a pixel that is already painted: any, or only one painted from `only`.
  void Stamp(int x, int y, Color color, const Ramp* only = nullptr);
  // Sets a pixel in front of everything.
  void Dot(int x, int y, Color color, const Ramp& outline);

  Sprite Finish() const;

 private:
  struct Texel {
    bool used = false;
    bool outlined = true;
    float depth = 0;
    const Ramp* ramp = nullptr;
    int tone = 0;
    Color stamp = CLEAR;
  };

  void Plot(int x, int y, float depth, Paint paint, Vec normal, bool outlined = true);
  const Texel& At(int x, int y) const;
  Color Resolve(int x, int y) const;

  std::vector<Texel> texels_;
  Box touched_;
  bool flooded_ = false;
};

}  // namespace content::people
