#pragma once

#include "game/actors/script_object_base.h"

namespace game {

class ChipBase;
class Map;

struct DrawInfo {
  int seb = 0;
  int frame = 0;
};

// An actor that travels over the resort map: guests, the bus and lift cars.
class HumanBase : public ScriptObjectBase {
 public:
  // What ScriptBase made of the head command.
  enum ScriptState {
    SCRIPT_STATE_NEXT,      // still running, or not a common command
    SCRIPT_STATE_CONTINUE,  // finished; the next command runs in the same step
    SCRIPT_STATE_RETURN,
    SCRIPT_STATE_DEAD,
  };
  enum UpdateState { UPDATE_STATE_NONE, UPDATE_STATE_CANCEL, UPDATE_STATE_DEAD };
  // Which leg of an L-shaped move comes first.
  enum class FirstLeg { AsFacing = -1, AlongY = 0, AlongX = 1 };

  static constexpr float BASE_SPEED = 2.453F;  // pixels per logic step
  static constexpr float DEFAULT_SPEED = BASE_SPEED;
  static constexpr int humanMoveOffset_ = 10;

  HumanBase();

  // Takes the next actor id that no living actor holds.
  void InitBase();
  void Dispose();
  void SetMap(Ptr<Map> map) { map_ = map; }
  using ScriptObjectBase::SetPosition;
  void SetPosition(Point position, int dir);

  UpdateState UpdateStart(int index);
  bool UpdateEnd();
  ScriptState ScriptBase(int index);

  void ChangeState(int state) override;
  float GetMoveSpeed() override;
  void SaveBase(OutputStream& os) override;
  void LoadBase(InputStream& is) override;
  virtual DrawInfo GetDrawInfo() = 0;
  virtual void RegistZSort(MapBase& map, int index, int ofX, int ofY) = 0;
  virtual void Draw(Graphics& g, float px, float py) = 0;
  virtual void DrawOpt(Graphics& g, float ofX, float ofY) = 0;
  // Queues the straight moves of a route to (x, y) and returns its last point.
  virtual Point MoveStart(int x, int y, int rapid, int offset);
  virtual int ConvMoveType() = 0;
  virtual float GetSpeedEffect();  // factor on the velocity; 0 for none
  virtual bool Visible() const;
  virtual bool FocusLock() const;  // whether the camera may follow
  virtual void Save(OutputStream& os) = 0;
  virtual void Load(InputStream& is) = 0;
  virtual void DeserializeFinal() = 0;

  void AddCommandMove(int x, int y, int rapid = 0);
  void AddCommandMove(Point goal, int rapid = 0);
  void InsertCommandMove(int x, int y);
  void AddCommandMoveStep(Point goal, int rapid = 0, FirstLeg leg = FirstLeg::AsFacing);
  void AddCommandMoveRoute(int x, int y, int rapid = 0, int offset = 0);
  void AddCommandMoveRoute(Point goal, int rapid = 0, int offset = 0);
  void InsertCommandMoveRoute(int x, int y);
  void AddCommandRotate(int dir);
  void AddCommandState(int state, bool init = true);
  void AddCommandRemove();
  void AddCommandWait(int wait, bool stopAnimation = true);
  void InsertCommandwait(int wait);
  void AddCommandAnimation(int seb, int frame, int count);
  void AddCommandFukidashi(int fukidashiNo, int time);
  void AddCommandHide(int8_t flag);
  void AddMoveCommand(int x1, int y1, int x2, int y2, int rapid, bool side);

  bool Move(float x, float y);
  Point GetDrawPos() const { return {drawX_ + drawAddX_, drawY_ + drawAddY_}; }
  int GetHeight() const { return drawH_ / 4096; }
  Ptr<ChipBase> GetUnderChipBase(Ptr<Map> map = nullptr) const;
  int GetDirect(float targetX, float targetY) const;
  static int GetDirect(int x1, int y1, int x2, int y2);
  bool Check(int bit) const { return (flag_ & bit) != 0; }
  bool IsSlowWalk() const { return walkEffect_ > 0; }
  void SetSlowBalloon() { slowBalloon_ = FUKIDASHI_TIME; }
  void SetFeelingIcon(int type, int time);
  void DrawFukidashi(Graphics& g, int px, int py) const;

  float walkEffect_ = 0;     // the speed effect of the last step
  int slowBalloon_ = -1;     // steps left of the complaint about a cramped way
  bool isViewArea_ = false;  // set by the map screen while it draws
  int id_ = 0;
  int flag_ = 0;
  int hideCount_ = 0;  // steps left during which the actor counts as hidden
  Ptr<Map> map_;
  int moveState_;  // route class asked for
  int processStep_ = 0;
  int8_t new_ = 0;
  int feelingIcon_ = -1;
  int feelingTime_ = 0;
  int moveType_ = 0;   // route class that the last search ended up using
  int moveGoalX_ = 0;  // goal cell of the last route
  int moveGoalY_ = 0;
  int loopFrame_ = 0;
  int drawAddX_ = 0;  // extra draw offset for this step only
  int drawAddY_ = 0;
  int depth_ = 0;
  int8_t newDelete_ = 1;
  bool drawInfoIsStop_ = false;

 protected:
  // Runs the queue for one step. `runOwn` is given each head that is not a finished common
  // command, and says what became of it.
  bool Interpret(int index, const std::function<ScriptState(Command&)>& runOwn);
  Point QueueRoute(Point start, Point goal, int rapid, int offset);

 private:
  ScriptState RunMove(const Command& command);
  ScriptState RunMoveWithinMargin(const Command& command);
  ScriptState RunRotate(Command& command);
  ScriptState FinishCommand();
  bool IsInsideView() const;

  Point lastRoutePoint_{};
};

}  // namespace game
