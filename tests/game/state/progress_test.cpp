// What the hours bring: weather and guests. And the resort's own record in a save.

#include <set>

#include "framework/base/streams.h"
#include "framework/locale/translate.h"
#include "game/data/people/customer.h"
#include "game/ids/flag_ids.h"
#include "game/map/buildings/building.h"
#include "game/menus/sub_form.h"
#include "game/state/state_test_base.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Strikes single hours on the resort and checks the weather and reservations each one leaves. The
// weather and guest tests rest on Strike, which hands back one hour's reservations and empties the
// list again. The other tests work on a loaded game, an open menu, and a saved record cut short at
// growing lengths.
constexpr int JANUARY = 1;
constexpr int JULY = 7;

class Progress : public StateTest {
 protected:
  // The guests who set out when that hour strikes.
  static Array<CustomerReservation> Strike(int hour, bool newMonth = false) {
    // Emptied first, so that guests already waiting are not counted; the exchange below empties it
    // again, so one strike cannot leak into the next.
    Resort().customerReserve_.clear();
    Resort().Process(hour, true, newMonth);
    return std::exchange(Resort().customerReserve_, {});
  }

  static Array<int> GetBusyHours() {
    Array<int> hours;
    for (int hour = 0; hour < HOURS_PER_MONTH; hour++) {
      if (!Strike(hour).empty()) hours.push_back(hour);
    }
    return hours;
  }

  // Every forecast made in that hour of many days. Each must come true, and not too early.
  static std::set<int> GetForecasts(int month, int hour) {
    SetClock(month, hour);
    Player& resort = Resort();
    std::set<int> forecasts;
    for (int day = 0; day < 100; day++) {
      const int before = resort.weather_;
      // Read before the strike, which puts the following forecast in weatherNext_. Outside winter
      // the weather must turn to sun whatever was forecast.
      const int forecast = AppData::IsWinter() ? resort.weatherNext_ : Player::WEATHER_SUN;
      Strike(hour);
      // One step fewer than WEATHER_FRAME, so the old weather must still hold; the hundred steps
      // after it leave ample time for the change.
      for (int step = 1; step < Player::WEATHER_FRAME; step++) resort.SetWeather();
      EXPECT_EQ(resort.weather_, before);

      for (int step = 0; step < 100; step++) resort.SetWeather();
      EXPECT_EQ(resort.weather_, forecast);
      forecasts.insert(resort.weatherNext_);
    }
    return forecasts;
  }

  static Bytes Save(const Player& resort) {
    ByteArrayOutputStream os;
    resort.Save(os);
    return os.ToByteArray();
  }
};

TEST_F(Progress, TheWeatherFollowsTheForecastOfTheHourAndTheSeason) {
  // A set runs in ascending order without duplicates, so the kinds are listed in the order of
  // their values, not of the days.
  EXPECT_THAT(GetForecasts(JANUARY, 12),
              ElementsAre(Player::WEATHER_SUN, Player::WEATHER_CLOUD, Player::WEATHER_SNOW));
  EXPECT_THAT(GetForecasts(JANUARY, 23),
              ElementsAre(Player::WEATHER_CLOUD, Player::WEATHER_SNOW, Player::WEATHER_SNOW_STORM));
  EXPECT_THAT(GetForecasts(JULY, 23), ElementsAre(Player::WEATHER_SUN));
}

TEST_F(Progress, DayGuestsComeAtOddHoursAndLodgersWithTheMonth) {
  EXPECT_THAT(GetBusyHours(), ElementsAre(7, 9, 11, 13));
  Resort().EventFlagOn(FLAG_OPEN_NIGHT);
  EXPECT_THAT(GetBusyHours(), ElementsAre(7, 9, 11, 13, 15, 17, 19));

  for (Array<int>& age : Resort().fan_) age.Fill(0);
  const Array<CustomerReservation> lodgers = Strike(0, true);
  ASSERT_EQ(lodgers.Length(), 1);
  EXPECT_TRUE(lodgers[0].lodging);
  EXPECT_THAT(lodgers[0].wait, testing::AllOf(testing::Ge(400), testing::Le(800)));

  EXPECT_EQ(Strike(9).Length(), 1);
  Resort().StartFever();
  EXPECT_EQ(Strike(9).Length(), 3);

  // Hour 9 brought three guests just above, so an empty list here comes from find_ being set on
  // every kind.
  for (const auto& kind : App().customerList_) kind->find_ = 1;
  EXPECT_THAT(Strike(9, true), IsEmpty());
}

TEST_F(Progress, TheFirstStepOfALoadedGameKnowsItsRoomsAndStock) {
  App().SaveGame();
  driver.GoToTitle();
  App().LoadGame(0, false);
  // Straight after the load the rooms still count as full. Without this check, the vacancy found
  // after the update would prove nothing.
  ASSERT_TRUE(Resort().BedRoomNoVacancy());

  driver.Map().Update();
  EXPECT_FALSE(Resort().BedRoomNoVacancy());
  EXPECT_FALSE(Resort().LockerNoVacancy());
  for (const auto& shop : Resort().map_->hotelBuild_) EXPECT_TRUE(shop->IsShopStockOk());
}

TEST_F(Progress, AMenuPutsTheMapOutOfFocusUnlessItWantsItClear) {
  const GameForm& map = *App().frmGame_;
  driver.Step();
  EXPECT_FALSE(map.blur_);

  const Shared<SubForm> dialog = SubForm::MakeDialog(LT("不足"));
  driver.Open(dialog, 2);
  EXPECT_TRUE(map.blur_);

  dialog->backAlpha_ = false;
  driver.Step();
  EXPECT_FALSE(map.blur_);

  // Blurred again before closing, so that the clear map at the end is due to the closed window and
  // not to the flag.
  dialog->backAlpha_ = true;
  driver.Step();
  driver.CloseWindows();
  driver.Step(2);
  EXPECT_FALSE(map.blur_);
}

TEST_F(Progress, ADamagedRecordSaysHowFarItWasGood) {
  const Bytes whole = Save(Resort());
  std::string stages;
  // Cuts of 0, 3, 6 and so on up to 699 bytes, so the whole record must be at least 699 bytes
  // long.
  for (size_t size = 0; size < 700; size += 3) {
    const Bytes cut(whole.begin(), whole.begin() + size);
    ByteArrayInputStream is(cut);
    try {
      Player().Load(is);
      FAIL() << size << " bytes loaded";
    } catch (const Exception& error) {
      const std::string start = "Player.load() err=";
      ASSERT_THAT(error.Message(), testing::StartsWith(start));
      const char stage = error.Message()[start.size()];
      // Added only when it differs from the last one, so 01234 also proves that the stages come in
      // order and none returns.
      if (!stages.ends_with(stage)) stages += stage;
    }
  }
  EXPECT_EQ(stages, "01234");
}

}  // namespace
}  // namespace game
