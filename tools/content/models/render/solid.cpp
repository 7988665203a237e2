/*
 * Finds where a ray leaves a solid. Cast takes the ray into the coordinates of the unit shape,
 * Leave picks the routine for the form, and the exit point and its normal come back to model
 * space. A distance needs no conversion, since it counts lengths of the ray's direction and the
 * direction is transformed with the start. The whole line counts, not just the part ahead of the
 * start, so a distance can be negative.
 */
#include "content/models/render/solid.h"

#include <cmath>
#include <limits>
#include <span>

namespace content {
namespace {

constexpr double FAR = std::numeric_limits<double>::max();
constexpr double PARALLEL = 1e-9;

// A ray in the coordinates of a unit shape.
struct Ray {
  Vec3 start;
  Vec3 direction;

  Vec3 At(double distance) const { return start + direction * distance; }
};

struct Exit {
  double distance;
  Vec3 normal;
};

// Inside is where normal . point <= limit.
struct Face {
  Vec3 normal;
  double limit;
};

constexpr Face BOX_FACES[]{{{1, 0, 0}, 1},  {{-1, 0, 0}, 0}, {{0, 1, 0}, 1},
                           {{0, -1, 0}, 0}, {{0, 0, 1}, 1},  {{0, 0, -1}, 0}};
constexpr Face RAMP_FACES[]{
    {{1, 0, 1}, 1}, {{-1, 0, 0}, 0}, {{0, 1, 0}, 1}, {{0, -1, 0}, 0}, {{0, 0, -1}, 0}};
// The slopes z <= 2y and z <= 2 - 2y meet in a ridge at y = 0.5, z = 1.
constexpr Face ROOF_FACES[]{
    {{1, 0, 0}, 1}, {{-1, 0, 0}, 0}, {{0, 2, 1}, 2}, {{0, -2, 1}, 0}, {{0, 0, -1}, 0}};

// The line is inside between the last face it enters and the first it leaves. Straight up from
// (0.5, 0.5, -2), the box is entered at 2 and left at 3 through its top. A line parallel to a face
// and outside it misses altogether, as does one that enters after it has left.
std::optional<Exit> LeavePolyhedron(const Ray& ray, std::span<const Face> faces) {
  double entry = -FAR;
  Exit exit{FAR, {}};
  for (const Face& face : faces) {
    const double speed = face.normal.Dot(ray.direction);
    const double room = face.limit - face.normal.Dot(ray.start);
    if (speed > PARALLEL) {
      if (room / speed < exit.distance) exit = {room / speed, face.normal};
    } else if (speed < -PARALLEL) {
      entry = std::max(entry, room / speed);
    } else if (room < 0) {
      return std::nullopt;
    }
  }
  return entry < exit.distance ? std::optional(exit) : std::nullopt;
}

// Where a t^2 + 2 b t + c turns positive.
std::optional<double> RisingRoot(double a, double b, double c) {
  if (std::abs(a) < PARALLEL) return b > PARALLEL ? std::optional(-c / (2 * b)) : std::nullopt;

  const double discriminant = b * b - a * c;
  if (discriminant < 0) return std::nullopt;
  // For positive a this is the larger root, and for negative a the smaller, which in both cases is
  // where the curve rises through 0.
  return (std::sqrt(discriminant) - b) / a;
}

std::optional<Exit> LeaveBall(const Ray& ray, double lowestZ) {
  const auto distance = RisingRoot(ray.direction.Dot(ray.direction), ray.start.Dot(ray.direction),
                                   ray.start.Dot(ray.start) - 1);
  if (!distance || ray.At(*distance).z < lowestZ) return std::nullopt;
  return Exit{*distance, ray.At(*distance)};
}

// Through the level plane at `z`, with the normal on the side that the ray leaves by.
std::optional<Exit> CrossLevel(const Ray& ray, double z) {
  if (std::abs(ray.direction.z) < PARALLEL) return std::nullopt;
  return Exit{(z - ray.start.z) / ray.direction.z, {0, 0, ray.direction.z > 0 ? 1.0 : -1.0}};
}

std::optional<Exit> CrossDisc(const Ray& ray, double z, double radius) {
  const auto exit = CrossLevel(ray, z);
  if (!exit) return std::nullopt;

  const Vec3 point = ray.At(exit->distance);
  return point.x * point.x + point.y * point.y <= radius * radius ? exit : std::nullopt;
}

std::optional<Exit> CrossCard(const Ray& ray) {
  const auto exit = CrossLevel(ray, 0);
  if (!exit) return std::nullopt;

  const Vec3 point = ray.At(exit->distance);
  // The far edges are left out, so that TexelAt does not compute a column or row equal to the
  // picture's size.
  return point.x >= 0 && point.x < 1 && point.y >= 0 && point.y < 1 ? exit : std::nullopt;
}

std::optional<Exit> LeaveColumn(const Ray& ray, double taper) {
  const bool upwards = ray.direction.z > 0;
  // A line that passes through the cap at the end it is heading for leaves there; otherwise it has
  // to leave through the wall.
  if (const auto cap = CrossDisc(ray, upwards ? 1 : 0, upwards ? taper : 1)) return cap;

  const auto& [start, direction] = ray;
  const double slope = taper - 1;
  const double radius = 1 + slope * start.z;
  const double growth = slope * direction.z;
  const auto distance =
      RisingRoot(direction.x * direction.x + direction.y * direction.y - growth * growth,
                 start.x * direction.x + start.y * direction.y - radius * growth,
                 start.x * start.x + start.y * start.y - radius * radius);
  if (!distance) return std::nullopt;

  const Vec3 point = ray.At(*distance);
  if (point.z < 0 || point.z > 1) return std::nullopt;
  // Gradient of x^2 + y^2 - (1 + slope z)^2, halved: with taper 0.5 the normal at (1, 0, 0) is (1,
  // 0, 0.5), tilted up.
  return Exit{*distance, {point.x, point.y, -slope * (1 + slope * point.z)}};
}

std::optional<Exit> Leave(const Solid& solid, const Ray& ray) {
  switch (solid.form) {
    case Form::BOX: return LeavePolyhedron(ray, BOX_FACES);
    case Form::RAMP: return LeavePolyhedron(ray, RAMP_FACES);
    case Form::ROOF: return LeavePolyhedron(ray, ROOF_FACES);
    case Form::COLUMN: return LeaveColumn(ray, solid.taper);
    case Form::BALL: return LeaveBall(ray, -1);
    case Form::DOME: return LeaveBall(ray, 0);
    case Form::CARD: return CrossCard(ray);
    case Form::DISC: return CrossDisc(ray, 0, 1);
    case Form::LINE: break;
  }
  return std::nullopt;
}

// Pictures read from left to right on screen however their card has been turned.
Color TexelAt(const Solid& card, const Vec3& local) {
  const Bitmap& picture = *card.picture;
  const int column = static_cast<int>(local.x * picture.Width());
  const bool backwards = card.placement.x.ScreenX() < 0 && card.placement.y.z != 0;
  return picture.Get(backwards ? picture.Width() - 1 - column : column,
                     static_cast<int>(local.y * picture.Height()));
}

}  // namespace

std::array<Vec3, 8> Solid::Corners() const {
  const bool round =
      form == Form::COLUMN || form == Form::BALL || form == Form::DOME || form == Form::DISC;
  const double reach = std::max(taper, 1.0);
  const Vec3 low{round ? -reach : 0, round ? -reach : 0, form == Form::BALL ? -1.0 : 0};
  const Vec3 high{reach, form == Form::LINE ? 0 : reach, IsFlat() ? 0 : 1.0};

  std::array<Vec3, 8> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i] =
        placement({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
  }
  return corners;
}

// Inverts the placement once for the many rays to come. The solid is kept by reference and must
// outlive the caster.
RayCaster::RayCaster(const Solid& solid, const Vec3& direction)
    : solid_(solid), toLocal_(solid.placement.Inverse()), direction_(direction) {}

std::optional<Hit> RayCaster::Cast(const Vec3& start) const {
  const Ray ray{toLocal_(start), toLocal_.Direction(direction_)};
  const std::optional<Exit> exit = Leave(solid_, ray);
  if (!exit) return std::nullopt;

  const Vec3& local = exit->normal;
  // Normals go back through the transposed inverse, so that they stay square to a stretched
  // surface: a ramp scaled by (2, 1, 1) turns (1, 0, 1) into (0.5, 0, 1).
  const Vec3 normal{toLocal_.x.Dot(local), toLocal_.y.Dot(local), toLocal_.z.Dot(local)};
  Hit hit{exit->distance, start + direction_ * exit->distance, normal.Unit()};
  if (solid_.picture) {
    hit.texel = TexelAt(solid_, ray.At(exit->distance));
    if (hit.texel == CLEAR) return std::nullopt;
  }
  // A hole makes the ray miss the solid as a whole, so its far side does not show through.
  if (solid_.paint.HasHoleAt(hit.point, hit.normal)) return std::nullopt;
  return hit;
}

}  // namespace content
