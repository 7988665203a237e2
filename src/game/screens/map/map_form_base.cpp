/*
 * Keeps the camera, cursor and zoom of a map screen in step. The cursor lives in the current map,
 * while the camera and scale live here. SetCameraPosition and both forms of SetScale end in
 * SetCursor, which derives the camera from the cursor; DirectSetCursor alone leaves the two apart.
 * Sizes in view depend on scale_, so the order of reading and changing it matters throughout.
 */
#include "game/screens/map/map_form_base.h"

#include <cmath>

#include "game/core/app_data.h"
#include "game/map/grid/map_base.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

// The cursor stays this far from the right and bottom edges of the map's box.
constexpr int CURSOR_MARGIN = 6;

}  // namespace

MapFormBase::MapFormBase(int formID) : MyFormBase(formID) {}

bool MapFormBase::Finish() {
  if (offScreen_) offScreen_->Dispose();
  // Clearing the reference lets CreateOffScreen build a new layer later.
  offScreen_ = nullptr;
  return true;
}

void MapFormBase::CreateOffScreen() {
  if (offScreen_) return;
  offScreen_ = Offscreen::CreateOffscreen(std::bind_front(&MapFormBase::RenderScreen, this),
                                          std::bind_front(&MapFormBase::StaticRender, this),
                                          std::bind_front(&MapFormBase::ScreenLayout, this), 0);
}

int MapFormBase::GetGameWidth() const {
  // Zooming in shows less of the map: 400 screen units cover 400 map units at scale 100 and 200 at
  // scale 200.
  return (GameView::GetInstance().GetGameWidth() - VIEW_X) * SCALE_NORMAL / scale_;
}

int MapFormBase::GetGameHeight() const {
  return (GameView::GetInstance().GetGameHeight() - VIEW_Y) * SCALE_NORMAL / scale_;
}

Point MapFormBase::GetCursor() const {
  const MapBase& map = *GetCurrentMap();
  return {map.curX_, map.curY_};
}

Point MapFormBase::ClampCamera(Point camera) const {
  const MapBase& map = *GetCurrentMap();
  return {AppData::Clamp(camera.x, map.viewX_, map.viewX_ + map.viewW_ - GetGameWidth()),
          AppData::Clamp(camera.y, map.viewY_, map.viewY_ + map.viewH_ - GetGameHeight())};
}

void MapFormBase::SetCursor(int x, int y, bool limit) {
  MapBase& map = *GetCurrentMap();
  map.curX_ = limit ? AppData::Clamp(x, map.viewX_, map.viewX_ + map.viewW_ - CURSOR_MARGIN) : x;
  map.curY_ = limit ? AppData::Clamp(y, map.viewY_, map.viewY_ + map.viewH_ - CURSOR_MARGIN) : y;

  // Near the map's border the camera stops at the limit while the cursor goes on, so the cursor is
  // then off centre.
  const Point camera = ClampCamera(GetCursor() - GetHalfView());
  camX_ = camera.x;
  camY_ = camera.y;
}

void MapFormBase::DirectSetCursor(float x, float y) {
  MapBase& map = *GetCurrentMap();
  map.curX_ = ToInt(x);
  map.curY_ = ToInt(y);
}

void MapFormBase::SetCameraPosition(int x, int y, bool limit) {
  if (!GetCurrentMap()) return;

  // Clamping first keeps the cursor in the middle of what is really shown, even when the wanted
  // corner lies outside.
  const Point center = ClampCamera({x, y}) + GetHalfView();
  SetCursor(center.x, center.y, limit);
}

void MapFormBase::SetScale(int scale) {
  const ScaleRange range = GetScaleRange();
  scale = AppData::Clamp(scale, range.min, range.max);
  if (scale == scale_) return;

  // Both sizes are taken before scale_ changes, as the getters use it. If the width falls from 400
  // to 200, the camera moves 100 to the right and the middle stays.
  const int oldWidth = GetGameWidth();
  const int oldHeight = GetGameHeight();
  scale_ = scale;
  SetCameraPosition(camX_ - (GetGameWidth() - oldWidth) / 2,
                    camY_ - (GetGameHeight() - oldHeight) / 2, true);
}

void MapFormBase::SetScale(int scale, Point anchor) {
  const ScaleRange range = GetScaleRange();
  scale = AppData::Clamp(scale, range.min, range.max);
  if (scale == scale_) return;

  // Uses the old scale, the next step the new one. With the camera at 0 and the anchor at 120,
  // going from 100 to 200 puts the camera at 120 - 60 = 60.
  const Point underAnchor{camX_ + anchor.x * SCALE_NORMAL / scale_,
                          camY_ + anchor.y * SCALE_NORMAL / scale_};
  scale_ = scale;
  SetCameraPosition(underAnchor.x - anchor.x * SCALE_NORMAL / scale_,
                    underAnchor.y - anchor.y * SCALE_NORMAL / scale_, true);
}

void MapFormBase::MatchPinchToScale() {
  if (scale_ == SCALE_NORMAL) return ResetPinch();
  // The inverse of OnPinch's mapping: 80 stays 80 and 150 becomes 190. Normal size takes the
  // middle of its resting span, 120.
  pinchScaleValue_ = scale_ < SCALE_NORMAL ? scale_ : scale_ + PINCH_SACLE_PADDING;
}

// Steps of one ratio, so that each looks as large as the next; normal size is one of them.
int MapFormBase::TurnWheel(float notches) {
  const ScaleRange range = GetScaleRange();
  // With limits of 60 and 200 the ratio is about 1.128, so one notch from 100 gives 113 or 89.
  const double ratio =
      std::pow(static_cast<double>(range.max) / range.min, 1.0 / WHEEL_ZOOM_NOTCHES);

  wheelNotches_ += notches;
  const int whole = ToInt(wheelNotches_);
  wheelNotches_ -= static_cast<float>(whole);

  int scale = scale_;
  for (int notch = 0; notch < std::abs(whole); ++notch) {
    const int before = scale;
    if (whole > 0) {
      // At least 1 is added, or rounding could hold the scale still when the ratio is close to 1.
      scale = std::max(ToInt(std::round(scale * ratio)), scale + 1);
      // A step across normal size stops there: 95 would go to 107 but gives 100.
      if (before < SCALE_NORMAL && scale > SCALE_NORMAL) scale = SCALE_NORMAL;
    } else {
      scale = std::min(ToInt(std::round(scale / ratio)), scale - 1);
      if (before > SCALE_NORMAL && scale < SCALE_NORMAL) scale = SCALE_NORMAL;
    }
    scale = AppData::Clamp(scale, range.min, range.max);
  }
  return scale;
}

}  // namespace game
