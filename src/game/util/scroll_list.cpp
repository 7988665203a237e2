/*
 * Moves a selection through a grid with the direction keys and holds the camera that shows it. A
 * control step first picks the new selection and then places the camera, which follows only when
 * the selected row or the list size has changed, so that drags, wheel turns and glides can move it
 * in between. The vertical and the horizontal forms share the selection, the placement and the
 * first visible item. Releasing a drag leaves a speed behind, which CameraUpdate uses up frame by
 * frame.
 */
#include "game/util/scroll_list.h"

#include "framework/app/canvas.h"
#include "framework/app/touch/touch_event.h"
#include "framework/base/maths/geometry.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// A finger that moves further than this is dragging, not tapping.
constexpr int TAP_RADIUS = 3;

constexpr float GLIDE_FRICTION = 1.25f;
constexpr float GLIDE_STOP_SPEED = 0.5f;

// One frame of gliding along one axis. Gives the whole pixels to move.
float Glide(float& speed, float& remainder) {
  // The fraction carries over, so slow glides still move. A speed of 0.8 gives 0 pixels now and
  // leaves 0.64; the next frame holds 1.44, moves 1 and keeps 0.44.
  remainder += speed;
  speed /= GLIDE_FRICTION;
  // Division alone would take very long to reach zero, and CameraUpdate goes on until both speeds
  // are exactly 0.
  if (std::fabs(speed) < GLIDE_STOP_SPEED) speed = 0;

  const float whole = std::trunc(remainder);
  remainder -= whole;
  return whole;
}

}  // namespace

ScrollList::ScrollList(ItemList list, int showMax, int step, int div, int stepX) {
  Init(std::move(list), showMax, step, div, stepX);
}

void ScrollList::Init(ItemList list, int showMax, int step, int div, int stepX) {
  list_ = std::move(list);
  showMax_ = showMax;
  STEP_Y = step;
  div_ = div;
  STEP_X = stepX;
  ResetCamera();
}

ListItem ScrollList::GetSelectItem(int index) const {
  return list_.HasIndex(index) ? list_[index] : ListItem();
}

// Update is a full control step, so a direction key that repeats in this frame also moves the
// selection here.
void ScrollList::ResetCamera() {
  ForceUpdateSlipScroll();
  Update();
}

int ScrollList::SlipScrollControl(int listSize, int showMax, int stepH) {
  return SlipScrollControl(listSize, showMax, stepH, div_);
}

int ScrollList::SlipScrollControl(int listSize, int showMax, int stepH, int div) {
  return select_ = SlipScrollControl(listSize, showMax, stepH, div, select_);
}

int ScrollList::SlipScrollControl(int listSize, int showMax, int stepH, int div, int value) {
  value = MoveByKeys(Axis::Vertical, listSize, value, div);
  SlipScrollUpdate(value, listSize, showMax, stepH, div);
  return value;
}

int ScrollList::SlipHorizontallScrollControl(int listSize, int showMax, int stepW, int div) {
  return select_ = SlipHorizontallScrollControl(listSize, showMax, stepW, div, select_);
}

int ScrollList::SlipHorizontallScrollControl(int listSize, int showMax, int stepW, int div,
                                             int value) {
  value = MoveByKeys(Axis::Horizontal, listSize, value, div);
  SlipHorizontallScrollUpdate(value, listSize, showMax, stepW, div);
  return value;
}

void ScrollList::SlipScrollControl(int add) {
  // The camera lands on a whole row. Only the end of the list is capped here; a selection below 0
  // is lifted by the clamp in MoveByKeys.
  camY_ = std::max(GetSlipScrollValue(STEP_Y) + add, 0) * STEP_Y;
  select_ = std::min(select_ + add * div_, list_.Length() - 1);
  Update();
}

void ScrollList::SlipScrollUpdate(int listSize, int showMax, int stepH) {
  SlipScrollUpdate(select_, listSize, showMax, stepH);
}

void ScrollList::SlipScrollUpdate(int value, int listSize, int showMax, int stepH, int div) {
  PlaceCamera(Axis::Vertical, value, listSize, showMax, stepH, div);
}

void ScrollList::SlipHorizontallScrollUpdate(int listSize, int showMax, int stepW, int div) {
  SlipHorizontallScrollUpdate(select_, listSize, showMax, stepW, div);
}

void ScrollList::SlipHorizontallScrollUpdate(int value, int listSize, int showMax, int stepW,
                                             int div) {
  PlaceCamera(Axis::Horizontal, value, listSize, showMax, stepW, div);
}

int ScrollList::GetSlipScrollValue(int step) const {
  return Div(ToInt(camY_), step);
}

int ScrollList::GetSlipHorizontallScrollValue(int step) const {
  return Div(ToInt(camX_), step);
}

// The selection wraps round within its row, and between the first and the last item.
int ScrollList::MoveByKeys(Axis axis, int listSize, int value, int div) {
  const Canvas& canvas = Canvas::GetInstance();
  const bool up = canvas.CheckKeyRepeat(Canvas::KEY_UP);
  const bool down = canvas.CheckKeyRepeat(Canvas::KEY_DOWN);
  const bool left = canvas.CheckKeyRepeat(Canvas::KEY_LEFT);
  const bool right = canvas.CheckKeyRepeat(Canvas::KEY_RIGHT);
  slipScrollControlKeyState_ = {up, down, left, right};

  const bool vertical = axis == Axis::Vertical;
  const auto [previousRow, nextRow] = vertical ? std::pair(up, down) : std::pair(left, right);
  const auto [previousColumn, nextColumn] = vertical ? std::pair(left, right) : std::pair(up, down);

  if (div > 1 && (previousColumn || nextColumn)) {
    // Adding `div` keeps the remainder from turning negative: with 3 columns, left from item 3
    // gives 3 + (0 + 3 - 1) % 3 = 5. If the last row ends before that, the clamp below picks its
    // last item.
    value = value / div * div + (value % div + div + nextColumn - previousColumn) % div;
  } else if (previousRow) {
    value = value >= div ? value - div : listSize - 1;
  } else if (nextRow) {
    value = value + div < listSize ? value + div : 0;
  }
  // The inner maximum keeps the range valid for an empty list, which gives 0.
  return std::clamp(value, 0, std::max(listSize - 1, 0));
}

void ScrollList::PlaceCamera(Axis axis, int value, int listSize, int showMax, int step, int div) {
  float& camera = axis == Axis::Vertical ? camY_ : camX_;
  const int row = Div(value, div);

  if (!placement_ || placement_->listSize != listSize) {
    placement_.reset();
    camera = scrollValue_ = 0;
  }
  if (!placement_ || placement_->row != row) {
    const int topRow = scrollValue_ / div;
    if (row < topRow) {
      camera = step * row;
    } else if (row - topRow >= showMax / div) {
      // The selected row becomes the last one shown: with 2 columns, 6 visible items and item 9,
      // (9 + 2 - 6) / 2 leaves 2 rows above, and rows 2 to 4 show.
      const int rowsAbove = (value + div - showMax) / div;  // whole rows
      camera = step * rowsAbove;
    }
    camera = std::max(camera, 0.0f);
    placement_ = {row, listSize};
  }
  // Runs even when the placement stands, so the first visible item also follows drags and glides.
  scrollValue_ = div * Div(ToInt(camera), step);
}

void ScrollList::OnTouchCamera(int type, int value, const TouchEvent& e) {
  switch (type) {
    case TouchEvent::TYPE_DOWN:
      lastDragStep_.reset();
      touchCameraSpeed_ = {};
      touchDrugStart_ = {e.x, e.y};
      touchCommandCnacel_ = false;
      break;
    case TouchEvent::TYPE_GRID_DRAG:
      if (touchDrugStart_) DragCamera(value, *touchDrugStart_, e);
      lastDragStep_ = {e.dx, e.dy};
      break;
    case TouchEvent::TYPE_WHEEL: ScrollByWheel(e.wheel, value); break;
    case TouchEvent::TYPE_UP:
      if (touchDrugStart_ && lastDragStep_) {
        // The camera moves against the finger. If the last step was 6 and the release reports 0,
        // the glide starts at -6, the way the camera was already going.
        touchCameraSpeed_ = {float(e.dx - lastDragStep_->x), float(e.dy - lastDragStep_->y)};
        touchCameraDecimal_ = {};
      }
      touchDrugStart_.reset();
      touchCommandCnacel_ = false;
      break;
    default: break;
  }
}

void ScrollList::ScrollByWheel(float notches, int limit) {
  touchCameraSpeed_ = touchCameraDecimal_ = {};
  SetCamera(camX_, camY_ - notches * static_cast<float>(STEP_Y), limit);
}

void ScrollList::ScrollByWheel(float notches) {
  const int rows = Div(list_.Length() + div_ - 1, div_);
  ScrollByWheel(notches, STEP_Y * std::max(rows - showMax_ / div_, 0));
}

void ScrollList::DragCamera(int range, Point start, const TouchEvent& e) {
  SetCamera(camX_ - e.dx, camY_ - e.dy, range);
  // Once set, this stays set until the finger lifts or presses again, so returning to the start
  // does not make a tap.
  touchCommandCnacel_ |= OrvoMath::Sqrt(Lib::Length(start.x, start.y, e.x, e.y)) > TAP_RADIUS;
}

void ScrollList::CameraUpdate() {
  if (touchCameraSpeed_ == PointF()) return;

  SetCamera(camX_ + Glide(touchCameraSpeed_.x, touchCameraDecimal_.x),
            camY_ + Glide(touchCameraSpeed_.y, touchCameraDecimal_.y));
}

void ScrollList::SetCamera(float x, float y) {
  SetCamera(x, y, cameraLimit_);
}

void ScrollList::SetCamera(float x, float y, int limit) {
  // Kept for the glide, which brings no limit of its own. A negative limit becomes 0 and holds the
  // camera still.
  cameraLimit_ = std::max(limit, 0);
  camX_ = std::clamp<float>(x, 0, cameraLimit_);
  camY_ = std::clamp<float>(y, 0, cameraLimit_);
}

// `scrollValue_` keeps its old item until the next control step, where the missing placement
// clears it.
void ScrollList::ResetSlipCameraValue() {
  touchCameraSpeed_ = touchCameraDecimal_ = {};
  lastDragStep_.reset();
  touchDrugStart_.reset();
  camX_ = camY_ = 0;
  ForceUpdateSlipScroll();
}

}  // namespace game
