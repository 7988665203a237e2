#pragma once

#include "game/actors/command.h"

namespace game {

enum GuestOpcode {
  SCR_LIFTS_QUEUE = 100,
  SCR_LIFT_STATE = 101,
  SCR_GET_OFF_LIFT = 102,
  SCR_SKI_START = 103,
  SCR_SKI_TRICK = 104,
  SCR_PLAY_SKI_PREPARATION = 106,
  SCR_GO_SKI_PREPARATION_BUILD = 107,
  SCR_VISIT_BUILD_QUEUE = 108,
  SCR_VISIT_BUILD = 109,
  SCR_CHECK_IN = 110,
  SCR_TAKE_OFF = 111,  // only in the sub-script
  SCR_IN_WATER = 112,  // only in the sub-script
  SCR_GO_LOBBY = 113,
  SCR_SUB_SCRIPT = 114,
  SCR_TAKE_OFF_WEAR = 115,
  SCR_GO_BUILD = 116,
  SCR_LIFT_RIDE = 117,
  SCR_VISITING = 118,
  SCR_ADD_INTEREST = 119,
  SCR_GET_EXP = 120,
  SCR_SKI_END = 121,
  SCR_INSTRUCTOR_WAIT = 122,
  SCR_EQUIP_DRESS = 123,
  SCR_SCHOOL_MEETING = 124,
  SCR_SCHOOL_WAIT = 125,
  SCR_BREAK = 126,
  SCR_HIKING_PREPARATION = 127,
  SCR_GO_HIKING_WAIT = 128,
  SCR_LETS_HIKING = 129,
  SCR_GET_CUSTOMER_HARVEST = 130,
  SCR_EQUIP_RUCK = 131,
};

// The slots of each guest command, followed by the values that its stage slot takes.
namespace slot {

namespace lift_queue {
enum { STAGE = 1 };
enum { ARRIVED, WALKING, STANDING };
}  // namespace lift_queue

namespace lift_state {
enum { STATE = 1 };
}

namespace lift_ride {
enum { X = 1, Y, STAGE };
enum { APPROACHING, INSIDE };
}  // namespace lift_ride

namespace get_off {
enum { STAGE = 1, SIDE, START_X = 5, START_Y, END_X, END_Y, STEPS, LENGTH = 11 };
enum { CHOOSING, SLIDING };
}  // namespace get_off

namespace ski_start {
enum { TRICK = 2 };
}

namespace run {
enum {
  STAGE = 1,
  STEPS = 3,  // frames of the push-off; after a fall, steps of recovery
  START_ANGLE = 5,
  TRICK,
  FALL_SEB = 9,  // animation of the fall, then of getting up
  FALL_ANGLE,
  FALLS,
  SKILL_EXP,  // the three experiences are in hundredths
  PHYSICAL_EXP,
  CHARM_EXP,
  FEATURE,  // progress over a ramp or a mogul field
  FEATURE_POINT,
  MOGUL_STAGE,
  MOGUL_SIDE,
  FEATURE_AX,
  FEATURE_AY,
  APPROACH_FRAME,
  RUN_OUT_SEB,
  RUN_OUT_FRAME,
  RUN_OUT_ANGLE,
  EXP_MUL,  // in hundredths
  BREAKS,
  LENGTH
};
enum { PUSHING_OFF, RUNNING, FALLEN, GETTING_UP };
enum { FEATURE_NONE, FEATURE_ON, FEATURE_MISSED, FEATURE_DONE };
enum { MOGUL_CHOOSE, MOGUL_PLAN, MOGUL_FOLLOW };
}  // namespace run

namespace rest {
enum { PHASE = 1, SEB, FRAME, STEPS, DIVISOR, X, Y, START_X, START_Y };
enum { STARTING, GLIDING, RESTING };
}  // namespace rest

namespace preparation_build {
enum { ROOM_TYPE = 2, LOCKER };
}

namespace go_build {
enum { AX = 1, AY, MODEL, VISIT_INDEX, BED_ROOM, LOCKER };
}

namespace visit_queue {
enum { PHASE = 1, STEPS, VISIT_INDEX, LOCKER };
enum { JOINING, QUEUING };
}  // namespace visit_queue

namespace visit {
enum {
  PHASE = 1,
  STEPS,
  CYCLES,   // animation cycles, or steps of a pause
  ENTRY_X,  // where the walk out of the building ends
  ENTRY_Y,
  COUNTER_WAIT,  // steps spent at a reception that has nothing free
  LOCKER,
  SUB_STEP,
  GROUP_WAIT,
  BUFFET_ITEM = GROUP_WAIT,
  LENGTH
};
enum { ENTERING, WALKING_IN, STAYING, LEAVING = 4 };
}  // namespace visit

namespace bed_room {
enum { PHASE = 1, STEPS, PURPOSE, ASLEEP, HOUR, ENTRY_X, ENTRY_Y, LENGTH };
enum { ENTERING, WALKING_IN, STAYING, DONE, CHECKING_OUT, GOING_HOME };
}  // namespace bed_room

namespace go_lobby {
enum { COUNTER = 1 };
enum { RECEPTION, CHECK_OUT };  // also the lobby's visit slots
}  // namespace go_lobby

namespace take_off {
enum { TURNS = 2 };
}

namespace take_off_wear {
enum { LOCKER = 2 };
}

namespace change {
enum { STEPS = 1 };
}

namespace interest {
enum { SEB = 1, STEPS, STARTED, START_VALUE, TARGET, AMOUNT };
enum { SATISFACTION, INTEREST };
}  // namespace interest

namespace experience {
enum { STARTED = 1, STEPS, AMOUNT, PARAM, SEB };
}

namespace instructor_wait {
enum { STEPS = 1 };
}

// The instructor's meeting command, and the pupil's wait, which has only the stage.
namespace lesson {
enum { STAGE = 1, X, Y, HEADING };
enum { ON_THE_WAY, AT_MEETING_POINT };
}  // namespace lesson

namespace hike {
enum { STAGE = 1, STEPS, ITEM, PICKING };
enum { CHOOSING, GATHERING };
}  // namespace hike

}  // namespace slot
}  // namespace game
