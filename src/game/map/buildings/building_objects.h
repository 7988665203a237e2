// The figures and fittings inside a building. They are made from the marker layers of its
// picture; the guests' commands seat people on them and change their states.
#pragma once

#include "game/map/map_fwd.h"

namespace game {

class BuildingObject {
 public:
  explicit BuildingObject(Building& parent) : parent_(&parent) {}
  virtual ~BuildingObject() = default;

  // One logic step.
  virtual void Update() {}
  virtual void RegistZSort(int ofx, int ofy, int defDepth) = 0;
  virtual void Save(OutputStream& os) const;
  virtual void Load(InputStream& is);

  Ptr<Building> parent_;
  int modelID_ = 0;  // a row of the table that the kind of object names
  float x_ = 0;      // in map pixels
  float y_ = 0;
  int seb_ = 0;
  int frame_ = 0;
  bool reverse_ = false;  // faces the other way
};

// modelID_ is a row of the staff table.
class BuildingClerk : public BuildingObject {
 public:
  static constexpr int PASS_TYPE_NONE = 0;
  static constexpr int PASS_TYPE_KEY = 1;
  static constexpr int PASS_TYPE_BAG = 2;

  using BuildingObject::BuildingObject;

  // Starts a telephone call; false unless this is a telephone clerk with nothing to do.
  bool StartCall();

  void Update() override;
  void RegistZSort(int ofx, int ofy, int defDepth) override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  int step_ = 0;  // of the telephone call
  int count_ = 0;
  int passType_ = PASS_TYPE_NONE;  // what is being handed over the counter
  int passIndex_ = 0;
};

// modelID_ is a row of the animal table.
class BuildingAnimal : public BuildingObject {
 public:
  enum Act { ACT_WAIT, ACT_WALK, ACT_EAT, ACT_SLEEP };
  enum Opcode { SCR_ACT, SCR_ANIME, SCR_MOVE };

  using BuildingObject::BuildingObject;

  void Update() override;
  void RegistZSort(int ofx, int ofy, int defDepth) override;
  void Draw(Graphics& g, int x, int y, int seb, int frame);
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  Array<Array<int>> script_;

 private:
  // Both answer whether the command has ended.
  bool Animate(Array<int>& command);
  bool Walk(Array<int>& command);
};

class BuildingChair : public BuildingObject {
 public:
  // Answers of Process.
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_HALF = 1;
  static constexpr int STATE_END = 2;

  using BuildingObject::BuildingObject;

  // One step of being pulled out and pushed back.
  int Process();

  void RegistZSort(int ofx, int ofy, int defDepth) override;
  void Draw(Graphics& g, int x, int y);
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  int id_ = 0;  // its place in the building's list
  int dir_ = 0;
  int type_ = 0;
  int addX_ = 0;  // how far it is pulled out
  int addY_ = 0;
  int depth_ = 0;
  Shared<HumanCustomer> human_;  // who sits on it; not saved
};

// A running machine. modelID_ is the runner's customer kind, or -1.
class BuildingRunning : public BuildingObject {
 public:
  using BuildingObject::BuildingObject;

  int GetMaxFrame() const;

  void RegistZSort(int ofx, int ofy, int defDepth) override;
  void Draw(Graphics& g, int x, int y, int seb, int frame);
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  int depth_ = 0;
};

// A target of the shooting gallery.
class BuildingShooting : public BuildingObject {
 public:
  static constexpr int TYPE_BEAR = 0;
  static constexpr int TYPE_MAN = 1;

  using BuildingObject::BuildingObject;

  void Reset();

  void RegistZSort(int ofx, int ofy, int defDepth) override;
  void Draw(Graphics& g, int x, int y, int seb, int frame);
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  int type_ = TYPE_BEAR;
  int step_ = 0;
  int depth_ = 0;
  int balloon_ = -1;  // not saved
};

// A beauty bed.
class BuildingEsteBed : public BuildingObject {
 public:
  using BuildingObject::BuildingObject;

  void RegistZSort(int ofx, int ofy, int defDepth) override;
  void Draw(Graphics& g, int x, int y, int seb, int frame);
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  int customerID_ = -1;  // the kind of the guest lying on it
  int depth_ = 0;
};

}  // namespace game
