// A lesson: the instructor waits for pupils, leads them up the lifts and starts their run.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/handlers.h"
#include "game/data/people/balloon_data.h"
#include "game/ids/people/wear.h"
#include "game/map/buildings/building.h"

namespace game {
namespace {

using namespace slot::lesson;

constexpr int LONGEST_WAIT_FOR_PUPILS = 2000;
constexpr int STEPS_BETWEEN_PUPILS = 10;
constexpr int PAUSE = 20;

// Calls `visit` with every pupil and the number of its slot.
void ForEachPupil(const HumanCustomer& instructor,
                  const std::function<void(HumanCustomer&, int)>& visit) {
  const Array<Shared<HumanCustomer>> pupils = instructor.school_->visitHuman_;
  for (int index = 0; index < pupils.Length(); ++index) {
    if (pupils[index]) visit(*pupils[index], index);
  }
}

// Also sends home whoever was left on the mountain by the last lesson.
int CountReadyPupils(const HumanCustomer& instructor) {
  int ready = 0;
  ForEachPupil(instructor, [&](HumanCustomer& pupil, int) {
    if (pupil.GetFirstScriptID() == SCR_SCHOOL_WAIT) GiveUp(pupil);
    if (pupil.IsRunning(SCR_VISIT_BUILD, slot::visit::PHASE, slot::visit::STAYING)) ++ready;
  });
  return ready;
}

void SetOff(HumanCustomer& instructor) {
  constexpr FixedArray CALLS{BalloonData::ID_SYUPPATU, BalloonData::ID_IKIMASUYO,
                             BalloonData::ID_GANBARIMASYOU};
  instructor.SetFukidashi(Lib::Random(CALLS), HumanCustomer::FUKIDASHI_TIME);
  instructor.AddCommandWait(2 * PAUSE);
  instructor.GoLifts(instructor.GetInstructorLv());

  ForEachPupil(instructor, [&](HumanCustomer& pupil, int index) {
    pupil.AbandonCommands();
    pupil.AddCommandWait(PAUSE);
    pupil.AddCommandEquipDress();
    pupil.AddCommandFukidashi(BalloonData::ID_HAI, HumanCustomer::FUKIDASHI_TIME);
    pupil.AddCommandWait(PAUSE);
    pupil.AddCommandWait(PAUSE + index * STEPS_BETWEEN_PUPILS);
    pupil.FollowToLift(instructor);
  });
}

Flow DismissClass(const HumanCustomer& instructor) {
  ForEachPupil(instructor, [](HumanCustomer& pupil, int) {
    pupil.ClearVisitBuild();
    pupil.AbandonCommands();
  });
  return Flow::Done;
}

void StartRun(HumanCustomer& guest, int heading) {
  guest.skiAngle_ = heading;
  guest.AddCommandState(HumanCustomer::STATE_PLAY_SKI);
  guest.AddCommandSkiStart(0);
}

}  // namespace

void HumanCustomer::AddCommandInstructorWait() {
  AddCommand({SCR_INSTRUCTOR_WAIT, 0});
}

void HumanCustomer::AddCommandSchoolMeeting(MeetingPoint point) {
  AddCommand({SCR_SCHOOL_MEETING, ON_THE_WAY, point.x, point.y, point.heading});
}

void HumanCustomer::AddCommandSchoolWait() {
  AddCommand({SCR_SCHOOL_WAIT, ON_THE_WAY});
}

Flow RunInstructorWait(HumanCustomer& instructor, Command& command) {
  using slot::instructor_wait::STEPS;
  if (!command.HasIndex(STEPS)) return DismissClass(instructor);

  instructor.overwriteSeb_ = RESWEAR_SEB_IDLE + instructor.dir_;
  CycleFrame(instructor.frame_, FrameCount(App().resWear_, instructor.overwriteSeb_));

  const int ready = CountReadyPupils(instructor);
  if (ready == 0) return Flow::Wait;
  const bool full = ready >= instructor.school_->visitHuman_.Length();
  if (++command[STEPS] < LONGEST_WAIT_FOR_PUPILS && !full) return Flow::Wait;

  SetOff(instructor);
  return Flow::Done;
}

Flow RunSchoolMeeting(HumanCustomer& instructor, Command& command) {
  if (command[STAGE] == ON_THE_WAY) {
    command[STAGE] = AT_MEETING_POINT;
    instructor.InsertCommandMoveRoute(command[X], command[Y]);
    return Flow::Wait;
  }

  bool complete = command[STAGE] == AT_MEETING_POINT;
  ForEachPupil(instructor, [&](const HumanCustomer& pupil, int) {
    complete = complete && pupil.IsRunning(SCR_SCHOOL_WAIT, STAGE, AT_MEETING_POINT);
  });
  if (!complete) return Flow::Wait;

  StartRun(instructor, command[HEADING]);
  ForEachPupil(instructor, [&](HumanCustomer& pupil, int index) {
    pupil.ClearScript();
    pupil.AddCommandWait((index + 1) * STEPS_BETWEEN_PUPILS);
    StartRun(pupil, command[HEADING]);
  });
  return Flow::Done;
}

Flow RunSchoolWait(HumanCustomer& pupil, Command& command) {
  const Ptr<HumanCustomer> instructor = pupil.GetInstructor();
  if (!instructor) return GiveUp(pupil);
  if (command[STAGE] != ON_THE_WAY) return Flow::Wait;

  const int index = instructor->SearchScript(SCR_SCHOOL_MEETING);
  if (index == -1) return Flow::Wait;
  const Command& meeting = *instructor->script_[index];
  command[STAGE] = AT_MEETING_POINT;
  pupil.InsertCommandMoveRoute(meeting[X], meeting[Y]);
  return Flow::Wait;
}

}  // namespace game
