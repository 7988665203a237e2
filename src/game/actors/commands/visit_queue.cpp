// Arriving at the resort, walking to a facility and queuing in front of it.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/handlers.h"
#include "game/data/people/balloon_data.h"
#include "game/ids/event_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"

namespace game {
namespace {

// RunVisitQueue counts one per step while a guest queues. At exactly 250 the guest shows a balloon
// but stays; LosesPatience sends it home only once the count passes CONGESTION_COUNT.
constexpr int STEPS_BEFORE_GRUMBLING = 250;

struct Approach {
  Point stop;              // in map pixels
  int side = Lib::DIR_UP;  // of the facility, on which its queue runs out
};

// A guest stops in front of a facility. Without a wish for one slot, its nearest cell will do.
Approach FindApproach(HumanCustomer& guest, Point target, bool anySlot) {
  Map& map = *guest.map_;
  const Point start = guest.GetCellLocation();
  const RouteMap& routes =
      map.GetRouteMap(guest.ConvMoveType(), start, target, {guest.dir_, start != target}).nodes;

  // This has to come before the stop and the side are worked out, because both are taken from the
  // target. If no nearest cell is found, the cell asked for is kept.
  if (anySlot) {
    const Ptr<ChipBase> nearest = AppData::GetLowestMapChip(map, routes, target.x, target.y);
    if (nearest) target = {nearest->ax_, nearest->ay_};
  }

  Approach approach{map.GetCellCenter(target.x, target.y)};
  // The side is the direction from the target to the node in front of it, with a negative answer
  // of GetDir raised to 0. The stop moves out to that node only if the node has a predecessor;
  // otherwise it stays on the centre of the target.
  if (const auto front = AppData::GetNearNeighborNode(map, routes, target.x, target.y, -1)) {
    approach.side = std::max(Lib::GetDir(front->x_ - target.x, front->y_ - target.y), 0);
    if (front->HasPredecessor()) approach.stop = map.GetCellCenter(front->x_, front->y_);
  }
  return approach;
}

// A place is free when nobody in the same queue holds the next lower index. With guests at 0, 2, 3
// and 4, the guest at 2 finds nobody at 1, so 3 and 4 become 2 and 3 and the guest itself becomes
// 1.
void MoveUpIfFree(HumanCustomer& guest) {
  const int place = guest.buildQueueIndex_;
  const auto inThisQueue = [&](const HumanCustomer& other) {
    // The map is compared too, because cells on different maps can have the same coordinates.
    return other.buildAx_ == guest.buildAx_ && other.buildAy_ == guest.buildAy_ &&
           other.map_ == guest.map_;
  };
  for (const HumanCustomer& other : Guests()) {
    if (other.buildQueueIndex_ == place - 1 && inThisQueue(other)) return;
  }

  for (HumanCustomer& other : Guests()) {
    // Everyone behind closes up in the same step, so one gap does not turn into another further
    // back.
    if (other.buildQueueIndex_ > place && inThisQueue(other)) --other.buildQueueIndex_;
  }
  --guest.buildQueueIndex_;
}

bool WalkToPlaceInQueue(HumanCustomer& guest) {
  const Point place = App().GetOrderPosition(*guest.map_, guest.buildAx_, guest.buildAy_,
                                             guest.buildQueueDir_, guest.buildQueueIndex_, guest);
  return guest.Move(place.x, place.y);
}

}  // namespace

void HumanCustomer::AddCommandGoBuild(int ax, int ay, int modelID, int visit, int bedRoom,
                                      int lockerRoom) {
  // RunGoBuild reads a visit of -1 as no wish for a certain slot, and a bedRoom other than -1 as a
  // check-in, for which nobody queues.
  AddCommand({SCR_GO_BUILD, ax, ay, modelID, visit, bedRoom, lockerRoom});
}

void HumanCustomer::AddCommandVisitBuildQueue(int visitIndex, int locker) {
  AddCommand({SCR_VISIT_BUILD_QUEUE, slot::visit_queue::JOINING, 0, visitIndex, locker});
}

void HumanCustomer::AddCommandVisiting() {
  AddCommand({SCR_VISITING});
}

Flow RunVisiting(HumanCustomer& guest, Command& /*command*/) {
  Player& resort = Resort();
  // The season's figure grows only in the ski season, while the month, year and total counters
  // grow all year round.
  if (AppData::IsSkiSeason()) ++resort.seasonInfo().guest_;
  for (const int counter :
       {Player::COUNT_MONTH_GUEST, Player::COUNT_YEAR_GUEST, Player::COUNT_TOTAL_GUEST}) {
    ++resort.count_[counter];
  }

  App().frmGame_->AddCommandToObject(guest, EV_FIRST_GUEST, "");
  if (!guest.playSkiInterest_) App().frmGame_->AddCommandToObject(guest, EV_NOT_INTEREST_GUEST, "");
  resort.AddContractSponsorGuestNum();
  return Flow::Done;
}

Flow RunGoBuild(HumanCustomer& guest, Command& command) {
  using namespace slot::go_build;
  const Point target{command[AX], command[AY]};
  // The target is checked before any route is sought, so a cell off the map ends the errand here.
  if (!guest.map_->CheckRange(target.x, target.y)) return GiveUp(guest);

  const Approach approach = FindApproach(guest, target, command[VISIT_INDEX] == -1);
  guest.buildQueueDir_ = approach.side;
  guest.AddCommandMoveRoute(approach.stop);
  if (command[BED_ROOM] != -1) {
    guest.AddCommandCheckIn(command[BED_ROOM]);
    return Flow::Done;
  }

  guest.buildID_ = command[MODEL];
  // FindApproach changes only its own copy of the target. The queue is therefore known by the cell
  // in the command, not by the nearer cell to which the guest may walk.
  guest.buildAx_ = target.x;
  guest.buildAy_ = target.y;
  // A guest still on its way holds no place. MoveUpIfFree is called only for places above 0, so it
  // never takes -1 for a place in the queue.
  guest.buildQueueIndex_ = -1;
  guest.visitBuildHistory_.push_back({command[MODEL], target.x, target.y});
  guest.AddCommandVisitBuildQueue(command[VISIT_INDEX], command[LOCKER]);
  return Flow::Done;
}

Flow RunVisitQueue(HumanCustomer& guest, Command& command) {
  using namespace slot::visit_queue;
  const Ptr<MapChip> chip = guest.GetVisitBuildChip();
  if (!chip) {
    guest.BuildMoveCancel();
    return Flow::Wait;
  }
  if (command[PHASE] == JOINING) {
    guest.buildQueueIndex_ = guest.GetVisitBuildLastQueueIndex(chip->building_->GetModel()) + 1;
    command[PHASE] = QUEUING;
    return Flow::Again;
  }
  if (command[PHASE] != QUEUING) return Flow::Wait;
  // Patience is counted before the place is looked at, so a guest at the head of the queue can
  // also give up while the facility does not admit it.
  if (LosesPatience(guest, command[STEPS], STEPS_BEFORE_GRUMBLING)) return Flow::Wait;

  // Place 0 needs no walk to a queue position; such a guest goes straight on to ask for admission.
  if (guest.buildQueueIndex_ != 0 && !WalkToPlaceInQueue(guest)) return Flow::Wait;
  guest.dir_ = grid::Opposite(guest.buildQueueDir_);
  if (guest.buildQueueIndex_ > 0) {
    MoveUpIfFree(guest);
    return Flow::Wait;
  }

  // A refusal leaves the command in QUEUING, so the guest asks again at a later step.
  if (!guest.ArriveVisitQueue(chip, command[VISIT_INDEX])) return Flow::Wait;
  guest.AddCommandVisitBuild(command[LOCKER]);
  return Flow::Done;
}

// The caller owns the counter and must keep it between steps. The test for equality shows the
// first balloon once; true means that the guest has been sent home and must not be served any
// more.
bool LosesPatience(HumanCustomer& guest, int& waited, int grumbleAt) {
  if (++waited == grumbleAt) {
    guest.SetFukidashi(BalloonData::ID_MADAKANA, HumanCustomer::FUKIDASHI_TIME);
  }
  if (waited <= HumanCustomer::CONGESTION_COUNT) return false;

  guest.SetFukidashi(BalloonData::ID_KAEROU, HumanCustomer::FUKIDASHI_TIME);
  guest.ForceGoHome(HumanCustomer::GO_HOME_TYPE_CONGESTION);
  return true;
}

}  // namespace game
