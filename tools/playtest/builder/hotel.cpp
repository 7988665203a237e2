// The builder in the hotel. Rooms line the rows of the carpet that the hotel began with, opening
// onto them, and ornaments fill the gaps behind.
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/map/grid/direction.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "playtest/builder/builder.h"

namespace playtest {

using namespace game;

namespace {

constexpr int PLANTERS = 2;  // of each sort
// Something is pulled down only for what costs this many times as much.
constexpr int WORTH_REPLACING = 3;
constexpr int GUESTS_PER_COUNTER = 45;  // in a month
constexpr int GUESTS_PER_COPY = 60;
constexpr int ROOMS_PER_BEDROOM = 3;

Map& Hotel() {
  return GameForm::GetMap();
}

template <class Test>
int CountBuilt(Test test) {
  return int(std::ranges::count_if(
      Hotel().comboBuilds_, [&](const auto& building) { return test(*building->GetModel()); }));
}

int CountOf(const ChipModel& model) {
  return CountBuilt([&](const ChipModel& each) { return &each == &model; });
}

int CountOfKind(int kind) {
  return CountBuilt([&](const ChipModel& each) { return each.buildHotelType_ == kind; });
}

// The direction in which the door is in the last row.
int FacingOf(const ChipModel& model) {
  const bool opensDown = std::ranges::any_of(model.GetArriveMap(false).back(), [](int sides) {
    return (sides & grid::Bit(grid::DOWN)) != 0;
  });
  return opensDown || model.IsEnvironmentChip() ? 1 : 2;
}

bool IsCarpet(const MapChip& cell) {
  return cell.IsFloor() && cell.groundID_ != ChipModel::EMPTY_FLOOR_ID;
}

// The way through the hotel is one cell wide, in the column before the entrance's last.
bool IsCorridor(int row) {
  return IsCarpet(Hotel().ChipAt(Hotel().entranceHotel_[0]->ax_, row));
}

// Behind a room, or along the front wall.
bool IsNook(const MapChip& cell) {
  for (int row = cell.ay_ + 1; Hotel().ChipAt(cell.ax_, row).IsFloor(); row++) {
    if (IsCorridor(row)) return false;
    if (Hotel().ChipAt(cell.ax_, row).building_) return true;
  }
  return true;
}

bool SuitsThePlan(const ChipModel& model, const MapChip& anchor) {
  for (const MapChip* cell :
       Hotel().GetChips(Map::GetFootprint(model, anchor.ax_, anchor.ay_, FacingOf(model)))) {
    if (IsCarpet(*cell) || IsCorridor(cell->ay_)) return false;
  }
  return model.IsEnvironmentChip() ? IsNook(anchor) : IsCorridor(anchor.ay_ + 1);
}

bool MayReplace(const ChipModel& model, const ChipModel& standing) {
  using enum ChipModel::HotelType;
  if (standing.IsBuiltFromStock() || !standing.productHarvest_.empty()) return false;
  if (standing.IsEnvironmentChip()) return true;
  if (standing.buildHotelType_ == model.buildHotelType_ && !standing.IsRestaurant()) return true;
  // Only something new may take the place of the last of a sort.
  const int fewest =
      model.WasEverBuilt() ? CountOf(standing) : CountOfKind(standing.buildHotelType_);
  return !model.IsEnvironmentChip() && fewest > 1 &&
         !standing.IsHotelBuild({HOTEL_BUILD_TYPE_TICKET, HOTEL_BUILD_TYPE_RENTAL,
                                 HOTEL_BUILD_TYPE_LOCKER, HOTEL_BUILD_TYPE_BEDROOM,
                                 HOTEL_BUILD_TYPE_ATM});
}

// The price of what would have to go; none when the model cannot stand there.
std::optional<int> Sacrifice(const ChipModel& model, const MapChip& anchor) {
  if (!Hotel().CheckBuild(model, anchor.ax_, anchor.ay_, FacingOf(model))) return std::nullopt;
  if (!SuitsThePlan(model, anchor)) return std::nullopt;

  int loss = 0;
  for (const MapChip* covered : Hotel().BuildArea(model, anchor.ax_, anchor.ay_, FacingOf(model))) {
    const ChipModel& standing = *covered->building_->GetModel();
    if (!MayReplace(model, standing)) return std::nullopt;
    // An ornament gives way to any room.
    if (model.IsEnvironmentChip() || !standing.IsEnvironmentChip()) loss += standing.buildCost_;
  }
  const bool open =
      Hotel().GetNoWayChips(model, anchor.ax_, anchor.ay_, FacingOf(model), nullptr).empty();
  return open && loss * WORTH_REPLACING <= model.buildCost_ ? std::optional(loss) : std::nullopt;
}

// Of equal sites, the one nearest to the way through the hotel.
Ptr<MapChip> FindSite(const ChipModel& model) {
  const int middle = Hotel().entranceHotel_[0]->ax_;
  Ptr<MapChip> best;
  std::pair<int, int> bestRank;
  for (MapChip& cell : Hotel().mapchips_) {
    const std::optional<int> loss = cell.IsFloor() ? Sacrifice(model, cell) : std::nullopt;
    if (!loss) continue;

    const std::pair rank(*loss, std::abs(cell.ax_ - middle));
    if (best && rank >= bestRank) continue;
    best = &cell;
    bestRank = rank;
  }
  return best;
}

// From 0, not at all, to 3: guests are being turned away.
int Urgency(const ChipModel& model) {
  using enum ChipModel::HotelType;
  const int guests = Resort().count_[Player::COUNT_OLD_MONTH_GUEST];
  const int ofKind = CountOfKind(model.buildHotelType_);
  switch (model.buildHotelType_) {
    case HOTEL_BUILD_TYPE_LOCKER:
      if (Resort().IsLockerWarning()) return 3;
      return model.WasEverBuilt() || model.buildOk_ ? 0 : 2;
    case HOTEL_BUILD_TYPE_HARVEST: return CountOf(model) < PLANTERS ? 1 : 0;
    case HOTEL_BUILD_TYPE_ATM:
    case HOTEL_BUILD_TYPE_TICKET:
    case HOTEL_BUILD_TYPE_RENTAL:
    case HOTEL_BUILD_TYPE_LOBBY: return ofKind <= guests / GUESTS_PER_COUNTER ? 3 : 0;
    case HOTEL_BUILD_TYPE_BEDROOM: {
      const int rooms = CountBuilt([](const ChipModel& each) { return !each.IsEnvironmentChip(); });
      if (Resort().IsRoomWarning() && ofKind * ROOMS_PER_BEDROOM < rooms) return 3;
      return model.WasEverBuilt() || model.buildOk_ ? 0 : 2;
    }
    default: break;
  }
  if (!model.WasEverBuilt() && !model.buildOk_) return 2;
  if (model.IsEnvironmentChip()) return 1;
  return model.IsInterestChip(false) && CountOf(model) <= guests / GUESTS_PER_COPY ? 1 : 0;
}

}  // namespace

void Builder::Restock() {
  for (const auto& shop : BuildingList(Hotel().hotelBuild_)) {
    if (shop->GetModel()->IsShopBuild() && !shop->IsShopStockOk()) {
      hands_.Command(*shop->parent_, BuildCommand::TYPE_SUPPLY);
    }
  }
}

// The most urgent thing, and of those the finest that it can afford.
void Builder::BuildHotel() {
  Array<std::pair<int, Ptr<ChipModel>>> wishes;
  for (const auto& model : App().chipModelList_) {
    if (!model || !model->IsFound() || model->type_ != ChipModel::TYPE_HOTEL_BUILD) continue;
    if (const int urgency = Urgency(*model)) wishes.emplace_back(urgency, model);
  }
  std::ranges::stable_sort(wishes, std::greater(), [](const auto& wish) {
    return std::pair(wish.first, wish.second->buildCost_);
  });

  for (const auto& [urgency, model] : wishes) {
    const int64_t budget = urgency > 1 ? Spare() : PocketMoney();
    if (model->buildCost_ <= budget && BuildInHotel(*model)) return;
  }
}

bool Builder::BuildInHotel(ChipModel& model) {
  const Ptr<MapChip> site = FindSite(model);
  if (!site || !Gather(model.buildCostHarvest_)) return false;
  if (model.GetNoBuildReason() != ChipModel::BUILD_OK) return false;

  hands_.Build(model, *site, FacingOf(model));
  return true;
}

}  // namespace playtest
