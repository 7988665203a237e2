#pragma once

#include <cmath>
#include <compare>
#include <numbers>

namespace content::people {

// In a frame: x to the figure's right, y forward, z up. On the canvas: x right, y up and z towards
// the viewer. One unit is one pixel.
struct Vec {
  float x = 0;
  float y = 0;
  float z = 0;

  auto operator<=>(const Vec&) const = default;

  Vec operator+(Vec other) const { return {x + other.x, y + other.y, z + other.z}; }
  Vec operator-(Vec other) const { return {x - other.x, y - other.y, z - other.z}; }
  Vec operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  float Dot(Vec other) const { return x * other.x + y * other.y + z * other.z; }
  float Length() const { return std::sqrt(Dot(*this)); }
  Vec Unit() const { return *this * (1 / std::max(Length(), 1e-4F)); }
  Vec OtherSide() const { return {-x, y, z}; }
};

inline Vec Mix(Vec from, Vec to, float share) {
  return from + (to - from) * share;
}
inline float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

// A place and an attitude, given by where its axes land on the canvas.
struct Frame {
  // Looking down at 30 degrees halves distances along the ground, as on the map.
  static constexpr float MAP_ELEVATION = 30;

  Vec origin;
  Vec right;
  Vec forward;
  Vec up;
  float scale = 1;

  // `facing` is 0 towards the viewer, 90 to the right of the screen and 180 away.
  static Frame Facing(float facing, float elevation = MAP_ELEVATION) {
    const float tilt = Radians(elevation);
    const Frame towardsViewer{.origin = {},
                              .right = {-1, 0, 0},
                              .forward = {0, -std::sin(tilt), std::cos(tilt)},
                              .up = {0, 1, std::tan(tilt)}};
    return towardsViewer.Turned(facing);
  }

  Vec Along(Vec local) const {
    return (right * local.x + forward * local.y + up * local.z) * scale;
  }
  Vec At(Vec local) const { return origin + Along(local); }

  Frame Moved(Vec local) const { return {At(local), right, forward, up, scale}; }
  Frame Scaled(float factor) const { return {origin, right, forward, up, scale * factor}; }

  // Positive angles turn to the left, raise the front and lean to the right.
  Frame Turned(float degrees) const { return Rotated(&Frame::right, &Frame::forward, degrees); }
  Frame Pitched(float degrees) const { return Rotated(&Frame::forward, &Frame::up, degrees); }
  Frame Rolled(float degrees) const { return Rotated(&Frame::up, &Frame::right, degrees); }

 private:
  Frame Rotated(Vec Frame::*from, Vec Frame::*towards, float degrees) const {
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    Frame result = *this;
    result.*from = this->*from * cosine + this->*towards * sine;
    result.*towards = this->*towards * cosine - this->*from * sine;
    return result;
  }
};

}  // namespace content::people
