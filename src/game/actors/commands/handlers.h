#pragma once

// What each of a guest's commands does in one step. The builders of a family of commands are in
// the same file as its handlers.

#include "game/actors/human_customer.h"

namespace game {

// What the interpreter is to do after a handler.
enum class Flow {
  Wait,         // end the guest's step
  Again,        // run whatever is at the head now
  Done,         // remove the command and run the next
  DoneAndWait,  // remove the command and end the step
};

// visit_queue.cpp
Flow RunGoBuild(HumanCustomer& guest, Command& command);
Flow RunVisitQueue(HumanCustomer& guest, Command& command);
Flow RunVisiting(HumanCustomer& guest, Command& command);
// Counts one more step of waiting; true when the guest has had enough and is going home.
bool LosesPatience(HumanCustomer& guest, int& waited, int grumbleAt);

// visits/visit.cpp
Flow RunVisit(HumanCustomer& guest, Command& command);
Flow RunSubScript(HumanCustomer& guest, Command& command);
// Puts back whatever a guest who is called away in the middle of a stay was using.
void BreakOffStay(const HumanCustomer& guest);

// lodging.cpp
Flow RunGoLobby(HumanCustomer& guest, Command& command);
Flow RunBedRoom(HumanCustomer& guest, Command& command);

// dressing.cpp
Flow RunSkiPreparation(HumanCustomer& guest, Command& command);
Flow RunGoPreparationBuild(HumanCustomer& guest, Command& command);
Flow RunTakeOffWear(HumanCustomer& guest, Command& command);
Flow RunEquipDress(HumanCustomer& guest, Command& command);
Flow RunEquipRuck(HumanCustomer& guest, Command& command);
// One step of the twirl in which a guest changes; true when it has gone all the way round.
bool Twirl(HumanCustomer& guest, int& steps);

// lift_ride.cpp
Flow RunLiftQueue(HumanCustomer& guest, Command& command);
Flow RunLiftRide(HumanCustomer& guest, Command& command);
Flow RunLiftState(HumanCustomer& guest, Command& command);
Flow RunGetOffLift(HumanCustomer& guest, Command& command);

// runs/
Flow RunSkiStart(HumanCustomer& guest, Command& command);
Flow RunSlope(HumanCustomer& guest, Command& command);
Flow RunSkiEnd(HumanCustomer& guest, Command& command);
Flow RunBreak(HumanCustomer& guest, Command& command);

// rewards.cpp
Flow RunAddInterest(HumanCustomer& guest, Command& command);
Flow RunGetExp(HumanCustomer& guest, Command& command);
// What a reward has not yet handed over after so many steps.
int AmountLeft(int amount, int steps);

// lesson.cpp
Flow RunInstructorWait(HumanCustomer& instructor, Command& command);
Flow RunSchoolMeeting(HumanCustomer& instructor, Command& command);
Flow RunSchoolWait(HumanCustomer& pupil, Command& command);

// hike.cpp
Flow RunHikingPreparation(HumanCustomer& guest, Command& command);
Flow RunGoHiking(HumanCustomer& guest, Command& command);
Flow RunHike(HumanCustomer& guest, Command& command);
Flow RunHandInHarvest(HumanCustomer& guest, Command& command);

// For a handler that finds its errand impossible.
inline Flow GiveUp(HumanCustomer& guest) {
  guest.ForceGoHome(HumanCustomer::GO_HOME_TYPE_NORMAL);
  return Flow::Wait;
}

// Takes the guest one step along its sub-script; nothing once it has arrived.
inline std::optional<Flow> FollowSubScript(HumanCustomer& guest) {
  const HumanCustomer::SubScriptResult result = guest.SubScript();
  if (result == HumanCustomer::SUB_SCRIPT_END) return std::nullopt;
  return result == HumanCustomer::SUB_SCRIPT_CONTINUE ? Flow::Again : Flow::Wait;
}

}  // namespace game
