/*
 * Works out points, rectangles and circles for the map and the screen. To find the corners between
 * two isometric points, it turns them into top view, combines their coordinates there and turns
 * the result back. Quarter turns share one template for whole and fractional points, and the
 * circle functions hand their triangle to OrvoMath and flatten the answer.
 */
#include "framework/base/maths/geometry.h"
#include "game/core/app_data.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

template <class P>
P QuarterTurns(P point, int dir) {
  // One turn takes (1, 0) to (0, 1). A dir outside 1 to 3 is not wrapped and leaves the point as
  // it is.
  switch (dir) {
    case 1: return {-point.y, point.x};
    case 2: return {-point.x, -point.y};
    case 3: return {point.y, -point.x};
    default: return point;
  }
}

AppData::Circle Flat(const orvo::Circle& circle) {
  return {circle.center.x, circle.center.y, circle.radius};
}

}  // namespace

Point AppData::TransormTopView(int isoX, int isoY) {
  return {TransormTopViewX(isoX, isoY), TransormTopViewY(isoX, isoY)};
}

Point AppData::TransormIsometricView(int topX, int topY) {
  return {TransormIsometricViewX(topX, topY), TransormIsometricViewY(topX, topY)};
}

Point AppData::GetCrossPoint(int x1, int y1, int x2, int y2, bool side) {
  if (!side) return GetCrossPoint(x2, y2, x1, y1, true);
  // Top-view x of the second point with y of the first: one free corner of the rectangle that the
  // two points span. With side false the points swap, which gives the other corner.
  return TransormIsometricView(TransormTopViewX(x2, y2), TransormTopViewY(x1, y1));
}

FixedArray<Point, 2> AppData::GetCrossPoint(int x1, int y1, int x2, int y2) {
  return {GetCrossPoint(x1, y1, x2, y2, true), GetCrossPoint(x1, y1, x2, y2, false)};
}

Point AppData::RotatePoint(int x, int y, int dir) {
  return QuarterTurns(Point{x, y}, dir);
}

PointF AppData::RotatePoint(PointF point, int dir) {
  return QuarterTurns(point, dir);
}

// Stretches the cell's box into a square, turns the point inside it, and squashes it back.
Point AppData::RotateCellPoint(int x, int y, int dir) {
  PointF turned = RotatePoint({static_cast<float>(x), y * 2.107f}, dir);
  // Turning about the origin can leave the square, and adding its size brings the point back: (10,
  // 14) with dir 1 becomes about (-29.5, 10), then (29.5, 10), and ends as (30, 5).
  if (turned.x < 0) turned.x += 59.0f;
  if (turned.y < 0) turned.y += 58.996f;
  return {ToInt(turned.x + 0.5f), ToInt(turned.y * 0.474f + 0.5f)};
}

// By winding number: counts the edges that cross the ray to the right of the point.
bool AppData::CheckPointInPolygon(int x, int y, std::span<const Point> polygon) {
  int winding = 0;
  for (int i = 0; i < Count(polygon); i++) {
    const Point from = polygon[i];
    const Point to = polygon[(i + 1) % Count(polygon)];
    // An end exactly at y counts as larger on both edges that share it, so a corner the ray passes
    // through is counted once. Level edges are skipped too, which keeps the division below from
    // meeting zero.
    if ((from.y >= y) == (to.y >= y)) continue;

    const int crossing = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    if (crossing >= x) winding += from.y >= y ? -1 : 1;
  }
  return winding != 0;
}

AppData::Span AppData::GetEvenlyDivisionArea(int left, int right, int padding, int index, int max) {
  // The gaps are taken out first: 0 to 100 in 3 parts with padding 5 gives 30 each, and index 1
  // runs from 35 to 65.
  const int width = Div(right - left - padding * (max - 1), max);
  const int start = max == 1 ? left : left + index * (padding + width);
  return {start, start + width};
}

Rect AppData::GetContainRect(const Rect& a, const Rect& b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  // Areas that do not meet give a size of 0 rather than a negative one.
  return {x, y, std::max(std::min(a.Right(), b.Right()) - x, 0),
          std::max(std::min(a.Bottom(), b.Bottom()) - y, 0)};
}

Rect AppData::CompositeRect(const Rect& a, const Rect& b) {
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

int AppData::RotaryMotion(int angle, int scale) {
  return Lib::Around(scale * FastMath::Sin(angle));
}

AppData::Circle AppData::GetInscribedCircle(PointF a, PointF b, PointF c) {
  return Flat(OrvoMath::GetInscribedCircle({a, b, c}));
}

AppData::Circle AppData::GetCircumscribedCircle(PointF a, PointF b, PointF c) {
  return Flat(OrvoMath::GetCircumscribedCircle({a, b, c}));
}

// side 0, 1 and 2 are the circles opposite a, b and c.
AppData::Circle AppData::GetEscribedCircle(PointF a, PointF b, PointF c, int side) {
  constexpr FixedArray OPPOSITE{TriangleSide::BC, TriangleSide::CA, TriangleSide::AB};
  return Flat(OrvoMath::GetEscribedCircle({a, b, c}, OPPOSITE[side]));
}

}  // namespace game
