/*
 * Answers plane geometry questions for points, segments, arcs, circles and polygons, and also
 * inverts 3x3 matrices. Most tests reduce to dot products, for projecting onto a line, and cross
 * products, for telling its two sides apart. Polygon overlap is built from the segment and point
 * tests, and an arc given by angles is first turned into one given by end points. Segment and
 * moving-circle contacts are passed on to OrvoMath.
 */
#include "framework/base/maths/geometry.h"
#include "framework/graphics/matrix.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// A vector with a smaller squared length has no direction.
constexpr float MIN_LENGTH_SQ = 0.001f;

PointF Between(PointF from, PointF to) {
  return {to.x - from.x, to.y - from.y};
}

PointF Along(PointF origin, PointF direction, float t) {
  return {origin.x + direction.x * t, origin.y + direction.y * t};
}

float Dot(PointF a, PointF b) {
  return a.x * b.x + a.y * b.y;
}

float Cross(PointF a, PointF b) {
  return a.x * b.y - a.y * b.x;
}

// All three are vectors from the centre.
bool LiesOnArc(PointF start, PointF end, PointF point) {
  // The arc runs from start to end in the direction of a positive cross product, clockwise where y
  // points down. Up to half a turn, a point must pass both tests; beyond that, either is enough,
  // since only the gap fails both.
  const bool afterStart = Cross(start, point) >= 0;
  const bool beforeEnd = Cross(end, point) <= 0;
  const bool overHalfATurn = Cross(start, end) < 0;
  return overHalfATurn ? afterStart || beforeEnd : afterStart && beforeEnd;
}

// A stride of 1 joins the points into a line; 2 takes them as separate segments.
bool AnySegmentsMeet(std::span<const PointF> a, std::span<const PointF> b, size_t stride) {
  for (size_t i = 0; i + 1 < a.size(); i += stride) {
    for (size_t j = 0; j + 1 < b.size(); j += stride) {
      if (Lib::CheckHitLinePlane(a[i], a[i + 1], b[j], b[j + 1])) return true;
    }
  }
  return false;
}

bool ContainsAny(std::span<const PointF> polygon, std::span<const PointF> points) {
  // IsContainPoint accepts every point for an empty or one-point polygon, so those must be kept
  // out here.
  return polygon.size() > 2 && std::ranges::any_of(points, [&](PointF point) {
           return Lib::IsContainPoint(polygon, point);
         });
}

}  // namespace

// Returns the squared distance, without a root: a 3 by 4 offset gives 25.
int64_t Lib::Length(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

float Lib::GetDistanceSq(float x1, float y1, float x2, float y2) {
  return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

PointF Lib::RotatePoint(float x, float y, float angle) {
  const float sine = FastMath::Sin(angle);
  const float cosine = FastMath::Cos(angle);
  return {cosine * x - sine * y, cosine * y + sine * x};
}

float Lib::VecToAngle(float x1, float y1, float z1, float x2, float y2, float z2) {
  const Vector3D a(x1, y1, z1);
  const Vector3D b(x2, y2, z2);
  const float aLengthSq = Vector3D::Dot(a, a);
  const float bLengthSq = Vector3D::Dot(b, b);
  // Written as a negated test so that NaN lengths also end here.
  if (!(aLengthSq >= MIN_LENGTH_SQ && bLengthSq >= MIN_LENGTH_SQ)) return 0;

  const float cosine = Vector3D::Dot(a, b) / (std::sqrt(aLengthSq) * std::sqrt(bLengthSq));
  // Rounding can push the cosine of parallel vectors slightly past 1, outside the range of an arc
  // cosine.
  return std::isnan(cosine) ? 0 : FastMath::Acos(std::clamp(cosine, -1.0f, 1.0f));
}

float Lib::GetVectorScaleSq(std::span<const float> vec) {
  float sum = 0;
  for (const float component : vec) sum += component * component;
  return sum;
}

float Lib::GetVectorScale(std::span<const float> vec) {
  return std::sqrt(GetVectorScaleSq(vec));
}

PointF Lib::GetTriangleCenter(PointF p1, PointF p2, PointF p3) {
  const PointF a = Between(p1, p2);
  const PointF b = Between(p1, p3);
  return {p1.x + (a.x + b.x) / 3, p1.y + (a.y + b.y) / 3};
}

PointF Lib::GetNormalVector(PointF p1, PointF p2) {
  return {p2.y - p1.y, p1.x - p2.x};
}

// The ground is twice as wide as it is high, so x is halved first.
std::optional<Point> Lib::GetCrossIsometriPlane(Point a1, Point a2, Point p) {
  const Point start{a1.x / 2, a1.y};
  const Point line = Point{a2.x / 2, a2.y} - start;
  // Halving drops the odd unit, so even distinct points such as (0, 0) and (1, 0) can coincide
  // here.
  const int lengthSq = line.x * line.x + line.y * line.y;
  if (lengthSq == 0) return std::nullopt;

  const Point toPoint = Point{p.x / 2, p.y} - start;
  // The position is not limited to 0..1, so the foot may lie beyond a1 or a2. For (0, 0), (20, 0)
  // and p (10, 5), t is 0.5 and the result (10, 0).
  const float t = float(toPoint.y * line.y + toPoint.x * line.x) / lengthSq;
  return Point{(start.x + ToInt(line.x * t)) * 2, start.y + ToInt(line.y * t)};
}

// Elimination by columns, without pivoting.
Matrix Lib::GetInvertMatrix(const Matrix& mtx) {
  Matrix::Values values = mtx.GetValues();
  Matrix::Values inverse = Matrix().GetValues();
  const auto forEachRow = [&](auto change) {
    for (Matrix::Values* matrix : {&values, &inverse}) {
      for (int row = 0; row < 3; row++) change(&(*matrix)[row * 3]);
    }
  };

  for (int pivot = 0; pivot < 3; pivot++) {
    // Both matrices get the same column steps, so once values is the identity, inverse holds the
    // result. The diagonal entry must not be zero when its turn comes.
    const float scale = 1 / values[pivot * 3 + pivot];
    forEachRow([&](float* row) { row[pivot] *= scale; });

    for (int column = 0; column < 3; column++) {
      if (column == pivot) continue;
      // Copied first, because the step below overwrites this very entry while later rows still
      // need it.
      const float factor = values[pivot * 3 + column];
      forEachRow([&](float* row) { row[column] -= row[pivot] * factor; });
    }
  }
  return Matrix().SetValues(inverse);
}

bool Lib::CheckHitPointRect2(int x, int y, int rcx, int rcy, int rcw, int rch) {
  // All four edges count as inside, so a rectangle of zero width or height can still be hit, which
  // CheckHitLinePoint needs for level and upright lines.
  return rcx <= x && x <= rcx + rcw && rcy <= y && y <= rcy + rch;
}

bool Lib::CheckHitLinePoint(Point p, Point p1, Point p2) {
  const Point line = p2 - p1;
  // The box keeps p between the ends, and cross-multiplying avoids dividing by zero on upright
  // lines. On (0, 0) to (4, 2), (2, 1) hits as 4 == 4, but (3, 1) misses as 4 != 6.
  return CheckHitPointRect2(p.x, p.y, std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::abs(line.x),
                            std::abs(line.y)) &&
         (p.y - p1.y) * line.x == line.y * (p.x - p1.x);
}

bool Lib::CheckHitLinePlane(PointF a1, PointF a2, PointF b1, PointF b2) {
  return OrvoMath::CheckHitLinePlane({a1, a2}, {b1, b2});
}

bool Lib::CheckHitLines(std::span<const PointF> points1, std::span<const PointF> points2) {
  return AnySegmentsMeet(points1, points2, 2);
}

bool Lib::CheckContainPolygons(std::span<const PointF> points1, std::span<const PointF> points2) {
  // A polygon wholly inside the other crosses none of its edges, so corners are tested both ways.
  return AnySegmentsMeet(points1, points2, 1) || ContainsAny(points2, points1) ||
         ContainsAny(points1, points2);
}

// Inside, the point lies on the same side of every edge.
bool Lib::IsContainPoint(std::span<const PointF> points, PointF p) {
  // Works for convex polygons in either winding order; a point on an edge has side 0 and counts as
  // inside.
  bool left = false;
  bool right = false;
  for (size_t i = 0; i < points.size(); i++) {
    const float side =
        Cross(Between(points[i], p), Between(points[i], points[(i + 1) % points.size()]));
    left |= side < 0;
    right |= side > 0;
  }
  return !(left && right);
}

bool Lib::CheckHitCylinder(PointF origin, PointF direction, float r, PointF p) {
  const float lengthSq = Dot(direction, direction);
  if (lengthSq == 0) return false;

  // Dividing by the squared length lets direction have any length. The line is endless both ways,
  // so points behind origin can hit too.
  const PointF foot = Along(origin, direction, Dot(Between(origin, p), direction) / lengthSq);
  return GetDistanceSq(p.x, p.y, foot.x, foot.y) <= r * r;
}

std::optional<PointF> Lib::CheckHitLineArc(PointF p1, PointF p2, PointF center, float radius,
                                           PointF arc1, PointF arc2) {
  const PointF line = Between(p1, p2);
  const PointF start = Between(center, p1);
  const float a = Dot(line, line);
  const float b = 2 * Dot(line, start);
  const float discriminant = b * b - 4 * a * (Dot(start, start) - radius * radius);
  if (discriminant < 0) return std::nullopt;

  const float root = std::sqrt(discriminant);
  // The smaller t comes first, so the crossing nearer p1 wins if the arc holds it. From (-10, 0)
  // to (10, 0) with radius 5 around the origin, t is 0.25, then 0.75.
  for (const float t : {(-b - root) / (2 * a), (root - b) / (2 * a)}) {
    // A line of zero length makes t NaN, which this form of the test rejects.
    if (!(t >= 0 && t <= 1)) continue;
    const PointF crossing = Along(p1, line, t);
    if (LiesOnArc(Between(center, arc1), Between(center, arc2), Between(center, crossing))) {
      return crossing;
    }
  }
  return std::nullopt;
}

std::optional<PointF> Lib::CheckHitLineArc(PointF p1, PointF p2, PointF center, float radius,
                                           float startAngle, float arcAngle) {
  const auto onCircle = [&](float angle) {
    // Angle 0 points to negative y, and growing angles turn towards positive x, matching the
    // direction LiesOnArc expects.
    return Along(center, {FastMath::Sin(angle), -FastMath::Cos(angle)}, radius);
  };
  // A negative sweep becomes a positive one from its far end: 90 with -30 runs from 60 to 90.
  const float start = startAngle + std::min(arcAngle, 0.0f);
  const float length = std::min(std::fabs(arcAngle), 360.0f);
  return CheckHitLineArc(p1, p2, center, radius, onCircle(start), onCircle(start + length));
}

std::optional<PointF> Lib::CheckHitCircle(PointF p1, PointF velocity1, float radius1, PointF p2,
                                          PointF velocity2, float radius2) {
  // Taking velocity2 away leaves the second circle at rest, and adding the radii shrinks the first
  // to a moving point. The contact is returned as found in that frame, without adding velocity2
  // back.
  const PointF motion = Between(velocity2, velocity1);
  const std::optional<Vector3D> contact = OrvoMath::CheckHitLineCircle(
      {p1.x, 0, p1.y}, {motion.x, 0, motion.y}, {p2.x, 0, p2.y}, radius1 + radius2);
  if (!contact) return std::nullopt;
  return PointF{contact->x_, contact->z_};
}

}  // namespace game
