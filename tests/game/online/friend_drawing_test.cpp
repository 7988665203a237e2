/*
 * Checks the wording for the time since a friend last played, on both sides of the steps between
 * its units.
 */
#include "game/online/friends/friend_form.h"
#include "online_test.h"

namespace game {
namespace {

using FriendDrawing = OnlineTest;

TEST_F(FriendDrawing, TimesAgoAreRoughestTheLongerAgoTheyAre) {
  constexpr int64_t NOW = 1'800'000'000;
  // 950400 is 11 times 86400, so day 10 counts in full. A negative time reads as the newest.
  const std::pair<int64_t, const char*> CASES[] = {
      {-60, "5分前"},   {0, "5分前"},       {299, "5分前"},         {300, "30分前"},
      {1799, "30分前"}, {1800, "1小时前"},  {7200, "2小时前"},      {86399, "23小时前"},
      {86400, "1日前"}, {950399, "10日前"}, {950400, "10日以上前"},
  };
  for (const auto& [elapsed, expected] : CASES) {
    EXPECT_EQ(FriendForm::GetBootTime(NOW, NOW - elapsed), expected) << elapsed;
  }
}

}  // namespace
}  // namespace game
