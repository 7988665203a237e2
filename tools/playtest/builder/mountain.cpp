// The builder out of doors: clearing land, furnishing the pistes and laying lifts.
#include <deque>

#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/flag_ids.h"
#include "game/ids/row_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/develop_terms.h"
#include "game/state/player.h"
#include "playtest/builder/builder.h"

namespace playtest {

using namespace game;

namespace {

constexpr int FACING = 1;
constexpr int COPIES_PER_RANK = 1;
constexpr int SITES_TRIED = 200;
constexpr int TOWER_SPAN = 3;
constexpr int WORTHWHILE_CLIMB = 12;  // cells

Map& Mountain() {
  return GameForm::GetMap();
}

// The flat ground at the foot is left to the stations and the way to the hotel.
bool IsOnTheSlopes(const MapChip& cell) {
  return cell.ay_ < Mountain().pisteEndY_ - 1 &&
         Mountain().CheckPlayAreaAry(cell.ax_ / grid::BLOCK_SIZE, cell.ay_ / grid::BLOCK_SIZE);
}

// Spread over the mountain by a fixed stride, which leaves the game's dice alone.
Ptr<MapChip> FindPisteSite(const ChipModel& model) {
  constexpr int STRIDE = 677;
  std::vector<MapChip>& cells = Mountain().mapchips_;
  for (int tried = 0, step = Mountain().buildAll_.Length() * SITES_TRIED; tried < Count(cells);
       tried++, step++) {
    MapChip& cell = cells[step * STRIDE % cells.size()];
    if (IsOnTheSlopes(cell) && Mountain().CheckBuild(model, cell.ax_, cell.ay_, FACING) &&
        Mountain().BuildArea(model, cell.ax_, cell.ay_, FACING).empty() &&
        Mountain().GetNoWayChips(model, cell.ax_, cell.ay_, FACING, nullptr).empty()) {
      return &cell;
    }
  }
  return nullptr;
}

bool Fits(int part, Point cell) {
  return Mountain().CheckBuildLift(*App().chipModelList_[part], cell.x, cell.y);
}

int Height(Point cell) {
  return -(cell.x + cell.y);
}

// The line from that base station that climbs highest with the fewest towers; empty for none.
LiftRoute PlanLiftFrom(Point base) {
  const Point first = base - Point{App().chipModelList_[FACILITY_LIFT_START]->width_ + 2, 1};
  if (!Fits(FACILITY_LIFT_START, base) || !Fits(FACILITY_LIFT_TOWER, first)) return {};

  LiftRoute best;
  std::set<std::pair<int, int>> seen;
  for (std::deque<LiftRoute> open{{base, first}}; !open.empty(); open.pop_front()) {
    const LiftRoute& route = open.front();
    const Point top = route.back() - Point{TOWER_SPAN, 0};
    if ((best.empty() || Height(top) > Height(best.back())) && Fits(FACILITY_LIFT_END, top) &&
        IsOnTheSlopes(Mountain().ChipAt(top.x, top.y))) {
      best = route;
      best.push_back(top);
    }

    for (int side = -TOWER_SPAN; side <= TOWER_SPAN; side++) {
      const Point next =
          route.back() - Point{TOWER_SPAN - std::max(side, 0), TOWER_SPAN + std::min(side, 0)};
      if (!seen.emplace(next.x, next.y).second || !Fits(FACILITY_LIFT_TOWER, next)) continue;
      open.push_back(route);
      open.back().push_back(next);
    }
  }
  return best;
}

// From the ground at the foot, as near to the end of the runs as it can be.
LiftRoute PlanLift() {
  const Map& map = Mountain();
  LiftRoute best;
  for (int row = map.pisteEndY_ + 3; row >= map.pisteEndY_ - 3; row--) {
    for (int column = map.pisteEndX_ + 1; column >= map.pisteEndX_ - 16; column--) {
      LiftRoute route = PlanLiftFrom({column, row});
      if (route.empty()) continue;
      if (best.empty() || Height(route.back()) > Height(best.back()) + TOWER_SPAN) best = route;
    }
  }
  return best;
}

}  // namespace

// The cheapest plot, and of those the lowest.
void Builder::ClearLand() {
  if (!Resort().CheckEventFlag(FLAG_OPEN_DEVELOP) || Resort().GetWorkerNum() < 1) return;

  Ptr<MapChip> choice;
  const auto price = [](const MapChip& plot) {
    return std::pair(plot.GetDevelopArea()->GetCost(), Height({plot.ax_, plot.ay_}));
  };
  for (const Map::DevelopData& site : Mountain().developData_) {
    MapChip& plot = Mountain().ChipAt(site.ax_, site.ay_);
    if (!plot.develop_ || plot.baseType_ == MapChip::BASE_TYPE_ALWAYS_HARVEST) continue;
    if (!FindDevelopHindrance(plot) && (!choice || price(plot) < price(*choice))) choice = &plot;
  }
  if (choice && price(*choice).first <= PocketMoney()) {
    hands_.Command(*choice, BuildCommand::TYPE_DEVELOP);
  }
}

// One of everything, then more of the finest as the resort rises.
void Builder::BuildPiste() {
  Array<std::pair<int, Ptr<ChipModel>>> wishes;
  for (const auto& model : App().chipModelList_) {
    if (!model || !model->IsFound() || model->type_ != ChipModel::TYPE_PISTE_BUILD) continue;
    const auto copies = std::ranges::count(Mountain().buildAll_, model->id_, &Building::modelID_);
    if (copies <= COPIES_PER_RANK * Resort().rankNum_ + 1) wishes.emplace_back(copies, model);
  }
  std::ranges::stable_sort(wishes, {}, [](const auto& wish) {
    return std::pair(wish.first > 0, -wish.second->pisteMood_);
  });

  for (const auto& [copies, model] : wishes) {
    if (model->buildCost_ > (copies > 0 ? PocketMoney() : Spare())) continue;
    const Ptr<MapChip> site = FindPisteSite(*model);
    if (!site || !Gather(model->buildCostHarvest_)) continue;
    if (model->GetNoBuildReason() != ChipModel::BUILD_OK) continue;

    hands_.Build(*model, *site, FACING);
    return;
  }
}

Ptr<LiftModel> Builder::FinestLift() {
  Ptr<LiftModel> model;
  for (const auto& each : App().liftModelList_) {
    if (each->IsFound() && (!model || each->mood_ > model->mood_)) model = each;
  }
  return model;
}

bool Builder::CanAffordLift(const LiftModel& model, int nodes) {
  return nodes * model.buildCost_ <= Spare();
}

// The lines that it has are brought up to date before another is laid to reach higher.
void Builder::BuildLift() {
  if (hour_ != 0) return;

  const Ptr<LiftModel> model = FinestLift();
  for (const Shared<LiftSet>& line : Array<Shared<LiftSet>>(Mountain().liftSet_)) {
    if (line->GetModel() != model) {
      if (CanAffordLift(*model, line->node_.Length())) ChangeLift(*line, *model);
      return;
    }
  }
  LayLift(*model, Reach::AboveTheRest);
}

// Where a permit allows, a line from the foot that climbs some way, or once a day one that reaches
// higher than any other.
void Builder::LayLift(LiftModel& model, Reach reach) {
  if ((reach == Reach::AboveTheRest && hour_ != 0) || Resort().GetBuildLiftNum() < 1) return;

  const LiftRoute route = PlanLift();
  if (route.empty()) return;

  int below = Height(route.front());
  if (reach == Reach::AboveTheRest) {
    for (const Shared<LiftSet>& line : Mountain().liftSet_) {
      const MapChip& top = *line->GetGetOffNode()->parent_;
      below = std::max(below, Height({top.ax_, top.ay_}));
    }
  }
  if (Height(route.back()) > below + WORTHWHILE_CLIMB && CanAffordLift(model, route.Length())) {
    hands_.BuildLift(model, route);
  }
}

void Builder::ChangeLift(const LiftSet& line, LiftModel& model) {
  const Shared<SubForm> page = SubForm::CreateLiftInfo(*line.GetParent());
  hands_.Open(page);
  hands_.Press();
  page->value1_ = page->list_.IndexOf(&model);
  hands_.Press();
  hands_.ReadUntil(SubForm::TYPE_DIALOG);
  hands_.Press();
  hands_.Finish();
}

}  // namespace playtest
