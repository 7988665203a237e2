/*
 * Works out the archive numbers of all models before anything is drawn. The constructor walks the
 * library once per kind and hands out consecutive sprite sets and pictures, so a model's numbers
 * depend on its place in the library's order and on how many numbers each model before it
 * reserves. Footprints, open sides, visitor poses and mark counts come from the model's settings
 * and its composed scene. Rooms and yards start from a common description and are then refined.
 * The finished maps hold plain values, and the lookups only read them.
 */
#include "content/models/catalog.h"

#include "content/models/scene.h"
#include "game/ids/scenery/chip.h"
#include "game/ids/scenery/lift.h"
#include "game/ids/scenery/season.h"

namespace content {
namespace {

using namespace game;

// Bits, so that a corner cell can hold two sides: 6 is right and down.
enum Side { SIDE_UP = 1, SIDE_RIGHT = 2, SIDE_DOWN = 4, SIDE_LEFT = 8 };

// Every model gets this many sprite sets, whether it needs them or not.
constexpr int SETS_PER_MODEL = 3;
// The five set numbers of LiftInfo, from the car to the reversed cover for getting off.
constexpr int SETS_PER_LIFT = 5;
constexpr int CARPET_FRAMES = 16;
// One frame for each entry of SLOPE_EDGES in terrain.cpp; the two have to change together.
constexpr int SLOPE_EDGE_FRAMES = 12;
constexpr int PICTURES_PER_FACING = 4;

// A room that names no door counts as "front".
int OpenSides(const Model& room) {
  static const std::map<std::string, int> DOORS{
      {"none", 0},
      {"front", SIDE_DOWN},
      {"both", SIDE_DOWN | SIDE_RIGHT},
      {"all", SIDE_UP | SIDE_RIGHT | SIDE_DOWN | SIDE_LEFT},
  };
  const std::string door = room.Get("door", "front");
  Require(DOORS.contains(door), room.where, "door is none, front, both or all");
  return DOORS.at(door);
}

// Opens a side only where the cell lies on that border and the door setting allows it. A 3x2 room
// with door "both" (mask 6) gives {{0, 0, 2}, {4, 4, 6}}. With a gate, the cells of every other
// column stay closed.
ArriveMap ArriveMapOf(const Model& room) {
  const int open = OpenSides(room);
  const int onlyColumn = room.GetNumber("gate", -1);

  ArriveMap map(room.height, std::vector<int>(room.width));
  for (int row = 0; row < room.height; ++row) {
    for (int column = 0; column < room.width; ++column) {
      const int outer = (row == 0 ? SIDE_UP : 0) | (row == room.height - 1 ? SIDE_DOWN : 0) |
                        (column == 0 ? SIDE_LEFT : 0) | (column == room.width - 1 ? SIDE_RIGHT : 0);
      if (onlyColumn < 0 || column == onlyColumn) map[row][column] = outer & open;
    }
  }
  return map;
}

// Swaps rows with columns and, in each cell, up with left and right with down. The entrance's {{0,
// 1, 0}, {0, 4, 0}} becomes {{0, 0}, {8, 2}, {0, 0}}. The map needs at least one row, since the
// first gives the new height.
ArriveMap Transposed(const ArriveMap& map) {
  ArriveMap turned(map[0].size());
  for (const std::vector<int>& row : map) {
    for (size_t column = 0; column < row.size(); ++column) {
      const int sides = row[column];
      turned[column].push_back(
          (sides & SIDE_UP ? SIDE_LEFT : 0) | (sides & SIDE_LEFT ? SIDE_UP : 0) |
          (sides & SIDE_RIGHT ? SIDE_DOWN : 0) | (sides & SIDE_DOWN ? SIDE_RIGHT : 0));
    }
  }
  return turned;
}

// One sprite set per visitor slot; -1 leaves the choice to the game.
std::vector<int> VisitPoses(const Scene& scene, const Model& room, const Ids& ids) {
  // The facing is added to the pose's id, so the sets of one pose must be numbered consecutively
  // by facing.
  const std::string prefix = room.Has("bath") ? "RESNUDE_SEB_" : "RESBODY_SEB_";
  std::vector<int> poses;
  for (const Mark& mark : scene.marks) {
    if (mark.kind != "visit" && mark.kind != "locker") continue;

    const std::string pose = mark.Get("pose");
    poses.push_back(pose.empty() ? -1
                                 : ids.Get(prefix + UpperCase(pose), mark.where) + mark.facing);
  }
  return poses;
}

// The part that all facilities share. Every side starts closed and the turned sets stay at -1
// until DescribeRoom or DescribeYard fills them in.
ModelInfo Describe(const ModelLibrary& library, const Model& model, Folder folder, int seb) {
  ModelInfo info{.folder = folder, .seb = seb, .width = model.width, .height = model.height};
  info.frameCount = model.kind == ModelKind::FLOOR ? CARPET_FRAMES : model.FrameCount();
  info.animated = model.Has("loop");
  info.lightFrame = model.Has("lamp") ? 1 : -1;
  info.arriveMap = ArriveMap(model.height, std::vector<int>(model.width));
  info.arriveMapU = Transposed(info.arriveMap);
  for (const Mark& mark : Scene::Compose(library, model).marks) ++info.markCounts[mark.kind];
  return info;
}

void DescribeRoom(ModelInfo& info, const ModelLibrary& library, const Model& room, const Ids& ids) {
  // The third reserved set, seb + 2, is the spare in which rooms.cpp stores the unmirrored file of
  // a mirrored room.
  info.turnSeb = info.seb + 1;
  info.arriveMap = ArriveMapOf(room);
  info.arriveMapU = Transposed(info.arriveMap);
  info.moveType = room.Has("bath") ? 1 : 0;
  info.moveSeb = VisitPoses(Scene::Compose(library, room), room, ids);
  // Composed anew under the transposition, so that the facings come from the turned scene.
  info.moveSebU = VisitPoses(Scene::Compose(library, room, {Affine::Transposition()}), room, ids);

  // A sideways room is drawn transposed in its plain direction, so a 3x2 model is listed as 2x3.
  // The swap has to come last, once both versions of the map and the poses are filled in.
  if (!room.Has("sideways")) return;
  std::swap(info.width, info.height);
  std::swap(info.arriveMap, info.arriveMapU);
  std::swap(info.moveSeb, info.moveSebU);
}

void DescribeYard(ModelInfo& info, const Model& yard) {
  const std::string turns = yard.Get("turns");
  Require(turns.empty() || turns == "mirror" || turns == "downhill" || turns == "frames",
          yard.where, "turns is mirror, downhill or frames");

  // Guests walk along the two front edges. The game lets nothing be placed that has no way out.
  for (std::vector<int>& row : info.arriveMap) row.back() |= SIDE_RIGHT;
  for (int& sides : info.arriveMap.back()) sides |= SIDE_DOWN;
  // The copy made by Describe still has every side closed, so it is derived again from the opened
  // map.
  info.arriveMapU = Transposed(info.arriveMap);

  info.turnsByFrames = turns == "frames";
  // "downhill" uses all three reserved sets and "mirror" two; "frames" keeps its directions in the
  // first.
  if (turns == "mirror" || turns == "downhill") info.turnSeb = info.seb + 1;
  if (turns == "downhill") info.leftSeb = info.seb + 2;
}

template <typename Map>
const typename Map::mapped_type* FindIn(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

int ModelInfo::Count(std::string_view mark) const {
  const int* count = FindIn(markCounts, mark);
  return count ? *count : 0;
}

// The library is a temporary here, which works because the catalog keeps no pointers into it.
ModelCatalog ModelCatalog::Read(const Build& build) {
  return {ModelLibrary::Read(build), build.GetIds()};
}

ModelCatalog::ModelCatalog(const ModelLibrary& library, const Ids& ids) {
  AddFixedModels();
  AddFacilities(library, ids);
  AddLifts(library);
  AddWallsAndDoors(library);
}

void ModelCatalog::AddFixedModels() {
  const auto add = [&](const char* key, Folder folder, int seb, int turnSeb, Spot size) {
    const ArriveMap closed(size.y, std::vector<int>(size.x));
    // The values follow the order of the fields in ModelInfo, so that order cannot change without
    // this line.
    models_[key] = {folder, seb, turnSeb, -1, -1, size.x, size.y, closed, Transposed(closed)};
  };
  add("ground", FOLDER_SEASON, RESSEASON_SEB_GROUND, -1, {1, 1});
  add("slope", FOLDER_SEASON, RESSEASON_SEB_SLOPE, -1, {1, 1});
  add("slope_parts", FOLDER_SEASON, RESSEASON_SEB_SLOPE_PARTS, -1, {1, 1});
  add("entrance", FOLDER_CHIP, RESCHIP_SEB_ENTRANCE, RESCHIP_SEB_ENTRANCE_U, {3, 2});
  add("lift_tower", FOLDER_LIFT, RESLIFT_SEB_SHAFT, -1, {1, 1});
  add("lift_start", FOLDER_LIFT, RESLIFT_SEB_START, RESLIFT_SEB_START_U, {3, 3});
  add("lift_end", FOLDER_LIFT, RESLIFT_SEB_END, RESLIFT_SEB_END_U, {3, 3});
  models_["slope_parts"].frameCount = SLOPE_EDGE_FRAMES;

  ModelInfo& entrance = models_["entrance"];
  entrance.arriveMap = {{0, SIDE_UP, 0}, {0, SIDE_DOWN, 0}};
  entrance.arriveMapU = Transposed(entrance.arriveMap);
}

// Each of the two archives has its own counter, indexed by Folder, which works for FOLDER_CHIP and
// FOLDER_SEASON only. Floors come before rooms and grounds before yards, so one more floor moves
// every room up by three sets.
void ModelCatalog::AddFacilities(const ModelLibrary& library, const Ids& ids) {
  std::array<int, 2> nextSeb{RESCHIP_SEB_FIRST_MODEL, RESSEASON_SEB_FIRST_MODEL};
  const auto add = [&](const Model& model, Folder folder) -> ModelInfo& {
    const int seb = std::exchange(nextSeb[folder], nextSeb[folder] + SETS_PER_MODEL);
    return models_[model.key] = Describe(library, model, folder, seb);
  };

  for (const Model* floor : library.OfKind(ModelKind::FLOOR)) add(*floor, FOLDER_CHIP);
  for (const Model* ground : library.OfKind(ModelKind::GROUND)) add(*ground, FOLDER_SEASON);
  for (const Model* room : library.OfKind(ModelKind::ROOM)) {
    DescribeRoom(add(*room, FOLDER_CHIP), library, *room, ids);
  }
  for (const Model* yard : library.OfKind(ModelKind::YARD)) {
    DescribeYard(add(*yard, FOLDER_SEASON), *yard);
  }
}

void ModelCatalog::AddLifts(const ModelLibrary& library) {
  for (const Model* lift : library.OfKind(ModelKind::LIFT)) {
    const int index = static_cast<int>(lifts_.size());
    // The second lift has index 1 and takes sets 5 to 9 after the first number.
    const int seb = RESLIFT_SEB_FIRST_MODEL + index * SETS_PER_LIFT;
    const int seats = static_cast<int>(Scene::Compose(library, *lift).MarksOf("seat").size());
    lifts_[lift->key] = {seb, seb + 1, seb + 2, seb + 3, seb + 4, index, seats};
  }
}

void ModelCatalog::AddWallsAndDoors(const ModelLibrary& library) {
  int picture = 0;
  for (const Model* wall : library.OfKind(ModelKind::WALL)) {
    walls_[wall->key] = {picture, picture + 1};
    picture += 2;
  }

  // Doors have an archive of their own, so their count starts again at 0. The second door gets 8
  // to 11 for one facing and 12 to 15 for the other.
  picture = 0;
  for (const Model* door : library.OfKind(ModelKind::DOOR)) {
    for (std::vector<int>& facing : doors_[door->key] = DoorPictures(2)) {
      for (int i = 0; i < PICTURES_PER_FACING; ++i) facing.push_back(picture++);
    }
  }
}

const ModelInfo* ModelCatalog::Find(std::string_view key) const {
  return FindIn(models_, key);
}
const LiftInfo* ModelCatalog::FindLift(std::string_view key) const {
  return FindIn(lifts_, key);
}

const DoorPictures* ModelCatalog::FindDoor(std::string_view key) const {
  return FindIn(doors_, key);
}

const WallPictures* ModelCatalog::FindWall(std::string_view key) const {
  return FindIn(walls_, key);
}

}  // namespace content
