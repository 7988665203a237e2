/*
 * Checks how numbers turn into display text with separators and a unit, and how a battery level
 * turns into a picture number.
 */
#include "game/ui/formatting.h"

#include <gtest/gtest.h>

#include "game/ui/game_pad.h"

namespace game {
namespace {

TEST(Formatting, GroupsDigitsInThrees) {
  // INT64_MIN is listed because its positive counterpart does not fit in int64_t, so dropping the
  // sign by negating it would overflow.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {-999, "-999"},
      {1000, "1,000"},
      {-1234567, "-1,234,567"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Formatting::Comma(value), text);
}

TEST(Formatting, PutsTheUnitBehindExceptForTheYenSign) {
  EXPECT_EQ(Formatting::YEN(1500), "1,500Ｇ");
  EXPECT_EQ(Formatting::YEN(-5000, Formatting::Grouping::None), "-5000Ｇ");
  EXPECT_EQ(Formatting::YEN("\\", 1500), "\\1,500");
  EXPECT_EQ(Formatting::UNI("\\", 1500), "1,500\\");
}

TEST(Battery, AFullOneDoesNotLookAsIfItWereCharging) {
  // The picture for a full battery must sit directly before the charging one.
  const int charging = GamePad::BatteryPicture(50, true);
  EXPECT_EQ(GamePad::BatteryPicture(100, false), charging - 1);
  EXPECT_EQ(GamePad::BatteryPicture(50, false), 7);
  EXPECT_EQ(GamePad::BatteryPicture(-1, false), 0);
}

}  // namespace
}  // namespace game
