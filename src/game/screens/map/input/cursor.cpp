// Moves the cursor and the camera: arrow keys, the view's edges, and the glide after a drag.

#include "framework/app/canvas.h"
#include "framework/base/maths/geometry.h"
#include "game/core/app_data.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/input/view_edges.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

// A gap of this length gives an accel of 1. MoveCursor keeps the factor from 1 to 2, so 75 ms
// gives 1.5 and 200 ms still gives 2.
constexpr float FRAME_MILLISECONDS = 50;

constexpr float GLIDE_FRICTION = 1.75f;
constexpr float SLOWEST_GLIDE = 0.5f;

// The cursor speeds up the longer a key is held.
struct Gear {
  float untilFrame;
  float diagonal;
  float straight;
};
constexpr Gear GEARS[] = {{3, 4, 3}, {20, 8, 6}};
constexpr Gear TOP_GEAR{0, 10, 12};

// Longer frames shorten a gear's span as they lengthen its steps, so speeding up takes about the
// same real time. The second gear lasts to frame 20 at accel 1 and to frame 10 at accel 2.
Gear GetGear(int framesHeld, float accel) {
  for (const Gear& gear : GEARS) {
    if (framesHeld <= ToInt(gear.untilFrame / accel)) return gear;
  }
  return TOP_GEAR;
}

// Diagonals follow the grid.
Point GetMotion(const Sides& held, const Gear& gear, float accel) {
  // Opposite keys do not cancel out: right wins over left, and up over down.
  const int across = held.right ? 1 : (held.left ? -1 : 0);
  const int down = held.up ? -1 : (held.down ? 1 : 0);

  if (across != 0 && down != 0) {
    const int step = ToInt(gear.diagonal * accel);
    // Two across for one down is the slope of the grid's lines. The first gear at accel 1 gives 4
    // across and 2 down.
    return {across * step, down * (step / 2)};
  }
  const int step = ToInt(gear.straight * accel);
  return {across * step, down * step};
}

Sides GetHeldArrows() {
  const Canvas& keys = Canvas::GetInstance();
  return {.up = keys.CheckKeyState(Canvas::KEY_UP),
          .right = keys.CheckKeyState(Canvas::KEY_RIGHT),
          .down = keys.CheckKeyState(Canvas::KEY_DOWN),
          .left = keys.CheckKeyState(Canvas::KEY_LEFT)};
}

// The cursor keeps its place on the screen, under the finger.
void ScrollUnderFinger(GameForm& screen, Point motion) {
  const Map& map = GameForm::GetMap();
  const Point cursor = screen.GetCursor() + motion;
  // DirectSetCursor leaves the camera alone, so both can move by the same amount. SetCursor would
  // centre the view on the placement and pull it from under the finger.
  screen.DirectSetCursor(AppData::Clamp(cursor.x, map.bboxX_, map.bboxX_ + map.bboxW_),
                         AppData::Clamp(cursor.y, map.bboxY_, map.bboxY_ + map.bboxH_));

  const Point camera = screen.ClampCamera(Point{screen.camX_, screen.camY_} + motion);
  screen.camX_ = camera.x;
  screen.camY_ = camera.y;
}

// A placement cursor glides only inside the map's box, and is pulled back when outside it.
Point AddBuildCursor(Point cursor, Point step) {
  const Map& map = GameForm::GetMap();
  const auto isInside = [&](Point point) {
    return OrvoMath::CheckHitPointRect(point.x, point.y, map.bboxX_, map.bboxY_, map.bboxW_,
                                       map.bboxH_);
  };

  // A step that would leave the box is refused whole, not shortened.
  if (isInside(cursor)) return isInside(cursor + step) ? cursor + step : cursor;
  return {AppData::Clamp(cursor.x, map.bboxX_, map.bboxX_ + map.bboxW_),
          AppData::Clamp(cursor.y, map.bboxY_, map.bboxY_ + map.bboxH_)};
}

// The whole pixels to move along one axis in this frame.
int TakeGlideStep(float& speed, float& remainder) {
  remainder += speed;
  speed /= GLIDE_FRICTION;
  // Division alone would never reach 0, so slow speeds are cut off. A speed of 7 becomes 4, 2.29,
  // 1.31, 0.75 and then 0.
  if (std::abs(speed) < SLOWEST_GLIDE) speed = 0;

  const int whole = ToInt(remainder);
  // The fraction waits for the next frame, so slow glides do not lose distance to rounding.
  remainder -= static_cast<float>(whole);
  return whole;
}

bool ContinueGlide(GameForm& screen) {
  GameForm::Glide& speed = screen.touchCameraSpeed_;
  if (speed.x == 0 && speed.y == 0) return false;

  const Point step{TakeGlideStep(speed.x, screen.touchCameraDecimal_.x),
                   TakeGlideStep(speed.y, screen.touchCameraDecimal_.y)};
  if (screen.IsBuildState()) {
    const Point cursor = AddBuildCursor(screen.GetCursor(), step);
    screen.SetCursor(cursor.x, cursor.y);
  } else {
    screen.SetCameraPosition(screen.camX_ + step.x, screen.camY_ + step.y, true);
  }
  // True even when both whole steps came out as 0, so that MoveCursor reports movement for as long
  // as the glide has speed.
  return true;
}

}  // namespace

// Needs diffKeyTime_ for this frame, which Key sets first. Arrow keys come before the view's
// edges, and a glide runs only when neither gives a motion.
bool GameForm::MoveCursor() {
  cursorAccel_ = std::clamp(static_cast<float>(diffKeyTime_) / FRAME_MILLISECONDS, 1.0f, 2.0f);

  const Sides arrows = GetHeldArrows();
  if (arrows.Any()) {
    drugEndPos_.reset();
    // A point that a script selected must give way to the keys as well.
    if (!view_->CheckFirstTouch(GameView::ID_CAMERA)) drugPos_.reset();
  }

  const bool atEdge = !arrows.Any() && IsDraggingPlacement();
  const Point motion = GetMotion(atEdge ? GetTouchedEdges() : arrows,
                                 GetGear(cursorPressCnt_, cursorAccel_), cursorAccel_);
  const Point before = GetCursor();

  if (motion == Point{}) {
    cursorPressCnt_ = 0;
    if (ContinueGlide(*this)) return true;
  } else {
    cursorPressCnt_++;
    // Steering by key or edge ends a glide at once; otherwise the old speed would resume when the
    // key is released.
    touchCameraSpeed_ = {};
    if (atEdge) {
      ScrollUnderFinger(*this, motion);
    } else {
      touchCursorRevision_ = false;
      SetCursor(before.x + motion.x, before.y + motion.y);
    }
  }

  // Compares positions rather than the motion, because a cursor held back by the map's limits has
  // not moved and its hide countdown must go on.
  const bool moved = GetCursor() != before;
  cursorHideWait_ = moved ? CURSOR_HIDE_WAIT : std::max(0, cursorHideWait_ - 1);
  return moved;
}

Point GameForm::GetDrugPos() const {
  // GetCursor runs even when a stored point is used, since value_or evaluates its argument first.
  // A current map is therefore needed here, which is why GetCursorChip checks for one beforehand.
  return drugEndPos_.value_or(drugPos_.value_or(GetCursor()));
}

Point GameForm::GetCurCellLocation() const {
  const Point point = GetDrugPos();
  return GetMap().GetCellLocation(point.x, point.y);
}

Ptr<MapChip> GameForm::GetCursorChip() const {
  if (!GetCurrentMap()) return nullptr;

  const Point cell = GetCurCellLocation();
  return GetMap().GetMapChip(cell.x, cell.y);
}

}  // namespace game
