// The tables that give staff, animals and skiing guests their looks and moves.
#pragma once

#include "game/data/base_data.h"
#include "game/ids/row_ids.h"

namespace game {

class BuildingClerk;
class Customer;

class ClerkModel : public BaseData {
 public:
  // Rows of instructorInfo_.
  enum Slot { EQUIP_FOOT, EQUIP_WEAR, EQUIP_HAT, EQUIP_GLASS, EQUIP_EARMUFF, EQUIP_END };

  void DataLoad(StringArrayStream& row) override;

  // The kind whose age and gender the instructor takes.
  Customer& GetCustomer() const;
  // The whole pose; a negative frame means the sprite's current one.
  void Draw(Graphics& g, float x, float y, int seb, int frame, float spScale = 1) const;
  // One layer; the clerk, if given, says what is being handed over the counter.
  void Draw(Graphics& g, float x, float y, int seb, int frame, int layer,
            Ptr<const BuildingClerk> clerk, float spScale = 1) const;

  std::string name_;
  int imgID_ = 0;
  int instructorHeadImg_ = 0;
  int instructorCustomer_ = 0;
  Array<Array<int>> instructorInfo_;  // [Slot]{Ski id in winter, in summer}
};

class AnimalModel : public BaseData {
 public:
  void DataLoad(StringArrayStream& row) override;
  void Draw(Graphics& g, float x, float y, int seb, int frame) const;

  int imgID_ = 0;
};

// A way of coming down the piste.
class Trick : public BaseData {
 public:
  enum SkiType { SKI_TYPE_BOGEN, SKI_TYPE_CARVING_TURN };

  void DataLoad(StringArrayStream& row) override;

  bool IsSki() const { return ski_ != -1; }
  // A trick borrows the wear's poses and has no sprite of its own.
  Shared<Seb> GetSeb() const { return nullptr; }
  int GetCurveMaxFrame(int curve) const;

  std::string name_;
  int ski_ = -1;
  int bord_ = -1;
  Array<int> curveBulge_;  // widths that a curve may take, in map steps
  int schussSeb_ = 0;
  Array<int> curveSeb_;
};

}  // namespace game
