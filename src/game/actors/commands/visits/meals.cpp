// Restaurants, and the tables to which guests carry what they have bought.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/visits/visit.h"
#include "game/data/goods/food.h"
#include "game/ids/people/body.h"
#include "game/ids/people/clerk.h"
#include "game/ids/row_ids.h"
#include "game/map/map_chip.h"

namespace game {
namespace {

// COOK leads to ORDER, or to TAKE_AWAY if the area has tables. At the counter, ORDER and
// EAT_AT_COUNTER take turns until the tray is empty; TAKE_AWAY repeats once for each item and ends
// in a walk to a table.
enum RestaurantStep { CHOOSE, COOK, ORDER, EAT_AT_COUNTER, DIGEST_AT_COUNTER, TAKE_AWAY };
// UNPACK and EAT_AT_TABLE take turns until the tray is empty.
enum TableStep { SIT_DOWN, UNPACK, EAT_AT_TABLE, DIGEST_AT_TABLE, STAND_UP };

constexpr int ORDER_STEPS = 10;
constexpr int UNPACK_STEPS = 11;
constexpr int TAKE_AWAY_HAND_OVER_STEPS = 20;
// Counted from the start of an item, like the constant above: steps 1 to 19 hand it over, the
// clerk then stands idle, and step 31 moves on to the next item.
constexpr int TAKE_AWAY_STEPS = 31;

Array<int>& Tray(const Visit& visit) {
  // The guest must have a tray by now: ChooseMeal gives it one, and SitDown turns away guests
  // without one.
  return Deref(visit.guest.food_);
}

// The tray must not be empty. The result refers to the list of foods, not to the tray, so it stays
// valid after Eat has removed the dish.
Food& NextDish(const Visit& visit) {
  return *App().foodList_[Tray(visit)[Tray(visit).Length() - 1]];
}

// Counters are on the side of a restaurant, so its guests face left unless it is turned.
int AtCounter(const Visit& visit, int seb) {
  // The pose for a turned restaurant has the number after the ordinary one.
  return visit.building.dir_ == 1 ? seb + 1 : seb;
}

// One frame of eating the last dish on the tray; true when it is gone.
bool Eat(const Visit& visit, int seb) {
  HumanCustomer& guest = visit.guest;
  Food& dish = NextDish(visit);
  guest.currentFood_ = &dish;
  guest.overwriteSeb_ = seb;
  // Frame 0 comes once per dish, so the opening balloon has one chance to appear for each.
  if (guest.frame_ == 0) guest.SetFukidashiRnd(dish.startBalloon_, 50);
  if (!CycleFrame(guest.frame_, FrameCount(App().resBody_, seb))) return false;

  guest.FoodHeal(dish, visit.building);
  // The dish leaves the tray only after it has healed the guest, which makes the next one on the
  // tray the last.
  Tray(visit).pop_back();
  return true;
}

bool PraisesMeal(HumanCustomer& guest, const Food& dish) {
  // A dish without closing balloons is never praised, so Random is not asked to pick from an empty
  // list.
  if (!Chance(50) || dish.endBalloon_.empty()) return false;
  guest.SetFukidashi(Lib::Random(dish.endBalloon_), HumanCustomer::FUKIDASHI_TIME);
  return true;
}

Flow FinishMeal(const Visit& visit, int seb) {
  visit.EarnInterest(seb);
  return visit.Leave();
}

// One drink and one dish, as far as the stock has them; the dish is eaten first.
Flow ChooseMeal(const Visit& visit) {
  const Array<Building::ShopItem> stock = visit.building.GetShopItem();
  Array<int> tray;
  // The order matters because dishes are eaten from the end of the tray: with drink 4 and dish 9
  // the tray is 4, 9, and 9 goes first. A type that is not in stock is simply left out.
  for (const int type : {Food::TYPE_DRINK, Food::TYPE_FOOD}) {
    Array<int> choices;
    for (const Building::ShopItem& item : stock) {
      if (App().foodList_[item.foodID]->type_ == type) choices.push_back(item.foodID);
    }
    if (!choices.empty()) tray.push_back(Lib::Random(choices));
  }
  // With neither drink nor dish to be had, the visit is cancelled before the guest's tray is
  // touched.
  if (tray.empty()) return visit.Cancel();

  visit.guest.food_ = tray;
  return visit.GoTo(COOK, Flow::Again);
}

Flow WaitForCook(const Visit& visit) {
  // Only this kind of clerk has a cooking animation to wait for. With another clerk, or none, the
  // meal is ready at once.
  if (const Ptr<BuildingClerk> cook = visit.Clerk(); cook && cook->modelID_ == CLERK_TAKO) {
    cook->passType_ = BuildingClerk::PASS_TYPE_NONE;
    cook->seb_ = RESCLERK_SEB_COOK;
    if (!CycleFrame(cook->frame_, FrameCount(App().resClerk_, RESCLERK_SEB_COOK))) {
      return Flow::Wait;
    }
  }
  // FillTray uses this as its index into the tray, so it must start at 0.
  visit.command[slot::visit::BUFFET_ITEM] = 0;
  return visit.GoTo(visit.building.GetAreaTable().empty() ? ORDER : TAKE_AWAY);
}

void HandOver(const Visit& visit, Food& dish) {
  PoseClerk(visit.Clerk(), RESCLERK_SEB_HAND_OVER);
  visit.HoldPose(AtCounter(visit, RESBODY_SEB_ORDER));
  visit.guest.currentFood_ = &dish;
  // Each dish is paid for on the first step of being handed over. Callers must therefore raise
  // Steps before they call.
  if (visit.Steps() == 1) PayFee(visit.guest, visit.building, dish.id_);
}

Flow EatAtCounter(const Visit& visit) {
  PoseClerk(visit.Clerk(), RESCLERK_SEB_IDLE);
  const Food& dish = NextDish(visit);
  const int seb = dish.standupMeal_ != 0 ? RESBODY_SEB_COUNTER_SNACK : RESBODY_SEB_COUNTER_EAT;
  if (!Eat(visit, AtCounter(visit, seb))) return Flow::Wait;

  visit.guest.overwriteSeb_ = -1;
  // With something left on the tray, the guest goes back to ORDER and is served, and charged, for
  // the next dish.
  if (!Tray(visit).empty()) return visit.GoTo(ORDER);
  return PraisesMeal(visit.guest, dish) ? visit.GoTo(DIGEST_AT_COUNTER) : FinishMeal(visit, -1);
}

Flow CarryToTable(const Visit& visit) {
  const ChipList tables = visit.building.GetAreaTable();
  // If the tables have filled up meanwhile, the meal goes uneaten.
  if (tables.empty()) return visit.Leave();

  const int seb = AtCounter(visit, RESBODY_SEB_ORDER);
  // The tray stays in the guest's food_, where SitDown will look for it at the table.
  visit.guest.GoBuild(*Lib::Random(tables), -1, 0);
  visit.WalkOut();
  visit.HoldPose(seb);
  visit.EarnInterest(seb);
  return Flow::Again;
}

Flow FillTray(const Visit& visit) {
  int& item = visit.command[slot::visit::BUFFET_ITEM];
  // All items have been handed over, and paid for, before the guest sets off.
  if (item >= Tray(visit).Length()) return CarryToTable(visit);

  if (++visit.Steps() < TAKE_AWAY_HAND_OVER_STEPS) {
    HandOver(visit, *App().foodList_[Tray(visit)[item]]);
    return Flow::Wait;
  }
  PoseClerk(visit.Clerk(), RESCLERK_SEB_IDLE);
  if (visit.Steps() < TAKE_AWAY_STEPS) return Flow::Wait;
  ++item;
  // The sub-step stays the same, but going to it anew starts the count for the next item.
  return visit.GoTo(TAKE_AWAY);
}

// The chair is pulled out and pushed back, and the guest with it.
int MoveChair(HumanCustomer& guest, BuildingChair& chair) {
  // The chair moves first, and its new offset and direction are then copied, so guest and chair
  // stay together within a step.
  const int state = chair.Process();
  guest.drawAddX_ = chair.addX_;
  guest.drawAddY_ = chair.addY_;
  guest.dir_ = chair.dir_;
  return state;
}

Flow SitDown(const Visit& visit) {
  HumanCustomer& guest = visit.guest;
  // A guest without food leaves at once; the later sub-steps rely on there being a dish.
  if (!guest.food_ || guest.food_->empty()) return visit.Leave(Flow::Again);

  // A table without chairs has no movement to wait for, so its guests are treated as seated from
  // the start.
  int state = BuildingChair::STATE_END;
  if (!visit.building.chairs_.empty()) {
    const Ptr<BuildingChair> chair = visit.building.GetChair(guest.visitBuildIndex_);
    if (!chair) return visit.Leave(Flow::Again);
    chair->human_ = guest.Self();
    state = MoveChair(guest, *chair);
    if (state == BuildingChair::STATE_NONE) return Flow::Wait;
    guest.hide_ = 0;  // from now on the chair draws the guest
  }

  visit.HoldPose(RESBODY_SEB_SIT_EAT + guest.dir_);
  // The guest already shows the sitting pose while the chair moves. The fee is taken only when the
  // movement has ended.
  if (state != BuildingChair::STATE_END) return Flow::Wait;
  PayFee(guest, visit.building);
  return visit.GoTo(UNPACK);
}

Flow EatAtTable(const Visit& visit) {
  const int dir = visit.guest.dir_;
  // Taken before Eat, which removes the dish from the tray; PraisesMeal still needs it afterwards.
  const Food& dish = NextDish(visit);
  const int seb = dish.standupMeal_ != 0 ? RESBODY_SEB_SIT_SNACK : RESBODY_SEB_SIT_EAT;
  if (!Eat(visit, seb + dir)) return Flow::Wait;

  if (!Tray(visit).empty()) return visit.GoTo(UNPACK);
  if (PraisesMeal(visit.guest, dish)) return visit.GoTo(DIGEST_AT_TABLE);
  return FinishMeal(visit, RESBODY_SEB_SIT + dir);
}

Flow DigestAtTable(const Visit& visit) {
  const int seb = RESBODY_SEB_SIT + visit.guest.dir_;
  visit.HoldPose(seb);
  if (++visit.Steps() < Visit::PAUSE) return Flow::Wait;

  visit.EarnInterest(seb);
  // STAND_UP works through a chair, so it is skipped at a table that has none.
  return visit.building.chairs_.empty() ? visit.Leave() : visit.GoTo(STAND_UP);
}

Flow StandUp(const Visit& visit) {
  HumanCustomer& guest = visit.guest;
  const Ptr<BuildingChair> chair = visit.building.GetChair(guest.visitBuildIndex_);
  if (!chair) return visit.Leave(Flow::Again);

  const int state = MoveChair(guest, *chair);
  // Until the chair starts to move, the guest keeps the sitting pose. From then on the pose is
  // dropped and hide_ is set back to 1, the reverse of SitDown.
  visit.HoldPose(state == BuildingChair::STATE_NONE ? RESBODY_SEB_SIT + guest.dir_ : -1);
  if (state != BuildingChair::STATE_NONE) guest.hide_ = 1;
  return state == BuildingChair::STATE_END ? visit.Leave() : Flow::Wait;
}

}  // namespace

Flow StayAtRestaurant(const Visit& visit) {
  // Set at every step, because the counter poses depend on which way the restaurant is turned.
  visit.guest.dir_ = visit.building.GetPointSlot() == 0 ? Lib::DIR_LEFT : Lib::DIR_UP;
  switch (visit.SubStep()) {
    case CHOOSE: return ChooseMeal(visit);
    case COOK: return WaitForCook(visit);
    case ORDER:
      // Counted before HandOver, which takes the payment when it sees step 1.
      ++visit.Steps();
      HandOver(visit, NextDish(visit));
      return visit.Steps() >= ORDER_STEPS ? visit.GoTo(EAT_AT_COUNTER) : Flow::Wait;
    case EAT_AT_COUNTER: return EatAtCounter(visit);
    case DIGEST_AT_COUNTER:
      // Only guests who praised the meal get here; the others leave right after the last dish.
      return ++visit.Steps() >= Visit::PAUSE ? FinishMeal(visit, -1) : Flow::Wait;
    case TAKE_AWAY: return FillTray(visit);
    default: return Flow::Wait;
  }
}

Flow StayAtTable(const Visit& visit) {
  // A save does not record who sits on a chair.
  const Ptr<BuildingChair> chair = visit.building.GetChair(visit.guest.visitBuildIndex_);
  // Done before the sub-step runs, so a guest already seated when the game is loaded gets its
  // chair back whichever sub-step it was in. A chair that has somebody on it is left alone.
  if (chair && !chair->human_ && !visit.guest.Visible()) chair->human_ = visit.guest.Self();

  switch (visit.SubStep()) {
    case SIT_DOWN: return SitDown(visit);
    case UNPACK:
      visit.HoldPose(RESBODY_SEB_SIT_EAT + visit.guest.dir_);
      return ++visit.Steps() >= UNPACK_STEPS ? visit.GoTo(EAT_AT_TABLE) : Flow::Wait;
    case EAT_AT_TABLE: return EatAtTable(visit);
    case DIGEST_AT_TABLE: return DigestAtTable(visit);
    case STAND_UP: return StandUp(visit);
    default: return Flow::Wait;
  }
}

}  // namespace game
