#include "framework/app/touch/measuring_tool.h"

#include "engine/window/input.h"
#include "engine/window/screen.h"
#include "framework/app/touch/surface_base.h"
#include "framework/graphics/graphics.h"

namespace orvo {
namespace {

using engine::Input;
using engine::MouseButton;

enum { TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, CORNER_COUNT };

constexpr float GRAB_DISTANCE = 6;
constexpr int LABEL_FONT_SIZE = 6;

bool IsShiftHeld() {
  return Input::GetKey(engine::KeyCode::LeftShift) || Input::GetKey(engine::KeyCode::RightShift);
}

float ToUnits(const SurfaceBase& surface, float pixels) {
  return pixels * 100 / surface.GetScaleRatio();
}

void DrawLabel(Graphics& g, const std::string& text, float x, float y) {
  g.SetColor(0, 0, 0, 150);
  g.FillRect(x - 0.5f, y - 0.5f, g.StringWidth(text) + 1, g.GetFont().GetHeight() + 1);
  g.SetColor(Graphics::WHITE);
  g.DrawString(text, x, y);
}

void DrawLabels(Graphics& g, const Rect& box, float surfaceHeight) {
  FontScope font(g, LABEL_FONT_SIZE);
  const int lineHeight = g.GetFont().GetHeight();
  DrawLabel(g, fmt::format("{},{}", box.x, box.y), box.x, std::max(box.y - lineHeight - 1, 0));

  const std::string size = fmt::format("{}x{}", box.width, box.height);
  DrawLabel(g, size, box.Right() - g.StringWidth(size),
            std::min<float>(box.Bottom() + 1, surfaceHeight - lineHeight));
}

}  // namespace

MeasuringTool::Corner MeasuringTool::MousePosition(const SurfaceBase& surface) {
  const engine::ScreenPoint mouse = Input::MousePosition();
  return {ToUnits(surface, mouse.x - surface.GetX()),
          ToUnits(surface, engine::Screen::Height() - mouse.y - surface.GetY())};
}

void MeasuringTool::HandleMouse(const SurfaceBase& surface) {
  if (!IsShiftHeld()) return currentPaintRect_.reset();

  const Corner mouse = MousePosition(surface);
  const Corner inside{std::clamp(mouse.x, 0.0f, ToUnits(surface, surface.GetWidth())),
                      std::clamp(mouse.y, 0.0f, ToUnits(surface, surface.GetHeight()))};

  if (Input::GetMouseButtonDown(MouseButton::Left)) {
    if (const std::optional<Handle> handle = GetSelectPaintPoint(mouse)) return Grab(*handle);
    currentPaintRect_ = paintRects_.Length();
    paintRects_.push_back({inside, inside});
  } else if (Input::GetMouseButtonDown(MouseButton::Right)) {
    RemoveRect();
  } else if (Input::GetMouseButton(MouseButton::Left) && currentPaintRect_) {
    paintRects_[*currentPaintRect_].moving = inside;
  } else {
    currentPaintRect_.reset();
  }
}

void MeasuringTool::Grab(Handle handle) {
  const Rect box = GetPaintRect(paintRects_[handle.rect]);
  const auto corner = [&](int index) -> Corner {
    return {static_cast<float>(index == TOP_LEFT || index == BOTTOM_LEFT ? box.x : box.Right()),
            static_cast<float>(index == TOP_LEFT || index == TOP_RIGHT ? box.y : box.Bottom())};
  };
  paintRects_[handle.rect] = {corner((handle.corner + 2) % CORNER_COUNT), corner(handle.corner)};
  currentPaintRect_ = handle.rect;
}

void MeasuringTool::RemoveRect() {
  if (paintRects_.empty()) return;
  paintRects_.erase(paintRects_.begin() + currentPaintRect_.value_or(paintRects_.Length() - 1));
  currentPaintRect_.reset();
}

Array<Rect> MeasuringTool::GetPaintRects() const {
  Array<Rect> boxes;
  std::ranges::transform(paintRects_, std::back_inserter(boxes), GetPaintRect);
  return boxes;
}

Rect MeasuringTool::GetPaintRect(const PaintRect& rect) {
  const auto snap = [](float value) { return ToInt(value + 0.1f); };
  const int left = snap(std::min(rect.fixed.x, rect.moving.x));
  const int top = snap(std::min(rect.fixed.y, rect.moving.y));
  return {left, top, snap(std::max(rect.fixed.x, rect.moving.x)) - left,
          snap(std::max(rect.fixed.y, rect.moving.y)) - top};
}

FixedArray<Point, 4> MeasuringTool::GetPaintHandlePoint(const PaintRect& rect) {
  const Rect box = GetPaintRect(rect);
  return {{{box.x - 1, box.y - 1},
           {box.Right(), box.y - 1},
           {box.Right(), box.Bottom()},
           {box.x - 1, box.Bottom()}}};
}

std::optional<MeasuringTool::Handle> MeasuringTool::GetSelectPaintPoint(Corner position) const {
  std::optional<Handle> nearest;
  float least = GRAB_DISTANCE * GRAB_DISTANCE;
  for (int rect = 0; rect < paintRects_.Length(); ++rect) {
    const FixedArray<Point, 4> handles = GetPaintHandlePoint(paintRects_[rect]);
    for (int corner = 0; corner < CORNER_COUNT; ++corner) {
      const float dx = handles[corner].x - position.x;
      const float dy = handles[corner].y - position.y;
      if (dx * dx + dy * dy > least) continue;
      least = dx * dx + dy * dy;
      nearest = Handle{rect, corner};
    }
  }
  return nearest;
}

void MeasuringTool::Draw(Graphics& g, const SurfaceBase& surface) const {
  if (paintRects_.empty()) return;
  SurfaceScope onSurface(g, surface);

  std::optional<Handle> hovered;
  if (!currentPaintRect_) hovered = GetSelectPaintPoint(MousePosition(surface));

  for (int i = 0; i < paintRects_.Length(); ++i) {
    const Rect box = GetPaintRect(paintRects_[i]);
    g.SetColor(Graphics::RED);
    g.DrawRect(box.x - 1, box.y - 1, box.width + 1, box.height + 1);
    if (i != currentPaintRect_ && IsShiftHeld()) DrawHandles(g, i, hovered);
    DrawLabels(g, box, ToUnits(surface, surface.GetHeight()));
  }
}

void MeasuringTool::DrawHandles(Graphics& g, int index, std::optional<Handle> hovered) const {
  constexpr int PINK = Graphics::GetColorOfRGB(255, 150, 255);
  const FixedArray<Point, 4> handles = GetPaintHandlePoint(paintRects_[index]);
  for (int corner = 0; corner < CORNER_COUNT; ++corner) {
    g.SetColor(hovered == Handle{index, corner} ? Graphics::WHITE : PINK);
    g.FillRect(handles[corner].x - 0.5f, handles[corner].y - 0.5f, 2, 2);
  }
}

}  // namespace orvo
