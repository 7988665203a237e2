#pragma once

#include "framework/base/prelude.h"
#include "framework/base/serializable.h"

namespace orvo {

// Angles are degrees.
struct FastMath {
  static float Abs(float value) { return std::fabs(value); }
  static float Sqrt(float value) { return std::sqrt(value); }
  static float Sin(float degrees);
  static float Cos(float degrees);
  static float Acos(float value);
  // Fixed point with 12 fraction bits; fails when that overflows.
  static int FloatToInnerInt(float value);
};

class Vector3D : public ISerializable {
 public:
  Vector3D() = default;
  Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}

  void Set(float x, float y, float z) { *this = {x, y, z}; }
  void SetX(float x) { x_ = x; }
  void SetZ(float z) { z_ = z; }
  float GetX() const { return x_; }
  float GetY() const { return y_; }
  float GetZ() const { return z_; }

  void Add(float x, float y, float z) { Set(x_ + x, y_ + y, z_ + z); }
  void Add(const Vector3D& other) { Add(other.x_, other.y_, other.z_); }
  // Becomes u x v; it may be one of the two.
  void Cross(const Vector3D& u, const Vector3D& v);
  static float Dot(const Vector3D& a, const Vector3D& b);

  void Serialize(OutputStream& os) const override;
  void Deserialize(InputStream& is) override;

  float x_ = 0;
  float y_ = 0;
  float z_ = 0;
};

struct Segment {
  PointF from;
  PointF to;
};

struct Triangle {
  PointF a, b, c;
};

struct Circle {
  PointF center;
  float radius = 0;
};

enum class TriangleSide { AB, BC, CA };

struct OrvoMath {
  // A point on the edge does not hit.
  template <class Number>
  static constexpr bool CheckHitPointRect(Number x, Number y, Number left, Number top, Number width,
                                          Number height) {
    return left < x && x < left + width && top < y && y < top + height;
  }
  // Rectangles that only touch do.
  template <class Number>
  static constexpr bool CheckHitRect(Number x1, Number y1, Number width1, Number height1, Number x2,
                                     Number y2, Number width2, Number height2) {
    return x1 <= x2 + width2 && x2 <= x1 + width1 && y1 <= y2 + height2 && y2 <= y1 + height1;
  }

  // Where the segments meet, ends included. Parallel ones never do.
  static std::optional<PointF> CheckHitLine(Segment first, Segment second);
  // Where a point that moves by `motion` enters the circle, in the x-z plane.
  static std::optional<Vector3D> CheckHitLineCircle(const Vector3D& start, const Vector3D& motion,
                                                    const Vector3D& center, float radius);
  static bool CheckLineCrossRough(Segment a, Segment b);
  static bool CheckLineCrossLeftRight(Segment a, Segment b);
  static bool CheckHitLinePlane(Segment a, Segment b);

  // Of the vectors from `origin` to the two points.
  static int DotProduct(Point origin, Point b, Point c);
  // 1 or -1 for the two sides, 0 on the line.
  static int GetLineSide(PointF point, Segment line);

  static float GetTriangleArea(const Triangle& triangle);
  static Circle GetInscribedCircle(const Triangle& triangle);
  static Circle GetCircumscribedCircle(const Triangle& triangle);
  static Circle GetEscribedCircle(const Triangle& triangle, TriangleSide side);

  // `box` moved as little as puts it inside `area`. One wider or taller than the area keeps its
  // left or top edge on the area's.
  static Rect MoveInto(const Rect& box, const Rect& area);

  static int Pow(int base, int exponent);
  // Rounds down, except that one below a square it gives that square's root.
  static int64_t Sqrt(int64_t value);
};

struct Graph {
  // The point at t / 4096 of a quadratic curve.
  static Point Bezier(Point start, Point control, Point end, int t);

  // The value at `frame` of `length` on the way from `from` to `to`. `edging` is the bulge in
  // hundredths: 0 is linear, more starts fast and ends slowly.
  static int Easing(int from, int to, int length, int frame, int edging);
  static int64_t Easing(int64_t from, int64_t to, int64_t length, int64_t frame, int edging);
  static float Easing(float from, float to, float length, float frame, float edging);
};

}  // namespace orvo
