#pragma once

#include <string_view>

#include "content/core/image/palette.h"
#include "content/models/render/geometry.h"

namespace content {

// Surfaces are shaded in half steps of their ramp: level 0 is its darkest tone, 6 its lightest.
constexpr int LIGHTEST_LEVEL = 2 * (TONE_COUNT - 1);

Color ColorAtLevel(const Ramp& ramp, int level);

// A repeatable scatter: a value from 0 to 99 for each pair of numbers.
int Scatter(int first, int second);

// What a surface looks like. Written `COAT[/PATTERN[:COAT]][^]`, where a coat is a ramp with any
// number of + or - to lighten or darken it ("wood-"), or one unshaded colour ("gold3"). A pattern
// darkens the first coat, shows the second, or leaves holes when that is "none". With ^ snow
// settles on it in winter.
class Paint {
 public:
  Paint() = default;
  static Paint Parse(std::string_view text, const Palette& palette, bool winter,
                     const Where& where);

  bool HasHoleAt(const Vec3& point, const Vec3& normal) const;
  Color ColorAt(const Vec3& point, const Vec3& normal, bool shaded) const;
  Color OutlineAt(const Vec3& normal) const;

 private:
  struct Coat {
    const Ramp* ramp = nullptr;
    int shift = 0;
    bool lit = true;  // otherwise `shift` is the level itself

    Color ColorAt(const Vec3& normal, int darker) const;
  };

  // Whether the pattern marks the unit square at these surface coordinates.
  using Pattern = bool (*)(int along, int across);

  static Coat ParseCoat(std::string_view text, const Palette& palette, const Where& where);
  bool IsMarked(const Vec3& point, const Vec3& normal) const;
  bool IsSnowedOn(const Vec3& normal) const;

  Coat coat_;
  Coat markCoat_;
  Coat snow_;
  Pattern pattern_ = nullptr;
  bool holes_ = false;
};

}  // namespace content
