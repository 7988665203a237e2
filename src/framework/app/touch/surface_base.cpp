/*
 * Keeps a surface's placement, its registered components and the motion received since the last
 * event cycle. Motion enters through OnReceiveTouchEvent and ends up in Record, which keeps the
 * first and the latest event, or queues it in delay_ while a cycle holds lock_. The cycle, from
 * DoBegin to DoEnd, turns this into touch events and rebuilds the two touch lists that CheckTouch
 * and CheckFirstTouch search. Components are matched by id and value, because screens register new
 * objects as they draw.
 */
#include "framework/app/touch/surface_base.h"

#include "engine/window/screen.h"
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"

namespace orvo {
namespace {

constexpr float TOUCH_OFFSET_DPI = 320;

template <typename Matches>
Shared<TouchComponent> FindComponent(const Array<Shared<TouchComponent>>& components,
                                     Matches matches) {
  const auto found = std::ranges::find_if(components, matches);
  return found == components.end() ? nullptr : *found;
}

// The result points into the list and is good only until the list changes. DeliverEvents removes
// an event before each call of the handler, so a handler should not keep the pointer for the next
// one.
template <typename Matches>
Ptr<const TouchEvent> FindEvent(const Array<TouchEvent>& events, int type, Matches matches) {
  for (const TouchEvent& event : events) {
    if (matches(*event.component) && (type == SurfaceBase::ANY_TYPE || event.type == type)) {
      return &event;
    }
  }
  return nullptr;
}

}  // namespace

// The rectangle is in screen pixels, so it is set before the scale.
SurfaceScope::SurfaceScope(Graphics& g, const SurfaceBase& surface) : g_(g) {
  g.SetRenderRect(surface.GetX(), surface.GetY(), surface.GetWidth(), surface.GetHeight());
  g.Scale(surface.GetScaleRatio());
}

// Undoes the constructor in reverse order. No earlier scale is remembered; it goes to 100 percent.
SurfaceScope::~SurfaceScope() {
  g_.Scale(100);
  g_.ClearRenderRect();
}

void SurfaceBase::SetLocation(int x, int y) {
  x_ = x;
  y_ = y;
}

void SurfaceBase::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void SurfaceBase::OnDraw(Graphics& g) {
  graphics_ = &g;
  // Clears the pointer even when Draw throws, so graphics_ is never left behind after the pass.
  ScopeExit done([this] { graphics_ = nullptr; });
  Draw(g);
}

void SurfaceBase::BeginTouchRegist(Graphics& /*g*/) {
  registTouch_ = true;
}

void SurfaceBase::EndTouchRegist(Graphics& /*g*/) {
  registTouch_ = false;
}

bool SurfaceBase::IsRegistTouch() const {
  const Ptr<Graphics> current = Graphics::GetCurrent();
  return registTouch_ || (current && !current->IsGUI());
}

Shared<TouchComponent> SurfaceBase::AddTouchComponent(int id, int x, int y, int width, int height,
                                                      int value,
                                                      std::optional<TouchOption> option) {
  return AddTouchComponent(MakeShared<TouchComponent>(
      TouchComponent{this, id, x, y, width, height, value, std::move(option)}));
}

// When CanRegistComponent refuses, the caller still gets its component back, but it is not listed
// and receives no touches. Duplicates are not filtered. The component must already carry its
// surface_, through which the manager calls back.
Shared<TouchComponent> SurfaceBase::AddTouchComponent(Shared<TouchComponent> component) {
  if (!IsRegistTouch()) return nullptr;
  if (CanRegistComponent()) components_.push_back(component);
  return component;
}

bool SurfaceBase::ExistTouchComponent(const TouchComponent& component) const {
  return GetComponent(component.id, component.value) != nullptr;
}

Shared<TouchComponent> SurfaceBase::GetComponent(int id, int value) const {
  return FindComponent(components_,
                       [&](const auto& each) { return each->id == id && each->value == value; });
}

Shared<TouchComponent> SurfaceBase::GetComponentId(int id) const {
  return FindComponent(components_, [&](const auto& each) { return each->id == id; });
}

void SurfaceBase::OnReceiveTouchEvent(const MotionEvent& event) {
  // Only fingers get the offset; a mouse points exactly. It is fixed on arrival, so a later change
  // of layout does not move a recorded touch.
  Record({event, event.IsMousePointer() ? 0 : GetTouchOffset()});
}

void SurfaceBase::Record(const MotionEventRecord& record) {
  // Tested before the wheel, so that wheel turns wait for the next cycle too.
  if (lock_) return delay_.push_back(record);
  if (record.event.GetAction() == MotionEvent::ACTION_SCROLL) return RecordWheel(record);

  // For DOWN, MOVE, MOVE within one cycle, start_ holds the DOWN and last_ the second MOVE. The
  // one between reaches only the pinch tracker.
  if (!start_) start_ = record;
  last_ = record;
  if (engine::Input::MultiTouchEnabled()) pinch_.Track(record.event, record.touchOffset);
}

// The wheel leaves the fingers' gesture alone: its turns add up until the next cycle.
void SurfaceBase::RecordWheel(const MotionEventRecord& record) {
  // Turns of 1 and 0.5 make 1.5 notches, at the position of the second.
  const float before = wheel_ ? wheel_->notches : 0;
  wheel_ = Wheel{PositionOf(record), before + record.event.GetScroll()};
}

int SurfaceBase::GetTouchOffset() const {
  const float resolution = IApplication::GetCurrentApp()->GetResolutionScaleRatio();
  // With the default -18 and a resolution of 100 percent, 320 dpi gives -18 and 160 dpi gives -9.
  const int offset = ToInt(static_cast<float>(touchOffset_) * engine::Screen::Dpi() /
                           TOUCH_OFFSET_DPI * resolution / 100);

  const Canvas& canvas = Canvas::GetInstance();
  const bool belowStatusBar = !canvas.IsFullscreen() && canvas.GetStatusBarPosition() == 0;
  // A status bar 50 pixels high turns -18 into -68.
  return belowStatusBar ? offset - canvas.GetStatusBarHeight() : offset;
}

Point SurfaceBase::ToSurfaceUnits(float screenX, float screenY) const {
  // The ratio is a percentage and must not be zero. At 200 percent and with x_ at 40, screen x 140
  // becomes (140 - 40) / 2 = 50.
  const double scale = scaleRatio_ / 100;
  return {ToInt((screenX - static_cast<float>(x_)) / scale),
          ToInt((screenY - static_cast<float>(y_)) / scale)};
}

Point SurfaceBase::PositionOf(const MotionEventRecord& record) const {
  return ToSurfaceUnits(record.event.GetX(),
                        record.event.GetY() + static_cast<float>(record.touchOffset));
}

int SurfaceBase::SearchTouchKey(const Array<TouchPoint>& list, int64_t key) {
  for (int i = 0; i < list.Length(); ++i) {
    if (list[i].component->GetKey() == key) return i;
  }
  return -1;
}

bool SurfaceBase::CheckTouchKey(const Array<TouchPoint>& list, int64_t key) {
  return SearchTouchKey(list, key) >= 0;
}

bool SurfaceBase::CheckTouchId(const Array<TouchPoint>& list, int id) {
  return std::ranges::any_of(list, [&](const auto& point) { return point.component->id == id; });
}

// The list is rebuilt before events are delivered, so a handler already sees the state of its own
// cycle.
bool SurfaceBase::CheckTouch(int id, int value) const {
  return CheckTouchKey(lastTouchList_, TouchComponent::GetKey(id, value));
}

bool SurfaceBase::CheckTouch(int id) const {
  return CheckTouchId(lastTouchList_, id);
}

// An entry is dropped as soon as the touch leaves the component, and sliding back does not restore
// it.
bool SurfaceBase::CheckFirstTouch(int id, int value) const {
  return CheckTouchKey(startTouchList_, TouchComponent::GetKey(id, value));
}

bool SurfaceBase::CheckFirstTouch(int id) const {
  return CheckTouchId(startTouchList_, id);
}

Ptr<const TouchEvent> SurfaceBase::GetTouchEventId(int id, int type) const {
  return FindEvent(touchEvents_, type, [&](const TouchComponent& each) { return each.id == id; });
}

Ptr<const TouchEvent> SurfaceBase::GetTouchEventType(int type) const {
  return FindEvent(touchEvents_, type, [](const TouchComponent&) { return true; });
}

Ptr<const TouchEvent> SurfaceBase::GetTouchEventKey(int64_t key, int type) const {
  return FindEvent(touchEvents_, type,
                   [&](const TouchComponent& each) { return each.GetKey() == key; });
}

bool SurfaceBase::CheckHitPointRect(int x, int y, int rectX, int rectY, int rectW, int rectH) {
  // Right and bottom edges are outside: x 10 with width 5 covers 10 to 14, so neighbours never
  // share a pixel and an empty rectangle is never hit.
  return x >= rectX && x < rectX + rectW && y >= rectY && y < rectY + rectH;
}

}  // namespace orvo
