#pragma once

#include "game/actors/human_base.h"
#include "game/map/lifts/lift_set.h"

namespace game {

// A chair or cabin. It is an actor only so that the camera can follow it: it stands in no actor
// list, its line drives it, and of the actor's fields it sets the drawn position alone.
class LiftCar : public HumanBase {
 public:
  // Which way a car travels at a point of the loop.
  static constexpr int STATE_RISE = 0;
  static constexpr int STATE_DOWN = 1;

  // What happens at a point of the loop.
  static constexpr int TIMING_NONE = 0;
  static constexpr int TIMING_MOVE = 1;  // guests step forward to board
  static constexpr int TIMING_RIDE = 2;  // the car leaves with them
  static constexpr int TIMING_GET_OFF = 3;
  static constexpr int TIMING_GET_OFF_SOON = 4;

  LiftCar(LiftSet& parent, float x, float y, int index);

  // Running.
  // False when the line has to wait for this car's riders.
  bool UpdateCheck();
  void Move();
  int GetNextIndex() const;
  const LiftRootPoint& GetNextRoot() const;
  int GetRootTiming() const;
  int GetNextRootTiming() const { return GetNextRoot().timing; }
  // Progress towards the next point, 0 to 1.
  float GetNextRootRatio() const;
  void SetDir();
  // The guests standing ready for this line, first in the queue first.
  Array<Shared<HumanCustomer>> GetWaitCustomer() const;
  Point GetRidePos(int index) const;

  // Drawing.
  int GetSebID() const;
  // Height above the ground, from `min` to 1.
  float GetHeightRatio(float min) const;
  int GetDepthY(bool shadow) const;
  // Takes the offset of the map, not the car's own place.
  void Draw(Graphics& g, float ofx, float ofy) override;

  void Save(OutputStream& os) override;
  void Load(InputStream& is) override;
  void LoadFinal();

  // Nothing runs a car as an actor.
  bool Update(int /*index*/) override { return true; }
  void Control(int /*index*/) override {}
  bool Script(int /*thisIndex*/) override { return true; }
  int ConvMoveType() override { return moveState_; }
  DrawInfo GetDrawInfo() override { return {}; }
  void RegistZSort(MapBase& /*map*/, int /*index*/, int /*ofX*/, int /*ofY*/) override {}
  void DrawOpt(Graphics& /*g*/, float /*ofX*/, float /*ofY*/) override {}
  void DeserializeFinal() override {}

  Ptr<LiftSet> parent_;
  bool rise_ = false;  // only saved

  // These hide the actor's fields of the same names, which stay at rest.
  float x_;
  float y_;
  float vx_ = 0;
  float vy_ = 0;
  int dir_ = 0;  // picture, 0 to 5

  int index_;                            // the point of the loop that it last reached
  Array<Shared<HumanCustomer>> humans_;  // riders and boarders, in seat order

 private:
  // Sets the step towards the next point; true when the car is there already.
  bool StepTowardsNextRoot();
  // False while the car has to wait at the point.
  bool ArriveScript(int timing);
  void Board();
  bool AreRidersReady() const;
  void DrawRiders(Graphics& g, float x, float y);
  void DrawShadow(Graphics& g, int x, int y) const;

  // The step is worked out once per stretch of wire and speed, and held on the way.
  struct Course {
    Point goal;
    float speed = 0;
    float vx = 0;
    float vy = 0;
  };
  Course course_;
  Array<int> loadFinalHumanIndex_;  // the riders' places in the guest list, until LoadFinal
};

}  // namespace game
