// A hike: fetch a rucksack, walk to a spot, find something and bring it back.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/handlers.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/people/customer.h"
#include "game/ids/people/body.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"

namespace game {
namespace {

using namespace slot::hike;

constexpr int PICKING_STEPS = 41;

// Some kinds of guest have an eye for rarities, whatever the spot. Rows are {chance, harvest}.
int DrawRareFind(const Customer& kind) {
  constexpr int CHANCE_RANGE = 1010;
  if (!kind.harvest_.HasIndex(AppData::GetSeason())) return -1;

  int find = -1;
  for (const Array<int>& row : kind.harvest_[AppData::GetSeason()]) {
    if (Lib::Random(CHANCE_RANGE) < row[0]) find = row[1];
  }
  return find;
}

int DrawFind(const HumanCustomer& guest) {
  if (const int rarity = DrawRareFind(*guest.GetModel()); rarity >= 0) return rarity;
  for (const Array<int>& row : guest.GetHikingInfo()) {
    if (Chance(row[1])) return row[0];
  }
  return -1;
}

void Gather(HumanCustomer& guest, Command& command) {
  if (command[PICKING] == 0) {
    if (Twirl(guest, command[STEPS])) {
      command[STEPS] = 0;
      command[PICKING] = 1;
    }
  } else if (++command[STEPS] >= PICKING_STEPS) {
    ++command[ITEM];
    command[STEPS] = 0;
    command[PICKING] = 0;
  }
  guest.overwriteSeb_ = RESBODY_SEB_FORAGE + guest.dir_;
  guest.frame_ = 0;
}

}  // namespace

void HumanCustomer::AddCommandHikingPreparation() {
  AddCommand({SCR_HIKING_PREPARATION});
}

void HumanCustomer::AddCommandGoHikingWait() {
  AddCommand({SCR_GO_HIKING_WAIT});
}

void HumanCustomer::AddCommandLetsHiking() {
  AddCommand({SCR_LETS_HIKING, CHOOSING, 0, 0, 0});
}

void HumanCustomer::AddCommandGetCustomerHarvest() {
  AddCommand({SCR_GET_CUSTOMER_HARVEST});
}

Flow RunHikingPreparation(HumanCustomer& guest, Command& /*command*/) {
  if (!guest.IsWearingRuck()) {
    const BuildingList& rooms = guest.map_->GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_LOCKER);
    if (rooms.empty()) return GiveUp(guest);
    const Ptr<MapChip> anyRoom = Lib::Random(rooms)->parent_;
    const Ptr<MapChip> ownLocker = guest.GetLockerChip();
    guest.GoLocker(ownLocker ? *ownLocker : *anyRoom, HumanCustomer::LOCKER_RUCK_EQUIP);
  }
  guest.AddCommandGoHikingWait();
  return Flow::DoneAndWait;
}

Flow RunGoHiking(HumanCustomer& guest, Command& /*command*/) {
  guest.ClearHiking();
  const ChipList spots = guest.HikingPos();
  if (spots.empty()) return Flow::Done;
  guest.HikeTo(*Lib::Random(spots));
  return Flow::DoneAndWait;
}

Flow RunHike(HumanCustomer& guest, Command& command) {
  if (command[STAGE] == CHOOSING) {
    if (const int find = DrawFind(guest); find >= 0) {
      guest.hikingGetHarvest_.push_back(find);
      command[STAGE] = GATHERING;
      return Flow::Wait;
    }
  } else if (command[ITEM] < guest.hikingGetHarvest_.Length()) {
    Gather(guest, command);
    return Flow::Wait;
  }

  guest.ReturnHiking();
  return Flow::Done;
}

Flow RunHandInHarvest(HumanCustomer& guest, Command& /*command*/) {
  for (const int harvest : guest.hikingGetHarvest_) App().harvestList_[harvest]->Add(1);
  guest.ClearHiking();
  return Flow::Done;
}

}  // namespace game
