// What the hub works out without a running game.
#include "game/core/app_data.h"
#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DisplayList, SortsByDepthAndKeepsTheOrderOfEqualsHoweverMany) {
  constexpr int EQUALS = 1500;
  DisplayList list;
  list.Insert({.id = -1, .depth = GameObject::FRONT});
  list.Insert({.id = -2, .depth = 8});
  for (int id = 0; id < EQUALS; id++) list.Insert({.id = id, .depth = 7});
  list.Sort(false);

  for (int rank = 0; rank < EQUALS; rank++) ASSERT_EQ(list[rank].id, rank);
  EXPECT_EQ(list[EQUALS].id, -2);
  EXPECT_EQ(list[EQUALS + 1].id, -1);
  // The entry inserted at FRONT reads back its final position as its depth: behind 1500 equals and
  // the entry at depth 8 it stands at index 1501.
  EXPECT_EQ(list[EQUALS + 1].depth, EQUALS + 1);
}

TEST(Calendar, WinterRunsFromNovemberToApril) {
  std::string seasons;
  // The season indexes the string, so it must stay within 0 to 3; January gives 3, the 'w'.
  for (int month = 1; month <= 12; month++) seasons += "psaw"[AppData::GetSeason(month)];
  EXPECT_EQ(seasons, "wwwwppssaaww");
}

TEST(Calendar, ASpanOfHoursMayCrossMidnight) {
  // The first hour belongs to the span and the last does not: 23 is in, 7 is out.
  for (const int hour : {23, 0, 6}) EXPECT_TRUE(AppData::CheckTimeZone(hour, 23, 7)) << hour;
  for (const int hour : {7, 22}) EXPECT_FALSE(AppData::CheckTimeZone(hour, 23, 7)) << hour;
}

TEST(Password, ComesBackUnlessMistyped) {
  const Bytes secret{1, 2, 3, 250, 0, 0, 0, 9};
  std::string password = AppData::PasswordEncode(secret);
  EXPECT_EQ(AppData::PassworDecode(password), secret);

  // The new letter has to differ from the old one, so an 'A' becomes 'B' and anything else becomes
  // 'A'.
  password[4] = password[4] == 'A' ? 'B' : 'A';
  EXPECT_EQ(AppData::PassworDecode(password), std::nullopt);
  EXPECT_EQ(AppData::PassworDecode("?!"), std::nullopt);
}

TEST(Geometry, APolygonExcludesItsNotch) {
  // At height 7 the sides of the notch lie at x = 2.5 and x = 7.5, so 1 is inside and 5 falls in
  // the gap.
  const Array<Point> notched{{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}};
  EXPECT_TRUE(AppData::CheckPointInPolygon(1, 7, notched));
  EXPECT_FALSE(AppData::CheckPointInPolygon(5, 7, notched));
  EXPECT_FALSE(AppData::CheckPointInPolygon(-1, 2, notched));
}

TEST(Numbers, CommasGroupThousands) {
  EXPECT_EQ(AppData::CommaSeparate(999), "999");
  EXPECT_EQ(AppData::CommaSeparate(-100'000), "-100,000");
  // Too large for 32 bits, so the argument has to be taken as a 64-bit number.
  EXPECT_EQ(AppData::CommaSeparate(12'345'678'901), "12,345,678,901");
}

}  // namespace
}  // namespace game
