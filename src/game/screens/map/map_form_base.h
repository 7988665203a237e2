#pragma once

#include "framework/graphics/offscreen.h"
#include "game/map/map_fwd.h"
#include "game/ui/my_form_base.h"

namespace game {

// A screen that shows an isometric map: its camera, zoom and render layer.
// Map units are map pixels; at scale s one screen unit covers 100 / s of them.
class MapFormBase : public MyFormBase {
 public:
  static constexpr int SCALE_NORMAL = 100;
  // The zoom rests at normal size over this much of a pinch.
  static constexpr int PINCH_SACLE_PADDING = 40;
  static constexpr int WHEEL_ZOOM_NOTCHES = 10;

  struct ScaleRange {
    int min;
    int max;
  };

  explicit MapFormBase(int formID);

  bool Finish() override;

  // The layer's callbacks.
  virtual Offscreen::Layout ScreenLayout() = 0;
  virtual bool StaticRender(Graphics& g, Offscreen& offscreen) = 0;
  virtual bool RenderScreen(Graphics& g, Offscreen& offscreen) = 0;
  // Creates the layer, once.
  void CreateOffScreen();

  virtual Ptr<MapBase> GetCurrentMap() const = 0;

  // The size of what is in view, in map units.
  int GetGameWidth() const;
  int GetGameHeight() const;
  Point GetHalfView() const { return {GetGameWidth() / 2, GetGameHeight() / 2}; }
  // The nearest camera position that shows nothing outside the map's box.
  Point ClampCamera(Point camera) const;

  Point GetCursor() const;
  // Moves the cursor and centres the camera on it.
  void SetCursor(int x, int y, bool limit = true);
  // Moves the cursor alone, without limits.
  void DirectSetCursor(float x, float y);
  // Places the camera's top-left corner and puts the cursor in the middle.
  void SetCameraPosition(int x, int y, bool limit);

  int GetScale() const { return scale_; }
  // Zooms about the middle of the view.
  void SetScale(int scale);
  // Zooms so that the map point shown at `anchor`, in screen units of the view, stays there.
  void SetScale(int scale, Point anchor);
  // Makes the next pinch start from normal size.
  void ResetPinch() { pinchScaleValue_ = SCALE_NORMAL + PINCH_SACLE_PADDING / 2; }
  // Makes the next pinch start from the scale now shown.
  void MatchPinchToScale();
  // The scale that the notches turned reach from the present one, a step for each whole notch:
  // from the least scale to the greatest in about WHEEL_ZOOM_NOTCHES. What is left of a part
  // notch counts with the next turn.
  int TurnWheel(float notches);
  virtual int GetScaleMin() const { return 60; }
  virtual int GetScaleMax() const { return 200; }
  ScaleRange GetScaleRange() const { return {GetScaleMin(), GetScaleMax()}; }

  // The map view in screen units. While the layer renders, the size is in map units.
  static inline int VIEW_X = 0;
  static inline int VIEW_Y = 0;
  static inline int VIEW_W = 0;
  static inline int VIEW_H = 0;

  int camX_ = 0;  // the map point at the top left of the view
  int camY_ = 0;
  int scale_ = SCALE_NORMAL;  // percent
  int pinchScaleValue_ = SCALE_NORMAL + PINCH_SACLE_PADDING / 2;
  float wheelNotches_ = 0;  // turned, not yet a whole notch
  Shared<Offscreen> offScreen_;
  bool resetOffscreen_ = false;  // the layer's static part must be drawn again
};

}  // namespace game
