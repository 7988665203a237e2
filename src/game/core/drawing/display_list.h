// Everything that overlaps on a map is collected each frame, sorted by depth and drawn in one pass.
#pragma once

#include "game/prelude.h"

namespace game {

class BuildingAnimal;
class BuildingChair;
class BuildingClerk;
class BuildingEsteBed;
class BuildingRunning;
class BuildingShooting;
class ChipBase;
class CrewWorker;
class Food;
class HumanBase;
class LiftNode;
class MapChip;
class RaceChipModel;
class Racer;
struct FootPrints;

// How a record is drawn, and which of its fields that reads besides x and y.
enum GameObjectType {
  GOBJTYPE_EFFECT,        // seb, frame
  GOBJTYPE_COM,           // seb, frame
  GOBJTYPE_GAME,          // seb, frame
  GOBJTYPE_ANIME_NUM,     // seb is the number; frame
  GOBJTYPE_BALLOON,       // id
  GOBJTYPE_HUMAN,         // a HumanBase
  GOBJTYPE_MAP_CHIP,      // a Seb, or the MapChip of an entrance; frame, layer
  GOBJTYPE_WALL,          // seb is 0 for a wall that is cut away; frame, layer
  GOBJTYPE_SHAFT_HEAD,    // a LiftNode
  GOBJTYPE_LIFT,          // a HumanBase
  GOBJTYPE_CLERK,         // a BuildingClerk; seb, frame, layer
  GOBJTYPE_FOOT_PRINTS,   // a FootPrints
  GOBJTYPE_VEHICLE,       // a HumanBase; seb, frame; id 0 is its left half and 1 its right
  GOBJTYPE_MONEY,         // flag is the amount
  GOBJTYPE_RACE_CHIP,     // a RaceChipModel; frame
  GOBJTYPE_RACER,         // a Racer
  GOBJTYPE_WORKER,        // a CrewWorker
  GOBJTYPE_DEVELOP_CHIP,  // as a map chip, with the effect of the obstacle on the cell
  GOBJTYPE_ROOM_BAG,      // id is the column; flag mirrors
  GOBJTYPE_LOCKER,        // id is the frame; flag picks the facing
  GOBJTYPE_ANIMAL,        // a BuildingAnimal; seb, frame
  GOBJTYPE_RUNNING,       // a BuildingRunning; seb, frame
  GOBJTYPE_CHAIR,         // a BuildingChair
  GOBJTYPE_FOOD,          // a Food; flag mirrors
  GOBJTYPE_SHOOTING,      // a BuildingShooting; seb, frame
  GOBJTYPE_ESTE_BED,      // a BuildingEsteBed; seb, frame
};

inline constexpr int GOBJTYPEBITS_ALL = -1;
inline constexpr int GOBJTYPEBITS_2D = 1 << GOBJTYPE_EFFECT;

// What draws a record. It has to live only until the frame has been drawn.
using DisplayObject =
    std::variant<std::monostate, Seb*, const MapChip*, HumanBase*, const LiftNode*,
                 const BuildingClerk*, BuildingAnimal*, BuildingRunning*, BuildingChair*,
                 BuildingShooting*, BuildingEsteBed*, const FootPrints*, const CrewWorker*,
                 const Food*, const RaceChipModel*, const Racer*>;

// One record, written with designators:
//   app.InsertGameObject({.type = GOBJTYPE_HUMAN, .depth = depth, .x = x, .y = y, .object = this});
struct GameObject {
  static constexpr int OPAQUE = 255;
  // alpha = TRANSLUCENT + a draws this record, and all after it, at opacity a.
  static constexpr int TRANSLUCENT = 1000;
  static constexpr int FRONT = 2147483647;

  GameObjectType type = GOBJTYPE_EFFECT;
  int id = -1;
  int depth = 0;  // larger is in front; sorting replaces it with the record's rank
  int seb = -1;
  int frame = -1;
  int x = 0;  // on screen, with the view's offset applied
  int y = 0;
  int flag = 0;
  int layer = -1;
  int alpha = OPAQUE;  // any other value hides the record unless the pass starts in plain mode
  DisplayObject object = {};
  bool lamp = false;  // the next layer is a lamp marker, so this one shines at night
  Ptr<const ChipBase> chip = nullptr;  // the cell whose light tints it
};

// Its storage is reused from frame to frame.
class DisplayList {
 public:
  void Clear();
  void Insert(const GameObject& object) { records_.push_back(object); }
  // Equal depths stay in the order of their insertion.
  void Sort(bool keepDepths);

  int Length() const { return records_.Length(); }
  // In drawing order once sorted.
  const GameObject& operator[](int position) const;

 private:
  Array<GameObject> records_;
  Array<std::pair<int, int>> order_;  // {depth, index into records_}
};

}  // namespace game
