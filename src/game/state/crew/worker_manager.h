#pragma once

#include "game/map/map_fwd.h"

namespace game {

class WorkerManager;

// A member of a crew, who stands at one tree or rock until it is gone.
class CrewWorker {
 public:
  enum Step { STEP_WORKING, STEP_FALLING, STEP_DONE };

  CrewWorker() = default;
  // Sets to work on the cell's obstacle.
  explicit CrewWorker(const MapChip& chip);

  // In map pixels.
  Point GetPosition() const;
  Ptr<DevelopChip> GetChipModel() const;
  Ptr<MapChip> GetChip() const;
  // Strength taken from the obstacle in one logic step.
  int GetWorkPow() const;
  void ResetSeb();

  // One logic step; false when the worker is done.
  bool Update();
  void Draw(Graphics& g, int ofsX, int ofsY) const;

  void Save(OutputStream& os) const;
  void Load(InputStream& is);

  int ax_ = 0;
  int ay_ = 0;
  int developChipID_ = 0;  // row of the obstacle table
  int workStep_ = STEP_WORKING;
  int type_ = 0;    // wood or rock
  int workLv_ = 0;  // 1 with the chain saw or the rock drill
  int life_ = 0;    // strength left in the obstacle
  int frame_ = 0;
  int count_ = 0;  // logic steps since the step began
  int seb_ = 0;
  Array<Array<int>> gets_;  // {harvest, pieces}; only ever filled by a save

 private:
  bool HasTool() const { return workLv_ != 0; }
  bool IsAtTree() const;
  void Work();
};

// A crew that clears blocks of land, one after the other.
class WorkerManager {
 public:
  using Worker = CrewWorker;

  WorkerManager() = default;
  // One cell of each block, in working order.
  explicit WorkerManager(const ChipList& list);

  // A cell of the current block.
  Ptr<MapChip> GetChip() const;
  // Puts a worker on the next obstacle that has none.
  void AddWorker();
  // Obstacles still standing on the current block, and those it began with.
  int GetDevChipNum() const;
  int GetDevChipMaxNum() const;

  // One logic step; false when the crew has finished.
  bool Update();
  void RegistZSort(int ofsX, int ofsY);

  void Save(OutputStream& os) const;
  void Load(InputStream& is);

  Array<Array<int>> totalGets_;  // the gets_ of its finished workers, summed
  Array<Shared<Worker>> workers_;
  Array<Point> reserve_;  // a cell of each block; the first is the current one

 private:
  ChipList GetBlockChips() const;
  void StaffBlock();
  void CollectGets(const Worker& worker);
  void FinishBlock();
};

}  // namespace game
