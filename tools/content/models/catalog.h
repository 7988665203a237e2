#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/core/build.h"

namespace content {

class ModelLibrary;

// The archive that holds a model's sprite sets, as the facility table numbers them.
enum Folder { FOLDER_CHIP, FOLDER_SEASON, FOLDER_LIFT };

// Open sides of each footprint cell, by row and column: 1 up, 2 right, 4 down, 8 left.
using ArriveMap = std::vector<std::vector<int>>;

// The columns of a facility or obstacle row that follow from its model.
struct ModelInfo {
  Folder folder = FOLDER_CHIP;
  int seb = -1;  // by direction: 1, 2, 3 and 0
  int turnSeb = -1;
  int leftSeb = -1;
  int upSeb = -1;
  int width = 1;
  int height = 1;
  ArriveMap arriveMap;
  ArriveMap arriveMapU;

  int frameCount = 1;          // for grounds and obstacles, the variants to choose from
  bool turnsByFrames = false;  // each frame is a direction
  bool animated = false;       // the frames play in a loop
  int lightFrame = -1;         // the frame shown at night; only lamps have one

  int moveType = 0;  // 1 when visitors are undressed
  std::vector<int> moveSeb;
  std::vector<int> moveSebU;

  // By the word after `mark` in the model: visit, clerk, bed, bag, locker, chair, animal, jump...
  std::map<std::string, int, std::less<>> markCounts;
  int Count(std::string_view mark) const;
};

struct LiftInfo {
  int seb = -1;  // the car, on plain and reversed lines alike
  int landingCover = -1;
  int landingCoverU = -1;
  int getOffCover = -1;
  int getOffCoverU = -1;
  int thumbnail = 0;
  int seats = 0;
};

// Pictures in the entrance archive: four for each of the two facings.
using DoorPictures = std::vector<std::vector<int>>;

// Pictures in the wall archive: as seen from outside and from inside the hotel.
using WallPictures = std::vector<int>;

// The numbers under which the models of content/models appear in the archives. Reading it draws
// nothing. Every lookup is by the model's key and gives null when there is no such model.
class ModelCatalog {
 public:
  static ModelCatalog Read(const Build& build);
  ModelCatalog(const ModelLibrary& library, const Ids& ids);

  // Rooms, piste facilities, obstacles, grounds and floors; also "ground", "slope", "slope_parts",
  // "entrance", "lift_tower", "lift_start" and "lift_end".
  const ModelInfo* Find(std::string_view key) const;

  const LiftInfo* FindLift(std::string_view key) const;
  const DoorPictures* FindDoor(std::string_view key) const;
  const WallPictures* FindWall(std::string_view key) const;

 private:
  template <typename Value>
  using ByKey = std::map<std::string, Value, std::less<>>;

  void AddFixedModels();
  void AddFacilities(const ModelLibrary& library, const Ids& ids);
  void AddLifts(const ModelLibrary& library);
  void AddWallsAndDoors(const ModelLibrary& library);

  ByKey<ModelInfo> models_;
  ByKey<LiftInfo> lifts_;
  ByKey<DoorPictures> doors_;
  ByKey<WallPictures> walls_;
};

}  // namespace content
