// Touches on the map: they move the cursor, drag the camera or a placement, zoom, pick a figure,
// or press the select key.

#include "engine/window/input.h"
#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/base/maths/geometry.h"
#include "game/core/app_data.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/input/figure_picking.h"
#include "game/screens/map/palette/build_command.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

constexpr Size TOUCH_PICK_BOX{27, 31};
// Compared on each axis separately: 3 units across and 3 down is still a tap, 4 on either axis
// starts a drag.
constexpr int DRAG_SLOP = 3;
// Screen units round a cell that still count as touching it.
constexpr int CELL_TOUCH_MARGIN = 20;
constexpr int TAP_TRAVEL_FRAMES = 20;

int ToMapUnits(const GameForm& screen, int screenUnits) {
  // Multiplying first keeps the precision; the division then drops the fraction. At scale 200, 27
  // screen units become 13 map units and a single unit becomes 0.
  return screenUnits * GameForm::SCALE_NORMAL / screen.scale_;
}

Point GetMapPoint(const GameForm& screen, const TouchEvent& event) {
  // The view's top offset is in screen units, so it comes off before scaling, and the camera, in
  // map units, is added after.
  return {screen.camX_ + ToMapUnits(screen, event.x),
          screen.camY_ + ToMapUnits(screen, event.y - GameForm::VIEW_Y)};
}

Ptr<MapChip> GetChipUnder(Point point) {
  return GameForm::GetMap().GetUnderChip(point.x, point.y);
}

// The map point under a touch on the mini map.
std::optional<Point> GetTouchPoint(const GameForm& screen, const TouchEvent& event) {
  const Map& map = GameForm::GetMap();
  const Point offset = screen.GetTouchOff();
  const Point point{ToInt((event.x - offset.x) * GameForm::SCALE),
                    ToInt((event.y - offset.y) * GameForm::SCALE)};

  if (!OrvoMath::CheckHitPointRect(point.x, point.y, map.viewX_, map.viewY_, map.viewW_,
                                   map.viewH_)) {
    // Outside the map's box there is no target, and OnDown leaves the cursor where it was.
    return std::nullopt;
  }
  return point;
}

// The click does not act by itself. The key step finds the pulse and handles it, so focus, points
// and camera mode have to be right by then.
void PressSelect() {
  Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
}

void CenterCursor(GameForm& screen) {
  const Point center = Point{screen.camX_, screen.camY_} + screen.GetHalfView();
  screen.SetCursor(center.x, center.y);
}

void StartEffect(int id, TouchEffect::Argument argument) {
  TouchEffectManager::GetInstance().AddEffect(GameView::GetInstance(), id, 0, 0, nullptr,
                                              std::move(argument));
}

// The camera stays still, which leaves the cursor off centre; touchCursorRevision_ records that
// for DragCamera. A focused figure keeps the cursor. Must run before FocusTouchedFigure, which
// looks for a figure at drugPos_.
void PointAt(GameForm& screen, Point point) {
  if (!screen.focus_) screen.DirectSetCursor(point.x, point.y);
  screen.touchCursorRevision_ = true;
  screen.drugPos_ = point;
}

void FocusTouchedFigure(GameForm& screen) {
  const Shared<HumanBase> figure = screen.GetTouchHuman();
  if (!figure) {
    screen.DropFocus();
    return;
  }

  screen.drugPos_.reset();
  // Touching the same figure again keeps its camera mode, so a pursuit goes on and OnMainClick can
  // treat the tap as a select press.
  if (figure == screen.focus_) return;

  StartEffect(TouchEffect::ID_HUMAN,
              TouchEffect::Figure{figure, {screen.GetViewOffsetX(), screen.GetViewOffsetY()}});
  screen.focus_ = figure;
  // Back to normal mode, so that the click that follows starts a pursuit of the new figure through
  // FollowFocus.
  screen.cameraMode_ = GameForm::CAMERA_MODE_NORMAL;
}

// A touch on the placement takes hold of it; any other drags the map.
void TryGrabPlacement(GameForm& screen, Point point) {
  // InitTouchInfo has cleared the touch points by now, so this is the cell of the cursor and not
  // of the finger.
  const Point cursorCell = screen.GetCurCellLocation();
  if (GameForm::GetMap().GetCellLocation(point.x, point.y) != cursorCell &&
      !screen.CheckTouchCell(cursorCell.x, cursorCell.y, point.x, point.y)) {
    return;
  }

  screen.touchDragCamera_ = false;
  screen.touchBuildDrag_ = true;

  // A floor's first corner is set at once, so that the drag spans the rectangle.
  if (screen.state_ == GameForm::STATE_BUILD_ROAD && !screen.HasFloorCorner()) {
    // Any value here makes OnClick return early. Without it, lifting the finger would press select
    // a second time.
    screen.touchCameraPoint_ = Point{};
    PressSelect();
  }
}

void OnDown(GameForm& screen, const TouchEvent& event) {
  // A turn of the wheel comes as two fingers at once, and points at nothing.
  if (screen.view_->GetTouchEventId(GameView::ID_CAMERA, TouchEvent::TYPE_PINCH_START)) return;

  const Point point = GetMapPoint(screen, event);
  // Has to come before the branches below: it clears the old touch points and sets the drag flags
  // that TryGrabPlacement may turn round.
  screen.InitTouchInfo(event.x, event.y);

  if (screen.IsBuildState()) {
    TryGrabPlacement(screen, point);
  } else if (screen.state_ == GameForm::STATE_MINI_MAP) {
    if (const auto target = GetTouchPoint(screen, event)) {
      screen.DirectSetCursor(target->x, target->y);
    }
  } else if (screen.state_ != GameForm::STATE_CAPTURE) {
    PointAt(screen, point);
    if (screen.state_ == GameForm::STATE_MAIN) FocusTouchedFigure(screen);
  }
}

// Does what a first select press on a figure does, and opens its command bar too. If Init refuses
// the figure, an earlier bar is closed.
void FollowFocus(GameForm& screen) {
  CenterCursor(screen);
  screen.cameraMode_ = GameForm::CAMERA_MODE_PURSUIT;
  screen.drugPos_.reset();

  const auto bar = MakeShared<BuildCommand>(screen);
  screen.buildCommand_ = bar->Init(screen.focus_) ? bar : nullptr;
}

// A tap without a focus selects the cell. With one, the first tap starts the pursuit, and later
// taps must hit the visible figure to press select; taps beside it do nothing.
void OnMainClick(GameForm& screen, Point point) {
  if (!screen.focus_) {
    screen.drugPos_ = point;
    PressSelect();
  } else if (screen.cameraMode_ != GameForm::CAMERA_MODE_PURSUIT) {
    FollowFocus(screen);
  } else if (HitsFigure(*screen.focus_, point, TOUCH_PICK_BOX) && screen.focus_->Visible()) {
    PressSelect();
  }
}

void OnMiniMapClick(GameForm& screen, const TouchEvent& event) {
  const Rect& marker = GameForm::miniTouchArea_;
  if (!OrvoMath::CheckHitPointRect(event.x, event.y, marker.x, marker.y, marker.width,
                                   marker.height)) {
    return;
  }

  const Point cursor = screen.GetCursor();
  // Setting the cursor to its own place looks idle, but OnDown moved it without the camera, and
  // SetCursor brings the camera along. The select press then makes Key return to the main state.
  screen.SetCursor(cursor.x, cursor.y);
  PressSelect();
}

void OnPlacementClick(GameForm& screen, Point point) {
  // A tap away from the placement travels to the tapped cell, if there is one, and does not build.
  if (!screen.touchBuildDrag_) {
    if (const Ptr<MapChip> chip = GetChipUnder(point)) {
      screen.PushMoveCamera(*chip, TAP_TRAVEL_FRAMES);
    }
    return;
  }

  PressSelect();
  if (screen.state_ == GameForm::STATE_BUILD) {
    StartEffect(TouchEffect::ID_MAPCHIP,
                TouchEffect::MapCell{screen.GetCurCellLocation(), screen.buildNo_});
  }
}

void OnClick(GameForm& screen, const TouchEvent& event) {
  // A stored step means that this touch has dragged, or has already set a floor's corner, so its
  // release is not a tap.
  if (screen.touchCameraPoint_) return;

  switch (screen.state_) {
    case GameForm::STATE_MAIN: OnMainClick(screen, GetMapPoint(screen, event)); break;
    case GameForm::STATE_MINI_MAP: OnMiniMapClick(screen, event); break;
    case GameForm::STATE_DEVELOP:
    case GameForm::STATE_DEVELOP_RESERVE: PressSelect(); break;
    default:
      if (screen.IsBuildState()) OnPlacementClick(screen, GetMapPoint(screen, event));
      break;
  }
}

void DragCamera(GameForm& screen, Point step) {
  if (std::exchange(screen.touchCursorRevision_, false)) CenterCursor(screen);

  if (screen.IsBuildState()) {
    const Map& map = GameForm::GetMap();
    // The map follows the finger, so the view goes the other way: a drag of 10 to the right moves
    // the cursor 10 to the left.
    const Point cursor = screen.GetCursor() - step;
    // The hit test leaves out the box's edges. One unit of distance keeps the cursor inside for
    // AddBuildCursor, which would otherwise hold it in place during the glide.
    screen.SetCursor(AppData::Clamp(cursor.x, map.bboxX_ + 1, map.bboxX_ + map.bboxW_ - 1),
                     AppData::Clamp(cursor.y, map.bboxY_ + 1, map.bboxY_ + map.bboxH_ - 1));
  } else if (screen.state_ == GameForm::STATE_MINI_MAP) {
    // Here the finger carries the view's frame rather than the map.
    const Point camera = screen.GetCursor() - screen.GetHalfView();
    screen.SetCameraPosition(camera.x + ToInt(step.x * GameForm::SCALE),
                             camera.y + ToInt(step.y * GameForm::SCALE), true);
  } else {
    screen.SetCameraPosition(screen.camX_ - step.x, screen.camY_ - step.y, true);
  }
}

void OnDrag(GameForm& screen, const TouchEvent& event) {
  // Drags with more than one finger are left to OnPinch.
  if (engine::Input::TouchCount() > 1) return;
  if (screen.buildLock_ && std::abs(event.x - screen.buildDownX_) <= DRAG_SLOP &&
      std::abs(event.y - screen.buildDownY_) <= DRAG_SLOP) {
    return;
  }
  // Once broken, the lock stays open until the next touch, so a drag may come back near its start
  // without stopping.
  screen.buildLock_ = false;
  screen.drugEndPos_.reset();

  const Point step{ToMapUnits(screen, event.dx), ToMapUnits(screen, event.dy)};
  if (screen.touchDragCamera_) DragCamera(screen, step);
  if (screen.touchBuildDrag_) {
    const Point point = GetMapPoint(screen, event);
    // Moves the placement without the camera. Scrolling near the view's edges is left to
    // MoveCursor.
    screen.DirectSetCursor(point.x, point.y);
  }

  if (screen.IsBuildState()) screen.cursorHideWait_ = GameForm::CURSOR_HIDE_WAIT;
  // OnClick reads this as a sign of a drag, and OnUp takes the last step as the speed of the
  // glide.
  screen.touchCameraPoint_ = step;
}

void OnUp(GameForm& screen) {
  if (const std::optional<Point>& step = screen.touchCameraPoint_;
      step && screen.touchDragCamera_) {
    // The sign turns as in DragCamera. A last step of 14 to the right starts the glide at -14, and
    // TakeGlideStep slows it to -8 after one frame. A held placement has touchDragCamera_ off and
    // does not glide.
    screen.touchCameraSpeed_ = {static_cast<float>(-step->x), static_cast<float>(-step->y)};
    screen.touchCameraDecimal_ = {};
  }

  // Kept under the other name, the point still answers GetDrugPos after the finger has gone.
  if (screen.drugPos_) screen.drugEndPos_ = std::exchange(screen.drugPos_, std::nullopt);
  screen.touchDragCamera_ = false;
}

void OnPinch(GameForm& screen, int pinch) {
  constexpr int PADDING = GameForm::PINCH_SACLE_PADDING;
  int& value = screen.pinchScaleValue_;
  // The value runs past the greatest scale by the padding, which makes room for the rest at normal
  // size. With limits of 60 and 200 it goes from 60 to 240: 80 shows 80, 100 to 140 show 100, 170
  // shows 130 and 240 shows 200.
  value = std::clamp(value + pinch, screen.GetScaleMin(), screen.GetScaleMax() + PADDING);

  screen.SetScale(
      value <= GameForm::SCALE_NORMAL ? value : std::max(value - PADDING, GameForm::SCALE_NORMAL));
  // Ends the drag as well, so that lifting the fingers after a pinch starts no glide.
  screen.touchBuildDrag_ = false;
  screen.touchDragCamera_ = false;
}

// A placement or the mini map's frame stays in the middle, as with a pinch; the map itself zooms
// towards the pointer.
void OnWheel(GameForm& screen, const TouchEvent& event) {
  // TurnWheel only works out the scale and keeps the part notch; SetScale applies it. The pinch
  // value is matched last, since it depends on the scale really reached.
  const int scale = screen.TurnWheel(event.wheel);
  const bool keepsMiddle = screen.IsBuildState() || screen.state_ == GameForm::STATE_MINI_MAP;
  if (keepsMiddle) {
    screen.SetScale(scale);
  } else {
    screen.SetScale(scale, {event.x, event.y - GameForm::VIEW_Y});
  }
  screen.MatchPinchToScale();
}

// Seen from above, where a cell is a rectangle.
bool HitsCells(const GameForm& screen, const Rect& cells, Point point) {
  const Map& map = GameForm::GetMap();
  const int margin = ToMapUnits(screen, CELL_TOUCH_MARGIN);
  // The top of the first cell and the bottom of the last become opposite corners of an upright
  // rectangle once transformed. The margin is in screen units at heart, so the tolerance feels the
  // same at each zoom: 20 is 10 map units at scale 200.
  const Point top = map.GetCellCenter(cells.x, cells.y) - Point{0, Map::STEP_Y + margin};
  const Point bottom =
      map.GetCellCenter(cells.Right() - 1, cells.Bottom() - 1) + Point{0, Map::STEP_Y + margin};

  const Point least = AppData::TransormTopView(top.x, top.y);
  const Point size = AppData::TransormTopView(bottom.x, bottom.y) - least;
  const Point touch = AppData::TransormTopView(point.x, point.y);
  return OrvoMath::CheckHitPointRect(touch.x, touch.y, least.x, least.y, size.x, size.y);
}

}  // namespace

bool GameForm::OnTouchEvent(const TouchEvent& e) {
  if (e.component->id != GameView::ID_CAMERA) return true;
  // While a script is set, touches on the map are dropped before they change anything.
  if (!script_.empty()) return false;

  switch (e.type) {
    case TouchEvent::TYPE_DOWN: OnDown(*this, e); break;
    case TouchEvent::TYPE_CLICK: OnClick(*this, e); break;
    case TouchEvent::TYPE_GRID_DRAG: OnDrag(*this, e); break;
    case TouchEvent::TYPE_UP: OnUp(*this); break;
    case TouchEvent::TYPE_PINCH: OnPinch(*this, e.pinch); break;
    case TouchEvent::TYPE_WHEEL: OnWheel(*this, e); break;
    default: break;
  }
  return false;
}

void GameForm::InitTouchInfo(int x, int y) {
  touchCameraPoint_.reset();
  // Putting a finger down stops a running glide.
  touchCameraSpeed_ = {};
  // Dragging the map is the default; TryGrabPlacement swaps the two flags when the touch takes
  // hold of the placement.
  touchDragCamera_ = true;
  touchBuildDrag_ = false;
  touchBuildDragFrame_ = 0;
  buildDownX_ = x;
  buildDownY_ = y;
  buildLock_ = true;

  cursorHideWait_ = CURSOR_HIDE_WAIT;
  drugPos_.reset();
  drugEndPos_.reset();
}

Shared<HumanBase> GameForm::GetTouchHuman() const {
  return PickFigure(GetDrugPos(), TOUCH_PICK_BOX, &HumanBase::Visible);
}

bool GameForm::CheckTouchCell(int xi, int yi, int tx, int ty) const {
  // With a build frame the whole frame can be grabbed; the given cell counts only when there is
  // none.
  return HitsCells(*this, GetBuildFrameInfo().value_or(Rect{xi, yi, 1, 1}), {tx, ty});
}

bool GameForm::IsDraggingPlacement() const {
  // touchBuildDrag_ stays set after the finger lifts, so the touch itself is checked too. Without
  // that, MoveCursor would keep scrolling at the last touched edge.
  return IsBuildState() && touchBuildDrag_ && view_->CheckFirstTouch(GameView::ID_CAMERA);
}

void GameForm::PushMoveCamera(const MapChip& chip, int frames) {
  const Point center = chip.GetCellCenter();
  Push(SubForm::CreateMoveCamera(center.x, center.y, frames));
}

int GameForm::GetTouchValue(int type, int index) {
  const int kind = GameView::KindOf(type);
  // A state change is an action without a value to read, so it answers 0 and does not reach the
  // base class.
  return kind == 0 || kind == GameView::VALUE_CHANGE_STATE ? 0
                                                           : MyFormBase::GetTouchValue(type, index);
}

void GameForm::SetTouchValue(int type, int value) {
  const int kind = GameView::KindOf(type);
  if (kind == GameView::VALUE_CHANGE_STATE) {
    ChangeState(state_ == STATE_MAIN ? STATE_MINI_MAP : STATE_MAIN);
    return;
  }

  try {
    // Kind 0 is ignored. An exception from the base class is logged and ends here, so the caller
    // carries on.
    if (kind > 0) MyFormBase::SetTouchValue(kind, value);
  } catch (const std::exception& error) {
    Log::Error("GameForm.SetTouchValue", error);
  }
}

}  // namespace game
