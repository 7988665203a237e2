/*
 * Runs a resort on its own: Work does the permitted jobs once an hour, the larger plans at every
 * sixth, and Answer goes shopping when a shop window is on top. Spare and PocketMoney limit what
 * the shopping may cost. The set wanted_ links the two sides: Gather notes the materials that it
 * could not bring together, and Shop buys them when they are on offer, until hour 0 clears the
 * set.
 */
#include "playtest/builder/builder.h"

#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/state/player.h"

namespace playtest {

using namespace game;

namespace {

constexpr int PLANNING_HOURS = 6;

bool MeetsTerms(const Rank& rank) {
  for (int term = 0; term < rank.GetTermNum(); term++) {
    if (!rank.CheckTerm(term)) return false;
  }
  return true;
}

}  // namespace

// NewLift is left out, so Work lays a new lift only for a caller that names the job.
const Builder::Jobs Builder::EVERY_JOB{
    Job::Restock, Job::ClearLand, Job::Rooms, Job::RankUp, Job::Sponsor,    Job::Research,
    Job::Advert,  Job::Lift,      Job::Piste, Job::Goods,  Job::Tournament,
};

void Builder::Work(const Jobs& jobs) {
  // The exchange stores the present hour and returns the one seen last, so further calls within
  // the same hour do nothing.
  if (std::exchange(hour_, AppData::GetHour()) == AppData::GetHour()) return;

  const auto may = [&jobs](Job job) { return jobs.contains(job); };
  if (may(Job::Restock)) Restock();
  if (may(Job::ClearLand)) ClearLand();
  if (hour_ % 2 == 0 && may(Job::Rooms)) BuildHotel();
  if (hour_ % PLANNING_HOURS != 0) return;

  if (hour_ == 0) {
    months_++;
    wanted_.clear();
  }
  if (may(Job::RankUp)) RankUp();
  if (may(Job::Sponsor)) SignSponsor();
  if (may(Job::Research)) Research();
  if (may(Job::Advert)) Advertise();
  if (may(Job::Lift)) BuildLift();
  if (may(Job::NewLift)) LayLift(*FinestLift(), Reach::SomeWay);
  if (may(Job::Piste)) BuildPiste();
  if (may(Job::Goods)) DevelopGoods();
  if (may(Job::Tournament)) Race();
}

bool Builder::Answer() {
  const Shared<SubForm> window = SubForm::Top();
  if (!window || window->type_ != SubForm::TYPE_PUMPKIN || window == visitedShop_) return false;

  // Remembered so that the same window is not shopped in twice, and set before Shop, which moves
  // the focus through it.
  visitedShop_ = window;
  Shop();
  return true;
}

// Can fall below zero. With 10,000 in hand, 3,000 of running costs and a fee of 2,000 for a rank
// whose terms are all met, 5,000 is spare; while a term is unmet, the fee is not held back.
int64_t Builder::Spare() {
  const Player& resort = Resort();
  const int64_t bills = std::abs(
      resort.moneyTable_[Player::MONEY_TYPE_RUNNING][Player::MONEY_MONTH][Player::MONEY_EXPENSE]);
  const int64_t fee = resort.rank_ && MeetsTerms(*resort.rank_) ? resort.rank_->RequestCost() : 0;
  return resort.GetMoney() - bills - fee;
}

int64_t Builder::PocketMoney() {
  int64_t money = Spare();
  for (const auto& project : App().inventionList_) {
    if (project->ExtendsHotel() && project->IsListup() && project->CheckRank() &&
        !project->IsExe()) {
      money -= project->cost_;
    }
  }
  // With 9,000 spare and 3,000 set aside for hotel projects, this gives 2,000.
  return money / 3;
}

bool Builder::Gather(const Materials& materials) {
  bool complete = true;
  for (const Array<int>& need : materials) {
    Harvest& material = *App().harvestList_[need[0]];
    // The shortage is counted once and falls by one with each try, so the loop ends even when
    // Process makes nothing; the stock itself is counted again afterwards.
    for (int missing = need[1] - material.GetNum(); missing > 0; missing--) {
      if (!material.IsCreateOk() || !Gather(material.create_)) break;
      Process(material);
    }
    if (material.GetNum() >= need[1]) continue;

    // The outer loop goes on after a shortage, so one call notes each material of the list that is
    // lacking.
    wanted_.insert(material.id_);
    complete = false;
  }
  return complete;
}

void Builder::Process(Harvest& product) {
  if (!hands_.OpenMenu(SubForm::TYPE_HARVEST_PROCESS)) return;
  hands_.Choose(&product, 2);
  hands_.Finish();
}

// From the last offer to the first, so that a purchase moves none that is still to be looked at.
void Builder::Shop() {
  // Flattened in list order, so that an index here is also the page that focus_ is set to.
  Array<Pumpkin::Offer> offers;
  for (const auto& lineUp : App().pumpkinList_) {
    for (const Pumpkin::Offer& offer : lineUp->GetLineupList()) offers.push_back(offer);
  }

  int purchases = 0;
  for (int page = offers.Length() - 1; page >= 0 && purchases < 4; page--) {
    const Pumpkin::Offer& offer = offers[page];
    const bool needed = offer.kind == Pumpkin::LIST_HARVEST && wanted_.contains(offer.index);
    const bool luxury = offer.kind == Pumpkin::LIST_EQUIP || offer.kind == Pumpkin::LIST_SPOT;
    // A wanted material may use up all of Spare, a luxury only PocketMoney: with 9,000 spare and
    // no hotel projects, a wanted material at 5,000 is bought, but equipment at 5,000 is over its
    // limit of 3,000.
    if (!(needed && offer.price <= Spare()) && !(luxury && offer.price <= PocketMoney())) {
      continue;
    }

    hands_.ReadUntil(SubForm::TYPE_PUMPKIN);
    visitedShop_->focus_ = page;
    hands_.Press();
    purchases++;
  }
}

}  // namespace playtest
