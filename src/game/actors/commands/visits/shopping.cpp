// Goods shops and cash machines.

#include "game/actors/actor_tools.h"
#include "game/actors/commands/visits/visit.h"
#include "game/data/goods/food.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/ids/people/body.h"
#include "game/ids/people/clerk.h"

namespace game {
namespace {

// CHOOSE leads to PAY, either directly or by way of ADMIRE.
enum ShopStep { CHOOSE, ADMIRE, PAY };

// The more charm a guest has, the more it buys.
int NumberToBuy(const HumanCustomer& guest) {
  const int charm = guest.GetParam(Ski::PARAM_CHARM);
  const auto reached = [charm](int threshold) { return charm >= threshold; };
  // With no threshold reached this is 1. One threshold makes it 2, which still buys a single item;
  // three make it 4, and the number is then drawn between 3 and 4.
  const int most = 1 + static_cast<int>(std::ranges::count_if(Customer::SHOP_BUY_RATE, reached));
  return most >= 3 ? Lib::GetRand(most - 1, most) : 1;
}

// The first item is bought even by a guest who cannot afford it.
Array<int> FillBasket(const Visit& visit, Array<Building::ShopItem> stock) {
  Array<int> basket;
  int budget = visit.guest.money_;
  const int wanted = NumberToBuy(visit.guest);
  while (basket.Length() < wanted && !stock.empty()) {
    const auto item = stock.begin() + Lib::Random(stock.Length());
    const int price = visit.building.GetVisitFee(item->foodID);
    // The first item drawn that is too dear ends the shopping; no cheaper one is tried. With 100
    // to spend, an item at 80 leaves 20, and a next one at 50 stops the loop.
    if (budget < price && !basket.empty()) break;

    basket.push_back(item->foodID);
    budget -= price;
    // The stock was passed by value, so this counts down a copy. It keeps the basket from holding
    // more of an item than the shop has.
    if (--item->stock == 0) stock.erase(item);
  }
  return basket;
}

Flow ChooseGoods(const Visit& visit) {
  const Array<Building::ShopItem> stock = visit.building.GetShopItem();
  if (stock.empty()) return visit.Cancel();

  visit.guest.goods_ = FillBasket(visit, stock);
  // The basket cannot be empty here: there is stock, at least one item is wanted, and the first is
  // taken whatever it costs.
  const Food& favourite = *App().foodList_[Lib::Random(*visit.guest.goods_)];
  if (!Chance(50) || favourite.startBalloon_.empty()) return visit.GoTo(PAY);
  visit.guest.SetFukidashi(Lib::Random(favourite.startBalloon_), HumanCustomer::FUKIDASHI_TIME);
  return visit.GoTo(ADMIRE);
}

// Runs on every step of PAY, so both poses are set again each time and stay on their first frame
// until the pause is over.
Flow PayForGoods(const Visit& visit) {
  PoseClerk(visit.Clerk(), RESCLERK_SEB_HAND_OVER);
  visit.HoldPose(visit.guest.dir_ == Lib::DIR_LEFT ? RESBODY_SEB_ORDER_U : RESBODY_SEB_ORDER);

  // GoTo left the counter at 0, so only the first step sees 1. Without this check the guest would
  // pay again on each step of the pause.
  if (++visit.Steps() == 1) {
    int total = 0;
    for (const int item : Deref(visit.guest.goods_)) {
      total += visit.building.GetVisitFee(item);
      visit.building.SetSaleInfo(item, 0);
    }
    visit.guest.UseMoney(total, true);
  }
  if (visit.Steps() < Visit::PAUSE) return Flow::Wait;

  PoseClerk(visit.Clerk(), RESCLERK_SEB_IDLE);
  visit.EarnInterest();
  return visit.Leave();
}

}  // namespace

Flow StayAtGoodsShop(const Visit& visit) {
  switch (visit.SubStep()) {
    case CHOOSE: return ChooseGoods(visit);
    case ADMIRE: return ++visit.Steps() >= Visit::PAUSE ? visit.GoTo(PAY) : Flow::Wait;
    case PAY: return PayForGoods(visit);
    default: return Flow::Wait;
  }
}

// Once the machine has been used, the guest's money is set to its maximum, whatever it had before.
// Any sub-step other than 0 just waits.
Flow StayAtCashMachine(const Visit& visit) {
  if (visit.SubStep() != 0 || !visit.UseFacility()) return Flow::Wait;
  visit.guest.money_ = visit.guest.GetMoneyMax();
  return visit.Leave();
}

}  // namespace game
