#pragma once

#include <optional>

#include "framework/app/keys.h"
#include "framework/app/touch/motion_event.h"
#include "framework/app/touch/pinch_tracker.h"
#include "framework/app/touch/touch_event.h"
#include "framework/base/prelude.h"

namespace orvo {

class Graphics;

// A rectangle of the screen with its own scale. Screens register touch components on it while they
// draw, and in the next update it turns the motion received meanwhile into events for them.
// Surface units are pixels divided by the scale, from the surface's top left. UI thread only.
class SurfaceBase {
 public:
  static constexpr int ANY_TYPE = -1;

  virtual ~SurfaceBase() = default;

  virtual void Draw(Graphics& g) = 0;
  virtual void OnTouchEvent(const TouchEvent& event) = 0;
  // The wheel turned where no component lies; the position is in surface units. True when the
  // surface made use of it.
  virtual bool OnWheelOverNothing(Point /*position*/, float /*notches*/) { return false; }
  // The components of a game surface are dropped whenever a screen starts or finishes.
  virtual bool IsGameSurface() const = 0;
  virtual void RotateClear() = 0;

  // Placement, in screen pixels and percent
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  float GetScaleRatio() const { return scaleRatio_; }
  void SetLocation(int x, int y);
  void SetSize(int width, int height);
  void SetHeight(int height) { height_ = height; }
  void SetScaleRatio(float scaleRatio) { scaleRatio_ = scaleRatio; }

  // Drawing and registration (surface_base.cpp)
  void OnDraw(Graphics& g);
  virtual void BeginTouchRegist(Graphics& g);
  virtual void EndTouchRegist(Graphics& g);
  // True during the draw pass, and while a layer is being rendered.
  bool IsRegistTouch() const;
  virtual bool CanRegistComponent() const { return true; }
  // Both return null while registration is closed.
  Shared<TouchComponent> AddTouchComponent(int id, int x, int y, int width, int height, int value,
                                           std::optional<TouchOption> option = std::nullopt);
  Shared<TouchComponent> AddTouchComponent(Shared<TouchComponent> component);
  bool ExistTouchComponent(const TouchComponent& component) const;
  void ClearTouchComponent() { components_.clear(); }

  const Array<Shared<TouchComponent>>& GetComponents() const { return components_; }
  int GetComponentLength() const { return components_.Length(); }
  Shared<TouchComponent> GetComponent(int index) const { return components_[index]; }
  // The first that matches, or null.
  Shared<TouchComponent> GetComponent(int id, int value) const;
  Shared<TouchComponent> GetComponentId(int id) const;

  // Input
  virtual void OnReceiveTouchEvent(const MotionEvent& event);
  // How far above the finger a touch is taken, in pixels (negative).
  int GetTouchOffset() const;
  virtual void OnKeyDown(int /*key*/) {}
  virtual void OnKeyDown(engine::KeyCode /*keyCode*/, const KeyEvent& /*event*/) {}
  virtual void OnKeyUp(engine::KeyCode /*keyCode*/, const KeyEvent& /*event*/) {}
  void OnKeyUp(int /*key*/) {}

  // Questions for screens
  bool IsTouch() const { return touch_; }
  // The finger is on the component now.
  bool CheckTouch(int id, int value) const;
  bool CheckTouch(int id) const;
  // The finger went down on the component and has stayed on it.
  bool CheckFirstTouch(int id, int value) const;
  bool CheckFirstTouch(int id) const;
  // While events are being delivered: the first of those still to come that matches, or null.
  Ptr<const TouchEvent> GetTouchEventId(int id, int type) const;
  Ptr<const TouchEvent> GetTouchEventKey(int64_t key, int type) const;
  Ptr<const TouchEvent> GetTouchEventType(int type) const;
  static bool CheckHitPointRect(int x, int y, int rectX, int rectY, int rectW, int rectH);

  // The event cycle (touch_cycle.cpp). DoEvent returns true when the component consumed the touch.
  virtual void DoBegin();
  virtual bool DoEvent(const Shared<TouchComponent>& component);
  // Offers the wheel turned since the last cycle; true when the component took it.
  bool DoWheel(const Shared<TouchComponent>& component);
  bool IsWheelOver(const TouchComponent& component) const;
  // When no component of any surface lay under the pointer; true when this surface used it.
  bool DoWheelOverNothing();
  virtual void DoEnd();

  // The latest pointer position, in surface units.
  int lastTouchX = 0;
  int lastTouchY = 0;

 protected:
  Array<Shared<TouchComponent>> components_;
  Ptr<Graphics> graphics_;  // while the surface draws
  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int height_ = 0;
  float scaleRatio_ = 100;
  int touchOffset_ = -18;  // pixels at 320 dpi

 private:
  // A touch resting on a component.
  struct TouchPoint {
    Shared<TouchComponent> component;
    Point position;
    float dragBaseX;  // where the last whole grid step ended
    float dragBaseY;
  };

  // A motion event with the touch offset that applied when it arrived.
  struct MotionEventRecord {
    MotionEvent event;
    int touchOffset;
  };

  static int SearchTouchKey(const Array<TouchPoint>& list, int64_t key);
  static bool CheckTouchKey(const Array<TouchPoint>& list, int64_t key);
  static bool CheckTouchId(const Array<TouchPoint>& list, int id);
  void Record(const MotionEventRecord& record);
  void RecordWheel(const MotionEventRecord& record);
  Point ToSurfaceUnits(float screenX, float screenY) const;
  Point PositionOf(const MotionEventRecord& record) const;
  // The first and the latest motion of the cycle under way. Record sets both, and DoEvent and
  // DoEnd look for one before anything reads them.
  const MotionEventRecord& FirstMotion() const { return Deref(start_); }
  const MotionEventRecord& LatestMotion() const { return Deref(last_); }

  void CancelVanishedTouches(Array<TouchPoint>& list);
  TouchPoint CreateTouchPoint(const Shared<TouchComponent>& component) const;
  TouchEvent& AddEvent(int type, const Shared<TouchComponent>& component);
  bool BeganOn(const TouchComponent& component) const;
  void HandleDown(const Shared<TouchComponent>& component);
  void HandleMove(const Shared<TouchComponent>& component);
  void HandleUp(const Shared<TouchComponent>& component);
  void AddDragEvent(const Shared<TouchComponent>& component, TouchPoint& start);
  void AddPinchEvents(const Shared<TouchComponent>& component, int firstEvent);
  void AddLeaveEvents();
  void UpdateTouchPoints();
  void AddHoldEvents(int firstEvent);
  void StampEvents();
  void DeliverEvents();
  void CloseCycle();
  void ReleaseTouchDownId();

  bool registTouch_ = false;
  bool touch_ = false;
  bool lock_ = false;                       // the event cycle runs: motion goes to delay_
  std::optional<MotionEventRecord> start_;  // the first motion since the last cycle
  std::optional<MotionEventRecord> last_;   // the latest
  std::optional<MotionEventRecord> last2_;  // the latest of an earlier cycle
  Array<MotionEventRecord> delay_;
  PinchTracker pinch_;

  // The wheel turned since the last cycle, and where the pointer was, in surface units.
  struct Wheel {
    Point position;
    float notches;
  };
  std::optional<Wheel> wheel_;

  Array<TouchPoint> startTouchList_;  // on the components where the gesture began
  Array<TouchPoint> lastTouchList_;   // on the components touched in the last cycle
  int touchDownComponentId_ = -1;
  bool delayEraseTouchDownComponentId_ = false;
  Array<TouchEvent> taskBuffer_;   // made for the components in this cycle
  Array<TouchEvent> touchEvents_;  // waiting to be delivered
};

// Draws in a surface's own units, and inside it, for as long as it lives.
class [[nodiscard]] SurfaceScope {
 public:
  SurfaceScope(Graphics& g, const SurfaceBase& surface);
  ~SurfaceScope();
  SurfaceScope(const SurfaceScope&) = delete;
  SurfaceScope& operator=(const SurfaceScope&) = delete;

 private:
  Graphics& g_;
};

// Lowest priority first; equal priorities keep their order.
void SortByPriority(Array<Shared<TouchComponent>>& components);

}  // namespace orvo
