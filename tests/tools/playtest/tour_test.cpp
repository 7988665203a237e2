// `playtest tour` reports a control that the view cannot show whole, or a picture that it cannot
// write, as an error of its stop, and a tour that comes to no stop as an error of its own.
#include "playtest/tour/tour.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "game/data/facilities/chip_model.h"
#include "support/game/game_builder.h"
#include "support/game/game_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using orvo::Size;

// Upright windows, in which a layout made for a wide view has the least room.
class TourUpright : public support::TitleTest, public testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    driver.Resize(GetParam());
  }
  void TearDown() override { driver.Resize(support::GameOptions{}.size); }

  support::TempFolder pictures;
};

// Stops whose controls once reached past an upright view: rows of settings, lists whose clip is
// wider than their window, the ranking's page area, the main menu's hint, and what the map's top
// right shows: a plot's finds and a warning tag.
TEST_P(TourUpright, FindsEveryControlInsideTheView) {
  for (const char* stop :
       {"menus_settings", "menus_main", "facilities_field", "facilities_combination",
        "records_clear_score", "online_rank_list", "map_finds", "map_rooms_full"}) {
    playtest::Tour tour(driver, pictures.Path(), stop);
    const playtest::Report report = tour.Run();
    EXPECT_FALSE(report.Failed()) << stop << ": " << report.ToJson();
    EXPECT_THAT(report.ToJson(), testing::Not(testing::HasSubstr("\"screens\": 0"))) << stop;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TourUpright, testing::Values(Size{480, 852}, Size{420, 720}));

using TourNowhere = support::TitleTest;

// A name that no stop holds, as a slip of the hand gives it, takes no picture and must not pass.
TEST_F(TourNowhere, FailsWhenNoStopHasTheName) {
  const support::TempFolder pictures;
  playtest::Tour tour(driver, pictures.Path(), "menus_setings");
  const playtest::Report report = tour.Run();
  EXPECT_TRUE(report.Failed()) << report.ToJson();
  EXPECT_THAT(report.ToJson(), testing::HasSubstr("\"screens\": 0"));
}

// Stops that it came to but could not picture are its errors, and it does not claim that no stop
// had the name.
TEST_F(TourNowhere, TellsAFailedStopFromAMissingOne) {
  const support::TempFolder pictures;
  const std::string stop = fmt::format("rooms_{:03}", support::MapBuilder::Facility("精品店").id_);
  for (const std::string& picture : {stop, stop + "_night"})
    std::filesystem::create_directory(pictures.Path() + "/" + picture + ".png");
  testing::internal::CaptureStderr();
  const playtest::Report report = playtest::Tour(driver, pictures.Path(), stop).Run();
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_THAT(report.ToJson(), testing::HasSubstr("\"errors\": 2")) << printed;
  EXPECT_THAT(printed, testing::HasSubstr(stop + "_night: cannot write"));
  EXPECT_THAT(printed, testing::Not(testing::HasSubstr("no stop's name holds")));
}

using TourRoomsInChinese = support::TitleTest;

// A name without Latin letters gives no words to the room's stops, which are named by number alone.
TEST_F(TourRoomsInChinese, NamesARoomByItsNumber) {
  const int boutique = support::MapBuilder::Facility("精品店").id_;
  const std::string stop = fmt::format("rooms_{:03}", boutique);
  const support::TempFolder pictures;
  const playtest::Report report = playtest::Tour(driver, pictures.Path(), stop).Run();
  EXPECT_FALSE(report.Failed()) << report.ToJson();
  for (const std::string& picture : {stop, stop + "_night"})
    EXPECT_TRUE(std::filesystem::exists(pictures.Path() + "/" + picture + ".png")) << picture;
  EXPECT_THAT(report.ToJson(), testing::HasSubstr("\"screens\": 2"));
}

}  // namespace
}  // namespace game
