// The meeting point, where guests gather to ski or to hike together.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/visits/visit.h"
#include "game/data/people/balloon_data.h"
#include "game/map/map_chip.h"

namespace game {
namespace {

using Group = Array<Shared<HumanCustomer>>;

// Counted in calls of IsTimeToLeave, and only in those that find at least two guests ready.
constexpr int LONGEST_WAIT_FOR_MORE = 2000;
constexpr int STEPS_BETWEEN_MEMBERS = 10;
constexpr int PAUSE = 20;

// A guest is ready once its own visit has reached STAYING, so empty slots and guests still walking
// in do not count. A full meeting point leaves at once. Otherwise the caller's own GROUP_WAIT has
// to pass the limit, and the short circuit keeps it still while fewer than two are ready, so a
// lone guest waits on unless it fills every slot.
bool IsTimeToLeave(const Visit& visit) {
  const Group& slots = visit.building.visitHuman_;
  const auto ready = std::ranges::count_if(slots, [](const Shared<HumanCustomer>& guest) {
    return guest && guest->IsRunning(SCR_VISIT_BUILD, slot::visit::PHASE, slot::visit::STAYING);
  });
  const bool waitedLong =
      ready >= 2 && ++visit.command[slot::visit::GROUP_WAIT] > LONGEST_WAIT_FOR_MORE;
  return waitedLong || ready == slots.Length();
}

// Everybody changes, the followers answer the call, and they set off one after another.
void QueueDeparture(HumanCustomer& member, int index, bool answers,
                    void (HumanCustomer::*change)()) {
  member.AddCommandWait(PAUSE);
  (member.*change)();
  if (answers) member.AddCommandFukidashi(BalloonData::ID_HAI, HumanCustomer::FUKIDASHI_TIME);
  member.AddCommandWait(PAUSE);
  // Spreads the group out: member 0 waits 20 steps here, member 3 waits 20 + 3 * 10 = 50.
  member.AddCommandWait(PAUSE + index * STEPS_BETWEEN_MEMBERS);
}

// The lifts are chosen for the average class level, rounded down: levels 2, 3 and 5 give 10 / 3 =
// 3. The group must not be empty, because its length is the divisor.
void GoSkiingTogether(HumanCustomer& leader, const Group& group) {
  int levels = 0;
  leader.SetFukidashi(BalloonData::ID_SYUPPATU, HumanCustomer::FUKIDASHI_TIME);
  for (int index = 0; index < group.Length(); ++index) {
    levels += group[index]->GetClassLevel();
    group[index]->AbandonCommands();
    QueueDeparture(*group[index], index, index > 0, &HumanCustomer::AddCommandEquipDress);
  }

  leader.GoLifts(levels / group.Length());
  for (const Shared<HumanCustomer>& member : group) {
    if (member.get() != &leader) member->FollowToLift(leader);
  }
}

void GoHikingTogether(HumanCustomer& leader, const Group& group) {
  const ChipList spots = leader.HikingPos();
  // Drawn once, before the loop, so that everybody hikes to the same spot. Without a spot they
  // still change, but no hike is queued.
  const Ptr<MapChip> spot = spots.empty() ? nullptr : Lib::Random(spots);

  leader.AddCommandFukidashi(BalloonData::ID_SYUPPATU, HumanCustomer::FUKIDASHI_TIME);
  for (int index = 0; index < group.Length(); ++index) {
    HumanCustomer& member = *group[index];
    const bool follows = &member != &leader;
    // The leader keeps its commands here, since its visit is still running and ends with the
    // caller's Flow::Done.
    if (follows) member.AbandonCommands();
    QueueDeparture(member, index, follows, &HumanCustomer::AddCommandEquipRuck);
    member.ClearHiking();
    if (spot) member.HikeTo(*spot);
  }
}

}  // namespace

Flow StayAtMeetingPoint(const Visit& visit) {
  visit.PlayPastime();
  if (!IsTimeToLeave(visit)) return Flow::Wait;

  // A copy, so that dropping the empty entries leaves the building's slots alone. Guests still
  // walking in are in it too and leave with the others.
  Group group = visit.building.visitHuman_;
  std::erase(group, nullptr);
  const auto equipped = [](const Shared<HumanCustomer>& member) { return member->IsEquipRental(); };
  // One member that fails the check sends the whole group hiking, even in winter.
  if (AppData::IsWinter() && std::ranges::all_of(group, equipped)) {
    GoSkiingTogether(visit.guest, group);
  } else {
    GoHikingTogether(visit.guest, group);
  }

  for (const Shared<HumanCustomer>& member : group) member->ClearVisitBuild();
  // A skiing leader's visit is gone already, so this takes its first pause: it changes first.
  return Flow::Done;
}

}  // namespace game
