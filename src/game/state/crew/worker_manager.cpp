/*
 * Moves a crew through its list of blocks, of which reserve_[0] is the one being cleared. Each
 * update steps the workers, replaces those that are done while obstacles without a worker remain,
 * and closes the block once nobody is left. Closing it hands out the harvest, may start an event
 * and removes the block's develop data; then the next block is staffed, or the crew reports that
 * it has finished. The Player methods at the end start crews and tell whether a block is already
 * taken.
 */
#include "game/state/crew/worker_manager.h"

#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/data/land/develop_area.h"
#include "game/map/files/record_io.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {
namespace {

// Entries of a list of goods.
constexpr int HARVEST_ID = 0;
constexpr int PIECES = 1;

// Workers stand just in front of their obstacle.
constexpr int WORKER_DEPTH = 2;

}  // namespace

// The list must not be empty, since staffing looks up the current block through reserve_[0].
WorkerManager::WorkerManager(const ChipList& list) {
  for (const MapChip* chip : list) reserve_.push_back({chip->ax_, chip->ay_});
  StaffBlock();
}

Ptr<MapChip> WorkerManager::GetChip() const {
  return Resort().GetCurrentMap()->GetMapChip(reserve_[0].x, reserve_[0].y);
}

// Any cell of the block will do, because both coordinates are first taken back to the block's
// start.
ChipList WorkerManager::GetBlockChips() const {
  const MapChip& chip = *GetChip();
  return chip.map_->GetChips({grid::BlockStart(chip.ax_), grid::BlockStart(chip.ay_),
                              DevelopArea::length, DevelopArea::length});
}

// Crews work from the front of a block to the back.
void WorkerManager::AddWorker() {
  // Adds nobody when each remaining obstacle has its worker, so a crew larger than the number of
  // obstacles is simply not filled.
  const ChipList block = GetBlockChips();
  const auto next = std::find_if(block.rbegin(), block.rend(), [&](const MapChip* chip) {
    return chip->GetDevelopChip() && std::ranges::none_of(workers_, [&](const auto& worker) {
             return worker->GetChip() == chip;
           });
  });
  if (next != block.rend()) workers_.push_back(MakeShared<Worker>(**next));
}

void WorkerManager::StaffBlock() {
  for (int i = 0; i < Resort().state_[Player::STATE_WORKER]; i++) AddWorker();
}

int WorkerManager::GetDevChipNum() const {
  return static_cast<int>(std::ranges::count_if(
      GetBlockChips(), [](const MapChip* chip) { return chip->GetDevelopChip() != nullptr; }));
}

int WorkerManager::GetDevChipMaxNum() const {
  return GetChip()->GetDevelopArea()->chipNum_;
}

bool WorkerManager::Update() {
  // Runs backwards so that erasing a worker leaves the indexes still to come unchanged. A
  // replacement goes to the end of the list and takes its first step in the next update.
  for (int i = workers_.Length() - 1; i >= 0; i--) {
    if (workers_[i]->Update()) continue;
    CollectGets(*workers_[i]);
    workers_.erase(workers_.begin() + i);
    AddWorker();
  }
  if (!workers_.empty()) return true;

  FinishBlock();
  // The last block stays in reserve_. With three blocks, the first two closings return true and
  // the third returns false.
  if (reserve_.Length() <= 1) return false;

  // A next block without obstacles needs no worker, and is finished by the next step.
  reserve_.erase(reserve_.begin());
  StaffBlock();
  return true;
}

// Adds up pieces by harvest: {3, 2} followed by {3, 1} leaves one row {3, 3}, while a new harvest
// gets its own row. FinishBlock pays out the area's list, not these totals.
void WorkerManager::CollectGets(const Worker& worker) {
  for (const Array<int>& goods : worker.gets_) {
    const auto same = std::ranges::find_if(totalGets_, [&](const Array<int>& total) {
      return total[HARVEST_ID] == goods[HARVEST_ID];
    });
    if (same == totalGets_.end()) {
      totalGets_.push_back(goods);
    } else {
      (*same)[PIECES] += goods[PIECES];
    }
  }
}

void WorkerManager::FinishBlock() {
  AppData& app = App();
  MapChip& chip = *GetChip();
  // Looked up through the chip, so it has to be fetched before RemoveDevelopData below.
  const DevelopArea& area = *chip.GetDevelopArea();
  Resort().count_[Player::COUNT_DEVELOP]++;

  app.AddDevelopEndPopup(area.GetHarvestList());
  for (const Array<int>& goods : area.GetHarvestList()) {
    app.harvestList_[goods[HARVEST_ID]]->Add(goods[PIECES]);
  }
  // An event number outside the list, such as -1, starts nothing.
  if (app.eventList_.HasIndex(area.event_)) app.StartEvent(area.event_);

  chip.map_->RemoveDevelopData(chip);
  if (chip.baseType_ == MapChip::BASE_TYPE_PISTE) app.AddPopup(LT("滑雪场扩张完成"));
  chip.map_->UpdataMapInfo();
}

void WorkerManager::RegistZSort(int ofsX, int ofsY) {
  for (const auto& worker : workers_) {
    const MapChip& chip = *worker->GetChip();
    // The position serves only for the depth. The entry carries the bare offset, because the
    // worker's Draw adds its position itself.
    const Point at = worker->GetPosition();
    App().InsertGameObject({.type = GOBJTYPE_WORKER,
                            .depth = chip.map_->GetDepth(at.x, at.y) + WORKER_DEPTH,
                            .x = ofsX,
                            .y = ofsY,
                            .object = worker.get(),
                            .chip = &chip});
  }
}

void WorkerManager::Save(OutputStream& os) const {
  Array<Array<int>> blocks;
  for (const Point cell : reserve_) blocks.push_back({cell.x, cell.y});

  record::WriteIntRows(os, blocks);
  record::WriteIntRows(os, totalGets_);
  record::WriteList(os, workers_, [&](const auto& worker) { worker->Save(os); });
}

// Meant for a newly made manager: cells are appended to reserve_, so old ones would stay in front,
// while the other two lists are replaced. Workers come from the save and are not staffed again.
void WorkerManager::Load(InputStream& is) {
  for (const Array<int>& cell : record::ReadIntRows(is)) reserve_.push_back({cell[0], cell[1]});
  totalGets_ = record::ReadIntRows(is);
  workers_ = record::ReadList(is, [&] {
    auto worker = MakeShared<Worker>();
    worker->Load(is);
    return worker;
  });
}

// True when no crew has the chip's block on its list, whether as its current block or as one still
// waiting.
bool Player::WorkerCheck(const MapChip& chip) const {
  const Point block{chip.GetDevelopAx(), chip.GetDevelopAy()};
  return std::ranges::none_of(workers_, [&](const auto& crew) {
    return std::ranges::any_of(crew->reserve_, [&](Point cell) {
      return Point{grid::BlockStart(cell.x), grid::BlockStart(cell.y)} == block;
    });
  });
}

// Starts a whole crew, not a single worker, and does not test whether the blocks are taken;
// WorkerCheck answers that.
void Player::AddWorker(const ChipList& chips) {
  workers_.push_back(MakeShared<WorkerManager>(chips));
}

}  // namespace game
