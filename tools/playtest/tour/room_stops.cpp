#include <cctype>

#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "playtest/builder/builder.h"
#include "playtest/tour/tour.h"
#include "support/game/game_builder.h"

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
constexpr int TALK_DELAY = 30;  // frames
constexpr std::pair<const char*, Point> SHELL_VIEWS[] = {
    {"road_door", {38, 60}},
    {"piste_door", {39, 47}},
    {"front_corner", {45, 60}},
    {"back_corner", {33, 48}},
};
constexpr int BUSY_HOUR = 15;  // guests are in the shops and baths
constexpr int BED_TIME = 23;   // and in bed
constexpr int LIVED_IN_MONTHS = 70;
constexpr int LIVED_IN_HOURS[] = {BUSY_HOUR, BED_TIME};

// A room's stops are named after its number and, where its name is written in Latin letters, that
// name: "Juice Machine", number 154, is "154_juice_machine". Whoever adds a facility knows the name
// that they gave it, and seldom its number.
std::string RoomLabel(const ChipModel& model) {
  std::string words;
  for (const char letter : model.name_) {
    if (std::isalnum(static_cast<unsigned char>(letter))) {
      words += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    } else if (!words.empty() && words.back() != '_') {
      words += '_';
    }
  }
  while (!words.empty() && words.back() == '_') words.pop_back();
  return words.empty() ? fmt::format("{:03}", model.id_)
                       : fmt::format("{:03}_{}", model.id_, words);
}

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
    const std::string name = RoomLabel(*model) + (atNight ? "_night" : "");
    tour.Stop(name, [&, model] {
      if (atNight) {
        while (AppData::GetHour() != NIGHT) tour.driver.Play(20);
      }
      ClearHotelFloor();
      MapBuilder::Place(model->name_, AS_BUILT, DIR_AS_BUILT);
      MapBuilder::Place(model->name_, TURNED, DIR_TURNED);
      // What a new room has to say comes a little later.
      tour.driver.Step(TALK_DELAY);
      builder.Settle();
      builder.PointAt(VIEW);
    });
  }
}

void PlayStep(support::GameDriver& driver, Builder& builder) {
  // Time waits while the story offers a photograph.
  if (driver.Map().state_ == GameForm::STATE_CAPTURE) driver.PressBack();
  builder.Think();
  driver.Play(1);
}

// The hotel that the builder has put up in some years, each room with its guests.
void TourLivedIn(Tour& tour) {
  tour.Stop("lived_in", [&tour] {
    support::GameDriver& driver = tour.driver;
    Builder builder(driver);
    driver.SetWindowHandler([&builder] { return builder.Answer(); });
    const ScopeExit forgetHandler([&driver] { driver.SetWindowHandler({}); });
    MapBuilder camera(driver);

    for (int month = 0; month < LIVED_IN_MONTHS; month++) {
      const int now = AppData::GetMonth();
      while (AppData::GetMonth() == now) PlayStep(driver, builder);
    }
    for (const int hour : LIVED_IN_HOURS) {
      while (AppData::GetHour() != hour) PlayStep(driver, builder);
      const BuildingList rooms = GameForm::GetMap().hotelBuild_;
      for (const Shared<Building>& room : rooms) {
        const MapChip& anchor = *room->parent_;
        camera.PointAt({anchor.ax_, anchor.ay_});
        tour.Picture(fmt::format("{:02}h_{}_{}_{}", hour, RoomLabel(*room->GetModel()), anchor.ax_,
                                 anchor.ay_));
      }
    }
  });
}

// The hotel's walls, corners and both doors, as near as the zoom goes.
void TourShell(Tour& tour) {
  tour.Stop("shell", [&tour] {
    MapBuilder camera(tour.driver);
    GameForm& screen = tour.driver.Map();
    screen.SetScale(screen.GetScaleMax());
    for (const auto& [name, cell] : SHELL_VIEWS) {
      camera.PointAt(cell);
      tour.Picture(name);
    }
    screen.ScaleReset();
  });
}

}  // namespace

void TourRooms(Tour& tour) {
  TourShell(tour);
  TourRoomsAt(tour, false);
  TourRoomsAt(tour, true);
  TourLivedIn(tour);
}

}  // namespace playtest
