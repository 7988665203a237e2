#pragma once

namespace content {

// Model space: x runs along the map's columns (down and right on screen), y along its rows (down
// and left), z up. A cell is CELL units wide, and a unit of height is one pixel.
constexpr int CELL = 30;

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  Vec3 operator+(const Vec3& other) const { return {x + other.x, y + other.y, z + other.z}; }
  Vec3 operator-(const Vec3& other) const { return {x - other.x, y - other.y, z - other.z}; }
  Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }

  double Dot(const Vec3& other) const { return x * other.x + y * other.y + z * other.z; }
  Vec3 Cross(const Vec3& other) const;
  Vec3 Unit() const;

  double ScreenX() const { return x - y; }
  double ScreenY() const { return GroundY() - z; }

  // The screen y of the ground below. Of two points on one pixel, the greater is the nearer.
  double GroundY() const { return (x + y) / 2; }
};

// A position on screen, in pixels.
struct Spot {
  int x = 0;
  int y = 0;

  Spot operator+(const Spot& other) const { return {x + other.x, y + other.y}; }
  Spot operator-(const Spot& other) const { return {x - other.x, y - other.y}; }
};

Spot Project(const Vec3& point);

// A change of coordinates: where the three axes and the origin end up.
struct Affine {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};
  Vec3 origin;

  static Affine Move(const Vec3& offset) { return {.origin = offset}; }
  static Affine Scale(const Vec3& size) { return {{size.x, 0, 0}, {0, size.y, 0}, {0, 0, size.z}}; }

  // In degrees. Turn takes x towards y, Tilt takes z towards y, Roll takes z towards x.
  static Affine Turn(double angle);
  static Affine Tilt(double angle);
  static Affine Roll(double angle);

  // Exchanges x and y, which mirrors the picture but keeps the light where it is.
  static Affine Transposition() { return {{0, 1, 0}, {1, 0, 0}}; }

  // The same change with `pivot` staying in place.
  Affine About(const Vec3& pivot) const;
  Affine Inverse() const;

  Vec3 Direction(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 operator()(const Vec3& point) const { return origin + Direction(point); }

  // `inner` first, then this.
  Affine operator*(const Affine& inner) const;
};

}  // namespace content
