/*
 * Computes with points, vectors, segments and triangles, and eases values for animation. The
 * triangle circles share one method: side lengths become corner weights, and the centre is the
 * weighted average of the corners. The Easing overloads run through one template that differs only
 * in how it rounds. A contact test without a contact returns an empty optional, while fixed-point
 * overflow and the root of a negative number throw.
 */
#include "framework/base/maths/geometry.h"

#include "framework/base/maths/numbers.h"
#include "framework/io/stream_util.h"

namespace orvo {
namespace {

constexpr int FIXED_ONE = 4096;

// One number for each corner of a triangle, or for the side opposite it.
struct PerCorner {
  float a, b, c;
};

float Distance(PointF from, PointF to) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  return FastMath::Sqrt(dx * dx + dy * dy);
}

// Each length goes under the letter of the opposite corner, so `a` is the side from b to c. The
// circle functions depend on that pairing.
PerCorner SideLengths(const Triangle& corners) {
  return {Distance(corners.b, corners.c), Distance(corners.c, corners.a),
          Distance(corners.a, corners.b)};
}

PointF WeightedCenter(const Triangle& corners, PerCorner weight, float total) {
  const auto& [a, b, c] = corners;
  return {(weight.a * a.x + weight.b * b.x + weight.c * c.x) / total,
          (weight.a * a.y + weight.b * b.y + weight.c * c.y) / total};
}

// Twice the area over the summed weights is the radius: sides 3, 4 and 5 have area 6, which gives
// 12 / 12 = 1.
Circle TangentCircle(const Triangle& triangle, PerCorner weight) {
  const float total = weight.a + weight.b + weight.c;
  return {WeightedCenter(triangle, weight, total), 2 * OrvoMath::GetTriangleArea(triangle) / total};
}

// The ends may come in either order. Ranges that touch at one value are not apart.
bool LiesApart(float a1, float a2, float b1, float b2) {
  return std::max(b1, b2) < std::min(a1, a2) || std::min(b1, b2) > std::max(a1, a2);
}

bool LiesOnOneSide(Segment line, Segment other) {
  const auto side = [&](PointF point) {
    return (line.from.y - line.to.y) * (line.from.x - point.x) +
           (line.from.x - line.to.x) * (point.y - line.from.y);
  };
  // The sign tells the side. A point on the line gives zero, which does not count as lying on one
  // side.
  return side(other.from) * side(other.to) > 0;
}

template <class Number>
Number Ease(Number from, Number to, Number length, Number frame, float edging) {
  if (frame < 0) return from;
  // Tested before the division, this also covers a length of zero.
  if (frame >= length) return to;

  constexpr float PI = 3.1415927f, HUNDRED_PI = 314.15927f;
  const float progress = static_cast<float>(frame) / static_cast<float>(length);
  // Sin takes degrees, so the half turn is converted. Half way with `edging` 100 the bulge is
  // about 0.318, and a move from 0 to 100 has reached 81.8 instead of 50.
  const float bulge = FastMath::Sin(progress * PI * 180 / PI) * (edging / HUNDRED_PI);
  const float exact = (bulge + progress) * static_cast<float>(to - from) + static_cast<float>(from);

  Number value;
  if constexpr (std::is_integral_v<Number>) {
    value = engine::Truncate<Number>(exact);
  } else {
    value = exact;
  }
  // An `edging` above 100 overshoots `to` near the end, and the clamp holds it there. `from` may
  // be the larger of the two.
  return std::clamp(value, std::min(from, to), std::max(from, to));
}

}  // namespace

float FastMath::Sin(float degrees) {
  return std::sin(JMath::ToRadians(degrees));
}

float FastMath::Cos(float degrees) {
  return std::cos(JMath::ToRadians(degrees));
}

float FastMath::Acos(float value) {
  return JMath::ToDegrees(std::acos(double{value}));
}

int FastMath::FloatToInnerInt(float value) {
  const float scaled = value * FIXED_ONE;
  // The bound is 2^31, which a float holds exactly, so a magnitude above 524288 throws. 1.5
  // becomes 6144.
  if (Abs(scaled) > 2147483648.0f) throw ArgumentException("too large for fixed point");
  return ToInt(scaled);
}

void Vector3D::Cross(const Vector3D& u, const Vector3D& v) {
  // All three results are computed as arguments before Set stores them, so u or v may be this
  // vector.
  Set(u.y_ * v.z_ - u.z_ * v.y_, u.z_ * v.x_ - u.x_ * v.z_, u.x_ * v.y_ - u.y_ * v.x_);
}

float Vector3D::Dot(const Vector3D& a, const Vector3D& b) {
  return a.x_ * b.x_ + a.y_ * b.y_ + a.z_ * b.z_;
}

void Vector3D::Serialize(OutputStream& os) const {
  for (const float component : {x_, y_, z_}) StreamUtil::WriteFloat(os, component);
}

void Vector3D::Deserialize(InputStream& is) {
  for (float* component : {&x_, &y_, &z_}) *component = StreamUtil::ReadFloat(is);
}

std::optional<PointF> OrvoMath::CheckHitLine(Segment first, Segment second) {
  const auto [a, b] = first;
  const auto [c, d] = second;
  // The cross product of the two directions: zero for parallel segments and for a segment without
  // length.
  const float divisor = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
  if (divisor == 0) return std::nullopt;

  const float onSecond = ((b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y)) / divisor;
  const float onFirst = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / divisor;
  if (onSecond < 0 || onSecond > 1 || onFirst < 0 || onFirst > 1) return std::nullopt;

  // An upright or level segment gives its exact coordinate.
  return PointF{c.x == d.x ? c.x : a.x + (b.x - a.x) * onFirst,
                c.y == d.y ? c.y : a.y + (b.y - a.y) * onFirst};
}

std::optional<Vector3D> OrvoMath::CheckHitLineCircle(const Vector3D& start, const Vector3D& motion,
                                                     const Vector3D& center, float radius) {
  if (motion.x_ == 0 && motion.z_ == 0) return std::nullopt;

  const float dx = start.x_ - center.x_, dz = start.z_ - center.z_;
  const float a = motion.x_ * motion.x_ + motion.z_ * motion.z_;
  const float b = 2 * (dz * motion.z_ + dx * motion.x_);
  const float discriminant = b * b - 4 * a * (dx * dx + dz * dz - radius * radius);
  if (discriminant < 0) return std::nullopt;

  // The smaller root is the entry. It is negative for a start inside the circle, so that is no
  // hit. From x = -5 moving by 10 towards radius 3 around 0, it is (100 - 60) / 200 = 0.2, and x
  // becomes -3.
  const float contact = (-b - FastMath::Sqrt(discriminant)) / (2 * a);
  if (contact < 0 || contact > 1) return std::nullopt;
  return Vector3D(start.x_ + contact * motion.x_, 0, start.z_ + contact * motion.z_);
}

bool OrvoMath::CheckLineCrossRough(Segment a, Segment b) {
  return !LiesApart(a.from.x, a.to.x, b.from.x, b.to.x) &&
         !LiesApart(a.from.y, a.to.y, b.from.y, b.to.y);
}

bool OrvoMath::CheckLineCrossLeftRight(Segment a, Segment b) {
  // Segments on one common line pass even when far apart, since every product is zero.
  // CheckHitLinePlane therefore needs the rough test too.
  return !LiesOnOneSide(a, b) && !LiesOnOneSide(b, a);
}

bool OrvoMath::CheckHitLinePlane(Segment a, Segment b) {
  return CheckLineCrossRough(a, b) && CheckLineCrossLeftRight(a, b);
}

int OrvoMath::DotProduct(Point origin, Point b, Point c) {
  return (c.x - origin.x) * (b.x - origin.x) + (c.y - origin.y) * (b.y - origin.y);
}

int OrvoMath::GetLineSide(PointF point, Segment line) {
  const auto [from, to] = line;
  const float side =
      (point.y - from.y) * to.x + (from.y - to.y) * point.x + (to.y - point.y) * from.x;
  return (side > 0) - (side < 0);
}

float OrvoMath::GetTriangleArea(const Triangle& triangle) {
  const auto& [a, b, c] = triangle;
  return FastMath::Abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

Circle OrvoMath::GetInscribedCircle(const Triangle& triangle) {
  return TangentCircle(triangle, SideLengths(triangle));
}

Circle OrvoMath::GetCircumscribedCircle(const Triangle& triangle) {
  const auto [a, b, c] = SideLengths(triangle);
  const float aa = a * a, bb = b * b, cc = c * c;
  // The weights add up to 16 times the squared area. Sides 3, 4 and 5 give 288, 288 and 0, and 16
  // * 36 = 576.
  const PerCorner weight{aa * (bb + cc - aa), bb * (cc + aa - bb), cc * (aa + bb - cc)};
  const float area = GetTriangleArea(triangle);
  return {WeightedCenter(triangle, weight, 16 * area * area), a * b * c / (4 * area)};
}

Circle OrvoMath::GetEscribedCircle(const Triangle& triangle, TriangleSide side) {
  // A negative weight for the chosen side pushes the centre out across it. For the side 5 of 3, 4
  // and 5 the total drops to 2 and the radius is 12 / 2 = 6.
  PerCorner weight = SideLengths(triangle);
  if (side == TriangleSide::AB) weight.c = -weight.c;
  if (side == TriangleSide::BC) weight.a = -weight.a;
  if (side == TriangleSide::CA) weight.b = -weight.b;
  return TangentCircle(triangle, weight);
}

Rect OrvoMath::MoveInto(const Rect& box, const Rect& area) {
  const auto fit = [](int start, int size, int from, int room) {
    // In an area from 0 to 100, a box of 20 at 90 moves to 80. One of 120 would land at -20, and
    // max puts it at 0.
    return start + size > from + room ? std::max(from, from + room - size) : std::max(start, from);
  };
  return {fit(box.x, box.width, area.x, area.width), fit(box.y, box.height, area.y, area.height),
          box.width, box.height};
}

int OrvoMath::Pow(int base, int exponent) {
  // An exponent of zero or less gives 1. The result has to fit an int.
  int power = 1;
  for (int i = 0; i < exponent; ++i) power *= base;
  return power;
}

int64_t OrvoMath::Sqrt(int64_t value) {
  if (value < 0) throw DivideByZeroException();
  if (value == 0) return 0;

  // Newton's steps start from the smallest number whose square reaches the value.
  uint64_t root = ToLong(std::sqrt(static_cast<double>(value)));
  while (root * root < static_cast<uint64_t>(value)) ++root;

  // The count must stay even. One below a square swings between two roots, 8 going 3, 2, 3, 2, and
  // an even count ends on the 3 it started from.
  constexpr int NEWTON_STEPS = 10;
  for (int i = 0; i < NEWTON_STEPS; ++i) root = (value / root + root) / 2;
  return root;
}

Point Graph::Bezier(Point start, Point control, Point end, int t) {
  // The weights add up to 4096 * 4096, so the sums need 64 bits. At t = 2048 they are 1/4, 1/2 and
  // 1/4: 0, 100, 0 blends to 50.
  const int64_t along = t, left = FIXED_ONE - along;
  const auto blend = [&](int first, int middle, int last) {
    return static_cast<int>((left * (left * first + 2 * along * middle) + along * along * last) /
                            (FIXED_ONE * FIXED_ONE));
  };
  return {blend(start.x, control.x, end.x), blend(start.y, control.y, end.y)};
}

int Graph::Easing(int from, int to, int length, int frame, int edging) {
  return Ease(from, to, length, frame, edging);
}

int64_t Graph::Easing(int64_t from, int64_t to, int64_t length, int64_t frame, int edging) {
  return Ease(from, to, length, frame, edging);
}

float Graph::Easing(float from, float to, float length, float frame, float edging) {
  return Ease(from, to, length, frame, edging);
}

}  // namespace orvo
