// Figures that screens and guests ask for many times a frame, worked out once.

#include "framework/base/jsystem.h"
#include "framework/io/property.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/flag_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int SECOND = 1000;

// Keeps table order. The test goes through std::invoke, so a member function such as
// &Sponsor::IsContract works as well as a lambda.
template <class Row, class Test>
Array<Ptr<Row>> SelectRows(const Table<Row>& table, Test test) {
  Array<Ptr<Row>> rows;
  for (const auto& row : table) {
    if (std::invoke(test, *row)) rows.push_back(row);
  }
  return rows;
}

// Counts a guest whose first script command is a visit, or the queue for one, to a lobby. Guests
// who stay the night are left out because they need a bed, not a locker.
bool IsAtLobbyForTheDay(const HumanCustomer& guest) {
  const int command = guest.GetFirstScriptID();
  if (guest.lodging_ || (command != SCR_VISIT_BUILD_QUEUE && command != SCR_VISIT_BUILD))
    return false;

  const Ptr<MapChip> chip = guest.GetVisitBuildChip();
  return chip && chip->GetBuilding() &&
         chip->building_->GetModel()->IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_LOBBY});
}

// Most menus want the map behind them out of focus.
void SoftenMapBehindMenu() {
  const Shared<GameForm>& map = App().frmGame_;
  if (!map) return;
  const auto menu = DynamicCast<SubForm>(FormManager::GetInstance().GetTopForm());
  // The blur is rewritten in each refresh, so it goes away as soon as the top form is no longer a
  // SubForm with backAlpha_ set.
  map->blur_ = menu && menu->backAlpha_;
}

void CountGuests(Player& resort) {
  resort.reserveHumanNum_ = 0;
  resort.dayTripNum_ = 0;
  for (const HumanCustomer* guest : HumanCustomer::All()) {
    if (guest->reserve_) resort.reserveHumanNum_++;
    if (IsAtLobbyForTheDay(*guest)) resort.dayTripNum_++;
  }
  // Once the last guest with a booking is gone, the answered call no longer counts, and a lobby
  // has to answer again for the next ones.
  if (resort.reserveHumanNum_ == 0) resort.openReserve_ = false;
}

void CountRooms(Player& resort, const Map& map) {
  resort.guestRoomNum_ = resort.guestRoomMax_ = 0;
  for (const auto& room : map.GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_BEDROOM)) {
    resort.guestRoomMax_ += room->visitHuman_.Length();
    // Taken beds are the places less the empty ones: two rooms of 4 beds with 1 and 3 empty add up
    // to 8 beds, 4 of them taken.
    resort.guestRoomNum_ += room->visitHuman_.Length() - room->GetVisitEmptyNum();
  }

  resort.lockerNow_ = resort.lockerMax_ = 0;
  for (const auto& room : map.GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_LOCKER)) {
    resort.lockerMax_ += room->locker_.Length();
    resort.lockerNow_ += room->locker_.Length() - room->GetLockerEmptyNum();
  }
}

// rankNum_ counts cleared ranks even beyond a gap, while rank_ is the first uncleared row. If rows
// 0 and 2 are cleared, rankNum_ is 2 and rank_ is row 1; with all cleared, rank_ stays null.
void FindRank(Player& resort) {
  resort.rank_ = nullptr;
  resort.rankNum_ = 0;
  for (const auto& rank : App().rankList_) {
    if (rank->IsCleared()) {
      resort.rankNum_++;
    } else if (!resort.rank_) {
      resort.rank_ = rank;
    }
  }
}

bool HasSleeper(const Building& room) {
  return room.GetModel()->buildHotelType_ == ChipModel::HOTEL_BUILD_TYPE_BEDROOM &&
         std::ranges::any_of(room.visitHuman_,
                             [](const auto& guest) { return guest && guest->IsSleep(); });
}

// A shop still being built is not sold out, whatever its stock says.
bool IsSoldOut(const Building& shop) {
  return shop.IsFinished() && !shop.IsShopStockOk() && shop.GetModel()->IsShopBuild();
}

void DarkenRooms(const Map& map) {
  bool anySoldOut = false;
  for (const auto& building : map.comboBuilds_) {
    const bool soldOut = IsSoldOut(*building);
    const bool dark = soldOut || HasSleeper(*building);
    anySoldOut = anySoldOut || soldOut;

    for (const ChipList& row : building->areaChips_) {
      for (MapChip* chip : row) {
        // Written for lit rooms as well as dark ones, so a room brightens again once its sleeper
        // wakes or its shop is restocked. The area grid can hold null cells.
        if (chip) chip->roomDark_ = dark;
      }
    }
  }

  if (anySoldOut && !App().CheckEvent(EV_FIRST_SOLD_OUT)) App().StartEvent(EV_FIRST_SOLD_OUT);
}

// Each menu is announced once, when it first has something to offer.
void AnnounceMenus(Player& resort, const Map& map) {
  // The flag is tested first, which spares the row scan once a menu has been announced. It is set
  // together with the notice; otherwise the next frame would queue the same notice again.
  const auto announce = [&](int flag, int menu, const auto& rows, auto offers) {
    if (resort.CheckEventFlag(flag) || std::ranges::none_of(rows, offers)) return;
    resort.AddMenuOpen(menu);
    resort.EventFlagOn(flag);
  };

  const AppData& app = App();
  announce(FLAG_CHECK_OPEN_RALLY, Player::MENU_OPEN_RALLY, app.rallyDataList_,
           &RallyData::IsLineup);
  announce(FLAG_CHECK_OPEN_INVENTION, Player::MENU_OPEN_INVENTION, app.inventionList_,
           &Invention::IsFound);
  announce(FLAG_CHECK_OPEN_SPONSOR, Player::MENU_OPEN_SPONSOR, app.sponsorList_, &Sponsor::IsFound);
  announce(FLAG_CHECK_OPEN_MATERIAL, Player::MENU_OPEN_MATERIAL, app.harvestList_,
           &Harvest::IsCreateOk);
  announce(FLAG_CHECK_OPEN_TUNE, Player::MENU_OPEN_STRENGTH,
           map.GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_TUNEUP), &Building::IsFinished);
}

// Land that is only ever harvested does not count.
void MeasureDevelopment(Map& map) {
  const auto wild = std::ranges::count_if(map.developData_, [&](const Map::DevelopData& site) {
    return map.ChipAt(site.ax_, site.ay_).baseType_ == MapChip::BASE_TYPE_ALWAYS_HARVEST;
  });
  // Wild sites come off both the remaining and the total count. With 60 sites in all, 35 remaining
  // and 10 of those wild, 25 of 50 are left, which makes the ratio 50.
  map.developRatio_ =
      100 - Lib::GetRatio(map.developData_.Length() - wild, map.developMaxNum_ - wild);
}

void FindResearchByRank(const Player& resort) {
  if (!resort.CheckEventFlag(FLAG_OPEN_RANK)) return;

  for (const auto& research : App().inventionList_) {
    // A negative rank_ means that rank does not unlock the research. With two ranks reached, rows
    // of rank 0, 1 and 2 are found.
    if (research->rank_ >= 0 && research->rank_ <= resort.rankNum_) research->SetFound();
  }
}

// A pause of any length counts as one second.
void CountPlayTime(int64_t& lastTick) {
  const int64_t now = JSystem::CurrentTimeMillis();
  // The first call only sets the starting point, so time before it is not counted.
  if (lastTick == 0) lastTick = now;
  if (now - lastTick <= SECOND) return;

  lastTick = now;
  App().save_->ints[SAVEI_PLAY_TIME]++;
}

// The member pointer chooses which places of a site to count, beds or lockers, so both waiting
// figures share this loop.
template <class Places>
int CountPlacesBeingBuilt(const Map& map, int hotelType, Places Building::*places) {
  int count = 0;
  for (const auto& site : map.buildPos_) {
    if (site->GetModel()->IsHotelBuild({hotelType})) count += Count((*site).*places);
  }
  return count;
}

}  // namespace

// Does nothing until the map screen has started, since the steps below use that screen and the
// map. FindRank must come before FindResearchByRank, which reads rankNum_.
void Player::UpdateDatas() {
  if (!updateDatasFlag_) return;
  Map& map = *GetCurrentMap();

  SoftenMapBehindMenu();
  CountGuests(*this);
  CountRooms(*this, map);
  contractSponsor_ = SelectRows(App().sponsorList_, &Sponsor::IsContract);
  FindRank(*this);

  for (const auto& building : map.hotelBuild_) building->SetFoodStockInfo();
  DarkenRooms(map);

  createInvention_ = SelectRows(App().inventionList_, &Invention::IsExe);
  buildNoWay_ = App().frmGame_->GetNoWayChip();
  AnnounceMenus(*this, map);
  UpdateProcessMaterialLv();
  MeasureDevelopment(map);
  FindResearchByRank(*this);
  UpdateSponsorBonus();
  CountPlayTime(playTime_);
}

// With 6 booked guests, 10 beds taken, 12 beds in all and 2 being built, 2 guests will find no
// room. A negative result is the number of beds to spare. The guest and bed counts are those of
// the last UpdateDatas, but building sites are counted at the call.
int Player::GetRoomWaitNum() const {
  return reserveHumanNum_ + guestRoomNum_ - guestRoomMax_ -
         CountPlacesBeingBuilt(*map_, ChipModel::HOTEL_BUILD_TYPE_BEDROOM, &Building::visitHuman_);
}

int Player::GetLockerWaitNum() const {
  return dayTripNum_ + lockerNow_ - lockerMax_ -
         CountPlacesBeingBuilt(*map_, ChipModel::HOTEL_BUILD_TYPE_LOCKER, &Building::locker_);
}

int Player::GetBuildLiftNum() const {
  return state_[STATE_LIFT_NUM] - map_->liftSet_.Length();
}

int Player::GetPossibleResearchNum() const {
  // Counts running projects afresh instead of using createInvention_, which is only as recent as
  // the last UpdateDatas.
  return state_[STATE_RESEARCH] - SelectRows(App().inventionList_, &Invention::IsExe).Length();
}

// Adds the inventions researched at least once to the foods that have a script and buildFind_ set.
// Repeating a project adds nothing: 5 inventions and 3 foods give 8, however often each was
// researched.
int Player::UpdateProcessMaterialLv() {
  const auto researched = std::ranges::count_if(App().inventionList_,
                                                [](const auto& row) { return row->exeNum_ >= 1; });
  const auto developed = std::ranges::count_if(
      App().foodList_, [](const auto& food) { return !food->script_.empty() && food->buildFind_; });

  processMaterialExp_ = static_cast<int>(researched + developed);
  return processMaterialExp_;
}

void Player::UpdataMapInfo(const PendingBuild& pending, bool update) {
  if (update) map_->UpdataMapInfo();
  App().frmGame_->resetOffscreen_ = true;

  if (const auto* facility = std::get_if<BuildChipInfo>(&pending)) {
    map_->SetBuildOkArea(*facility);
  } else if (const auto* lift = std::get_if<BuildLiftInfo>(&pending)) {
    // Past this point the variant must hold a MapTool, or std::get throws, so a new kind of
    // pending build needs its own branch above. Tools other than Floor and None leave the marked
    // cells as they are.
    map_->SetLiftOkArea(*lift);
  } else if (std::get<MapTool>(pending) == MapTool::Floor) {
    map_->SetFloorOkArea();
  } else if (std::get<MapTool>(pending) == MapTool::None) {
    map_->buildOkPos_.clear();
  }
}

}  // namespace game
