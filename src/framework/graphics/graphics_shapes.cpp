/*
 * Builds rectangles, lines, arcs and polygons from triangles, in the current colour or, for
 * polygons, with a texture or colours per vertex. Apart from FillClipRect, a shape is mapped to
 * the target inside a RenderMatrixScope opened at its position, so the scope has to come before
 * the mapping. The vertices and indices then go to Emit. Arcs and polygons build theirs in one
 * static buffer, which is emptied for each shape.
 */
#include "framework/base/config.h"
#include "framework/base/maths/numbers.h"
#include "framework/graphics/graphics.h"

namespace orvo {
namespace {

using engine::gpu::QUAD_INDICES;
using engine::gpu::Vertex;

// Two triangles for each side, between an outer quad and an inner one.
constexpr std::array<uint32_t, 24> RING_INDICES{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                                2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};

constexpr float SECTOR_STEP = 8;  // degrees
constexpr int MAX_ARC_DIVISIONS = 4096;

// Storage for shapes of any size, kept from call to call.
struct Polygon {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<ColorF> colors;

  // Clearing keeps the memory, so later shapes need few allocations. There is a single buffer: a
  // second call wipes the shape being built, so finish one and emit it before starting another,
  // and stay on one thread.
  static Polygon& Empty() {
    static Polygon polygon;
    polygon.vertices.clear();
    polygon.indices.clear();
    polygon.colors.clear();
    return polygon;
  }
};

Vertex MapVertex(const Graphics& g, float x, float y) {
  const PointF point = g.GetTransPoint(x, y);
  return {point.x, point.y};
}

// A point of the ellipse inside a rectangle, `inset` units in from its edge.
Vertex MapEllipsePoint(const Graphics& g, const RectF& bounds, float inset, float degrees) {
  // Angles run anticlockwise from the right, as y grows downwards. In bounds of 100 by 100 at the
  // origin, 0 degrees is (100, 50) and 90 is (50, 0), or (50, 10) with an inset of 10.
  const double radians = JMath::ToRadians(degrees);
  const float radiusX = bounds.width / 2;
  const float radiusY = bounds.height / 2;
  return MapVertex(g, bounds.x + radiusX + float((radiusX - inset) * std::cos(radians)),
                   bounds.y + radiusY - float((radiusY - inset) * std::sin(radians)));
}

// Visits the arc's start, the multiples of `step` beyond its first segment, and its end.
template <typename Visit>
void ForEachArcAngle(float startAngle, float arcAngle, float step, Visit visit) {
  arcAngle = std::clamp(arcAngle, -360.0f, 360.0f);
  float start = std::fmod(startAngle, 360.0f);
  if (start < 0) start += 360;
  // A negative arc is swept forwards from its far end: start 90 with arc -30 runs from 60 to 90.
  if (arcAngle < 0) start += arcAngle;
  const float end = start + std::fabs(arcAngle);

  visit(start);
  // With start 10, arc 30 and step 8 the first inner angle is 8 + 8 * trunc(18 / 8) = 24, so the
  // visits are 10, 24, 32 and 40. Start and end are visited even for an arc of 0, so the visitor
  // runs at least twice.
  float angle = step + step * std::trunc((start + step) / step);
  for (; angle < end; angle += step) visit(angle);
  visit(end);
}

int CountTexturePixels(std::span<const float> texCoords, std::span<const int> indices) {
  const auto corner = [&](size_t i) {
    return PointF{texCoords[indices[i] * 2], texCoords[indices[i] * 2 + 1]};
  };

  int area = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const PointF a = corner(i);
    const PointF b = corner(i + 1);
    const PointF c = corner(i + 2);
    // Half the cross product of two sides is the area: (0, 0), (10, 0), (0, 10) gives 50. The
    // indices must be in range already; DrawPolygons passes them through CheckIndex first.
    area += ToInt(std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2);
  }
  return area;
}

}  // namespace

void Graphics::EmitShape(std::span<Vertex> vertices, std::span<const uint32_t> indices) {
  Emit(nullptr, ArgbToColor(color_), vertices, indices);
  if (Config::COUNT_ENABLE) Config::drawShapeCount_++;
}

void Graphics::FillRect(float x, float y, float width, float height) {
  const RenderMatrixScope position(*this, x, y);
  engine::gpu::Quad quad = GetTransRectGL(x, y, width, height);
  EmitShape(quad, QUAD_INDICES);
}

void Graphics::FillClipRect(float x, float y, float width, float height) {
  // These coordinates are used as they are, without the transform.
  engine::gpu::Quad quad{{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
  EmitShape(quad, QUAD_INDICES);
}

void Graphics::DrawRect(float x, float y, float width, float height) {
  const RenderMatrixScope position(*this, x, y);

  // RING_INDICES expects the outer corners at 0 to 3 and the inner ones at 4 to 7. A size of 10 at
  // 0 gives an outer edge from 0 to 11 and an inner one from 1 to 10, so the line is 1 thick and
  // reaches 1 past the size; DrawRect2 takes that 1 off.
  std::array<Vertex, 8> ring;
  std::ranges::copy(GetTransRectGL(x, y, width + 1, height + 1), ring.begin());
  std::ranges::copy(GetTransRectGL(x + 1, y + 1, width - 1, height - 1), ring.begin() + 4);
  EmitShape(ring, RING_INDICES);
}

void Graphics::DrawRect2(float x, float y, float width, float height) {
  DrawRect(x, y, width - 1, height - 1);
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  if (lineWidth == 1 && (dx == 0 || dy == 0)) {
    FillRect(x1, y1, dx + 1, dy + 1);
    return;
  }
  const float length = std::hypot(dx, dy);
  // A line without length has no direction, and the normal below would divide by 0.
  if (length == 0) return;

  // The whole units of half the width lie on one side of the line, the rest on the other.
  const PointF normal{dy / length, -dx / length};
  // A width of 3 gives -1 and 2, a width of 4 gives -2 and 2.
  const float behind = -std::trunc(lineWidth / 2);
  const float ahead = lineWidth + behind;

  const RenderMatrixScope position(*this, x1, y1);
  const auto corner = [&](float along, float across) {
    return MapVertex(*this, x1 + dx * along + normal.x * across,
                     y1 + dy * along + normal.y * across);
  };
  engine::gpu::Quad quad{corner(0, behind), corner(1, behind), corner(1, ahead), corner(0, ahead)};
  EmitShape(quad, QUAD_INDICES);
}

void Graphics::DrawArc(float x, float y, float width, float height, float startAngle,
                       float arcAngle, float lineWidth) {
  // On the screen an arc of no width is a hairline.
  if (lineWidth == 0 && IsRenderGUIMode()) lineWidth = 100 / scale_;
  // Larger arcs get more segments: 50 by 50 gives (200 / 50 + 1) * 8 + 8 = 48, a step of 7.5
  // degrees. The lower bound keeps the step's divisor above 0.
  const int divisions =
      std::clamp(ToInt(((width + height) * 2 / 50 + 1) * 8 + 8), 1, MAX_ARC_DIVISIONS);

  const RenderMatrixScope position(*this, x, y);
  Polygon& band = Polygon::Empty();
  ForEachArcAngle(startAngle, arcAngle, 360.0f / divisions, [&](float angle) {
    const uint32_t inner = band.vertices.size();
    band.vertices.push_back(MapEllipsePoint(*this, {x, y, width, height}, lineWidth, angle));
    band.vertices.push_back(MapEllipsePoint(*this, {x, y, width, height}, 0, angle));
    if (inner == 0) return;
    // Inner points have even indices and outer points odd ones. Two triangles join this pair to
    // the one before it, which is why the first pair adds none.
    band.indices.insert(band.indices.end(),
                        {inner - 2, inner - 1, inner + 1, inner - 2, inner + 1, inner});
  });
  EmitShape(band.vertices, band.indices);
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle,
                       float arcAngle) {
  const RenderMatrixScope position(*this, x, y);
  Polygon& fan = Polygon::Empty();
  fan.vertices.push_back(MapVertex(*this, x + width / 2, y + height / 2));

  ForEachArcAngle(startAngle, arcAngle, SECTOR_STEP, [&](float angle) {
    const uint32_t rim = fan.vertices.size();
    fan.vertices.push_back(MapEllipsePoint(*this, {x, y, width, height}, 0, angle));
    // Vertex 0 is the centre, so the first rim point, at index 1, has no neighbour to form a
    // triangle with yet.
    if (rim > 1) fan.indices.insert(fan.indices.end(), {0, rim - 1, rim});
  });
  EmitShape(fan.vertices, fan.indices);
}

void Graphics::DrawPolygons(const Shared<Image>& image, std::span<const float> verticies,
                            std::span<const float> texCoords, std::span<const int> colors,
                            std::span<const int> indicies) {
  const int vertexCount = Count(verticies) / 3;
  Image* const texture = texCoords.empty() ? nullptr : image.get();
  if (vertexCount == 0) return;
  if (texture) ImageCheckUse(*texture);

  PointF first{verticies[0], verticies[1]};
  const RenderMatrixScope position(*this, first.x, first.y);
  // The scope can move the first vertex, and the same shift goes to the others so that the polygon
  // keeps its shape.
  const PointF shift{first.x - verticies[0], first.y - verticies[1]};

  Polygon& polygon = Polygon::Empty();
  for (int i = 0; i < vertexCount; i++) {
    Vertex vertex = MapVertex(*this, verticies[i * 3] + shift.x, verticies[i * 3 + 1] + shift.y);
    vertex.z = verticies[i * 3 + 2];
    if (texture) {
      vertex.u = At(texCoords, i * 2) / texture->GetWidth();
      vertex.v = At(texCoords, i * 2 + 1) / texture->GetHeight();
    }
    polygon.vertices.push_back(vertex);
    if (!colors.empty()) polygon.colors.push_back(ArgbToColor(At(colors, i)));
  }
  // An incomplete last triangle is dropped, so 8 indices count as 6.
  for (const int index : indicies.first(indicies.size() / 3 * 3)) {
    engine::CheckIndex(index, vertexCount);
    polygon.indices.push_back(index);
  }

  const RenderQueueScope queue(*this, renderQueue_ + (texture ? texture->renderQueue_ : 0));
  const int plainColor = texture ? WHITE : color_;
  // With vertex colours, the first one also serves as the common colour, and Emit takes the alpha
  // for the shader state from it. A texture without them is drawn in WHITE, not in color_.
  Emit(texture, ArgbToColor(colors.empty() ? plainColor : colors[0]), polygon.vertices,
       polygon.indices, polygon.colors);

  if (texture) {
    texture->CountDraw(CountTexturePixels(texCoords, indicies));
  } else if (Config::COUNT_ENABLE) {
    Config::drawShapeCount_++;
  }
}

}  // namespace orvo
