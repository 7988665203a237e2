/*
 * Keeps a map actor's position, velocity, command queue and balloon, and gives derived actors the
 * steps they combine on each tick. MoveBase turns a goal into a velocity, Advance spends it, and
 * RecordPosition then folds the new place into the drawn one, so the calls belong in that order.
 * The head of script_ is the running command, and insertScriptIndex_ decides whether AddCommand
 * appends or inserts behind it. SaveBase and LoadBase must read and write the same fields in the
 * same order.
 */
#include "game/actors/script_object_base.h"

#include <fmt/ranges.h>

#include <cmath>

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/io/stream_util.h"
#include "game/map/grid/map_base.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// A jump further than this is drawn at once, without steadying.
constexpr float MAX_LAG_X = 6;
constexpr float MAX_LAG_Y = 3;

constexpr float ARRIVAL_DISTANCE = 0.5F;
constexpr int SHORTEST_SAVED_COMMAND = 9;  // bytes

// With two recorded positions the lag is half the last step. From x = 100 to 108 the average is
// 104, the lag 4, and 104 is drawn; from 100 to 120 the lag is 10, above 6, so 120 is drawn at
// once.
int Steadied(float position, float average, float maxLag) {
  return ToInt(std::round(std::abs(average - position) > maxLag ? position : average));
}

}  // namespace

ScriptObjectBase::ScriptObjectBase() {
  RestartPositionRing();
}

void ScriptObjectBase::AddCommand(Command command) {
  if (insertScriptIndex_ == -1) {
    script_.AddElement(MakeShared<Command>(std::move(command)));
  } else {
    // The mark moves on with each insertion, which keeps the order of adding: [A, B] plus C and D
    // becomes [A, C, D, B].
    script_.InsertElementAt(MakeShared<Command>(std::move(command)), insertScriptIndex_++);
  }
}

void ScriptObjectBase::InsertCommand(Command command) {
  script_.InsertElementAt(MakeShared<Command>(std::move(command)), 0);
}

void ScriptObjectBase::RemoveFirstScript() {
  script_.RemoveElementAt(0);
}

Shared<Command> ScriptObjectBase::StartScript() {
  // Index 1 presumes a head in slot 0; with an empty queue the returned pointer is null.
  insertScriptIndex_ = 1;
  return GetFirstScript();
}

void ScriptObjectBase::EndScript() {
  insertScriptIndex_ = -1;
}

void ScriptObjectBase::ClearScript() {
  script_.RemoveAllElements();
  // The head is gone too, so an open insertion has to restart at the front; the old index would
  // lie past the end.
  if (insertScriptIndex_ != -1) insertScriptIndex_ = 0;
}

Shared<Command> ScriptObjectBase::GetFirstScript() const {
  return HasCommands() ? script_.FirstElement() : nullptr;
}

int ScriptObjectBase::GetFirstScriptID() const {
  return HasCommands() ? (*script_.FirstElement())[slot::OPCODE] : -1;
}

int ScriptObjectBase::SearchScript(int id) const {
  for (int index = 0; index < script_.Size(); ++index) {
    if ((*script_[index])[slot::OPCODE] == id) return index;
  }
  return -1;
}

bool ScriptObjectBase::IsRunning(int opcode, int index, int value) const {
  // An empty queue gives -1, so with a real opcode the test fails before the head is touched. The
  // slot must exist in that command.
  return GetFirstScriptID() == opcode && (*script_.FirstElement())[index] == value;
}

void ScriptObjectBase::SetPosition(float x, float y, int dir) {
  x_ = x;
  y_ = y;
  dir_ = dir;
  // The held velocity was worked out from the old position, so the next MoveBase has to compute it
  // again.
  oldRapid_ = 0;
  RestartPositionRing();
}

Point ScriptObjectBase::GetPosition() const {
  return {ToInt(x_), ToInt(y_)};
}

void ScriptObjectBase::Advance() {
  // Clearing the velocity means an actor stops unless MoveBase sets it again for the next step.
  // The drawn position does not follow until RecordPosition runs.
  x_ += std::exchange(vx_, 0);
  y_ += std::exchange(vy_, 0);
}

void ScriptObjectBase::RestartPositionRing() {
  positionIndex_ = 0;
  positionListNum_ = 0;
  // Recording at once leaves one entry in the ring, so the drawn position equals the real one
  // after a jump or a load.
  RecordPosition();
}

void ScriptObjectBase::RecordPosition() {
  positionList_[positionIndex_] = {x_, y_};
  positionIndex_ = (positionIndex_ + 1) % positionList_.Length();
  // The count is at least 1 from here on, so the divisions below cannot be by zero. Slots fill
  // from 0, so the first positionListNum_ entries are the valid ones.
  positionListNum_ = std::min(positionListNum_ + 1, positionList_.Length());

  float sumX = 0;
  float sumY = 0;
  for (int index = 0; index < positionListNum_; ++index) {
    sumX += positionList_[index][0];
    sumY += positionList_[index][1];
  }
  drawX_ = Steadied(x_, sumX / positionListNum_, MAX_LAG_X);
  drawY_ = Steadied(y_, sumY / positionListNum_, MAX_LAG_Y);
}

bool ScriptObjectBase::MoveBase(float x, float y, float rapid) {
  if (rapid >= 0 && rapid < 0.1F) rapid = GetMoveSpeed();
  // Goals are compared in whole pixels, so a change in the fraction alone keeps the held velocity.
  // Zeroing oldRapid_ forces a new one for a real change.
  if (ToInt(x) != ToInt(oldGoalX_) || ToInt(y) != ToInt(oldGoalY_)) {
    oldGoalX_ = x;
    oldGoalY_ = y;
    oldRapid_ = 0;
  }
  if (rapid < 0) {
    SetPosition(x, y, dir_);
    return true;
  }

  const float dx = x - x_;
  const float dy = y - y_;
  const float distanceSquared = dx * dx + dy * dy;
  if (distanceSquared < ARRIVAL_DISTANCE * ARRIVAL_DISTANCE) {
    oldRapid_ = 0;
    return true;
  }
  // The last step covers exactly the rest, to avoid overshooting. With 10 pixels to go at speed 4
  // the steps are 4, 4 and 2, and arrival is reported by the call after that.
  if (distanceSquared <= rapid * rapid) {
    oldRapid_ = 0;
    vx_ = dx;
    vy_ = dy;
    return false;
  }

  if (rapid != oldRapid_) {
    const float distance = std::sqrt(distanceSquared);
    oldVx_ = dx / distance * rapid;
    oldVy_ = dy / distance * rapid;
    oldRapid_ = rapid;
  }
  vx_ = oldVx_;
  vy_ = oldVy_;
  return false;
}

// Turns a screen velocity into a grid direction. With STEP_X = 20 and STEP_Y = 10, a velocity of
// (2, 1) gives 4 along columns and 0 along rows, hence DIR_RIGHT; (-2, 1) gives 0 and 2, hence
// DIR_DOWN. A tie, a missing map or less than half of rapid keeps the old direction, so a short
// last step does not turn the actor.
int ScriptObjectBase::GetDir(int dir, float sx, float sy, float rapid, const MapBase* map) {
  const bool creeping = sx * sx + sy * sy < rapid * rapid * 0.25F;
  if (map == nullptr || creeping) return dir;

  const float alongColumns = sx + map->STEP_X * sy / map->STEP_Y;
  const float alongRows = sy - map->STEP_Y * sx / map->STEP_X;
  if (std::abs(alongColumns) > std::abs(alongRows)) {
    return alongColumns < 0 ? Lib::DIR_LEFT : Lib::DIR_RIGHT;
  }
  if (std::abs(alongColumns) < std::abs(alongRows)) {
    return alongRows < 0 ? Lib::DIR_UP : Lib::DIR_DOWN;
  }
  return dir;
}

void ScriptObjectBase::SetFukidashi(int id, int time) {
  fukidashiTime_ = 0;
  fukidashiTimeMax_ = time;
  fukidashiNo_ = id;
}

void ScriptObjectBase::SetFukidashiRnd(int id, int ratio) {
  if (Lib::Random(101) < ratio) SetFukidashi(id, FUKIDASHI_TIME);
}

void ScriptObjectBase::SetFukidashiRnd(std::span<const int> list, int ratio) {
  if (!list.empty()) SetFukidashiRnd(Lib::Random(list), ratio);
}

void ScriptObjectBase::ClearFukidashi() {
  fukidashiNo_ = -1;
  overwriteSeb_ = -1;
  insertScriptIndex_ = -1;
}

void ScriptObjectBase::ShowScriptException(const std::exception& error) {
  // An empty queue is reported as an empty command, so the message can be built in either case,
  // for example "state=3 : script err : game.Vehicle : 101".
  const Command head = HasCommands() ? *GetFirstScript() : Command();
  errStr_ = fmt::format("state={} : script err : {} : {}", state_, ClassName(),
                        fmt::join(head.begin(), head.end(), ","));
  Lib::Log(errStr_);
  if (Config::DEBUG) Log::Info(error);
}

void ScriptObjectBase::SaveCommands(OutputStream& os, const CommandQueue& queue) {
  StreamUtil::WriteInt(os, queue.Size());
  for (const Shared<Command>& command : queue) Lib::WriteIntArray(os, *command);
}

void ScriptObjectBase::LoadCommands(InputStream& is, CommandQueue& queue) {
  // Loading replaces the queue instead of adding to it.
  queue.RemoveAllElements();
  const int count = StreamUtil::CheckCount(is, StreamUtil::ReadInt(is), SHORTEST_SAVED_COMMAND);
  for (int index = 0; index < count; ++index) {
    queue.AddElement(MakeShared<Command>(Lib::ReadIntArray(is)));
  }
}

void ScriptObjectBase::SaveBase(OutputStream& os) {
  for (const float value : {x_, y_, h_, vx_, vy_}) StreamUtil::WriteFloat(os, value);
  StreamUtil::WriteByte(os, dir_);
  StreamUtil::WriteInt(os, frame_);
  StreamUtil::WriteByte(os, hide_);
  for (const int value : {overwriteSeb_, seb_, state_}) StreamUtil::WriteInt(os, value);
  SaveCommands(os, script_);
  for (const int value : {fukidashiTime_, fukidashiTimeMax_, fukidashiNo_}) {
    StreamUtil::WriteInt(os, value);
  }
}

void ScriptObjectBase::LoadBase(InputStream& is) {
  for (float* field : {&x_, &y_, &h_, &vx_, &vy_}) *field = StreamUtil::ReadFloat(is);
  dir_ = StreamUtil::ReadByte(is);
  frame_ = StreamUtil::ReadInt(is);
  hide_ = StreamUtil::ReadByte(is);
  for (int* field : {&overwriteSeb_, &seb_, &state_}) *field = StreamUtil::ReadInt(is);
  LoadCommands(is, script_);
  for (int* field : {&fukidashiTime_, &fukidashiTimeMax_, &fukidashiNo_}) {
    *field = StreamUtil::ReadInt(is);
  }
  // The coordinates were written directly, so the ring still holds places from before the load.
  RestartPositionRing();
}

}  // namespace game
