#include "game/actors/commands/handlers.h"

namespace game {
namespace {

using Handler = Flow (*)(HumanCustomer&, Command&);

constexpr int FIRST_OPCODE = SCR_LIFTS_QUEUE;
constexpr int LAST_OPCODE = SCR_EQUIP_RUCK;

constexpr auto HANDLERS = [] {
  FixedArray<Handler, LAST_OPCODE + 1> handlers{};
  handlers[SCR_LIFTS_QUEUE] = RunLiftQueue;
  handlers[SCR_LIFT_STATE] = RunLiftState;
  handlers[SCR_GET_OFF_LIFT] = RunGetOffLift;
  handlers[SCR_SKI_START] = RunSkiStart;
  handlers[SCR_SKI_TRICK] = RunSlope;
  handlers[SCR_PLAY_SKI_PREPARATION] = RunSkiPreparation;
  handlers[SCR_GO_SKI_PREPARATION_BUILD] = RunGoPreparationBuild;
  handlers[SCR_VISIT_BUILD_QUEUE] = RunVisitQueue;
  handlers[SCR_VISIT_BUILD] = RunVisit;
  handlers[SCR_CHECK_IN] = RunBedRoom;
  handlers[SCR_GO_LOBBY] = RunGoLobby;
  handlers[SCR_SUB_SCRIPT] = RunSubScript;
  handlers[SCR_TAKE_OFF_WEAR] = RunTakeOffWear;
  handlers[SCR_GO_BUILD] = RunGoBuild;
  handlers[SCR_LIFT_RIDE] = RunLiftRide;
  handlers[SCR_VISITING] = RunVisiting;
  handlers[SCR_ADD_INTEREST] = RunAddInterest;
  handlers[SCR_GET_EXP] = RunGetExp;
  handlers[SCR_SKI_END] = RunSkiEnd;
  handlers[SCR_INSTRUCTOR_WAIT] = RunInstructorWait;
  handlers[SCR_EQUIP_DRESS] = RunEquipDress;
  handlers[SCR_SCHOOL_MEETING] = RunSchoolMeeting;
  handlers[SCR_SCHOOL_WAIT] = RunSchoolWait;
  handlers[SCR_BREAK] = RunBreak;
  handlers[SCR_HIKING_PREPARATION] = RunHikingPreparation;
  handlers[SCR_GO_HIKING_WAIT] = RunGoHiking;
  handlers[SCR_LETS_HIKING] = RunHike;
  handlers[SCR_GET_CUSTOMER_HARVEST] = RunHandInHarvest;
  handlers[SCR_EQUIP_RUCK] = RunEquipRuck;
  return handlers;
}();

}  // namespace

bool HumanCustomer::Script(int thisIndex) {
  return Interpret(thisIndex, [this](Command& command) {
    const int opcode = command[slot::OPCODE];
    const bool known = opcode >= FIRST_OPCODE && opcode <= LAST_OPCODE && HANDLERS[opcode];
    const Flow flow = known ? HANDLERS[opcode](*this, command) : Flow::Wait;

    if (flow == Flow::Done || flow == Flow::DoneAndWait) RemoveFirstScript();
    return flow == Flow::Done || flow == Flow::Again ? SCRIPT_STATE_CONTINUE : SCRIPT_STATE_RETURN;
  });
}

}  // namespace game
