/*
 * Walks a running game through its advert, sponsor, merchant, guest and record menus and has them
 * pictured. TourManagement and TourRecords are the ways in, and both hand the tour named lists of
 * steps. Such a list first writes the data its menu needs straight into App() and Resort(), then
 * opens the menu through OpenMenu or the driver. The steps do not take back what they write, so a
 * stop added further down has to reckon with it.
 */
#include "game/actors/human_customer.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/ranking.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/rally_data.h"
#include "game/menus/management/management.h"
#include "game/menus/records/records.h"
#include "game/state/player.h"
#include "playtest/tour/tour.h"

namespace playtest {
namespace {

using namespace game;

template <class Row>
void FindAll(const Table<Row>& table) {
  // Rows are used without a null check, so this suits only tables that have no empty entries.
  for (const auto& row : table) row->SetFound();
}

// Reads whatever talks stand in front of it.
void OpenMenu(support::GameDriver& driver, const Shared<SubForm>& menu, int frames = 4) {
  driver.Open(menu);
  // The menu is compared by identity, so the very form that was opened must come to the top. After
  // 100 presses the wait gives up without an error.
  for (int press = 0; press < 100 && driver.Top() != menu; press++)
    driver.Press(Keys::KEYID_SELECT);
  driver.Step(frames);
}

void OpenMenu(support::GameDriver& driver, int type, int frames = 4) {
  OpenMenu(driver, MakeShared<SubForm>(type), frames);
}

void TourAdverts(Tour& tour) {
  tour.Stop("adverts", [&] {
    FindAll(App().advertList_);
    OpenMenu(tour.driver, SubForm::TYPE_ADVERT);
  });
  tour.Stop("fan_chart", [&] {
    // Two pairs grow and two shrink, one of them down to 0, so both directions are on the chart at
    // once.
    Resort().fan_ = {{900, 1500}, {9999, 6000}, {3000, 0}, {40, 700}};
    tour.driver.Open(CreateAdvertEffect(*App().advertList_[0]), 4);
    tour.Picture("changes");
    tour.driver.Step(70);
  });
}

void TourSponsors(Tour& tour) {
  Sponsor& sponsor = *App().sponsorList_[0];
  tour.Stop("sponsors", [&] {
    FindAll(App().sponsorList_);
    OpenMenu(tour.driver, SubForm::TYPE_SPONSOR);
    tour.Picture("list");
    tour.driver.Press(Keys::KEYID_SELECT);
  });
  tour.Stop("contract", [&] { tour.driver.Open(CreateContractEvent(sponsor), 30); });
  tour.Stop("contract_end", [&] {
    sponsor.contractGuestNum_ = sponsor.FriendshipMax() / 10;
    // Other windows may come first, so SELECT is pressed until the contract's end is showing.
    // Nothing else ends that loop.
    tour.driver.Open(SubForm::CreateContractEndSort({&sponsor}));
    while (!tour.driver.IsMenu(SubForm::TYPE_CONTRACT_END)) tour.driver.Press(Keys::KEYID_SELECT);
    tour.driver.Step(50);
  });
}

void TourMerchant(Tour& tour) {
  tour.Stop("merchant", [&] {
    FindAll(App().pumpkinList_);
    Resort().state_[Player::STATE_PUMPKIN_HALF] = 0;
    const auto shop = MakeShared<SubForm>(SubForm::TYPE_PUMPKIN);
    OpenMenu(tour.driver, shop);

    std::set<int> kinds;
    // Counts offers across all line-ups, because focus_ runs through the shop's offers as one flat
    // row.
    int page = 0;
    for (const auto& lineUp : App().pumpkinList_) {
      for (const Pumpkin::Offer& offer : lineUp->GetLineupList()) {
        shop->focus_ = page++;
        tour.driver.Step();
        // Only the first offer of a kind is pictured: kinds 0, 0, 2, 0 give the pictures "0" and
        // "2", though the shop steps through all four.
        if (kinds.insert(offer.kind).second) tour.Picture(std::to_string(offer.kind));
      }
    }
  });
}

void TourGuests(Tour& tour) {
  tour.Stop("guest_list", [&] {
    FindAll(App().customerList_);
    OpenMenu(tour.driver, SubForm::TYPE_CUSTOMER_LIST);
    for (const char* view : {"abilities", "skills", "levels"}) {
      // The picture comes before the key, so each name belongs to the view already showing, and
      // LEFT is pressed once more after the last.
      tour.Picture(view);
      tour.driver.Press(Keys::KEYID_LEFT);
    }
    tour.driver.Press(Keys::KEYID_SELECT);
  });
  tour.Stop("guest_equipment", [&] {
    const Customer& kind = *App().customerList_[0];
    const auto guest = MakeShared<HumanCustomer>(kind, HumanCustomer::TYPE_CUSTOMER);
    for (const auto& item : App().skiList_) {
      // A later item of the same type replaces an earlier one, so the guest ends up with the last
      // of each type.
      if (item) guest->equip_[item->type_] = item->id_;
    }
    guest->wearEquip_ = 0;
    tour.driver.Open(SubForm::CreateCustomerDetail(guest));
    tour.driver.Press(Keys::KEYID_DOWN);
  });
  tour.Stop("new_guests", [&] {
    const auto& kinds = App().customerList_;
    tour.driver.Open(
        SubForm::CreateFindCustoemr({kinds[0].get(), kinds[1].get(), kinds[2].get()}, ""), 30);
  });
}

}  // namespace

void TourManagement(Tour& tour) {
  TourAdverts(tour);
  TourSponsors(tour);
  TourMerchant(tour);
  tour.Stop("rank_up", [&] { OpenMenu(tour.driver, SubForm::TYPE_RANK_UP); });
}

void TourRecords(Tour& tour) {
  tour.Stop("overall", [&] {
    FindAll(App().achieveList_);
    FindAll(App().rallyDataList_);
    App().rallyDataList_[0]->clearTime_ = 63'450;
    App().rallyDataList_[0]->clearNum_ = 1;
    OpenMenu(tour.driver, SubForm::TYPE_ALL_INFO);
    for (const char* page : {"figures", "goals", "fans", "balance"}) {
      tour.Picture(page);
      tour.driver.Press(Keys::KEYID_RIGHT);
    }
  });
  // Show takes a function that makes the form, where Stop takes steps that open it themselves.
  tour.Show("balance", [] { return MakeShared<SubForm>(SubForm::TYPE_BALANCE_TABLE); });
  tour.Show("goals", [] { return SubForm::CreateAchieve(*App().achieveList_[5]); });
  tour.Show("rivals", [] { return CreateRanking(Ranking::TYPE_MONEY); });
  tour.Stop("season_end", [&] {
    Resort().UpdateRanking();
    Resort().OpenSeason();
    // Written after OpenSeason, so that call cannot replace the figure.
    Resort().seasonInfo().moneyProfit_ = 123'456;
    OpenMenu(tour.driver, SubForm::TYPE_SEASON_END, 130);
  });
  TourGuests(tour);
  tour.Stop("clear_score", [&] { OpenMenu(tour.driver, SubForm::TYPE_CLEAR_POINT, 100); });
  tour.Show("high_score", [] { return MakeShared<SubForm>(SubForm::TYPE_HI_SCORE); });
}

}  // namespace playtest
