// Names that the map's headers refer to without needing their definitions.
#pragma once

#include "game/prelude.h"

namespace game {

class BuildBase;
class BuildCombo;
class BuildCommand;
class Building;
class ChipBase;
class ChipModel;
class DevelopArea;
class DevelopChip;
class HumanCustomer;
class LiftCar;
class LiftModel;
class LiftNode;
class LiftSet;
class Map;
class MapBase;
class MapChip;
class Spot;

using ChipList = Array<Ptr<MapChip>>;
using BuildingList = Array<Shared<Building>>;

}  // namespace game
