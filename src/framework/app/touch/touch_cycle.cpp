// The event cycle of a surface: from the motion since the last update to delivered touch events.

#include "engine/window/input.h"
#include "framework/app/touch/surface_base.h"

namespace orvo {
namespace {

using enum TouchEvent::Type;

// In surface units; a release that has travelled less than this from the start point is a click.
constexpr int CLICK_TRAVEL = 15;
constexpr int NO_COMPONENT = -1;

// Finds the column or row at an offset, counting merged cells as one. With length 200 and 4 cells,
// offset 150 is cell 3; if two cells are merged from cell 1 on, cells 1 and 2 both give 1 and cell
// 3 becomes 2.
int CellAt(int offset, int length, int cells, const DragCells& grid) {
  int cell = 0;
  if (cells >= 2) cell = ToInt(static_cast<float>(offset) / (static_cast<float>(length) / cells));

  if (cell >= grid.mergedFirst + grid.mergedCount) {
    cell -= grid.mergedCount - 1;
  } else if (cell > grid.mergedFirst) {
    cell = grid.mergedFirst;
  }
  // An offset outside the area gives the nearest end cell, and fewer than two cells always give 0.
  return std::max(std::min(cell, cells - 1), 0);
}

// Takes the whole grid steps between `base` and `position`; the remainder counts next time.
int TakeGridSteps(int position, float& base, float step) {
  // A step of zero or less switches grid dragging off for this axis and avoids the division.
  if (step <= 0) return 0;

  // From base 100 with step 20, position 145 gives 2 steps and moves the base to 140; the 5 left
  // over stay for the next call.
  const int steps = ToInt((static_cast<float>(position) - base) / step);
  base += static_cast<float>(steps) * step;
  return steps;
}

}  // namespace

void SortByPriority(Array<Shared<TouchComponent>>& components) {
  std::ranges::stable_sort(components, {}, [](const auto& each) { return each->GetPriority(); });
}

// The lock comes first, so start_, last_ and wheel_ stay the same for every component offered and
// every event delivered. Cancel events go straight into touchEvents_, ahead of all others of the
// cycle.
void SurfaceBase::DoBegin() {
  lock_ = true;
  touchEvents_.clear();
  taskBuffer_.clear();
  CancelVanishedTouches(startTouchList_);
  CancelVanishedTouches(lastTouchList_);
  SortByPriority(components_);

  // Without new motion the last pointer position stays as it was.
  if (!last_) return;
  const Point position = PositionOf(*last_);
  lastTouchX = position.x;
  lastTouchY = position.y;
}

void SurfaceBase::CancelVanishedTouches(Array<TouchPoint>& list) {
  // Runs backwards so that erasing does not shift entries still to be checked. The event shares
  // ownership of the component, which may no longer be registered.
  for (int i = list.Length() - 1; i >= 0; --i) {
    if (ExistTouchComponent(*list[i].component)) continue;
    touchEvents_.emplace_back(TYPE_CANCEL, list[i].component);
    list.erase(list.begin() + i);
  }
}

bool SurfaceBase::DoEvent(const Shared<TouchComponent>& component) {
  if (!last_ || !component->Contains(PositionOf(*last_))) return false;

  const int action = last_->event.GetAction();
  // Compares ids only, so components that differ just in value count as the same origin. A new
  // ACTION_DOWN is exempt because it starts a gesture.
  const bool beganElsewhere = action != MotionEvent::ACTION_DOWN &&
                              touchDownComponentId_ != NO_COMPONENT &&
                              touchDownComponentId_ != component->id;
  if (beganElsewhere && component->Check(TouchOption::FLAG_SAME_ID)) return false;

  // Marks where this component's events begin in the shared buffer, for placing pinch events among
  // them.
  const int firstEvent = taskBuffer_.Length();
  switch (action) {
    case MotionEvent::ACTION_DOWN: HandleDown(component); break;
    case MotionEvent::ACTION_MOVE: HandleMove(component); break;
    case MotionEvent::ACTION_UP: HandleUp(component); break;
    // A cancel creates no event here. AddLeaveEvents then finds nothing for the touched components
    // and ends their touches.
    default: break;
  }
  AddPinchEvents(component, firstEvent);
  return !component->Check(TouchOption::FLAG_THROUGH);
}

// The topmost component under the pointer takes the wheel, or those beneath it too when it lets
// touches through.
bool SurfaceBase::DoWheel(const Shared<TouchComponent>& component) {
  if (!wheel_ || !component->Contains(wheel_->position)) return false;

  // Goes into touchEvents_, not taskBuffer_, because DoEnd takes over taskBuffer_ only when there
  // was motion, and the wheel can turn without any.
  TouchEvent& event = touchEvents_.emplace_back(TYPE_WHEEL, component);
  event.x = wheel_->position.x;
  event.y = wheel_->position.y;
  event.wheel = wheel_->notches;
  return !component->Check(TouchOption::FLAG_THROUGH);
}

bool SurfaceBase::IsWheelOver(const TouchComponent& component) const {
  return wheel_ && component.Contains(wheel_->position);
}

bool SurfaceBase::DoWheelOverNothing() {
  if (!wheel_) return false;
  const double scale = scaleRatio_ / 100;
  const Point position = wheel_->position;
  // The size is in pixels and the position in surface units: 400 pixels at 200 percent make 200
  // units.
  if (!CheckHitPointRect(position.x, position.y, 0, 0, ToInt(width_ / scale),
                         ToInt(height_ / scale))) {
    return false;
  }
  return OnWheelOverNothing(position, wheel_->notches);
}

SurfaceBase::TouchPoint SurfaceBase::CreateTouchPoint(
    const Shared<TouchComponent>& component) const {
  const Point position = PositionOf(LatestMotion());
  // The drag base starts at the touch itself, so grid steps are counted from there.
  return {component, position, static_cast<float>(position.x), static_cast<float>(position.y)};
}

TouchEvent& SurfaceBase::AddEvent(int type, const Shared<TouchComponent>& component) {
  return taskBuffer_.emplace_back(type, component);
}

// The finger went down on the component since the last cycle.
bool SurfaceBase::BeganOn(const TouchComponent& component) const {
  const MotionEventRecord& first = FirstMotion();
  return first.event.GetAction() == MotionEvent::ACTION_DOWN &&
         component.Contains(PositionOf(first));
}

void SurfaceBase::HandleDown(const Shared<TouchComponent>& component) {
  if (CheckTouchKey(lastTouchList_, component->GetKey())) return;
  AddEvent(TYPE_ENTER, component);

  if (CheckTouchKey(startTouchList_, component->GetKey())) return;
  // When components let touches through, each one hit sets this, and the last one offered remains.
  touchDownComponentId_ = component->id;
  AddEvent(TYPE_DOWN, component);
  // HandleUp measures the travel of a click from this point, and AddDragEvent the length of a
  // drag.
  startTouchList_.push_back(CreateTouchPoint(component));
}

void SurfaceBase::HandleMove(const Shared<TouchComponent>& component) {
  const int start = SearchTouchKey(startTouchList_, component->GetKey());
  if (CheckTouchKey(lastTouchList_, component->GetKey())) {
    // Touched but without a start point means that the finger slid onto the component: it gets
    // moves, not drags.
    if (start < 0) {
      AddEvent(TYPE_MOVE, component);
    } else {
      AddDragEvent(component, startTouchList_[start]);
    }
    return;
  }

  AddEvent(TYPE_ENTER, component);
  // Past this line, the press and at least one later motion fell into the same cycle, so DOWN and
  // the first DRAG are made together. From (10, 10) to (30, 15) the drag is (20, 5).
  if (!BeganOn(*component)) return;

  touchDownComponentId_ = component->id;
  AddEvent(TYPE_DOWN, component);
  const Point travel = PositionOf(LatestMotion()) - PositionOf(FirstMotion());
  // The reference is good only until taskBuffer_ grows again, so the fields are filled in at once.
  TouchEvent& drag = AddEvent(TYPE_DRAG, component);
  drag.dx = travel.x;
  drag.dy = travel.y;
  if (start >= 0) startTouchList_.erase(startTouchList_.begin() + start);
  startTouchList_.push_back(CreateTouchPoint(component));
}

void SurfaceBase::HandleUp(const Shared<TouchComponent>& component) {
  // The component was not touched in the last cycle, so the whole visit is made up here: a
  // complete tap if the press began on it, otherwise a finger that slid on and was lifted. The tap
  // is a click whatever its travel.
  if (!CheckTouchKey(lastTouchList_, component->GetKey())) {
    if (BeganOn(*component)) {
      touchDownComponentId_ = component->id;
      for (int type : {TYPE_DOWN, TYPE_CLICK, TYPE_UP, TYPE_LEAVE, TYPE_LOST}) {
        AddEvent(type, component);
      }
    } else {
      for (int type : {TYPE_ENTER, TYPE_UP, TYPE_LEAVE}) AddEvent(type, component);
    }
    return;
  }

  if (const int start = SearchTouchKey(startTouchList_, component->GetKey()); start >= 0) {
    const Point travel = PositionOf(LatestMotion()) - startTouchList_[start].position;
    // Compares squares: a travel of (9, 11) gives 202, below 225, and clicks; (9, 12) gives
    // exactly 225 and drags.
    if (travel.x * travel.x + travel.y * travel.y < CLICK_TRAVEL * CLICK_TRAVEL) {
      AddEvent(TYPE_CLICK, component);
    } else {
      AddDragEvent(component, startTouchList_[start]);
    }
  }
  AddEvent(TYPE_UP, component);
}

// Sends one event: whole grid steps if there are any on either axis, else the cell under the
// finger, else the total distance from the start point. The start is passed by reference because
// counting steps moves its drag base.
void SurfaceBase::AddDragEvent(const Shared<TouchComponent>& component, TouchPoint& start) {
  const auto add = [&](int type, Point amount) {
    TouchEvent& event = AddEvent(type, component);
    event.dx = amount.x;
    event.dy = amount.y;
  };
  const Point position = PositionOf(LatestMotion());
  const TouchOption option = component->option.value_or(TouchOption());

  const Point steps{TakeGridSteps(position.x, start.dragBaseX, option.dragGridW),
                    TakeGridSteps(position.y, start.dragBaseY, option.dragGridH)};
  if (steps != Point{}) {
    add(TYPE_GRID_DRAG, steps);
  } else if (const std::optional<DragCells>& grid = option.dragCell) {
    // Here dx and dy carry a column and a row, not a distance.
    add(TYPE_CELL_DRAG, {CellAt(position.x - grid->area.x, grid->area.width, grid->columns, *grid),
                         CellAt(position.y - grid->area.y, grid->area.height, grid->rows, *grid)});
  } else {
    add(TYPE_DRAG, position - start.position);
  }
}

void SurfaceBase::AddPinchEvents(const Shared<TouchComponent>& component, int firstEvent) {
  if (pinch_.distanceChange == 0) return;
  for (const Point finger : pinch_.startPoints) {
    const Point start = ToSurfaceUnits(static_cast<float>(finger.x), static_cast<float>(finger.y));
    // Both fingers must have started on the component, or it gets no pinch.
    if (!component->Contains(start)) return;
  }

  // The tracker keeps a change only while both fingers are down.
  const FixedArray<Point, 2>& fingers = Deref(pinch_.fingers);
  // Pinch events go before this component's first event that is not positive, or at the end if
  // there is none.
  auto place = std::find_if_not(taskBuffer_.begin() + firstEvent, taskBuffer_.end(),
                                [](const TouchEvent& event) { return event.IsPositive(); });
  const auto insert = [&](int type, int pinch) {
    TouchEvent event(type, component);
    event.pinch = pinch;
    event.pinchPointBegin_ = pinch_.startPoints;
    event.pinchPointNow_ = fingers;
    // Inserting invalidates iterators, so the place is taken anew, one further on, which keeps
    // PINCH behind PINCH_START.
    place = taskBuffer_.insert(place, event) + 1;
  };
  if (pinch_.started) insert(TYPE_PINCH_START, 0);
  // The change is in screen pixels: 30 at 200 percent is sent as 15.
  insert(TYPE_PINCH, ToInt(pinch_.distanceChange / static_cast<double>(scaleRatio_ / 100)));
  // Uses up the change, so a component beneath does not get the same pinch when this one lets
  // touches through.
  pinch_.distanceChange = 0;
}

void SurfaceBase::DoEnd() {
  // Cancel and wheel events are already in the list; hold events may only be placed after them.
  const int cancelEvents = touchEvents_.Length();
  if (last_) {
    // Needs the touch list of the last cycle, so it runs before UpdateTouchPoints rebuilds it.
    AddLeaveEvents();
    UpdateTouchPoints();
    pinch_.started = false;
    touchEvents_.insert(touchEvents_.end(), taskBuffer_.begin(), taskBuffer_.end());
  }
  // Also runs without new motion, so a resting finger keeps sending TYPE_ON in every cycle.
  AddHoldEvents(cancelEvents);
  StampEvents();

  // Also when a handler fails: the same touch would otherwise fail again in every later frame.
  ScopeExit close([this] { CloseCycle(); });
  DeliverEvents();
}

void SurfaceBase::AddLeaveEvents() {
  for (int i = lastTouchList_.Length() - 1; i >= 0; --i) {
    const TouchComponent& touched = *lastTouchList_[i].component;
    // Searches from the back for the component's latest event. If that is positive the touch is
    // still on it.
    const auto latest = std::find_if(
        taskBuffer_.rbegin(), taskBuffer_.rend(),
        [&](const TouchEvent& event) { return event.component->GetKey() == touched.GetKey(); });
    const bool hadEvent = latest != taskBuffer_.rend();
    if (hadEvent && latest->IsPositive()) continue;

    const Shared<TouchComponent> component = GetComponent(touched.id, touched.value);
    if (!component) continue;

    // The base of a reverse iterator is the place just behind the element found, so LEAVE follows
    // the component's own last event. LOST comes next if the gesture began there.
    const auto leave =
        taskBuffer_.emplace(hadEvent ? latest.base() : taskBuffer_.end(), TYPE_LEAVE, component);
    if (CheckTouchKey(startTouchList_, touched.GetKey())) {
      taskBuffer_.emplace(leave + 1, TYPE_LOST, component);
    }
  }
}

void SurfaceBase::UpdateTouchPoints() {
  const int action = LatestMotion().event.GetAction();
  touch_ = action == MotionEvent::ACTION_DOWN || action == MotionEvent::ACTION_MOVE;

  // After a release or a cancel nothing is added back, which empties the start list below as well.
  lastTouchList_.clear();
  for (const Shared<TouchComponent>& component : components_) {
    const auto keepsTouch = [&](const TouchEvent& event) {
      return event.component == component && event.IsPositive();
    };
    if (touch_ && std::ranges::any_of(taskBuffer_, keepsTouch)) {
      lastTouchList_.push_back(CreateTouchPoint(component));
    }
  }
  // Leaving ends the claim on the gesture: a finger that later slides back gets ENTER and then
  // MOVE, not DRAG.
  std::erase_if(startTouchList_, [this](const TouchPoint& point) {
    return !CheckTouchKey(lastTouchList_, point.component->GetKey());
  });
}

void SurfaceBase::AddHoldEvents(int firstEvent) {
  for (const TouchPoint& point : lastTouchList_) {
    // Looked up again for each touch, since the insertion invalidates iterators. TYPE_ON goes
    // right behind the first positive event, whichever component that belongs to, or at the end.
    auto place = std::find_if(touchEvents_.begin() + firstEvent, touchEvents_.end(),
                              [](const TouchEvent& event) { return event.IsPositive(); });
    if (place != touchEvents_.end()) ++place;
    touchEvents_.emplace(place, TYPE_ON, point.component);
  }
}

void SurfaceBase::StampEvents() {
  // In a cycle without motion the hold events take their position from the last motion known.
  const std::optional<MotionEventRecord>& latest = last_ ? last_ : last2_;
  if (!latest) return;

  const Point position = PositionOf(*latest);
  const float seconds = latest->event.GetDeltaTime();
  for (TouchEvent& event : touchEvents_) {
    // Wheel events already carry the position where the wheel turned.
    if (event.type == TYPE_CANCEL || event.type == TYPE_WHEEL) continue;
    event.x = position.x;
    event.y = position.y;
    // A delta of 6 in 0.02 seconds gives 300 per second; without a time the speed is 0.
    event.speedX = seconds > 0 ? latest->event.GetDeltaX() / seconds : 0;
    event.speedY = seconds > 0 ? latest->event.GetDeltaY() / seconds : 0;
  }
}

void SurfaceBase::DeliverEvents() {
  while (!touchEvents_.empty()) {
    // Moved out and removed before the call, so a handler that asks for further events finds only
    // those still to come.
    const TouchEvent event = std::move(touchEvents_.front());
    touchEvents_.erase(touchEvents_.begin());
    OnTouchEvent(event);
  }
}

void SurfaceBase::CloseCycle() {
  if (last_) last2_ = std::move(last_);
  start_.reset();
  last_.reset();
  wheel_.reset();
  lock_ = false;
  // The lock must be off by now, or Record would queue the motion again, and the old start_ must
  // be gone, or the replayed motion could not become the first of the next cycle.
  for (const MotionEventRecord& record : std::exchange(delay_, {})) Record(record);
  ReleaseTouchDownId();
}

// One cycle late, so that the events of the release still see where the gesture began.
void SurfaceBase::ReleaseTouchDownId() {
  using engine::Input;
  if (std::exchange(delayEraseTouchDownComponentId_, false)) {
    touchDownComponentId_ = NO_COMPONENT;
    return;
  }
  // The mouse is asked separately because its button is not counted among the touches. Once both
  // are up, the next cycle clears the id.
  delayEraseTouchDownComponentId_ = touchDownComponentId_ != NO_COMPONENT &&
                                    Input::TouchCount() == 0 &&
                                    !Input::GetMouseButton(engine::MouseButton::Left);
}

}  // namespace orvo
