// In English, `playtest tour --only` finds a room's pictures by the room's name, as whoever adds a
// facility knows it, and by its number.
#include <gmock/gmock.h>

#include <filesystem>

#include "game/data/facilities/chip_model.h"
#include "playtest/tour/tour.h"
#include "support/game/game_builder.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using support::MapBuilder;

std::vector<std::string> PicturesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::ranges::sort(names);
  return names;
}

class TourRooms : public testing::Test {
 protected:
  void SetUp() override { driver.Reset(); }

  support::GameDriver& driver = support::GameDriver::Get({.language = "en"});
};

// The last row of a file stands for one just added: its stops are found by themselves, by day and
// by night, whether the name holds one word or several.
TEST_F(TourRooms, FindsARoomByItsNameOrItsNumberAlone) {
  struct Case {
    const char* room;
    std::string only;
    const char* label;
  };
  const int boutique = MapBuilder::Facility("Boutique").id_;
  const int sweetShop = MapBuilder::Facility("Sweet Shop").id_;
  for (const Case& test : {
           Case{"Boutique", "boutique", "boutique"},
           Case{"Boutique", fmt::format("rooms_{:03}", boutique), "boutique"},
           Case{"Sweet Shop", "sweet_shop", "sweet_shop"},
           Case{"Sweet Shop", fmt::format("rooms_{:03}_", sweetShop), "sweet_shop"},
       }) {
    const int id = MapBuilder::Facility(test.room).id_;
    const support::TempFolder pictures;
    const playtest::Report report = playtest::Tour(driver, pictures.Path(), test.only).Run();
    EXPECT_FALSE(report.Failed()) << test.only << ": " << report.ToJson();
    const std::string stop = fmt::format("rooms_{:03}_{}", id, test.label);
    EXPECT_THAT(PicturesIn(pictures.Path()),
                testing::ElementsAre(stop + ".png", stop + "_night.png"))
        << test.only;
  }
}

}  // namespace
}  // namespace game
