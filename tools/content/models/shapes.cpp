/*
 * Turns a drawing statement's name and numbers into an unpainted solid, placed by an affine whose
 * axes stretch a basic form to size. MakeShape finds the name's recipe, checks how many numbers
 * came, and passes the first three as the position and the rest as sizes. The makers index those
 * sizes without checking, so the counts in the recipe table are what protects them. MakeDecal
 * skips the table and lays a picture on a card in one of four fixed planes.
 */
#include "content/models/shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace content {
namespace {

// An outline would swallow anything smaller.
constexpr double SMALLEST_OUTLINED = 3.5;
// Compared with a rod's radius, whereas SMALLEST_OUTLINED is compared with a full extent such as a
// diameter.
constexpr double THINNEST_OUTLINED_ROD = 1;

// The numbers after the position.
using Sizes = std::span<const double>;

// The form is scaled first and then moved, so `at` itself is not scaled. `extent` only decides the
// outline.
Shape Stretched(Form form, const Vec3& at, const Vec3& size, double extent) {
  const Affine placement = Affine::Move(at) * Affine::Scale(size);
  return {{.form = form, .placement = placement, .outlined = extent >= SMALLEST_OUTLINED}, at};
}

template <Form FORM>
Shape Block(const Vec3& at, Sizes size) {
  // The longest side decides the outline, so a box of 10 by 1 by 1 still gets one.
  Shape shape = Stretched(FORM, at, {size[0], size[1], size[2]}, std::ranges::max(size));
  shape.pivot = at + Vec3{size[0] / 2, size[1] / 2, 0};
  return shape;
}

// radius height [top radius]
Shape Column(const Vec3& at, Sizes size) {
  // Only the diameter counts here: a column of radius 1.5 has an extent of 3 and gets no outline,
  // however tall it is.
  Shape shape = Stretched(Form::COLUMN, at, {size[0], size[0], size[1]}, 2 * size[0]);
  // The taper is a ratio: radius 4 with top radius 2 gives 0.5.
  if (size.size() > 2) shape.solid.taper = size[2] / size[0];
  return shape;
}

// One radius, or one for each axis.
template <Form FORM>
Shape Round(const Vec3& at, Sizes size) {
  // With one number, all three expressions pick it; with three, the middle index is 3 / 2 = 1, so
  // each axis gets its own. MakeShape lets no pair through.
  const Vec3 radii{size.front(), size[size.size() / 2], size.back()};
  return Stretched(FORM, at, radii, 2 * std::ranges::max(size));
}

// The two axes at right angles to `run`, of the given length.
std::pair<Vec3, Vec3> AxesAcross(const Vec3& run, double length) {
  // A cross product with the z axis vanishes for an upright run, so a nearly upright one is
  // crossed with the x axis instead.
  const Vec3 across = run.Cross(std::abs(run.Unit().z) > 0.9 ? Vec3{1, 0, 0} : Vec3{0, 0, 1});
  return {across.Unit() * length, run.Cross(across).Unit() * length};
}

// x y z of the other end, radius [its radius]
Shape Rod(const Vec3& at, Sizes size) {
  // The first three sizes are an end point in the same space as `at`, not a length.
  const Vec3 run = Vec3{size[0], size[1], size[2]} - at;
  const auto [first, second] = AxesAcross(run, size[3]);
  // The whole run serves as the column's height axis, so the rod reaches exactly to its other end.
  // Without an eighth number, `size.back()` is the radius itself and the taper is 1.
  return {{.form = Form::COLUMN,
           .placement = {first, second, run, at},
           .taper = size.back() / size[3],
           .outlined = size[3] >= THINNEST_OUTLINED_ROD},
          at};
}

Shape Line(const Vec3& at, Sizes end) {
  const Vec3 run = Vec3{end[0], end[1], end[2]} - at;
  // The cross axes have length 1 only to give the placement a volume, which MakeShape insists on.
  const auto [first, second] = AxesAcross(run, 1);
  return {{.form = Form::LINE, .placement = {run, first, second, at}, .outlined = false}, at};
}

Shape Card(const Vec3& at, const Vec3& first, const Vec3& second) {
  // The unit normal gives a flat card a third axis. Parallel sides would make it vanish.
  const Affine placement{first, second, first.Cross(second).Unit(), at};
  return {{.form = Form::CARD, .placement = placement, .outlined = false}, at};
}

Shape Flat(const Vec3& at, Sizes size) {
  return Card(at, {size[0], 0, 0}, {0, size[1], 0});
}
Shape Front(const Vec3& at, Sizes size) {
  return Card(at, {size[0], 0, 0}, {0, 0, size[1]});
}
Shape Side(const Vec3& at, Sizes size) {
  return Card(at, {0, size[0], 0}, {0, 0, size[1]});
}

// An extent of 0 rules out an outline, and the z scale of 1 keeps the volume above zero.
Shape Disc(const Vec3& at, Sizes size) {
  return Stretched(Form::DISC, at, {size.front(), size.back(), 1}, 0);
}

// Both counts include the three position numbers. They are the only two accepted, not the ends of
// a range: a ball takes 4 or 6 numbers, but not 5.
struct Recipe {
  Shape (*make)(const Vec3& at, Sizes sizes);
  size_t fewestNumbers;
  size_t mostNumbers;
};

const std::map<std::string_view, Recipe> RECIPES{
    {"box", {Block<Form::BOX>, 6, 6}},
    {"ramp", {Block<Form::RAMP>, 6, 6}},
    {"roof", {Block<Form::ROOF>, 6, 6}},
    {"cyl", {Column, 5, 6}},
    {"ball", {Round<Form::BALL>, 4, 6}},
    {"dome", {Round<Form::DOME>, 4, 6}},
    {"rod", {Rod, 7, 8}},
    {"line", {Line, 6, 6}},
    {"flat", {Flat, 5, 5}},
    {"front", {Front, 5, 5}},
    {"side", {Side, 5, 5}},
    {"disc", {Disc, 4, 5}},
};

// The steps of one pixel to the right and one pixel down.
const std::map<std::string_view, std::pair<Vec3, Vec3>> DECAL_PLANES{
    {"front", {{1, 0, 0}, {0, 0, -1}}},
    {"side", {{0, -1, 0}, {0, 0, -1}}},
    {"screen", {{0.5, -0.5, 0}, {0, 0, -1}}},
    {"floor", {{1, 0, 0}, {0, 1, 0}}},
};

}  // namespace

// The checks come first because the recipe lookup, the position and the makers all rely on them.
Shape MakeShape(std::string_view name, const std::vector<double>& numbers, const Where& where) {
  Require(RECIPES.contains(name), where, "there is no statement \"{}\"", name);

  const Recipe& recipe = RECIPES.at(name);
  Require(numbers.size() == recipe.fewestNumbers || numbers.size() == recipe.mostNumbers, where,
          "\"{}\" cannot take {} numbers", name, numbers.size());

  const Shape shape = recipe.make({numbers[0], numbers[1], numbers[2]}, Sizes(numbers).subspan(3));
  const Affine& axes = shape.solid.placement;
  // This is the volume spanned by the three axes. It is zero if a size is 0, as in a box of 4 by 0
  // by 5, while the absolute value lets mirrored axes pass.
  Require(std::abs(axes.x.Dot(axes.y.Cross(axes.z))) > 0, where, "the shape has no size");
  return shape;
}

Shape MakeDecal(const Bitmap& picture, const Vec3& foot, std::string_view plane,
                const Where& where) {
  Require(DECAL_PLANES.contains(plane), where, "a picture cannot lie on \"{}\"", plane);

  // The nudge keeps pixel centres off the borders between texels.
  constexpr Vec3 NUDGE{0, 0, 0.1};
  const auto& [right, down] = DECAL_PLANES.at(plane);
  const int halfWidth = picture.Width() / 2;
  // Going back against `down` climbs from the foot to the top edge. On "front", a 16 by 24 picture
  // with its foot at 0 0 0 starts at -8 0 24.1.
  const Vec3 corner = foot - right * halfWidth - down * picture.Height() + NUDGE;

  Shape shape = Card(corner, right * picture.Width(), down * picture.Height());
  // The solid keeps only a pointer, so the picture must outlive the shape.
  shape.solid.picture = &picture;
  // Card has set the pivot to the corner, but a decal turns about its foot.
  shape.pivot = foot;
  return shape;
}

}  // namespace content
