#pragma once

#include <array>
#include <optional>

#include "content/core/image/bitmap.h"
#include "content/models/render/paint.h"

namespace content {

// Each is a unit shape that a solid's placement stretches and moves.
enum class Form {
  BOX,     // from 0 to 1 on every axis
  RAMP,    // the half of the box that falls towards +x
  ROOF,    // the part of the box under a ridge along x
  COLUMN,  // radius 1 at z = 0 and `taper` at z = 1
  BALL,    // radius 1
  DOME,    // its upper half
  CARD,    // the floor of the box
  DISC,    // the floor of the column
  LINE,    // one pixel wide, from the origin along x
};

// How a solid is ordered against the people around it.
enum class Stratum {
  SORTED,    // by where it stands
  UNDER,     // behind everybody in the building: seats, beds, water
  BACKDROP,  // also behind the lockers that the game draws
  OVER,      // a roof that is drawn again above the lift cables
  GLOW,      // a lamp's glass, which the night does not darken
};

struct Hit {
  double distance = 0;  // along the ray, in lengths of its direction
  Vec3 point;
  Vec3 normal;
  Color texel = CLEAR;  // of a card with a picture
};

struct Solid {
  Form form = Form::BOX;
  Affine placement;
  double taper = 1;
  Paint paint;
  const Bitmap* picture = nullptr;  // covers a card in place of the paint
  Stratum stratum = Stratum::SORTED;
  bool outlined = true;

  bool IsFlat() const { return form == Form::CARD || form == Form::DISC || form == Form::LINE; }

  // The corners of a box that holds it.
  std::array<Vec3, 8> Corners() const;
};

// Finds where parallel rays meet one solid. They point towards the eye or the sun.
class RayCaster {
 public:
  RayCaster(const Solid& solid, const Vec3& direction);

  // The last point of the solid on the line through `start`.
  std::optional<Hit> Cast(const Vec3& start) const;

 private:
  const Solid& solid_;
  Affine toLocal_;
  Vec3 direction_;
};

}  // namespace content
