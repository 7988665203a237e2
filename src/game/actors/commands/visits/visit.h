#pragma once

#include "game/actors/commands/handlers.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"

namespace game {

// A guest inside a facility, for one step of its visit command. Each kind of facility has a
// function that plays out the stay; the command's sub-step says how far it has got.
struct Visit {
  // The length of the usual pause between two things that a visitor does.
  static constexpr int PAUSE = 21;

  HumanCustomer& guest;
  Command& command;
  Building& building;
  const ChipModel& model;

  int& Steps() const { return command[slot::visit::STEPS]; }
  int& Cycles() const { return command[slot::visit::CYCLES]; }
  int SubStep() const { return command[slot::visit::SUB_STEP]; }
  // Moves on to a sub-step with both counters at 0.
  Flow GoTo(int subStep, Flow flow = Flow::Wait) const;
  Flow Leave(Flow flow = Flow::Wait) const;
  Flow Cancel() const;
  // Gives up the slot, removes the command and starts the walk back to the door.
  void WalkOut() const;

  // The animation that the facility gives to the guest's slot, or -1.
  int Pastime() const { return building.GetVisitSeb(guest.visitBuildIndex_); }
  // Plays one frame of it; true each time that it comes round.
  bool PlayPastime() const;
  // One step of it, or of a pause where there is none; true when the facility has been used.
  bool UseFacility() const;
  void HoldPose(int seb) const;
  void Remark() const;
  Ptr<BuildingClerk> Clerk() const;  // who serves the guest's slot, if anybody does

  void EarnInterest(int seb = -1) const;
  void EarnCharm(int seb = -1) const;
};

// Does nothing without a clerk.
void PoseClerk(Ptr<BuildingClerk> clerk, int seb, int handsOver = BuildingClerk::PASS_TYPE_NONE);

void PayFee(HumanCustomer& guest, Building& building, int foodID = -1);
void CountVisitor(const HumanCustomer& guest, Building& building);
// Fills the sub-script with the walk to a slot; returns where the walk back out will end.
Point PlanWalkIn(HumanCustomer& guest, const Building& building, int slotIndex);

Flow StayAtLobby(const Visit& visit);
Flow StayAtTicketGate(const Visit& visit);
Flow StayAtRentalShop(const Visit& visit);
Flow StayAtLockers(const Visit& visit);
Flow StayAtRestaurant(const Visit& visit);
Flow StayAtTable(const Visit& visit);
Flow StayAtGoodsShop(const Visit& visit);
Flow StayAtCashMachine(const Visit& visit);
Flow StayAtPastime(const Visit& visit);
Flow StayAtSalon(const Visit& visit);
Flow StayAtPhotoStudio(const Visit& visit);
Flow StayAtGym(const Visit& visit);
Flow StayAtMeetingPoint(const Visit& visit);

}  // namespace game
