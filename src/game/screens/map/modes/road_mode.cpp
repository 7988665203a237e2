// Laying a floor over a rectangle of hotel land, corner to corner.

#include "framework/app/canvas.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/sound_ids.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"

namespace game {
namespace {

void BuyFloor(GameForm& screen) {
  // Must be read before LayFloor, after which the cells have their new floor and the corner is
  // gone. With too little money the corner stays, so a smaller rectangle can be tried.
  const int price = screen.GetBuildRoadPrice();
  if (Resort().GetMoney() < price) {
    App().AddPopup(Player::GetLowCostText(Player::LOW_COST_MONEY));
    return;
  }

  App().PlaySe(SE_BUILD);
  Resort().AddMoney(Player::MONEY_TYPE_OTHER, -price);
  screen.LayFloor(screen.buildNo_);
  Resort().UpdataMapInfo(MapTool::Floor, true);
}

}  // namespace

void GameForm::ProBuildRoad(Ptr<MapChip> sel) {
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (!sel || !sel->CheckBuildFloor()) return;

    // The first press sets a corner and the second buys. LayFloor clears the corner, so the state
    // goes on with a fresh rectangle.
    if (HasFloorCorner()) {
      BuyFloor(*this);
    } else {
      SetFloorCorner(*sel);
      Resort().UpdataMapInfo(MapTool::None, false);
    }
  } else if (AppData::IsPushSoftLabel(SOFT_MODORU)) {
    ChangeState(STATE_MAIN);
    Push(SubForm::CreateReturnBuild(App().chipModelList_[buildNo_].get()));
  } else if (canvas_->CheckKeyPulse(Canvas::KEY_ASTERISK)) {
    ChangeState(STATE_MAIN);
  }
}

void GameForm::SetFloorCorner(const MapChip& chip) {
  buildRoadStartX_ = chip.ax_;
  buildRoadStartY_ = chip.ay_;
}

void GameForm::LayFloor(int modelID) {
  for (MapChip* chip : GetBuildRoadList()) {
    chip->groundID_ = modelID;
    // A carpet's edge picture would stay on the bare floor.
    chip->groundFrame_ = 0;
  }
  ClearFloorCorner();
}

std::optional<Rect> GameForm::GetDestructRect() const {
  if (!HasFloorCorner()) return std::nullopt;

  const Map& map = GetMap();
  const Point cell = GetCurCellLocation();
  // The cursor may lie off the map, so it is held to the edge cells. Both corners count: from (5,
  // 7) to (3, 9) the result starts at (3, 7) and is 3 by 3.
  const int column = std::clamp(cell.x, 0, map.GetWidthNum() - 1);
  const int row = std::clamp(cell.y, 0, map.GetHeightNum() - 1);
  return Rect{std::min(buildRoadStartX_, column), std::min(buildRoadStartY_, row),
              std::abs(column - buildRoadStartX_) + 1, std::abs(row - buildRoadStartY_) + 1};
}

ChipList GameForm::GetBuildRoadList() const {
  ChipList chips = GetMap().GetChips(GetDestructRect().value_or(Rect{}));
  // Price and laying both use this list, so cells that cannot take a floor are neither charged nor
  // changed.
  std::erase_if(chips, [](const MapChip* chip) { return !chip->CheckBuildFloor(); });
  return chips;
}

int GameForm::GetBuildRoadPrice() const {
  int price = 0;
  for (const MapChip* chip : GetBuildRoadList()) {
    // Of nine cells, two with this floor already, seven are paid for.
    if (chip->groundID_ != buildNo_) price += App().chipModelList_[buildNo_]->buildCost_;
  }
  return price;
}

}  // namespace game
