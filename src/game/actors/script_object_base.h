#pragma once

#include "game/actors/command.h"
#include "game/prelude.h"
#include "game/util/cache_array.h"

namespace game {

class MapBase;

using CommandQueue = CacheArray<Shared<Command>>;

// The root of everything that moves over the map by itself: a position, a speech balloon and a
// queue of commands whose head is the one being carried out.
class ScriptObjectBase : public std::enable_shared_from_this<ScriptObjectBase> {
 public:
  static constexpr int FUKIDASHI_HEIGHT = 2;
  static constexpr int FUKIDASHI_TIME = 20;  // steps that a remark stays up

  ScriptObjectBase();
  virtual ~ScriptObjectBase() = default;

  // One logic step is Control on every actor, then Update; false from Update removes the actor.
  virtual bool Update(int index) = 0;
  virtual void Control(int index) = 0;
  // Runs commands until one has to wait; false when the actor is to be removed.
  virtual bool Script(int thisIndex) = 0;
  virtual void ChangeState(int state) = 0;
  virtual float GetMoveSpeed() = 0;
  virtual void SaveBase(OutputStream& os);
  virtual void LoadBase(InputStream& is);
  static void SaveCommands(OutputStream& os, const CommandQueue& queue);
  static void LoadCommands(InputStream& is, CommandQueue& queue);

  // Between StartScript and EndScript, commands go right behind the running head, in the order
  // added; at any other time they go to the end.
  void AddCommand(Command command);
  // Puts a command ahead of the head, which resumes afterwards.
  void InsertCommand(Command command);
  void RemoveFirstScript();
  Shared<Command> StartScript();
  void EndScript();
  void ClearScript();
  Shared<Command> GetFirstScript() const;  // null when the queue is empty
  int GetFirstScriptID() const;            // -1 when the queue is empty
  int SearchScript(int id) const;          // queue index, or -1
  // True when the head has this opcode and holds `value` in slot `index`.
  bool IsRunning(int opcode, int index, int value) const;
  bool HasCommands() const { return script_.Size() > 0; }

  void SetPosition(float x, float y, int dir);
  Point GetPosition() const;  // truncated to whole pixels
  void Advance();             // applies the velocity and clears it
  void RecordPosition();
  // Sets the velocity for one step towards (x, y) without moving; true on arrival. A speed of 0
  // means the actor's own, a negative one jumps there.
  bool MoveBase(float x, float y, float rapid);
  static int GetDir(int dir, float sx, float sy, float rapid, const MapBase* map);

  void SetFukidashi(int id, int time);
  void SetFukidashiRnd(int id, int ratio);
  void SetFukidashiRnd(std::span<const int> list, int ratio);
  void ClearFukidashi();

  void ShowScriptException(const std::exception& error);

  std::string errStr_;  // the last script error
  float x_ = 0;         // map pixels
  float y_ = 0;
  float h_ = 0;
  float vx_ = 0;  // velocity of the current step only
  float vy_ = 0;
  int dir_ = 0;  // 0 towards row - 1, 1 column + 1, 2 row + 1, 3 column - 1
  int frame_ = 0;
  int8_t hide_ = 1;        // backwards: 1 shown, 0 hidden
  int overwriteSeb_ = -1;  // replaces the usual animation for this step
  int seb_ = 0;
  int state_ = 0;
  CommandQueue script_;
  int insertScriptIndex_ = -1;  // where AddCommand inserts; -1 appends

  // The drawn position is the mean of the last two, which steadies a zigzag.
  int drawX_ = 0;
  int drawY_ = 0;
  int drawH_ = 0;  // in 1/4096 pixels

  int fukidashiTime_ = 0;
  int fukidashiTimeMax_ = 0;
  int fukidashiNo_ = -1;

 protected:
  virtual std::string_view ClassName() const { return "game.ScriptObjectBase"; }
  void RestartPositionRing();

 private:
  FixedArray<FixedArray<float, 2>, 2> positionList_{};
  int positionIndex_ = 0;
  int positionListNum_ = 0;

  // The velocity is worked out once per goal and speed, and held on the way.
  float oldRapid_ = 0;
  float oldVx_ = 0;
  float oldVy_ = 0;
  float oldGoalX_ = 0;
  float oldGoalY_ = 0;
};

}  // namespace game
