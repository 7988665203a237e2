#pragma once

#include "framework/app/keys.h"
#include "framework/app/touch/measuring_tool.h"
#include "framework/app/touch/surface_base.h"
#include "framework/base/prelude.h"

namespace orvo {

// Draws all surfaces and runs one touch event cycle across them. UI thread only.
class SurfaceManagerBase {
 public:
  virtual ~SurfaceManagerBase() = default;

  // Places and scales the surfaces for the current screen size.
  virtual void AdjustSurfaceLayout() = 0;
  virtual void Draw(Graphics& g);
  // Shows the rectangle of every registered component.
  virtual void DrawComponents(Graphics& g);

  const Array<Ptr<SurfaceBase>>& GetSurfaceList() const { return surfaceList_; }
  void ClearTouchComponent();
  void BeginTouchRegist(Graphics& g);
  void EndTouchRegist(Graphics& g);
  void DoEvents();

  void OnReceiveTouchEvent(const MotionEvent& event);
  void OnKeyDown(int key);
  void OnKeyDown(engine::KeyCode keyCode, const KeyEvent& event);
  void OnKeyUp(int key);

  void CheckScreenRotation(bool /*skip*/ = false) {}
  bool IsRotating() const { return false; }
  static bool IsAutoGLRender() { return autoGLRender_; }

 protected:
  static inline bool autoGLRender_ = false;
  static inline bool autoGLRenderClipEnable_ = false;

  Array<Ptr<SurfaceBase>> surfaceList_;  // in drawing order

 private:
  // Highest priority first; among equals the one drawn on top.
  Array<Shared<TouchComponent>> ComponentsInTouchOrder() const;
  void OfferTouch();
  void OfferWheel();

  MeasuringTool measuringTool_;
};

}  // namespace orvo
