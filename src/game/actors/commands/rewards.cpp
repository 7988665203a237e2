// Interest and experience, which run from a guest into its kind's meters while the player watches.

#include "framework/base/maths/geometry.h"
#include "framework/locale/translate.h"
#include "game/actors/actor_tools.h"
#include "game/actors/commands/handlers.h"
#include "game/data/people/customer.h"
#include "game/ids/event_ids.h"
#include "game/screens/map/game_form.h"

namespace game {
namespace {

// The meter shows for a moment, then fills.
constexpr int PAUSE_STEPS = 10;
// The last share falls on step 30, the pause included, and the command ends on step 31.
constexpr int FILLING_STEPS = 20;

// Takes the total due by this step less the total due by the one before. If these are 5 and 2, the
// share is 3. Rounding therefore loses nothing, and the shares add up to the whole amount.
int ShareOfStep(int amount, int steps) {
  const auto handedOver = [amount](int step) {
    return Graph::Easing(0, amount, FILLING_STEPS, step - PAUSE_STEPS, 0);
  };
  return steps > PAUSE_STEPS ? handedOver(steps) - handedOver(steps - 1) : 0;
}

Flow WaitUntilHandedOver(int steps) {
  return steps > PAUSE_STEPS + FILLING_STEPS ? Flow::Done : Flow::Wait;
}

// Points are counted singly because one share may cross a level, and the next level has its own
// threshold. With 98 of 100 and 5 points, the second point raises the level and the other three
// leave 3.
void AddSatisfaction(Customer& kind, int points) {
  for (int point = 0; point < points; ++point) {
    if (++kind.satisfaction_ < kind.GetSatisfactionNextExp()) continue;
    kind.satisfaction_ = 0;
    ++kind.satisfactionLv_;
    App().AddPopup(LT("<co=20,20,255><0></co>的所持金提升", kind.name_));
  }
}

void AddInterest(const HumanCustomer& guest, Customer& kind, int points) {
  if (kind.IsMaxInterest()) return;

  // The state before the points are added is needed to notice the moment when the threshold is
  // crossed. The early return above does the same for the popup at full interest, which appears
  // once.
  const bool skied = kind.PlaySkiInterest();
  kind.interest_ = std::min(kind.interest_ + points, kind.maxInterest_);
  if (!skied && kind.PlaySkiInterest()) {
    App().frmGame_->AddCommandToObject(guest, EV_INTEREST_50_OVER, "");
  }
  if (kind.IsMaxInterest()) App().AddPopup(LT("<co=20,20,255><0></co>的兴趣最大", kind.name_));
}

Command ExperienceCommand(int type, int exp, int seb) {
  return {SCR_GET_EXP, 0, 0, exp, type, seb};
}

}  // namespace

// Counts the same amount down on the timing by which ShareOfStep hands it out.
int AmountLeft(int amount, int steps) {
  return Graph::Easing(amount, 0, FILLING_STEPS, steps - PAUSE_STEPS, 0);
}

void HumanCustomer::InsertCommandAddInterest(int seb, int add) {
  InsertCommand({SCR_ADD_INTEREST, seb, 0, 0, 0, 0, add});
}

void HumanCustomer::AddCommandGetExp(int type, int exp, int seb) {
  // An amount of zero or less adds no command, so no empty meter is shown.
  if (exp >= 1) AddCommand(ExperienceCommand(type, exp, seb));
}

void HumanCustomer::InsertCommandGetExp(int type, int exp, int seb) {
  if (exp >= 1) InsertCommand(ExperienceCommand(type, exp, seb));
}

Flow RunAddInterest(HumanCustomer& guest, Command& command) {
  using namespace slot::interest;
  Customer& kind = *guest.GetModel();
  if (command[SEB] != -1) guest.overwriteSeb_ = command[SEB];

  if (command[STARTED] == 0) {
    // The meter and its starting value are chosen once. They stay as they are even if interest
    // becomes full while the points are running in.
    command[TARGET] = kind.IsMaxInterest() ? SATISFACTION : INTEREST;
    command[START_VALUE] = kind.IsMaxInterest() ? kind.satisfaction_ : kind.interest_;
    command[STARTED] = 1;
    return Flow::Wait;
  }

  const int points = ShareOfStep(command[AMOUNT], ++command[STEPS]);
  if (points >= 1) {
    // Satisfaction grows with every share, whichever meter is shown; interest takes the same
    // points until it is full.
    AddSatisfaction(kind, points);
    AddInterest(guest, kind, points);
  }
  return WaitUntilHandedOver(command[STEPS]);
}

Flow RunGetExp(HumanCustomer& guest, Command& command) {
  using namespace slot::experience;
  LvupObject& level = guest.GetModel()->lvo_[command[PARAM]];
  // A negative or absent picture leaves the guest as it looks. A given one is held at its first
  // frame on each step.
  if (command.HasIndex(SEB) && command[SEB] >= 0) {
    guest.overwriteSeb_ = command[SEB];
    guest.frame_ = 0;
  }

  if (command[STARTED] == 0) {
    command[STARTED] = 1;
    // At the highest level there is nothing to gain, so the command ends before any points are
    // handed out.
    return level.IsLvMax() ? Flow::Done : Flow::Wait;
  }

  const int points = ShareOfStep(command[AMOUNT], ++command[STEPS]);
  if (points >= 1) level.AddExp(points);
  return WaitUntilHandedOver(command[STEPS]);
}

}  // namespace game
