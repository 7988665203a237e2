#pragma once

#include "framework/app/touch/surface_manager_base.h"
#include "game/prelude.h"

namespace game {

class GameBanner;
class GamePad;
class GameView;

// Owns and lays out the three surfaces. With room enough the pad is a strip below a view that is
// 240 units wide; otherwise the view fills the screen and the soft keys lie over it.
class SurfaceManager : public SurfaceManagerBase {
 public:
  // Makes the manager and its surfaces and registers it with the canvas, once.
  static void Setup();

  void AdjustSurfaceLayout() override;
  void Draw(Graphics& g) override;
  void DrawComponents(Graphics& g) override;

  // Limits the view's height to the host's viewport.
  void SetLayoutMode(bool enable) { layoutMode_ = enable; }
  bool IsLayoutMode() const { return layoutMode_; }
  void UpdateAdMobView() {}

  // Null before Setup.
  static inline Ptr<SurfaceManager> instance_;
  static inline Ptr<GameView> view_;
  static inline Ptr<GamePad> gpad_;
  static inline Ptr<GameBanner> gban_;

 private:
  SurfaceManager();
  Size UprightAppSize() const;
  void PlaceView(Size area, int side, int stripHeight) const;

  bool wide_ = false;  // at set-up the device's size disagreed with its orientation
  bool layoutMode_ = false;
};

}  // namespace game
