/*
 * Decides whether a script of conditions holds, so that an event may start by itself. Term walks
 * the lines in order and stops at the first that fails. Holds puts each line through two tests:
 * IsSo answers the yes-or-no part, then FigureOf supplies a number to compare with the target in
 * the line. Many figures come from the static already... counters, which are only as fresh as the
 * last EventData::AlreadyTermCount, so that must run before the script is tested.
 */
#include "framework/base/log.h"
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
#include "game/map/map.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using Line = EventData::Line;

// The figure that a comparing condition looks at, and where in its line the target stands. The
// operator follows the target.
struct Figure {
  int64_t value;
  // The operator is read at targetAt + 1, so a line with a figure needs at least targetAt + 2
  // entries.
  int targetAt;
};

// Returns nullopt for a code that has nothing to compare, which leaves the verdict to IsSo alone.
std::optional<Figure> FigureOf(const Line& line) {
  using E = EventData;
  const AppData& app = App();
  const Player& resort = Resort();
  // Without a row argument the target directly follows the code, as in {TERM_MONEY, 500, op}:
  // target at 1, operator at 2. With ofRow, entry 1 picks the table row and the target moves to 2.
  const auto own = [](int64_t value) { return Figure{value, 1}; };
  const auto ofRow = [](int64_t value) { return Figure{value, 2}; };

  switch (line[0]) {
    case E::TERM_YEAR: return own(AppData::GetYear());
    case E::TERM_MONTH: return own(AppData::GetMonth());
    case E::TERM_HOUR: return own(AppData::GetHour());
    case E::TERM_MONEY: return own(resort.GetMoney());
    case E::TERM_RALLY_CLEAR_NUM: return own(E::alreadyRallyClearNum_);
    case E::TERM_SPONSOR: return own(E::alreadySponsorNum_);
    case E::TERM_PIONEER_NUM: return own(resort.count_[Player::COUNT_DEVELOP]);
    case E::TERM_INVENTION_NUM: return own(E::alreadyInventionNum_);
    case E::TERM_POPULAR: return own(resort.GetCurrentMap()->popular_);
    case E::TERM_MOOD: return own(resort.GetCurrentMap()->mood_);
    case E::TERM_FALL_DOWN_COUNT: return own(resort.count_[Player::COUNT_FALL_DOWN]);
    case E::TERM_HOTEL_BUILD_ALL_NUM: return own(resort.GetCurrentMap()->hotelBuild_.Length());

    case E::TERM_ADVERT: return ofRow(app.advertList_[line[1]]->exeNum_);
    case E::TERM_RALLY_ITEM: return ofRow(app.rallyItemList_[line[1]]->GetNum());
    case E::TERM_HARVEST: return ofRow(app.harvestList_[line[1]]->GetNum());
    case E::TERM_FOOD: return ofRow(app.foodList_[line[1]]->buyCount_);
    case E::TERM_BUILD_NUM: return ofRow(E::alreadyAllModelNum_[line[1]]);
    case E::TERM_HOTEL_BUILD_NUM: return ofRow(E::alreadyHotelModelNum_[line[1]]);
    case E::TERM_PISTE_BUILD_NUM: return ofRow(E::alreadyPisteModelNum_[line[1]]);
    case E::TERM_RANKING: return ofRow(resort.GetOldRank(line[1]));
    case E::TERM_BUILD_BEFORE:
    case E::TERM_BUILD_AFTER:
      // The result is held as an integer, so a month that has only begun does not count: one hour
      // short of two months gives 1.
      return ofRow(app.chipModelList_[line[1]]->buildEventTime_ / HOURS_PER_MONTH);
    case E::TERM_BUILD_AFTER_TIME:
      return ofRow(app.chipModelList_[line[1]]->buildTotalTime_ / HOURS_PER_MONTH);

    // Two arguments pick the cell, so the target stands at 3 and the operator at 4.
    case E::TERM_FAN: return Figure{resort.fan_[line[1]][line[2]], 3};
    default: return std::nullopt;
  }
}

// The part of a condition that is a plain yes or no. A code without one, or an unknown one, holds.
bool IsSo(const Line& line) {
  using E = EventData;
  const AppData& app = App();

  switch (line[0]) {
    case E::TERM_MOVE_EVENT: return app.CheckEvent(line[1]);
    case E::TERM_NOT_MOVE_EVENT: return !app.CheckEvent(line[1]);
    case E::TERM_RALLY_CLERA: return app.rallyDataList_[line[1]]->IsWin();
    case E::TERM_INVENTION_OK: return E::alreadyInventionOk_;
    case E::TERM_INVENTION: return app.inventionList_[line[1]]->exeNum_ > 0;
    case E::TERM_SEASON: return AppData::GetSeason() == line[1];
    case E::TERM_SPONSOR_CONTRACT: return app.sponsorList_[line[1]]->IsContract();
    case E::TERM_ACHIEVE: return app.achieveList_[line[1]]->IsCleared();
    case E::TERM_NOT_ACHIEVED: return !app.achieveList_[line[1]]->IsCleared();
    // Holds only for the count in which the hour turned; by then alreadyMomenOldHour_ is already
    // the new hour.
    case E::TERM_MOMENT: return E::alreadyMomen_ && E::alreadyMomenOldHour_ == line[1];
    case E::TERM_RANK: return app.rankList_[line[1]]->IsCleared();
    case E::TERM_TERM_PIONEER_RATIO: return Resort().GetCurrentMap()->GetDevelopRatio() >= line[1];
    // A negative rank fails here, before FigureOf compares it, since as a plain number it could
    // pass for a very low rank.
    case E::TERM_RANKING: return Resort().GetOldRank(line[1]) >= 0;
    case E::TERM_SPOT: return app.spotList_[line[1]]->active_;
    case E::TERM_BUILD_BEFORE:
    case E::TERM_BUILD_AFTER: {
      const ChipModel& model = *app.chipModelList_[line[1]];
      // Both codes need a found model. TERM_BUILD_BEFORE then wants one that was never built,
      // TERM_BUILD_AFTER one that was; the months are compared afterwards through FigureOf.
      return model.IsFound() && model.WasEverBuilt() == (line[0] == E::TERM_BUILD_AFTER);
    }
    default: return true;
  }
}

bool Holds(const Line& line) {
  // This must come first: for the codes found in both switches, the figure only counts once the
  // yes-or-no part holds.
  if (!IsSo(line)) return false;

  const std::optional<Figure> figure = FigureOf(line);
  return !figure || Lib::Comp(line[figure->targetAt], line[figure->targetAt + 1], figure->value);
}

bool EndsScript(int code) {
  return code == EventData::TERM_RALLY_CLERA || code == EventData::TERM_SPOT;
}

}  // namespace

bool EventData::Term(const Script& script) {
  // Declared outside the try block so that the handler can log which condition failed; -1 means
  // that no code had been read yet.
  int code = -1;
  try {
    for (const Line& line : script) {
      code = line[0];
      if (!Holds(line)) return false;
      // Lines after such a code are not looked at, but those before it must have held to get this
      // far.
      if (EndsScript(code)) return true;
    }
    // An empty script counts as not met, so an event without conditions does not start through
    // Term.
    return !script.empty();
  } catch (const std::exception& error) {
    // A condition that cannot be tested must not hand out the event's rewards.
    Log::Info(error);
    Lib::Log(fmt::format("err={}", code));
    return false;
  }
}

}  // namespace game
