/*
 * Builds the affine maps that place shapes in the model and take rays back into them, and rounds
 * model points to screen pixels. The turns draw on one rounded sine and cosine, and products
 * compose from right to left, so the rightmost map acts on a point first.
 */
#include "content/models/render/geometry.h"

#include <cmath>
#include <numbers>

namespace content {
namespace {

struct Rotation {
  double cos;
  double sin;
};

// Rounded, so that quarter turns are exact and every maths library gives the same pictures.
Rotation RotationOf(double degrees) {
  constexpr double PRECISION = 1 << 20;
  const double radians = degrees * std::numbers::pi / 180;
  return {std::round(std::cos(radians) * PRECISION) / PRECISION,
          std::round(std::sin(radians) * PRECISION) / PRECISION};
}

}  // namespace

Vec3 Vec3::Cross(const Vec3& other) const {
  return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
}

Vec3 Vec3::Unit() const {
  return *this * (1 / std::sqrt(Dot(*this)));
}

// Halves round up on both sides of zero, so 2.5 becomes 3 and -0.5 becomes 0.
Spot Project(const Vec3& point) {
  return {static_cast<int>(std::floor(point.ScreenX() + 0.5)),
          static_cast<int>(std::floor(point.ScreenY() + 0.5))};
}

Affine Affine::Turn(double angle) {
  const auto [cos, sin] = RotationOf(angle);
  return {{cos, sin, 0}, {-sin, cos, 0}};
}

Affine Affine::Tilt(double angle) {
  const auto [cos, sin] = RotationOf(angle);
  return {{1, 0, 0}, {0, cos, -sin}, {0, sin, cos}};
}

Affine Affine::Roll(double angle) {
  const auto [cos, sin] = RotationOf(angle);
  return {{cos, 0, -sin}, {0, 1, 0}, {sin, 0, cos}};
}

Affine Affine::About(const Vec3& pivot) const {
  return Move(pivot) * *this * Move(pivot * -1);
}

// Cross products of the axes, divided by their triple product, give the rows of the inverse. The
// three axes must not lie in one plane, not even for a flat shape, or the divisor is 0.
Affine Affine::Inverse() const {
  const double scale = 1 / x.Dot(y.Cross(z));
  const Vec3 first = y.Cross(z) * scale;
  const Vec3 second = z.Cross(x) * scale;
  const Vec3 third = x.Cross(y) * scale;

  Affine inverse{
      {first.x, second.x, third.x}, {first.y, second.y, third.y}, {first.z, second.z, third.z}};
  inverse.origin = inverse.Direction(origin) * -1;
  return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
  return {Direction(inner.x), Direction(inner.y), Direction(inner.z), (*this)(inner.origin)};
}

}  // namespace content
