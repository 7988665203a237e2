/*
 * Keeps one record for each guest, refreshed at every step in which the guest is on the map, and
 * sums the records up for the report. Records are never removed, so guests who have gone still
 * count, and a departure shows only as a last sighting older than the latest step.
 */
#include "playtest/guest_census.h"

#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/map/lifts/lift_node.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"

namespace playtest {
namespace {

using namespace game;

// Longer than any night's sleep or any queue.
constexpr int STEPS_UNTIL_STUCK = SECONDS_PER_MONTH / GameForm::SECONDS_PER_STEP;

}  // namespace

void GuestCensus::Observe(int step) {
  latestStep_ = step;
  for (const Shared<HumanBase>& actor : App().humans_[HUMAN_CUSTOMER]) {
    // The cast is unchecked: it relies on this list holding nothing but HumanCustomer.
    const auto& guest = static_cast<const HumanCustomer&>(*actor);
    if (guest.type_ == HumanCustomer::TYPE_CUSTOMER) Observe(guest, step);
  }
}

void GuestCensus::Observe(const HumanCustomer& guest, int step) {
  const auto [entry, isNew] = guests_.try_emplace(guest.id_);
  Record& record = entry->second;
  const Point position{ToInt(guest.x_), ToInt(guest.y_)};
  // The exchange comes first so that the new position is stored in any case. Without isNew, a
  // guest first seen at step 5000 on the default position would keep 0 as its last move and count
  // as stuck at once.
  if (std::exchange(record.position, position) != position || isNew) record.lastMoved = step;
  record.lastSeen = step;
  record.skied |= guest.state_ == HumanCustomer::STATE_PLAY_SKI;
  if (guest.liftState_ == HumanCustomer::LIFT_STATE_RIDE)
    liftRiders_[guest.liftID_()].insert(guest.id_);

  // Once set, the mark stays even if the guest walks on, so each guest is printed once at most.
  if (record.stuck || step - record.lastMoved < STEPS_UNTIL_STUCK) return;
  record.stuck = true;
  fmt::print(stderr, "guest {} is stuck at ({}, {}) in command {}\n", guest.id_, position.x,
             position.y, guest.GetFirstScriptID());
}

void GuestCensus::AddTo(Report& report) const {
  const auto count = [this](auto matches) {
    return std::ranges::count_if(guests_, [&](const auto& entry) { return matches(entry.second); });
  };
  report.Add("guests_arrived", Count(guests_));
  report.Add("guests_skied", count([](const Record& guest) { return guest.skied; }));
  report.Add("guests_left",
             count([this](const Record& guest) { return guest.lastSeen < latestStep_; }));
  report.Add("guests_stuck", count([](const Record& guest) { return guest.stuck; }));

  // Of the lines that stand at the end, in the map's order: how many guests rode each, and the
  // grade of the snow at its top, which decides who may choose it.
  Array<int64_t> riders;
  Array<int64_t> grades;
  for (const Shared<LiftSet>& line : GameForm::GetMap().liftSet_) {
    // A line that nobody rode still adds a 0, which keeps both arrays in step.
    const auto found = liftRiders_.find(line->id_);
    riders.push_back(found == liftRiders_.end() ? 0 : Count(found->second));
    grades.push_back(line->GetGetOffNode()->parent_->GetElevationRank());
  }
  report.Add("lift_riders", riders);
  report.Add("lift_top_grades", grades);
}

}  // namespace playtest
