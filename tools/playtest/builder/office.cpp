// The builder at the menus: ranks, sponsors, research, adverts, goods and tournaments.
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/rally_data.h"
#include "game/menus/goods/goods_menus.h"
#include "game/menus/main_menu/new_marks.h"
#include "game/race/race_form.h"
#include "game/state/player.h"
#include "game/util/scroll_list.h"
#include "playtest/builder/builder.h"

namespace playtest {

using namespace game;

namespace {

constexpr int START_BUTTON = 5;  // of the entry sheet
// The wait is inclusive: a tournament entered in month 4 is passed over in 5 and 6 and may be
// entered again in 7.
constexpr int MONTHS_BETWEEN_ATTEMPTS = 2;
constexpr int LONGEST_RACE = 5000;  // key presses

// The fans that a run would add within the advert's reach.
int ExpectedFans(const Advert& advert) {
  int total = 0;
  for (int age = 0; age < advert.age_.Length(); age++) {
    for (int gender = 0; gender < advert.age_[age].Length(); gender++) {
      // Whole-number division drops the remainder: an effect of 15 on a share of 3 gains 4. A
      // group that would pass the limit counts for nothing, not for the part that fits: with 98
      // fans and a limit of 100, a gain of 4 adds 0.
      const int gain = advert.effect_ * advert.age_[age][gender] / 10;
      if (Resort().fan_[age][gender] + gain <= advert.effectMax_) total += gain;
    }
  }
  return total;
}

int Worth(const Ski& item) {
  int worth = 0;
  for (int param = 0; param < Ski::PARAM_END; param++) worth += item.GetParam(param);
  return worth;
}

// The best of each sort comes last and so stays on.
void Dress(Customer& racer, const RallyData& tournament) {
  Array<Ptr<Ski>> items;
  for (const auto& item : App().skiList_) {
    if (!item || !item->IsFound() || !racer.CheckEquip(*item, true)) continue;
    const bool anyStyle = tournament.genre_ == RallyData::GENRE_FREE;
    // In a free tournament the racer's own genres decide, otherwise the tournament's. The answer
    // matters for foot parts alone; other pieces are kept whatever their type.
    const bool allowed =
        anyStyle ? racer.GetGenre().Contains(item->type_) : item->type_ == tournament.genre_;
    if (!item->IsFootParts() || allowed) items.push_back(item);
  }
  std::ranges::stable_sort(items, {}, [](Ptr<Ski> item) { return Worth(*item); });
  for (const Ptr<Ski> item : items) racer.SetEquip(*item);
}

}  // namespace

// Does nothing while there is no further rank or its conditions are unmet. CheckAll comes before
// OpenMenu, so no menu is left open on the way out.
void Builder::RankUp() {
  const Ptr<Rank> next = Resort().rank_;
  if (!next || !next->CheckAll() || !hands_.OpenMenu(SubForm::TYPE_RANK_UP)) return;
  hands_.Press();
  hands_.Finish();
}

// The one that it knows least.
void Builder::SignSponsor() {
  Ptr<Sponsor> choice;
  for (const auto& sponsor : App().sponsorList_) {
    if (!sponsor->IsFound() || sponsor->IsContract()) continue;
    // The strict comparison keeps the earlier sponsor in the list when two are equally well known.
    if (!choice || sponsor->GetFriendPointRatio() < choice->GetFriendPointRatio()) choice = sponsor;
  }
  if (!choice || Resort().GetPossibleContractNum() < 1) return;

  // Choose presses twice, coming back to the sponsor list in between. Finish runs even if the menu
  // was not offered, which does no more than tidy the map.
  if (hands_.OpenMenu(SubForm::TYPE_SPONSOR)) hands_.Choose(choice, 2);
  hands_.Finish();
}

// The cheapest first. Materials are ordered only when something waits for them.
void Builder::Research() {
  Array<Ptr<Invention>> projects;
  for (const auto& project : App().inventionList_) {
    if (project->IsListup() && !project->IsExe() && project->CheckRank())
      projects.push_back(project);
  }
  std::ranges::stable_sort(projects, {}, [](Ptr<Invention> project) {
    // False sorts before true, so a project done once at 900 comes ahead of a repeatable one at
    // 100; cost decides only within each group.
    return std::pair(project->IsRepeatable(), project->cost_);
  });

  for (const Ptr<Invention> project : projects) {
    // Asked again on every turn, since a project begun earlier in this loop may have taken the
    // last place.
    if (Resort().GetPossibleResearchNum() < 1) return;
    const Array<int>& result = project->get_[0];
    // The first result is read as a kind followed by an id. A repeatable project goes ahead only
    // if that id is among the materials that Gather noted as missing.
    const bool awaited = result[0] == Invention::GET_HARVEST && wanted_.contains(result[1]);
    if (project->IsRepeatable() && !awaited) continue;
    // The price is tested first, so a project that is too dear never reaches Gather and adds
    // nothing to wanted_.
    if (project->cost_ > Spare() || !Gather(project->material_)) continue;

    if (hands_.OpenMenu(SubForm::TYPE_INVENTION)) hands_.Choose(project, 2);
    hands_.Finish();
  }
}

// Whichever wins the most fans for the money.
void Builder::Advertise() {
  Ptr<Advert> choice;
  const auto value = [](const Advert& advert) {
    // Dividing as double matters: 60 fans for 300 is 0.2 and 50 for 200 is 0.25, so the second
    // wins, where whole numbers would make both 0.
    return double(ExpectedFans(advert)) / advert.cost_;
  };
  for (const auto& advert : App().advertList_) {
    if (!advert->IsFound() || advert->cost_ > PocketMoney() || ExpectedFans(*advert) <= 0) continue;
    if (!choice || value(*advert) > value(*choice)) choice = advert;
  }
  if (!choice) return;

  if (hands_.OpenMenu(SubForm::TYPE_ADVERT)) hands_.Choose(choice);
  hands_.Finish();
}

// Develops at most one product a call, the first in list order that passes every test for one of
// its shops.
void Builder::DevelopGoods() {
  if (!NewMarks::CheckFindItem(SubForm::TYPE_CREATE_FOOD)) return;

  for (const auto& food : App().foodList_) {
    for (const int modelID : food->modelIDs_) {
      ChipModel& shop = *App().chipModelList_[modelID];
      if (food->IsFind() || !food->IsCreateFind() || !shop.buildOk_) continue;

      int cost = 0;
      // Gather runs first so that materials it can process are ready when CheckCreate looks.
      // CheckCreate also fills in the cost, which is why the budget can be tested only afterwards.
      if (!Gather(food->script_) || food->CheckCreate(shop, cost) != Food::CREATE_OK) continue;
      if (cost > PocketMoney()) continue;

      hands_.Open(CreateGoodsList({&shop}, 0));
      hands_.Choose(food.get());
      hands_.Finish();
      return;
    }
  }
}

// One race a month: a title that it lacks, else the richest prize that it has won before.
void Builder::Race() {
  if (!NewMarks::CheckFindItem(SubForm::TYPE_RACE)) return;
  // The month of each entry is kept in lastRaced_, so one entry equal to the current month means
  // that this month's race is spent.
  if (std::ranges::any_of(lastRaced_, [&](const auto& race) { return race.second == months_; })) {
    return;
  }

  Ptr<RallyData> choice;
  const auto appeal = [](const RallyData& tournament) {
    // Pairs compare by their first number, so any title not yet won beats any already won. Among
    // the unwon the easiest leads: difficulty 3 gives (1, -3), above (1, -5), and both are above
    // (0, 9000).
    return tournament.IsWin() ? std::pair(0, tournament.resultPrize_)
                              : std::pair(1, -tournament.difficult_);
  };
  for (const auto& tournament : App().rallyDataList_) {
    if (!tournament->IsLineup() || !tournament->CheckRank() || !tournament->CheckEntry()) continue;
    const auto last = lastRaced_.find(tournament->id_);
    if (last != lastRaced_.end() && months_ - last->second <= MONTHS_BETWEEN_ATTEMPTS) continue;
    if (!choice || appeal(*tournament) > appeal(*choice)) choice = tournament;
  }
  if (!choice) return;

  // Noted before the race is run, so a lost race uses up the month and starts the wait just as a
  // won one does.
  lastRaced_[choice->id_] = months_;
  hands_.OpenMenu(SubForm::TYPE_RACE);
  SubForm::Top()->select_ = SubForm::Top()->scrollList_->list_.IndexOf(choice);
  hands_.Press();
  hands_.ReadUntil(SubForm::TYPE_STYLE_SELECT);
  // The racer is taken from the entry sheet, so this has to wait until ReadUntil has brought that
  // sheet to the top, and be done before the start button is pressed.
  Dress(*SubForm::Top()->customer_, *choice);
  SubForm::Top()->value1_ = START_BUTTON;
  hands_.Press();
  RunRace(*choice);
}

// It dashes whenever it can.
void Builder::RunRace(RallyData& tournament) {
  support::GameDriver& driver = hands_.Driver();
  // Runs until the map is back on top, so it also presses through the screens before and after the
  // race. The limit turns a race that never ends into an error that names the tournament.
  for (int press = 0; !driver.IsOnMap(); press++) {
    if (press == LONGEST_RACE) throw support::GameError("no end to " + tournament.name_);

    const auto race = DynamicCast<RaceForm>(driver.Top());
    // When another form is on top the cast gives null, and the select key is pressed instead of
    // the dash key.
    const bool racing = race && race->processStep_ == RaceForm::STEP_PLAY;
    hands_.Press(racing ? RaceForm::DASH_KEY : Keys::KEYID_SELECT);
  }
  hands_.Finish();
}

}  // namespace playtest
