/*
 * Checks the conditions of event scripts by running script lines through EventData::Term against a
 * live game. A line is a list of integers: a condition code, then its arguments, in many cases
 * followed by a target and a comparison operator. Holds evaluates a script, ExpectAfter wraps a
 * state change between a failing and a passing evaluation, and ExpectCompares builds on that for
 * numeric figures. Changes pile up within a test, so several lines start from what an earlier line
 * left behind and cannot be reordered freely.
 */
#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using E = EventData;

// The result of AlreadyTermCount is dropped. It runs ahead of each Term call, so the checks before
// and after a change go through the same steps.
bool Holds(const E::Script& script) {
  E::AlreadyTermCount();
  return E::Term(script);
}

class Conditions : public support::GameTest {
 protected:
  // The line must fail before the change and hold after it.
  void ExpectAfter(const E::Line& line, const std::function<void()>& change) {
    // Without this first check, a line that held from the start would pass whether or not the
    // change had any effect.
    EXPECT_FALSE(Holds({line})) << "condition " << line[0];
    change();
    EXPECT_TRUE(Holds({line})) << "condition " << line[0];
  }

  // The same for a line that ends in "at least `target`", which is appended here.
  template <class Number>
  void ExpectCompares(E::Line line, Number& figure, int target, int unit = 1) {
    // The line is a copy, so appending leaves the caller's alone: {TERM_HOUR} with target 14
    // becomes {TERM_HOUR, 14, OP_AT_LEAST}.
    line.insert(line.end(), {target, E::OP_AT_LEAST});
    // The unit converts the target into the figure's own scale. The figure starts one step short,
    // so a single increment crosses the limit: 499 to 500 fans, or one tick before 14 * TIME_HOUR
    // to exactly that hour.
    figure = target * unit - 1;
    ExpectAfter(line, [&] { figure++; });
  }

  AppData& app = App();
};

TEST_F(Conditions, OperatorsCompareTheFigureWithTheTarget) {
  // For 99, 100 and 101 against a target of 100.
  const Array<std::pair<int, std::string>> cases{{E::OP_GREATER, "--y"}, {E::OP_AT_LEAST, "-yy"},
                                                 {E::OP_AT_MOST, "yy-"}, {E::OP_LESS, "y--"},
                                                 {E::OP_EQUAL, "-y-"},   {E::OP_NOT_EQUAL, "y-y"}};
  // Each string gives the answers in the order 99, 100, 101, so "-yy" means that 99 fails while
  // 100 and 101 hold.
  for (const auto& [op, expected] : cases) {
    std::string results;
    // The resort's money is itself the loop counter. It ends at 102 and is put back to 99 for the
    // next operator.
    for (Resort().money_ = 99; Resort().money_ <= 101; Resort().money_++)
      results += Holds({{E::TERM_MONEY, 100, op}}) ? 'y' : '-';
    EXPECT_EQ(results, expected) << "operator " << op;
  }
}

TEST_F(Conditions, ReadTheCalendar) {
  Array<int>& clock = app.save_->ints;
  ExpectCompares({E::TERM_YEAR}, clock[SAVEI_YEAR], 3);
  ExpectCompares({E::TERM_MONTH}, clock[SAVEI_MONTH], 6);
  ExpectCompares({E::TERM_HOUR}, clock[SAVEI_SEC], 14, TIME_HOUR);
  // The month is still 6 from the comparison above, so this also shows that month 6 is not yet
  // summer while month 7 is.
  ExpectAfter({E::TERM_SEASON, SEASON_SUMMER}, [&] { clock[SAVEI_MONTH] = 7; });

  // The clock stands at exactly 14 hours after the TERM_HOUR line, so one more hour makes it 15.
  ExpectAfter({E::TERM_MOMENT, 15}, [&] { clock[SAVEI_SEC] += TIME_HOUR; });
  // The clock has not moved since the passing check above, yet the same line now fails. Evaluating
  // a moment therefore has a lasting effect, and repeating it does not give the same answer.
  EXPECT_FALSE(Holds({{E::TERM_MOMENT, 15}})) << "only as the hour turns";
}

TEST_F(Conditions, ReadTheResortsFigures) {
  Player& resort = Resort();
  Map& map = *resort.GetCurrentMap();
  // The two numbers after the code are the indexes into fan_; the target and operator follow them.
  ExpectCompares({E::TERM_FAN, 2, 1}, resort.fan_[2][1], 500);
  ExpectCompares({E::TERM_PIONEER_NUM}, resort.count_[Player::COUNT_DEVELOP], 4);
  ExpectCompares({E::TERM_FALL_DOWN_COUNT}, resort.count_[Player::COUNT_FALL_DOWN], 9);
  ExpectCompares({E::TERM_POPULAR}, map.popular_, 7000);
  ExpectCompares({E::TERM_MOOD}, map.mood_, 8000);
  ExpectAfter({E::TERM_TERM_PIONEER_RATIO, 90}, [&] { map.developRatio_ = 90; });
  // A rank of 3 meets "at most 3" right at the limit. The rank is filled in before OpenSeason
  // runs, and the line is tested after both steps.
  ExpectAfter({E::TERM_RANKING, 0, 3, E::OP_AT_MOST}, [&] {
    resort.seasonInfo().rankMoney_ = 3;
    resort.OpenSeason();
  });
}

TEST_F(Conditions, ReadTheTables) {
  ExpectCompares({E::TERM_ADVERT, 1}, app.advertList_[1]->exeNum_, 2);
  ExpectCompares({E::TERM_RALLY_ITEM, 1}, app.rallyItemList_[1]->num_, 3);
  ExpectCompares({E::TERM_HARVEST, 1}, app.harvestList_[1]->num_, 4);
  ExpectCompares({E::TERM_FOOD, 1}, app.foodList_[1]->buyCount_, 5);

  // A find_ of 1 means not found. Clearing both tables first lets the exact counts below start
  // from zero, whatever a new game has already opened.
  for (const auto& sponsor : app.sponsorList_) sponsor->find_ = 1;
  for (const auto& project : app.inventionList_) project->find_ = 1;
  ExpectAfter({E::TERM_SPONSOR, 1, E::OP_EQUAL}, [&] { app.sponsorList_[1]->SetFound(); });
  ExpectAfter({E::TERM_SPONSOR_CONTRACT, 1}, [&] { app.sponsorList_[1]->Contract(); });
  ExpectAfter({E::TERM_INVENTION_OK}, [&] { app.inventionList_[1]->SetFound(); });
  ExpectAfter({E::TERM_INVENTION, 1}, [&] { app.inventionList_[1]->exeNum_ = 5; });
  // This counts projects and not runs: row 1 was left with five runs above, and one run of row 2
  // brings the count to 2. The tournament lines below follow the same pattern.
  ExpectAfter({E::TERM_INVENTION_NUM, 2, E::OP_EQUAL}, [&] { app.inventionList_[2]->exeNum_++; });
  ExpectAfter({E::TERM_RALLY_CLERA, 1}, [&] { app.rallyDataList_[1]->clearNum_ = 5; });
  ExpectAfter({E::TERM_RALLY_CLEAR_NUM, 2, E::OP_EQUAL},
              [&] { app.rallyDataList_[2]->clearNum_++; });
  ExpectAfter({E::TERM_RANK, 1}, [&] { app.rankList_[1]->SetCleared(); });
  ExpectAfter({E::TERM_SPOT, 1}, [&] { app.spotList_[1]->active_ = true; });
  ExpectAfter({E::TERM_ACHIEVE, 1}, [&] { app.achieveList_[1]->SetCleared(); });
  // Starts out false only because the line above cleared this achievement; NewGame undoes that.
  // The pair of event lines below depends on its order in the same way.
  ExpectAfter({E::TERM_NOT_ACHIEVED, 1}, [&] { app.achieveList_[1]->NewGame(); });
  ExpectAfter({E::TERM_MOVE_EVENT, EV_FIRST_BUILD_LIFT},
              [&] { app.StartEvent(EV_FIRST_BUILD_LIFT); });
  ExpectAfter({E::TERM_NOT_MOVE_EVENT, EV_FIRST_BUILD_LIFT},
              [&] { app.eventList_[EV_FIRST_BUILD_LIFT]->NewGame(); });
}

TEST_F(Conditions, CountFinishedBuildings) {
  Map& map = *Resort().GetCurrentMap();
  // Holds its own share of the building, which keeps it alive when the list is cleared below.
  const Shared<Building> room = map.hotelBuild_[0];
  const ChipModel& model = *room->GetModel();
  const auto addRoom = [&] { map.hotelBuild_.push_back(room); };
  map.hotelBuild_.clear();

  // The same room is added once per line, so the expected counts run 1, 2, 3. List entries are
  // counted, even when they are the same building.
  ExpectAfter({E::TERM_BUILD_NUM, model.id_, 1, E::OP_EQUAL}, addRoom);
  ExpectAfter({E::TERM_HOTEL_BUILD_NUM, model.buildHotelType_, 2, E::OP_EQUAL}, addRoom);
  ExpectAfter({E::TERM_HOTEL_BUILD_ALL_NUM, 3, E::OP_EQUAL}, addRoom);

  const auto jump = MakeShared<Building>(nullptr);
  jump->modelID_ = (*std::ranges::find_if(app.chipModelList_, [](const auto& row) {
                     return row && row->IsPisteBuild({ChipModel::PISTE_BUILD_TYPE_JUMP});
                   }))->id_;
  map.pisteBuild_.clear();
  ExpectAfter({E::TERM_PISTE_BUILD_NUM, ChipModel::PISTE_BUILD_TYPE_JUMP, 1, E::OP_EQUAL},
              [&] { map.pisteBuild_.push_back(jump); });
  // Takes the makeshift jump, built on a null pointer, out of the map again before the test ends.
  map.pisteBuild_.clear();
}

TEST_F(Conditions, CountTheMonthsBeforeAndAfterAFirstBuilding) {
  ChipModel& model = *app.chipModelList_[ChipModel::POKO_ID];
  model.SetFound();
  // The figure is kept in hours, so it goes from one hour short of two months to exactly two
  // months.
  ExpectCompares({E::TERM_BUILD_BEFORE, model.id_}, model.buildEventTime_, 2, HOURS_PER_MONTH);

  // Leaves buildEventTime_ at the two months set above. Zeroing buildBeforeAfter_ is enough to
  // make those months count as "after" and no longer as "before".
  ExpectAfter({E::TERM_BUILD_AFTER, model.id_, 2, E::OP_AT_LEAST},
              [&] { model.buildBeforeAfter_ = 0; });
  EXPECT_FALSE(Holds({{E::TERM_BUILD_BEFORE, model.id_, 2, E::OP_AT_LEAST}}));
  ExpectCompares({E::TERM_BUILD_AFTER_TIME, model.id_}, model.buildTotalTime_, 3, HOURS_PER_MONTH);
}

// A script with no lines fails and one failing line sinks the rest, but a TERM_SPOT line that
// holds settles the result as true despite the failing line after it.
TEST_F(Conditions, AllLinesMustHoldUnlessOneDecidesTheScript) {
  const E::Line yes{E::TERM_YEAR, 1, E::OP_EQUAL};
  const E::Line no{E::TERM_YEAR, 1, E::OP_NOT_EQUAL};
  app.spotList_[0]->active_ = true;

  EXPECT_FALSE(Holds({}));
  EXPECT_FALSE(Holds({yes, no}));
  EXPECT_TRUE(Holds({yes, {99}})) << "an unknown code holds";
  EXPECT_TRUE(Holds({{E::TERM_SPOT, 0}, no}));
}

TEST_F(Conditions, ALineThatCannotBeTestedFails) {
  // No project has this index; the condition must come out false instead of reading past the
  // table.
  EXPECT_FALSE(Holds({{E::TERM_INVENTION, 9999}}));
}

}  // namespace
}  // namespace game
