// The figures that rows work out from their columns.
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/story_texts.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/flag_ids.h"
#include "game/ids/people/head_offsets.h"
#include "game/ids/sound_ids.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using Figures = support::GameTest;

TEST_F(Figures, AFacilitysBonusGrowsWithItsLevelAndSize) {
  ChipModel bench;
  bench.width_ = 2;
  bench.buildRunningCost_ = 40;
  // NewGame sets the starting level, at which the facility earns no bonus fee.
  bench.NewGame();
  EXPECT_EQ(bench.GetDefFee(), 0);

  // One level feeds both figures: at 31 the fee rises from 0 to 100, and the running cost is 60
  // against the 40 in the column.
  bench.bonusFeeLv_.lv_ = 31;
  EXPECT_EQ(bench.GetDefFee(), 100);
  EXPECT_EQ(bench.GetRunningCost(), 60);
}

// The column reads base, liked season, bonus, disliked season, penalty. The results fit half of
// each amount: 50 + 20 / 2 = 60 when liked, 50 - 10 / 2 = 45 when disliked. When winter is both,
// 60 and not 55 shows that the penalty is skipped.
TEST_F(Figures, TheLikedSeasonWinsOverTheDislikedOne) {
  const auto inWinter = [](int liked, int disliked) {
    return ChipModel::ColParam(0, {50, liked, 20, disliked, 10}, true);
  };
  EXPECT_EQ(inWinter(SEASON_WINTER, SEASON_WINTER), 60);
  EXPECT_EQ(inWinter(SEASON_SUMMER, SEASON_WINTER), 45);
  EXPECT_EQ(inWinter(SEASON_SUMMER, SEASON_AUTUMN), 50);
}

// Only the axis along the ramp's three-tile side snaps, to a multiple of 3. Direction 1 keeps x at
// 4 and moves y from 7 to 6; direction 0 swaps width and height, moves x from 4 to 3 and keeps y
// at 7.
TEST_F(Figures, ARampSnapsToItsBlockAndTurnsItsFootprint) {
  ChipModel ramp;
  ramp.type_ = ChipModel::TYPE_PISTE_BUILD;
  ramp.buildPisteType_ = ChipModel::PISTE_BUILD_TYPE_JUMP;
  ramp.width_ = 2;
  ramp.height_ = 3;

  EXPECT_EQ(ramp.GetBuildAreaInfo(4, 7, 1), (Rect{4, 6, 2, 3}));
  EXPECT_EQ(ramp.GetBuildAreaInfo(4, 7, 0), (Rect{3, 7, 3, 2}));
}

TEST_F(Figures, AGuestsSkillNeedsInterestButKeepsAFloor) {
  Customer kind;
  // Gives every parameter the same pair: 20 at level 1 and 119 at level 99. With a maximum
  // interest of 100, interest reads as a percentage.
  kind.defParam_ = Array<Array<int>>(Ski::PARAM_END, {20, 119});
  kind.maxInterest_ = 100;
  kind.NewGame();
  const auto skillAt = [&kind](int level, int interest) {
    kind.lvo_[Ski::PARAM_SKILL].lv_ = level;
    kind.interest_ = interest;
    return kind.GetParam(Ski::PARAM_SKILL);
  };

  // No interest still leaves half of 20, and full interest gives all of it. At level 99, half
  // interest gives 119 * 50 / 100 = 59.5, cut to 59.
  EXPECT_EQ(skillAt(1, 0), 10);
  EXPECT_EQ(skillAt(1, 100), 20);
  EXPECT_EQ(skillAt(99, 50), 59);
}

TEST_F(Figures, AChildsHeadSitsLowerAndAnOldOneLeansTheWayItLooks) {
  constexpr int WIDTH = 20;
  const auto offset = [](int age, int column, bool mirrored) {
    // The function receives a pixel position in the head image, so the column has to be multiplied
    // by the width first.
    return Customer::GetHeadOffset(column * WIDTH, WIDTH, mirrored, age);
  };
  EXPECT_EQ(offset(Customer::AGE_CHILD, HEAD_COLUMN_PROFILE, true), (Point{0, 3}));
  EXPECT_EQ(offset(Customer::AGE_ADULT, HEAD_COLUMN_PROFILE, false), (Point{0, 0}));
  // Mirroring flips only the sideways lean, from 2 to -2; the drop of 2 stays. A sleeping head
  // gets neither.
  EXPECT_EQ(offset(Customer::AGE_AGED, HEAD_COLUMN_PROFILE, false), (Point{2, 2}));
  EXPECT_EQ(offset(Customer::AGE_AGED, HEAD_COLUMN_PROFILE, true), (Point{-2, 2}));
  EXPECT_EQ(offset(Customer::AGE_AGED, HEAD_COLUMN_ASLEEP, false), (Point{0, 0}));
  // One column past the end and one before the start must both give no offset.
  EXPECT_EQ(offset(Customer::AGE_AGED, HEAD_COLUMN_COUNT, false), (Point{0, 0}));
  EXPECT_EQ(offset(Customer::AGE_AGED, -1, false), (Point{0, 0}));
}

TEST_F(Figures, ATournamentHasRoundPrizesAndAGrade) {
  RallyData rally;
  rally.resultPrize_ = 12'000;
  rally.length_ = 100;
  // The column is not paid out as it stands: 12,000 becomes 10,000 for result 0 and 5,000 for
  // result 2.
  EXPECT_EQ(rally.GetResultPrize(0), 10'000);
  EXPECT_EQ(rally.GetResultPrize(2), 5'000);
  EXPECT_EQ(rally.GetMeter(), "2,200m");

  // Only the first entry spells out std::pair; it fixes the element type, which the braces after
  // it then convert to.
  for (const auto& [difficulty, grade] : {std::pair(0, "D-"), {74, "S+"}, {50, "A"}}) {
    rally.difficult_ = difficulty;
    EXPECT_EQ(rally.GetDifficultText(), grade);
  }
  // The difficulty is still 50 from the last round of the loop, so hard mode alone lifts the grade
  // from A to S++.
  Resort().EventFlagOn(FLAG_HARD);
  EXPECT_EQ(rally.GetDifficultText(), "S++");
}

TEST_F(Figures, AContractTellsItsRemainingTime) {
  Sponsor sponsor;
  for (const auto& [hours, text] :
       {std::pair(49, "2个月1小时"), {48, "2个月"}, {5, "5小时"}, {Sponsor::NO_CONTRACT, ""}}) {
    // The value stored here is in hours, 24 to a month: 49 reads as two months and one hour. A
    // part that is zero is left out of the text.
    sponsor.startMonth_ = hours;
    EXPECT_EQ(sponsor.GetRemainingPeriod(true), text);
  }
}

TEST_F(Figures, ANewsItemIsDatedOnceItIsPublished) {
  News news;
  news.NewGame();
  EXPECT_EQ(news.GetDate(), "");
  EXPECT_EQ(news.DateWeight(), 0);

  news.year_ = 3;
  news.month_ = 12;
  news.hour_ = 8;
  EXPECT_EQ(news.GetDate(), "3年12月 8时");
  // A month weighs 24 hours and a year 288, so here 864 + 288 + 8 = 1160. Later dates weigh more
  // even across a year's end: month 12, hour 23 of year 3 gives 1175, and month 1, hour 0 of year
  // 4 gives 1176.
  EXPECT_EQ(news.DateWeight(), 3 * 288 + 12 * 24 + 8);
}

TEST_F(Figures, AnAnnouncementPlaysTheJingleOfItsKind) {
  EvMessage message;
  for (const auto& [type, jingle] : {std::pair(EvMessage::TYPE_ALL, SE_FANFARE),
                                     {EvMessage::TYPE_FIND_PROCESS_SKILL, SE_FANFARE},
                                     {EvMessage::TYPE_SKI_SAD, SE_SAD},
                                     {EvMessage::TYPE_HARVEST_PROCESS, SE_EVENT},
                                     {EvMessage::TYPE_SINGLE, SE_EVENT}}) {
    // One message is reused with no other field changed, so the jingle follows from the type
    // alone.
    message.type_ = type;
    EXPECT_EQ(message.GetJingleSe(), jingle) << type;
  }
}

// Markers from 9 count through the first row of pieces and those from 13 through the second, so 11
// gives piece 2 and 15 gives piece 2 of the other row. Marker 12 is piece 3 of either row, and
// there the facing decides which. The neighbours 8 and 16 are no entrance and give -1.
TEST_F(Figures, AnEntranceMarkerTakesTheDoorPieceOfItsFacing) {
  const Array<Array<int>>& door = App().wallDoorList_[0]->door_;
  EXPECT_EQ(ChipModel::GetEntranceImgID(9, 0, Lib::DIR_RIGHT), door[0][0]);
  EXPECT_EQ(ChipModel::GetEntranceImgID(11, 0, Lib::DIR_DOWN), door[0][2]);
  EXPECT_EQ(ChipModel::GetEntranceImgID(12, 0, Lib::DIR_RIGHT), door[0][3]);
  EXPECT_EQ(ChipModel::GetEntranceImgID(12, 0, Lib::DIR_DOWN), door[1][3]);
  EXPECT_EQ(ChipModel::GetEntranceImgID(13, 0, Lib::DIR_RIGHT), door[1][0]);
  EXPECT_EQ(ChipModel::GetEntranceImgID(15, 0, Lib::DIR_RIGHT), door[1][2]);
  EXPECT_EQ(ChipModel::GetEntranceImgID(8, 0, Lib::DIR_RIGHT), -1);
  EXPECT_EQ(ChipModel::GetEntranceImgID(16, 0, Lib::DIR_RIGHT), -1);
}

}  // namespace
}  // namespace game
