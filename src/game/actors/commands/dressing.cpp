// Getting ready to ski, and changing in and out of gear.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/handlers.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"

namespace game {

void HumanCustomer::AddCommandPlaySkiPreparation() {
  AddCommand({SCR_PLAY_SKI_PREPARATION, 0});
}

void HumanCustomer::AddCommandGoSkiPreparationBuild(int buildRoomType, int lockerFlag) {
  AddCommand({SCR_GO_SKI_PREPARATION_BUILD, 0, buildRoomType, lockerFlag});
}

void HumanCustomer::AddCommandTakeOffWear(int locker) {
  AddCommand({SCR_TAKE_OFF_WEAR, 0, locker});
}

void HumanCustomer::AddCommandEquipDress() {
  AddCommand({SCR_EQUIP_DRESS, 0});
}

void HumanCustomer::AddCommandEquipRuck() {
  AddCommand({SCR_EQUIP_RUCK, 0});
}

Flow RunSkiPreparation(HumanCustomer& guest, Command& /*command*/) {
  if (!guest.ticket_) guest.AddCommandGoSkiPreparationBuild(ChipModel::HOTEL_BUILD_TYPE_TICKET, 0);
  if (!guest.IsEquipRental()) {
    guest.AddCommandGoSkiPreparationBuild(ChipModel::HOTEL_BUILD_TYPE_RENTAL, 0);
  }

  int locker = guest.lodging_ ? 0 : HumanCustomer::LOCKER_BAG_IN;
  if (!guest.IsWearingEquip()) locker |= HumanCustomer::LOCKER_DRESS;
  if (locker != 0) {
    guest.AddCommandGoSkiPreparationBuild(ChipModel::HOTEL_BUILD_TYPE_LOCKER, locker);
  }

  guest.GoLifts(-1);
  return Flow::Done;
}

Flow RunGoPreparationBuild(HumanCustomer& guest, Command& command) {
  const int type = command[slot::preparation_build::ROOM_TYPE];
  const int locker = command[slot::preparation_build::LOCKER];
  const BuildingList& rooms = guest.map_->GetRoomBuild(type);
  if (rooms.empty()) return GiveUp(guest);
  MapChip& anyRoom = *Lib::Random(rooms)->parent_;

  if (type != ChipModel::HOTEL_BUILD_TYPE_LOCKER) {
    guest.GoBuild(anyRoom, -1, 0);
    return Flow::Done;
  }

  // A day visitor who has lost its locker can still take things off, but not store or put on any.
  constexpr int TAKING_OFF = HumanCustomer::LOCKER_TAKE_OFF | HumanCustomer::LOCKER_RUCK_OUT;
  const Ptr<MapChip> ownLocker = guest.GetLockerChip();
  if (!guest.lodging_ && !ownLocker && (locker & TAKING_OFF) == 0) return GiveUp(guest);
  guest.GoLocker(ownLocker ? *ownLocker : anyRoom, locker);
  return Flow::Done;
}

Flow RunTakeOffWear(HumanCustomer& guest, Command& command) {
  const int locker = command[slot::take_off_wear::LOCKER];
  if (!guest.IsWearingEquip() && (locker & HumanCustomer::LOCKER_BAG_OUT) == 0) return Flow::Done;

  const Ptr<MapChip> chip = guest.GetUnderChip();
  if (chip && chip->baseType_ == MapChip::BASE_TYPE_PISTE) {
    const Ptr<MapChip> door = guest.map_->GetNearEntrance(chip->ax_, chip->ay_, false);
    if (door) guest.AddCommandMoveRoute(door->GetCellCenter());
  }
  guest.AddCommandGoSkiPreparationBuild(ChipModel::HOTEL_BUILD_TYPE_LOCKER, locker);
  return Flow::Done;
}

bool Twirl(HumanCustomer& guest, int& steps) {
  constexpr int STEPS_PER_TURN = 2;
  if (++steps % STEPS_PER_TURN != 0) return false;
  guest.TurnClockwise();
  return steps / STEPS_PER_TURN >= grid::DIRECTION_COUNT;
}

Flow RunEquipDress(HumanCustomer& guest, Command& command) {
  if (!Twirl(guest, command[slot::change::STEPS])) return Flow::Wait;
  guest.wearEquip_ = Lib::YES;
  return Flow::Done;
}

Flow RunEquipRuck(HumanCustomer& guest, Command& command) {
  if (!Twirl(guest, command[slot::change::STEPS])) return Flow::Wait;
  guest.equipRuck_ = Lib::YES;
  return Flow::Done;
}

}  // namespace game
