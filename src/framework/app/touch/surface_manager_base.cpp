/*
 * Runs drawing, registration, input and the event cycle over all surfaces of a screen. Motion and
 * keys go to every surface, and each records motion for itself. DoEvents then opens a cycle on all
 * of them, offers the touch and the wheel to the components of all surfaces in one common order,
 * and closes the cycles, which delivers the events. surfaceList_ is in drawing order, so walking
 * it backwards reaches the topmost surface first.
 */
#include "framework/app/touch/surface_manager_base.h"

#include <ranges>

#include "framework/base/config.h"
#include "framework/graphics/graphics.h"

namespace orvo {
namespace {

using std::views::reverse;

void DrawComponent(Graphics& g, const SurfaceBase& surface, const TouchComponent& component) {
  constexpr int TINT_ALPHA = 32;
  // Turns surface units back into screen pixels: at 200 percent on a surface at x 40, component x
  // 50 lands at 140.
  const double scale = surface.GetScaleRatio() / 100.0;
  const Rect area{surface.GetX() + ToInt(scale * component.x),
                  surface.GetY() + ToInt(scale * component.y), ToInt(scale * component.width),
                  ToInt(scale * component.height)};
  {
    // The block ends the tint before the outline is drawn.
    AlphaScope tint(g, TINT_ALPHA);
    g.SetColor(Graphics::AQUA);
    g.FillRect(area.x, area.y, area.width, area.height);
  }
  g.SetColor(Graphics::RED);
  g.DrawRect(area.x, area.y, area.width - 1, area.height - 1);
}

}  // namespace

void SurfaceManagerBase::Draw(Graphics& g) {
  for (const Ptr<SurfaceBase> surface : surfaceList_) {
    // Each surface starts from a reset state, so settings left by the one before do not carry
    // over.
    g.ResetRender();
    if (autoGLRender_) g.BeginGLRender(autoGLRenderClipEnable_);
    surface->OnDraw(g);
    if (autoGLRender_) g.EndGLRender(false);
  }
  if (Config::DEBUG && !surfaceList_.empty()) measuringTool_.Draw(g, *surfaceList_[0]);
}

void SurfaceManagerBase::DrawComponents(Graphics& g) {
  for (const Ptr<SurfaceBase> surface : surfaceList_) {
    for (const Shared<TouchComponent>& component : surface->GetComponents() | reverse) {
      DrawComponent(g, *surface, *component);
    }
  }
}

// A touch resting on a dropped component is cancelled in the next DoBegin, unless the same id and
// value has been registered again by then.
void SurfaceManagerBase::ClearTouchComponent() {
  for (const Ptr<SurfaceBase> surface : surfaceList_) surface->ClearTouchComponent();
}

void SurfaceManagerBase::BeginTouchRegist(Graphics& g) {
  for (const Ptr<SurfaceBase> surface : surfaceList_ | reverse) surface->BeginTouchRegist(g);
}

void SurfaceManagerBase::EndTouchRegist(Graphics& g) {
  for (const Ptr<SurfaceBase> surface : surfaceList_ | reverse) surface->EndTouchRegist(g);
}

void SurfaceManagerBase::DoEvents() {
  // Every surface must be locked and cleared before the first offer. Only DoEnd lifts the lock, so
  // each DoBegin needs its DoEnd.
  for (const Ptr<SurfaceBase> surface : surfaceList_) surface->DoBegin();
  OfferTouch();
  OfferWheel();
  for (const Ptr<SurfaceBase> surface : surfaceList_ | reverse) surface->DoEnd();

  if (Config::DEBUG && !surfaceList_.empty()) measuringTool_.HandleMouse(*surfaceList_[0]);
}

Array<Shared<TouchComponent>> SurfaceManagerBase::ComponentsInTouchOrder() const {
  Array<Shared<TouchComponent>> components;
  for (const Ptr<SurfaceBase> surface : surfaceList_) {
    std::ranges::copy(surface->GetComponents(), std::back_inserter(components));
  }
  // The stable sort keeps drawing order among equals, and the reversal then puts the last drawn
  // first. Normal components drawn as one, two, three plus a minimum one sort to minimum, one,
  // two, three and are offered as three, two, one, minimum.
  SortByPriority(components);
  std::ranges::reverse(components);
  return components;
}

void SurfaceManagerBase::OfferTouch() {
  for (const Shared<TouchComponent>& component : ComponentsInTouchOrder()) {
    // False means that the touch missed the component, was refused, or was taken and let through;
    // in each case the next one is asked.
    if (component->surface_->DoEvent(component)) return;
  }
}

void SurfaceManagerBase::OfferWheel() {
  bool overComponent = false;
  for (const Shared<TouchComponent>& component : ComponentsInTouchOrder()) {
    // Noted separately because DoWheel also returns false for a component that took the wheel and
    // let it through. Surfaces get their own turn only when nothing lay under the pointer.
    overComponent |= component->surface_->IsWheelOver(*component);
    if (component->surface_->DoWheel(component)) return;
  }
  if (overComponent) return;
  for (const Ptr<SurfaceBase> surface : surfaceList_ | reverse) {
    if (surface->DoWheelOverNothing()) return;
  }
}

void SurfaceManagerBase::OnReceiveTouchEvent(const MotionEvent& event) {
  for (const Ptr<SurfaceBase> surface : surfaceList_ | reverse) surface->OnReceiveTouchEvent(event);
}

void SurfaceManagerBase::OnKeyDown(int key) {
  for (const Ptr<SurfaceBase> surface : surfaceList_ | reverse) surface->OnKeyDown(key);
}

void SurfaceManagerBase::OnKeyDown(engine::KeyCode keyCode, const KeyEvent& event) {
  for (const Ptr<SurfaceBase> surface : surfaceList_ | reverse) surface->OnKeyDown(keyCode, event);
}

void SurfaceManagerBase::OnKeyUp(int key) {
  for (const Ptr<SurfaceBase> surface : surfaceList_ | reverse) surface->OnKeyUp(key);
}

}  // namespace orvo
