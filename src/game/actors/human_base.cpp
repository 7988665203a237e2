/*
 * Runs the part of a logic step that all travelling actors share, and turns routes into queued
 * moves. UpdateStart ages the timers, clears what holds for one step only and runs the command
 * queue; UpdateEnd then takes the facing from the velocity, applies the speed effect and advances
 * the actor. MoveStart and QueueRoute feed that queue with the points of a route found by the map.
 * An actor needs a map for this, and without one its step is cancelled before anything changes.
 */
#include "game/actors/human_base.h"

#include <climits>

#include "framework/io/property.h"
#include "framework/io/stream_util.h"
#include "game/core/app_data.h"
#include "game/data/people/balloon_data.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

bool IsIdTaken(int id) {
  return std::ranges::any_of(App().humans_, [id](const auto& actors) {
    return std::ranges::any_of(actors, [id](const auto& actor) { return actor->id_ == id; });
  });
}

}  // namespace

HumanBase::HumanBase() : moveState_(MapBase::C3TYPE_DEFAULT) {}

void HumanBase::InitBase() {
  ClearFukidashi();
  hide_ = 1;

  int& counter = App().save_->ints[SAVEI_HUMAN_COUNT];
  // The saved counter already holds a free id, so it is used as it is and then moved on to the
  // next free one. With the counter at 7 and id 8 in use, this actor gets 7 and the counter ends
  // at 9.
  id_ = counter;
  do {
    counter = (counter + 1) % INT_MAX;
  } while (IsIdTaken(counter));
}

void HumanBase::Dispose() {
  script_.RemoveAllElements();
}

void HumanBase::SetPosition(Point position, int dir) {
  SetPosition(position.x, position.y, dir);
}

HumanBase::UpdateState HumanBase::UpdateStart(int index) {
  if (!map_) return UPDATE_STATE_CANCEL;

  loopFrame_ = (loopFrame_ + 1) % INT_MAX;
  if (hideCount_ > 0) --hideCount_;
  if (fukidashiNo_ != -1 && ++fukidashiTime_ >= fukidashiTimeMax_) fukidashiNo_ = -1;
  if (feelingTime_-- < 1) SetFeelingIcon(-1, 0);
  // These are reset before the queue runs, so that a command can set them for the current step.
  overwriteSeb_ = -1;
  drawAddX_ = 0;
  drawAddY_ = 0;

  return Script(index) ? UPDATE_STATE_NONE : UPDATE_STATE_DEAD;
}

bool HumanBase::UpdateEnd() {
  // The facing is worked out before the slowdown, while the velocity still matches the full move
  // speed passed along with it.
  dir_ = GetDir(dir_, vx_, vy_, GetMoveSpeed(), map_);

  walkEffect_ = GetSpeedEffect();
  if (walkEffect_ > 0) {
    vx_ *= walkEffect_;
    vy_ *= walkEffect_;
  }
  if (walkEffect_ != 0 && walkEffect_ < 1 && (vx_ != 0 || vy_ != 0)) SetSlowBalloon();
  slowBalloon_ = std::max(slowBalloon_ - 1, -1);

  Advance();
  return true;
}

void HumanBase::ChangeState(int state) {
  frame_ = 0;
  state_ = state;
  processStep_ = 0;
}

float HumanBase::GetMoveSpeed() {
  return DEFAULT_SPEED;
}

float HumanBase::GetSpeedEffect() {
  return 0;
}

// hide_ reads backwards: a value other than 0 shows the actor. hideCount_ can still hide it for a
// number of steps.
bool HumanBase::Visible() const {
  return hide_ != 0 && hideCount_ < 1;
}

bool HumanBase::FocusLock() const {
  return Visible();
}

bool HumanBase::Move(float x, float y) {
  return MoveBase(x, y, GetMoveSpeed());
}

Point HumanBase::MoveStart(int x, int y, int rapid, int offset) {
  // Nothing is queued when the actor is already there, yet the point returned lies 10 pixels below
  // the goal.
  if (GetPosition() == Point{x, y}) return lastRoutePoint_ = {x, y + humanMoveOffset_};
  return QueueRoute(GetPosition(), {x, y}, rapid, offset);
}

Point HumanBase::QueueRoute(Point start, Point goal, int rapid, int offset) {
  for (const Point point :
       map_->MoveStart(ConvMoveType(), start.x, start.y, goal.x, goal.y, dir_, offset, 0, 0)) {
    AddCommandMove(point, rapid);
    lastRoutePoint_ = point;
  }

  const Point goalCell = map_->GetCellLocation(goal.x, goal.y);
  // The route class is read from the map after the search, because the search may settle on
  // another class than the one asked for.
  moveType_ = map_->c3Type_;
  moveGoalX_ = goalCell.x;
  moveGoalY_ = goalCell.y;
  return lastRoutePoint_;
}

Ptr<ChipBase> HumanBase::GetUnderChipBase(Ptr<Map> map) const {
  if (!map) map = map_;
  const Point cell = map->GetCellLocation(x_, y_);
  return map->GetAryBaseChip(cell.x, cell.y);
}

int HumanBase::GetDirect(float targetX, float targetY) const {
  return GetDirect(drawX_, drawY_, ToInt(targetX), ToInt(targetY));
}

// Measures the offset along the two slanted axes of the map and picks the stronger one. If STEP_X
// were twice STEP_Y, a target 10 pixels to the right would give 10 and -5, hence DIR_RIGHT.
// Identical points give DIR_UP.
int HumanBase::GetDirect(int x1, int y1, int x2, int y2) {
  const int alongColumns = Map::STEP_X * (y2 - y1) / Map::STEP_Y + (x2 - x1);
  const int alongRows = (y2 - y1) - Map::STEP_Y * (x2 - x1) / Map::STEP_X;
  if (std::abs(alongColumns) > std::abs(alongRows)) {
    return alongColumns < 0 ? Lib::DIR_LEFT : Lib::DIR_RIGHT;
  }
  return std::abs(alongColumns) < alongRows ? Lib::DIR_DOWN : Lib::DIR_UP;
}

void HumanBase::SetFeelingIcon(int type, int time) {
  feelingIcon_ = type;
  feelingTime_ = time;
}

void HumanBase::DrawFukidashi(Graphics& g, int px, int py) const {
  if (fukidashiNo_ == -1) return;
  // The balloon drops by 0 to 3 pixels, changing every four steps: at time 9 it is 2 pixels lower.
  const int bob = fukidashiTime_ / 4 % 4;
  BalloonData::DrawFukidashi(g, fukidashiNo_, px, py + bob - 28);
}

// The values are written without tags, so LoadBase must read them in the same order and with the
// same widths.
void HumanBase::SaveBase(OutputStream& os) {
  ScriptObjectBase::SaveBase(os);
  for (const int value : {id_, flag_, hideCount_, state_, moveState_, processStep_}) {
    StreamUtil::WriteInt(os, value);
  }
  StreamUtil::WriteByte(os, new_);
  for (const int value : {feelingIcon_, feelingTime_, moveType_, moveGoalX_, moveGoalY_}) {
    StreamUtil::WriteInt(os, value);
  }
}

void HumanBase::LoadBase(InputStream& is) {
  ScriptObjectBase::LoadBase(is);
  for (int* field : {&id_, &flag_, &hideCount_, &state_, &moveState_, &processStep_}) {
    *field = StreamUtil::ReadInt(is);
  }
  new_ = StreamUtil::ReadByte(is);
  for (int* field : {&feelingIcon_, &feelingTime_, &moveType_, &moveGoalX_, &moveGoalY_}) {
    *field = StreamUtil::ReadInt(is);
  }
}

}  // namespace game
