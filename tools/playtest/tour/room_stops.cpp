#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "playtest/tour/tour.h"
#include "support/game_builder.h"

namespace playtest {
namespace {

using namespace game;
using support::MapBuilder;

// The hotel of a new game, between its two entrances, which stay.
constexpr Rect HOTEL_FLOOR{33, 49, 12, 11};
constexpr Point AS_BUILT{37, 57};  // the anchor of the room in its first direction
constexpr Point TURNED{40, 54};    // and turned, beside it on screen
constexpr Point VIEW{38, 55};
constexpr int DIR_AS_BUILT = 1;
constexpr int DIR_TURNED = 2;
constexpr int NIGHT = 21;

void ClearHotelFloor() {
  for (int row = HOTEL_FLOOR.y; row < HOTEL_FLOOR.y + HOTEL_FLOOR.height; row++) {
    for (int column = HOTEL_FLOOR.x; column < HOTEL_FLOOR.x + HOTEL_FLOOR.width; column++) {
      MapChip& cell = MapBuilder::Cell({column, row});
      if (cell.GetAnchoredBuilding()) cell.Destruct();
    }
  }
  Resort().UpdataMapInfo(MapTool::None, true);
}

// Every room in both directions, side by side, by day and by night.
void TourRoomsAt(Tour& tour, bool atNight) {
  MapBuilder builder(tour.driver);
  for (const Shared<ChipModel>& model : App().chipModelList_) {
    if (!model || !model->IsVisitChip()) continue;
    const std::string name = fmt::format("{:03}{}", model->id_, atNight ? "_night" : "");
    tour.Stop(name, [&, model] {
      if (atNight) {
        while (AppData::GetHour() != NIGHT) tour.driver.Play(20);
      }
      ClearHotelFloor();
      MapBuilder::Place(model->name_, AS_BUILT, DIR_AS_BUILT);
      MapBuilder::Place(model->name_, TURNED, DIR_TURNED);
      builder.Settle();
      builder.PointAt(VIEW);
    });
  }
}

}  // namespace

void TourRooms(Tour& tour) {
  TourRoomsAt(tour, false);
  TourRoomsAt(tour, true);
}

}  // namespace playtest
