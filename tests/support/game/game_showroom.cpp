/*
 * Puts facilities and materials into the current resort and brings menus to the top, so that a
 * test can begin there. The placers by kind pick a model from the app's table and leave the search
 * for a cell to PlaceFacility. Both forms of OpenMenu end in ReadUntil.
 */
#include "support/game/game_showroom.h"

#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace support {
namespace {

using namespace game;

constexpr int FACING = 1;

Building& PlaceFirst(const std::function<bool(const ChipModel&)>& isWanted) {
  for (const Shared<ChipModel>& model : App().chipModelList_) {
    if (model && isWanted(*model)) return PlaceFacility(*model);
  }
  throw GameError("no such facility");
}

}  // namespace

Building& PlaceFacility(ChipModel& model) {
  Map& map = *Resort().map_;
  const auto isTaken = [](Ptr<MapChip> cell) { return !cell || cell->building_; };
  for (MapChip& cell : map.mapchips_) {
    if (!map.CheckBuild(model, cell.ax_, cell.ay_, FACING)) continue;
    // CheckBuild is not enough here: a cell is also passed over when its area has a null cell or
    // one with a building.
    if (std::ranges::any_of(map.BuildArea(model, cell.ax_, cell.ay_, FACING), isTaken)) continue;

    model.SetFound();
    cell.Build(model.id_, 1, FACING, 0, -1, false);
    Resort().UpdataMapInfo(MapTool::None, true);
    return *cell.GetBuilding();
  }
  throw GameError("no room for " + model.name_);
}

Building& PlaceHotelFacility(int hotelType) {
  return PlaceFirst([&](const ChipModel& model) { return model.IsHotelBuild({hotelType}); });
}

Building& PlacePisteFacility(int pisteType) {
  return PlaceFirst([&](const ChipModel& model) { return model.IsPisteBuild({pisteType}); });
}

void StockMaterials(int amount) {
  // Add gets the difference, not the amount: for 50 wanted, 20 held adds 30 and 80 held adds -30.
  for (const Shared<Harvest>& harvest : App().harvestList_)
    harvest->Add(amount - harvest->GetNum());
}

void ReadUntil(GameDriver& driver, int type) {
  constexpr int MOST_PRESSES = 300;
  // The type is tested before each press, so a menu already on top gets none.
  for (int press = 0; !driver.IsMenu(type); press++) {
    if (press == MOST_PRESSES)
      throw GameError(fmt::format("no menu {}, but {}", type, driver.Describe()));
    driver.Press(Keys::KEYID_SELECT);
  }
  driver.Step(3);
}

Shared<SubForm> OpenMenu(GameDriver& driver, const Shared<SubForm>& menu) {
  driver.Open(menu, 4);
  ReadUntil(driver, menu->type_);
  return menu;
}

Shared<SubForm> OpenMenu(GameDriver& driver, int type) {
  return OpenMenu(driver, MakeShared<SubForm>(type));
}

}  // namespace support
