#pragma once

#include "game/actors/human_base.h"

namespace game {

class MapChip;

// The bus: drives to the stop, lets its passengers out one by one and drives off the map.
class Vehicle : public HumanBase {
 public:
  static constexpr int SCR_GO_BUS_STOP = 100;
  static constexpr int SCR_GO_GOAL = 101;

  struct Passenger {
    int groupID = 0;
    int customerID = 0;
  };

  Vehicle() = default;
  explicit Vehicle(int dir) { Init(dir); }
  void Init(int dir) { dir_ = dir; }

  bool Update(int index) override;
  void Control(int index) override;
  bool Script(int thisIndex) override;
  float GetMoveSpeed() override;
  int ConvMoveType() override { return moveState_; }
  bool FocusLock() const override { return false; }

  DrawInfo GetDrawInfo() override { return {GetSeb(), frame_}; }
  void RegistZSort(MapBase& map, int index, int ofX, int ofY) override;
  void Draw(Graphics& g, float px, float py) override;
  void DrawOpt(Graphics& /*g*/, float /*ofX*/, float /*ofY*/) override {}

  void Save(OutputStream& os) override;
  void Load(InputStream& is) override;
  void DeserializeFinal() override;

  void AddCommandGoBusStop();
  void AddCommandGoGoal();
  void Accele();
  void Brake();
  int GetSeb() const;
  Ptr<MapChip> GetUnderChip() const;

  Array<Passenger> passenger_;  // still on board, in the order they leave
  float accele_ = 1;            // share of full speed

 protected:
  std::string_view ClassName() const override { return "game.Vehicle"; }

 private:
  ScriptState DriveOff();
  ScriptState DriveToStop(Command& command);
  ScriptState Unload(Command& command);
  int RoadSide() const;
};

}  // namespace game
