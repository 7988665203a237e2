#include "game/menus/build_menu/lock_reasons.h"

#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/story/event_data.h"
#include "game/state/get.h"
#include "game/state/player.h"

namespace game {
namespace {

using Line = EventData::Line;

// What a pending event brings, which picks the wording of its conditions.
enum Prize { PRIZE_LIFT_PERMIT, PRIZE_FACILITY, PRIZE_MERCHANT_LOT, PRIZE_END };

// For each kind of condition that the player can be told of, its wording by prize; an empty one
// is not told.
struct Wording {
  int condition;
  FixedArray<const char*, PRIZE_END> texts;
};
constexpr FixedArray<Wording, 4> WORDINGS{{
    {EventData::TERM_PIONEER_NUM,
     {"开拓土地可获得缆车许可：还差<0>块", "开拓土地可获得：还差<0>块", ""}},
    {EventData::TERM_RANK,
     {"达到排名<0>可获得缆车许可", "达到排名<0>可获得", "达到排名<0>后南瓜先生有售"}},
    {EventData::TERM_INVENTION, {"研究<0>可获得缆车许可", "研究<0>可获得", ""}},
    {EventData::TERM_YEAR, {"第<0>年可获得缆车许可", "第<0>年可获得", "第<0>年起南瓜先生有售"}},
}};

// Events that have yet to run, in the order of the table, whose script does `brings`.
Array<Ptr<const EventData>> PendingEvents(const std::function<bool(const Line&)>& brings) {
  Array<Ptr<const EventData>> pending;
  for (const Shared<EventData>& event : App().eventList_) {
    if (!event || (event->IsOneTime() && event->CheckEvent())) continue;
    if (std::ranges::any_of(event->moveScript_, brings)) pending.push_back(event.get());
  }
  return pending;
}

// The least value that a comparing condition asks for; none for a condition that asks for less.
std::optional<int64_t> TargetOf(const Line& line) {
  const int64_t target = line[1];
  if (line[2] == EventData::OP_AT_LEAST) return target;
  if (line[2] == EventData::OP_GREATER) return target + 1;
  return std::nullopt;
}

// What is still missing for a condition that can be told: plots to clear, the rank, the research
// or the year. None when it holds or cannot be told.
std::optional<std::string> Missing(const Line& line) {
  const AppData& app = App();
  switch (line[0]) {
    case EventData::TERM_PIONEER_NUM: {
      const std::optional<int64_t> target = TargetOf(line);
      const int64_t cleared = Resort().count_[Player::COUNT_DEVELOP];
      if (!target || cleared >= *target) return std::nullopt;
      return std::to_string(*target - cleared);
    }
    case EventData::TERM_RANK:
      if (app.rankList_[line[1]]->IsCleared()) return std::nullopt;
      return std::to_string(Rank::Number(line[1]));
    case EventData::TERM_INVENTION: {
      const Invention& project = *app.inventionList_[line[1]];
      if (project.exeNum_ > 0) return std::nullopt;
      return project.name_;
    }
    case EventData::TERM_YEAR: {
      const std::optional<int64_t> target = TargetOf(line);
      if (!target || AppData::GetYear() >= *target) return std::nullopt;
      return std::to_string(*target);
    }
    default: return std::nullopt;
  }
}

// How to meet one condition that does not hold yet; empty when it holds or is not told.
std::string DescribeCondition(const Line& line, Prize prize) {
  const auto wording = std::ranges::find(WORDINGS, line[0], &Wording::condition);
  if (wording == WORDINGS.end() || *wording->texts[prize] == '\0') return "";
  const std::optional<std::string> missing = Missing(line);
  return missing ? LT(wording->texts[prize], *missing) : "";
}

// The first unmet condition of the event that can be told, or empty.
std::string DescribeEvent(const EventData& event, Prize prize) {
  for (const Line& line : event.termScript_) {
    if (line.empty()) continue;
    if (std::string text = DescribeCondition(line, prize); !text.empty()) return text;
  }
  return "";
}

std::string FirstTold(const Array<Ptr<const EventData>>& events, Prize prize) {
  for (const Ptr<const EventData> event : events) {
    if (std::string text = DescribeEvent(*event, prize); !text.empty()) return text;
  }
  return "";
}

bool GrantsLiftLine(const Line& line) {
  return !line.empty() && line[0] == EventData::EVENT_TYPE_BUILD_LIFT_NUM;
}

std::string StockReason(const ChipModel& model) {
  const auto gives = [&model](const Line& line) {
    constexpr int KIND = 1;
    constexpr int ROW = 2;
    return line.Length() > ROW && line[0] == EventData::EVENT_TYPE_GET &&
           line[KIND] == Get::TYPE_MAPCHIP && line[ROW] == model.id_;
  };
  if (std::string text = FirstTold(PendingEvents(gives), PRIZE_FACILITY); !text.empty())
    return text;

  // A lot of the merchant's that sells it, on his cart already or brought by a pending event.
  const auto sells = [&model](const Pumpkin& lot) {
    return std::ranges::any_of(lot.allList_, [&model](const Pumpkin::Offer& offer) {
      return offer.kind == Pumpkin::LIST_CHIP && offer.index == model.id_;
    });
  };
  const Table<Pumpkin>& lots = App().pumpkinList_;
  if (std::ranges::any_of(lots,
                          [&](const auto& lot) { return lot && lot->IsFound() && sells(*lot); }))
    return LT("南瓜先生有售");

  const auto stocksCart = [&](const Line& line) {
    return line.Length() > 1 && line[0] == EventData::EVENT_TYPE_PUMPKIN_ITEM &&
           lots.HasIndex(line[1]) && lots[line[1]] && sells(*lots[line[1]]);
  };
  return FirstTold(PendingEvents(stocksCart), PRIZE_MERCHANT_LOT);
}

std::string MaterialReason(const ChipModel& model) {
  for (const Array<int>& need : model.buildCostHarvest_) {
    const Harvest& material = *App().harvestList_[need[0]];
    if (const int missing = need[1] - material.GetNum(); missing > 0)
      return LT("还缺<1>个<0>", material.name_, missing);
  }
  return "";
}

}  // namespace

std::string LiftLockReason() {
  if (Resort().GetBuildLiftNum() > 0) return "";
  return FirstTold(PendingEvents(GrantsLiftLine), PRIZE_LIFT_PERMIT);
}

std::string FacilityLockReason(const ChipModel& model) {
  switch (model.GetNoBuildReason()) {
    case ChipModel::NO_BUILD_STOCK: return StockReason(model);
    case ChipModel::NO_BUILD_HARVEST: return MaterialReason(model);
    default: return "";
  }
}

}  // namespace game
