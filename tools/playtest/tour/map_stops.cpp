/*
 * Plays a resort on the map itself: selecting, building, laying a lift, clearing land, changing
 * the view and raising notices. TourMap is the way in and shares one MapBuilder, which aims and
 * gives commands, among its groups of stops. The stops work on the same map in a fixed order, and
 * later ones use what earlier ones left there. Where a stop changes money, beds or the clock only
 * for a picture, it sets them back afterwards, since the stops that follow read the same state.
 */
#include "framework/io/property.h"
#include "framework/locale/translate.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/core/game_constants.h"
#include "game/core/saves/save_layout.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/people/customer.h"
#include "game/data/story/event_data.h"
#include "game/ids/flag_ids.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "playtest/tour/tour.h"
#include "support/game/game_builder.h"

namespace playtest {
namespace {

using namespace game;
using support::GameDriver;
using support::MapBuilder;

// The limit on waiting for a rider in the "rider" stop, which plays one step at a time.
constexpr int LONGEST_WAIT = 3000;  // logic steps
constexpr int NOTICE_FRAMES = 60;
// Three finds have slid in and each has its mark.
constexpr int FINDS_LISTED_STEPS = 34;
// These are cells of the map the tour starts on. If that map is laid out differently, the stops
// that use them point at something else.
constexpr Point HOTEL_MIDDLE{38, 53};
constexpr Point LOBBY{36, 57};
constexpr Point DRINKS_MACHINE{37, 51};
constexpr Point BASE_STATION{43, 45};
constexpr int DAY_PICTURE_HOUR = 12;
constexpr int NIGHT_PICTURE_HOUR = 21;

// A picture of the month so far with a loss booked, which is taken back after it.
void BookLoss(Tour& tour, const std::string& detail) {
  int64_t& spent =
      Resort().moneyTable_[Player::MONEY_TYPE_OTHER][Player::MONEY_MONTH][Player::MONEY_EXPENSE];
  const int64_t before = spent;
  // Cancels the month's profit and goes 2430 below it, whatever the month has brought. With a
  // profit of 1000 the expense grows by 3430, and with a loss of 500 by 1930, so both end at
  // -2430.
  spent += Resort().GetMonthProfit() + 2430;
  tour.driver.Step(3);
  tour.Picture(detail);
  spent = before;
  // Gives the open window a few frames to show the restored figure before the next picture.
  tour.driver.Step(3);
}

// The name of the first such facility, in whichever language the tour runs.
std::string FirstNamed(const std::function<bool(const ChipModel&)>& test) {
  for (const auto& model : App().chipModelList_) {
    // The table can have empty rows, so the row is checked before the test sees it.
    if (model && test(*model)) return model->name_;
  }
  // Fails here with a clear message, since an empty name would only go wrong later, when something
  // is to be placed by it.
  throw support::GameError("the tables lack a facility for this stop");
}

std::string OfType(int type) {
  // Facilities that cost nothing are passed over, so the name found is one with a price.
  return FirstNamed(
      [=](const ChipModel& model) { return model.type_ == type && model.buildCost_ > 0; });
}

std::string OnPiste(int pisteType) {
  return FirstNamed([=](const ChipModel& model) { return model.IsPisteBuild({pisteType}); });
}

std::string StaffedRestaurant() {
  // A restaurant counts as staffed here when its height_ is above 1, which leaves out the low
  // ones.
  return FirstNamed(
      [](const ChipModel& model) { return model.IsRestaurant() && model.height_ > 1; });
}

void TourViews(Tour& tour, GameDriver& driver, MapBuilder& builder) {
  tour.Stop("hotel", [&] {
    driver.Play(900);
    builder.PointAt(HOTEL_MIDDLE);
  });
  tour.Stop("slopes", [&] {
    builder.PointAt(BASE_STATION);
    tour.Picture("foot");
    builder.PointAt({28, 30});
  });
  tour.Stop("zoom", [&] {
    builder.PointAt(BASE_STATION);
    driver.Map().SetScale(driver.Map().GetScaleMax());
    tour.Picture("in");
    driver.Map().SetScale(driver.Map().GetScaleMin());
    driver.Step(3);
  });
  tour.Stop("mini_map", [&] {
    // The zoom stop ends at the smallest scale, so the scale is reset before the small map is
    // shown.
    driver.Map().ScaleReset();
    driver.Press(Keys::KEYID_1);
    int64_t& sales = Resort().seasonInfo().moneyProfit_;
    // The season's profit is a plain field, so the loss is written into it directly and the old
    // value kept for putting back. BookLoss has to go through an expense instead.
    const int64_t earned = std::exchange(sales, -2430);
    driver.Step(3);
    tour.Picture("loss");
    sales = earned;
    driver.Step(3);
  });
  tour.Stop("snow_storm", [&] {
    builder.PointAt(BASE_STATION);
    // The coming weather is set along with the present one, so that moving on to it during the 40
    // steps still leaves a storm.
    Resort().weather_ = Resort().weatherNext_ = Player::WEATHER_SNOW_STORM;
    driver.Step(40);
  });
  tour.Stop("rider", [&] {
    const auto& cars = GameForm::GetMap().liftSet_[0]->lift_;
    // A car counts only if somebody sits in it and its next node is on the shaft, so the rider is
    // pictured out on the cable and not at a station.
    const auto isUnderWay = [](const Shared<LiftCar>& car) {
      return !car->humans_.empty() && car->GetNextRoot().nodeType == LiftNode::TYPE_SHAFT;
    };
    // Checked before every single step, so the wait ends as soon as a car qualifies.
    for (int step = 0; step < LONGEST_WAIT && std::ranges::none_of(cars, isUnderWay); step++) {
      driver.Play(1);
    }
    // The wait may also have run out, so the car is looked for again. If there is none the stop
    // carries on without a rider and does not fail.
    if (const auto car = std::ranges::find_if(cars, isUnderWay); car != cars.end()) {
      driver.Map().focus_ = (*car)->humans_[0];
      driver.Press(Keys::KEYID_SELECT);
      driver.Step(20);
    }
  });
  tour.Stop("night", [&] {
    // The lamp is placed before the wait for dark, so it is there to be seen at 21 o'clock. The
    // wait reads the hour only after every 20 steps, so an hour must not be shorter than that or
    // 21 could be missed.
    MapBuilder::Place(OnPiste(ChipModel::PISTE_BUILD_TYPE_LIGHT), {37, 45});
    while (AppData::GetHour() != 21) driver.Play(20);
    builder.PointAt({38, 48});
  });
  tour.Stop("photo", [&] { driver.Map().CaptureMode(); });
}

void TourSelections(Tour& tour, MapBuilder& builder) {
  tour.Stop("select_lobby", [&] {
    builder.Select(LOBBY);
    // The lobby's window must be open by now, since the loss is booked only while the picture is
    // taken.
    BookLoss(tour, "loss");
  });
  // The machine still stands in its first place here. The "move" stop in TourBuilding carries it
  // off, so the selections have to run before the building.
  tour.Stop("select_shop", [&] { builder.Select(DRINKS_MACHINE); });
  tour.Stop("select_station", [&] { builder.Select(BASE_STATION); });
  tour.Stop("select_farm", [&] {
    MapBuilder::Place(OnPiste(ChipModel::PISTE_BUILD_TYPE_HARVEST), {26, 47});
    builder.Select({26, 47});
  });
}

void TourBuilding(Tour& tour, GameDriver& driver, MapBuilder& builder) {
  tour.Stop("build", [&] {
    builder.StartPlacing(StaffedRestaurant());
    builder.PointAt(MapBuilder::HOTEL_CORNER);
    tour.Picture("preview");
    builder.Command(BuildCommand::TYPE_ROTATE);
    tour.Picture("turned");
    // Turned once more before it is set down, so the building does not stand the way the "turned"
    // picture shows it.
    builder.Command(BuildCommand::TYPE_ROTATE);
    builder.Tap(MapBuilder::HOTEL_CORNER);
    tour.Picture("placed");
    builder.PointAt({43, 53});
  });
  tour.Stop("construction", [&] {
    // The restaurant placed by the "build" stop stands here, so this stop has to follow that one.
    builder.PointAt(MapBuilder::HOTEL_CORNER);
    driver.Step(NOTICE_FRAMES);
  });
  tour.Stop("build_outside", [&] {
    builder.StartPlacing(OnPiste(ChipModel::PISTE_BUILD_TYPE_JUMP));
    builder.PointAt({34, 34});
  });
  tour.Stop("build_entrance", [&] {
    builder.StartPlacing(OfType(ChipModel::TYPE_ENTRANCE));
    builder.PointAt({43, 60});
  });
  tour.Stop("floor", [&] {
    builder.StartPlacing(OfType(ChipModel::TYPE_FLOOR));
    // The first corner is fixed by selecting it, the pointer then draws out the rectangle, and
    // selecting the far corner lays the floor. With both corners counted it is 4 cells by 3.
    builder.Select({41, 55});
    builder.PointAt({44, 57});
    tour.Picture("rectangle");
    builder.Select({44, 57});
  });
  tour.Stop("move", [&] {
    builder.Select(DRINKS_MACHINE);
    // The machine is picked up by the command and set down by the second select, at {42, 56}.
    builder.Command(BuildCommand::TYPE_MOVE);
    builder.PointAt({42, 56});
    tour.Picture("carried");
    builder.Select({42, 56});
  });
  tour.Stop("remove", [&] {
    driver.Map().DestructMode(-1);
    // The drinks machine stands here only because the "move" stop has just put it here.
    builder.PointAt({42, 56});
    tour.Picture("aimed");
    driver.Press(Keys::KEYID_SELECT);
    tour.Picture("smoke");
  });
}

// Sets the clock to that hour and lights the map for it.
void SetHour(GameDriver& driver, int hour) {
  // This is the start of the hour: what the clock had past it is not kept.
  App().save_->ints[SAVEI_SEC] = hour * TIME_HOUR;
  GameForm::GetMap().UpdataMapInfo();
  // The map keeps a drawn copy of itself, which would go on showing the old light if it were not
  // dropped.
  driver.Map().ResetOffscreen();
  driver.Step(2);
}

// One more picture at night, after which the clock is as it was.
void PictureAtNight(Tour& tour, const std::string& detail) {
  const int before = App().save_->ints[SAVEI_SEC];
  SetHour(tour.driver, NIGHT_PICTURE_HOUR);
  tour.Picture(detail);
  // The old time goes back first, because GetHour on the next line has to read it. SetHour is then
  // needed for the light, which the clock alone does not change.
  App().save_->ints[SAVEI_SEC] = before;
  SetHour(tour.driver, AppData::GetHour());
}

void TourSlopeWork(Tour& tour, GameDriver& driver, MapBuilder& builder) {
  // Turned the other way the top station finds no room. With the keys alone the cursor stands on
  // its one spot, so the marks show there.
  tour.Stop("lift_top_refused", [&] {
    // The clock is touched only if it is not day already, so the first picture is in daylight
    // whatever ran before.
    if (AppData::GetTimeZone() != TIMEZONE_DAYTIME) SetHour(driver, DAY_PICTURE_HOUR);
    builder.StartLift(MapBuilder::LIFT_FOOT, 2);
    builder.Command(BuildCommand::TYPE_MODE_CHANGE);
    builder.Settle();
    // Comes after the mode change because it is the top station that has to turn, and ROTATE turns
    // whatever is being held.
    builder.Command(BuildCommand::TYPE_ROTATE);
    builder.Settle();
    driver.Step(NOTICE_FRAMES);
    PictureAtNight(tour, "night");
    driver.Step(NOTICE_FRAMES);
  });
  // A lamp stands where the first tower would go, so the base station is refused though its own
  // cells are clear. Zoomed in, that spot lies past the view's edge. Turned, or with the lamp taken
  // away, the station fits.
  tour.Stop("lift_tower_refused", [&] {
    if (AppData::GetTimeZone() != TIMEZONE_DAYTIME) SetHour(driver, DAY_PICTURE_HOUR);
    // Notices left by earlier stops would otherwise stand in front of the map.
    App().RemoveAllPopup();
    driver.Map().BuildLiftMode(*App().liftModelList_[0]);
    builder.PointAt(MapBuilder::LIFT_FOOT);
    const Array<LiftSite> sites = driver.Map().GetLiftSites();
    // The second site is read just below. It is the first tower's spot, beside the base station's
    // own, so a different count means this stop can't be set up.
    if (sites.Length() != 2) throw support::GameError("the base station weighs no tower's spot");
    const Point spot{sites[1].footprint.x, sites[1].footprint.y};
    // The lamp goes where the game itself says the tower would stand, so the stop keeps working if
    // the lift's measures change.
    MapBuilder::Place(OnPiste(ChipModel::PISTE_BUILD_TYPE_LIGHT), spot);
    driver.Step(2);
    tour.Picture("day");
    PictureAtNight(tour, "night");

    const int scale = driver.Map().scale_;
    driver.Map().SetScale(GameForm::SCALE_NORMAL * 2);
    // A new scale shifts what the view covers, so the station is aimed again after each change.
    builder.PointAt(MapBuilder::LIFT_FOOT);
    driver.Step(2);
    tour.Picture("zoomed");
    PictureAtNight(tour, "zoomed_night");
    driver.Map().SetScale(scale);
    builder.PointAt(MapBuilder::LIFT_FOOT);
    // Turned, the cable runs the other way, to a spot that is free.
    builder.Command(BuildCommand::TYPE_ROTATE);
    builder.Settle();
    tour.Picture("turned");
    builder.Command(BuildCommand::TYPE_ROTATE);
    builder.Settle();

    // The "lift" stop builds from the same foot, and this lamp would have its base station
    // refused.
    driver.Map().DestructChip(&MapBuilder::Cell(spot), false, false);
    Resort().UpdataMapInfo(MapTool::None, true);
    driver.Step(2);
  });
  tour.Stop("lift", [&] {
    App().RemoveAllPopup();
    const auto holdBaseStation = [&] {
      driver.Map().BuildLiftMode(*App().liftModelList_[0]);
      builder.PointAt(MapBuilder::LIFT_FOOT);
    };
    holdBaseStation();
    tour.Picture("base");
    // Lighting the map for another hour drops the marks, so the station is taken up again.
    const int before = App().save_->ints[SAVEI_SEC];
    // Done by hand and not with PictureAtNight, because the station must be taken up again between
    // the change of light and the picture.
    SetHour(driver, NIGHT_PICTURE_HOUR);
    holdBaseStation();
    tour.Picture("base_night");
    App().save_->ints[SAVEI_SEC] = before;
    SetHour(driver, AppData::GetHour());
    holdBaseStation();
    builder.StartLift(MapBuilder::LIFT_FOOT, 2);
    tour.Picture("towers");
    builder.FinishLift();
  });
  tour.Stop("clear_land", [&] {
    // The flag is raised here, so the stop does not depend on how far the game has come.
    Resort().EventFlagOn(FLAG_OPEN_DEVELOP);
    driver.Map().DevelopMode();
    builder.Settle();
    tour.Picture("sites");

    const MapChip& site = MapBuilder::FindSite();
    // One cell in from ax_ and ay_ both ways, so the select lands inside the site and not on its
    // corner. For 20, 30 that is 21, 31.
    builder.Select({site.ax_ + 1, site.ay_ + 1});
    tour.Picture("chosen");
    builder.Command(BuildCommand::TYPE_RESERVE);
    tour.Picture("chain");

    // Asked for after the first site is reserved, so it gives one that can follow it. The list
    // must hold at least one site.
    const MapChip& next = *driver.Map().GetDevelopReserveArea(nullptr)[0];
    builder.Select({next.ax_ + 1, next.ay_ + 1});
    tour.Picture("second");
    builder.Command(BuildCommand::TYPE_DEVELOP);
    builder.PointAt({site.ax_ + 1, site.ay_ + 1});
    tour.Picture("crew");
    driver.StepUntil("the scores to go", [&] {
      // Windows may open at any time during the wait, so they are closed at every test.
      driver.CloseWindows();
      return !driver.Map().pisteScoreEffect_;
    });
    // After this, time runs one step at a time, so the stop ends just as the first worker leaves
    // STEP_WORKING.
    tour.Picture("at_work");
    while (Resort().workers_[0]->workers_[0]->workStep_ == CrewWorker::STEP_WORKING) driver.Play(1);
  });
}

// The ids of the materials with the longest names in the tour's language, longest first.
Array<int> LongestNamedHarvests(int count) {
  Array<int> ids;
  const auto& harvests = App().harvestList_;
  for (int id = 0; id < harvests.Length(); id++) {
    if (harvests[id]) ids.push_back(id);
  }
  // Measured on the translated text, so the choice changes with the language.
  const auto nameLength = [&](int id) { return LT(harvests[id]->name_).size(); };
  // Names of equal length stay in the order of their ids. Lengths 6, 9, 9, 4 for ids 0 to 3 give
  // 1, 2, 0, 3, and a count of 3 drops the last.
  std::ranges::stable_sort(ids, std::ranges::greater(), nameLength);
  if (ids.Length() > count) ids.resize(count);
  return ids;
}

// One booking more than there are beds, from guests standing in the lobby. They give up their
// bookings when `restore` is called.
std::function<void()> BookGuestsWithoutBeds() {
  Map& map = GameForm::GetMap();
  Array<Shared<HumanCustomer>> booked;
  // The `<=` makes the one guest too many: 10 beds get 11 bookings.
  for (int guest = 0; guest <= Resort().guestRoomMax_; guest++) {
    const auto lodger =
        MakeShared<HumanCustomer>(*App().customerList_[0], HumanCustomer::TYPE_CUSTOMER);
    lodger->SetMap(&map);
    lodger->SetPosition(map.GetCellCenter(LOBBY.x, LOBBY.y), grid::DOWN);
    lodger->reserve_ = true;
    App().humans_[HUMAN_CUSTOMER].Add(lodger);
    booked.push_back(lodger);
  }
  // The list is copied into the function, which keeps the guests alive until it is called. Only
  // their bookings are dropped then: they stay among the resort's people.
  return [booked] {
    for (const Shared<HumanCustomer>& lodger : booked) lodger->reserve_ = false;
  };
}

// With its explanation out of the way.
void OpenBuildMenu(GameDriver& driver) {
  // Once counted as run, both events keep quiet when the menu opens. The counts are not lowered
  // again, so this holds for later stops too.
  for (const int tutorial : {EV_MENU_OPEN, EV_FIRST_OPEN_BUILD})
    App().eventList_[tutorial]->exeNum_++;
  driver.Open(MakeShared<SubForm>(SubForm::TYPE_BUILD_2));
}

void TourNotices(Tour& tour) {
  tour.Stop("finds", [&] {
    Array<Array<int>> rows;
    int amount = 12;
    // The first row gets 12 and the others 1, since the exchange hands out the old amount and
    // leaves 1 behind. So the longest name is listed with a two-digit amount.
    for (const int id : LongestNamedHarvests(3)) rows.push_back({id, std::exchange(amount, 1)});
    App().AddDevelopEndPopup(rows);
    tour.driver.StepUntil("every find to be listed", [] {
      const GetPopup& popup = App().getPopup_.FirstElement();
      return popup.phase == GetPopup::LISTING && popup.counter >= FINDS_LISTED_STEPS;
    });
  });
  tour.Stop("rooms_full", [&] {
    // Finds still being listed would stand in the tag's place.
    App().getPopup_.clear();
    // Both the tag on the map and the build menu are pictured while beds are short, so the
    // bookings last until the end of the stop.
    const std::function<void()> restore = BookGuestsWithoutBeds();
    tour.driver.Step(3);
    tour.Picture("tag");
    OpenBuildMenu(tour.driver);
    tour.Picture("build");
    restore();
  });

  tour.Stop("monthly_report", [&] {
    Resort().CreateMonthlyReport(12300, 40, 52, 4500);
    tour.driver.Step(NOTICE_FRAMES);
  });
  tour.Stop("new_menu", [&] {
    Resort().AddMenuOpen(Player::MENU_OPEN_SHOP_UPDATE);
    tour.driver.Step(NOTICE_FRAMES);
  });
}

}  // namespace

void TourMap(Tour& tour) {
  MapBuilder builder(tour.driver);
  // Comes first, because the stops after it pay for facilities, a lift and cleared land.
  tour.Stop("start", [] { Resort().AddMoney(Player::MONEY_TYPE_DEBUG, 500000); });

  TourSelections(tour, builder);
  TourBuilding(tour, tour.driver, builder);
  TourSlopeWork(tour, tour.driver, builder);
  // Plays the clock on to the evening and changes the weather, so a stop placed after this starts
  // from there.
  TourViews(tour, tour.driver, builder);
  TourNotices(tour);
}

}  // namespace playtest
