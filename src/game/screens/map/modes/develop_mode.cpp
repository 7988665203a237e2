// Choosing blocks of land to clear, one at a time or in a chain for one crew.

#include "framework/app/canvas.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/land/develop_area.h"
#include "game/ids/event_ids.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Lets the player pick land to develop through a command bar. DevelopMode gathers the blocks open
// to development and enters the state; ProDevelop handles a single choice, while ProDevelopReserve
// extends the chain in developReserve_ by neighbouring blocks. Both let UpdateCommandBar act
// before they read keys, and DevelopReserveBack unwinds the chain block by block.
constexpr int CAMERA_FRAMES = 5;

bool CanDevelopNow(const Map& map, const MapChip& chip) {
  return chip.develop_ && map.CheckDevelop(chip) && Resort().WorkerCheck(chip);
}

bool IsSelected(const GameForm& screen, const MapChip& chip) {
  return screen.buildCommand_ && screen.buildCommand_->CheckObject(chip);
}

void SelectBlock(GameForm& screen, MapChip& chip) {
  if (screen.OpenCommandBar(chip)) screen.AddCommandMoveToChip(chip);
}

// True when a command has fired. Once a crew is on its way, the mode is over.
bool UpdateCommandBar(GameForm& screen, Ptr<MapChip> chip) {
  // A shared copy keeps the bar alive after the member is cleared below.
  const Shared<BuildCommand> bar = screen.buildCommand_;
  if (!bar || !bar->Update(chip)) return false;

  // Cleared before the switch, because DevelopReserveBack may open a new bar that must not be
  // wiped.
  screen.buildCommand_ = nullptr;
  switch (bar->clickButtonType_) {
    // The bar has gone without a command, so the caller still handles the keys in this frame.
    case BuildCommand::TYPE_NONE: return false;
    case BuildCommand::TYPE_DEVELOP: screen.ChangeState(GameForm::STATE_MAIN); break;
    case BuildCommand::TYPE_CLOSE:
    case BuildCommand::TYPE_BACKSPACE: screen.DevelopReserveBack(); break;
    default: break;
  }
  return true;
}

}  // namespace

void GameForm::DevelopMode() {
  const Map& map = GetMap();
  ChipList candidates;
  for (const Map::DevelopData& site : map.developData_) {
    MapChip& corner = map.ChipAt(site.ax_, site.ay_);
    if (CanDevelopNow(map, corner) && corner.baseType_ != MapChip::BASE_TYPE_ALWAYS_HARVEST) {
      candidates.push_back(&corner);
    }
  }

  if (candidates.empty()) {
    App().ShowPopupNow(LT("没有可开拓的地点"));
    return;
  }

  ChangeState(STATE_DEVELOP);
  developArea_ = std::move(candidates);

  const Point cursor = GetDrugPos();
  // The early return above guarantees at least one candidate, so the result can be dereferenced.
  const MapChip& nearest = **std::ranges::min_element(developArea_, {}, [&](const MapChip* chip) {
    return Lib::Length(chip->x_, chip->y_, cursor.x, cursor.y);
  });
  const Point target = nearest.GetCellCenter() + Point{0, Map::STEP_Y};
  // The event visit brings its own camera move, so just one of the two is queued.
  if (App().CheckEvent(EV_FIRST_DEVELOP)) {
    AddCommandCamera(target.x, target.y, CAMERA_FRAMES);
  } else {
    AddCommandToObject(target, EV_FIRST_DEVELOP, "");
  }
}

void GameForm::ProDevelop(Map& map, Ptr<MapChip> chip) {
  if (UpdateCommandBar(*this, chip)) return;

  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (chip && CanDevelopNow(map, *chip) && !IsSelected(*this, *chip)) SelectBlock(*this, *chip);
  } else if (AppData::IsPushSoftLabel(SOFT_MODORU)) {
    ChangeState(STATE_MAIN);
  }
}

void GameForm::ProDevelopReserve(Ptr<MapChip> chip) {
  if (UpdateCommandBar(*this, chip)) return;

  if (!canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (AppData::IsPushSoftLabel(SOFT_MODORU)) DevelopReserveBack();
    return;
  }
  if (!chip || IsSelected(*this, *chip)) return;

  const ChipList candidates = GetDevelopReserveArea(nullptr);
  // Whichever cell of a block is pressed, its corner is looked up, as the candidate list holds
  // corners.
  if (candidates.Contains(GetMap().GetMapChip(chip->GetDevelopAx(), chip->GetDevelopAy()))) {
    SelectBlock(*this, *chip);
  } else if (candidates.empty()) {
    ChangeState(STATE_MAIN);
  }
}

// Takes the last block out of the chain and selects it again. With A and B reserved, the first
// call leaves A reserved and B selected, the second leaves A selected, and the third returns to
// STATE_MAIN.
void GameForm::DevelopReserveBack() {
  if (developReserve_.empty()) {
    ChangeState(STATE_MAIN);
    return;
  }

  MapChip& last = *developReserve_.back();
  developReserve_.pop_back();
  SelectBlock(*this, last);
}

// Only the first block of a chain has to border developed land.
ChipList GameForm::GetDevelopReserveArea(Ptr<MapChip> c) const {
  if (!c && developReserve_.empty()) return {};
  const MapChip& last = c ? *c : *developReserve_.back();

  ChipList blocks;
  for (const Point step : Lib::DIR_LIST) {
    // Steps by whole blocks from the corner of the last one, so each result is a corner again.
    const Ptr<MapChip> next =
        GetMap().GetMapChip(grid::BlockStart(last.ax_) + step.x * grid::BLOCK_SIZE,
                            grid::BlockStart(last.ay_) + step.y * grid::BLOCK_SIZE);
    if (next && next->develop_ && next->baseType_ != MapChip::BASE_TYPE_ALWAYS_HARVEST &&
        Resort().WorkerCheck(*next) && !developReserve_.Contains(next)) {
      blocks.push_back(next);
    }
  }
  return blocks;
}

// The selected block is added on top of the chain. It isn't counted twice after a step back, since
// DevelopReserveBack removes a block before selecting it.
int GameForm::GetDevelopReserveCost() const {
  int cost = 0;
  for (const MapChip* block : developReserve_) cost += block->GetDevelopArea()->GetCost();

  const Ptr<MapChip> selected = buildCommand_ ? buildCommand_->GetChip() : nullptr;
  return selected && selected->develop_ ? cost + selected->GetDevelopArea()->GetCost() : cost;
}

}  // namespace game
