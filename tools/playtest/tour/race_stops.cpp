/*
 * Plays through the racing menus, three courses, a fall with withdrawal and the results, taking
 * pictures on the way. Every stop calls UnlockRacing, directly or through EnterRace, so it also
 * works on a fresh game when other stops were skipped or failed. StartRace brings a race to the
 * count-down, and SkipTo then waits for later phases in the order the race passes them. Stops that
 * race wait until the form is no longer alive, so that the next one can go on from the map.
 */
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/race/menus/race_menus.h"
#include "game/race/race_form.h"
#include "game/race/racer.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "playtest/tour/tour.h"

namespace playtest {
namespace {

using namespace game;
using support::GameDriver;

constexpr int PRESSES = 200;
constexpr int PRIZE_TEXT_FRAMES = 60;

void UnlockRacing() {
  for (const auto& rally : App().rallyDataList_) rally->SetFound();
  for (const auto& kind : App().customerList_) kind->SetFound();
  for (const auto& gear : App().skiList_) {
    if (gear) gear->SetFound();
  }
  for (const auto& item : App().rallyItemList_) {
    item->SetFound();
    item->Add(3);
  }
  Resort().rallyItem_ = {0, 4, 6};
}

// Checks before it presses, so nothing is pressed when the condition already holds, and it is
// checked once more after press 200. Tour::Visit catches the GameError and reports it under the
// stop's name.
void PressUntil(GameDriver& driver, const std::string& what, const std::function<bool()>& done) {
  for (int press = 0; !done(); press++) {
    if (press == PRESSES) throw support::GameError("never reached " + what);
    driver.Press(Keys::KEYID_SELECT);
  }
}

// Reads whatever talks stand in front of it.
void OpenMenu(GameDriver& driver, const Shared<SubForm>& menu) {
  driver.Open(menu);
  PressUntil(driver, "the menu", [&] { return driver.Top() == menu; });
  driver.Step(4);
}

// Returns the game's own customer, not a copy, so the raised interest and levels last into later
// stops of the same game. The entrant list must not be empty, as front() is undefined then.
Customer& Champion(const RallyData& rally) {
  Customer& kind = *rally.GetEntrant(true).front();
  kind.interest_ = kind.maxInterest_;
  for (LvupObject& level : kind.lvo_) level.lv_ = level.GetLvMax() / 2;
  EquipCheck(rally, kind);
  return kind;
}

// The last key press of a stop needs no Picture after it, because Tour::Visit takes a closing
// picture itself.
void TourMenus(Tour& tour) {
  GameDriver& driver = tour.driver;
  tour.Stop("tournaments", [&] {
    UnlockRacing();
    OpenMenu(driver, MakeShared<SubForm>(SubForm::TYPE_RACE));
    tour.Picture("first");
    driver.Press(Keys::KEYID_LEFT);
  });
  tour.Stop("entry_sheet", [&] {
    UnlockRacing();
    OpenMenu(driver, CreateStyleSelect(*App().rallyDataList_[0]));
  });
  tour.Stop("entrants", [&] {
    UnlockRacing();
    RallyData& rally = *App().rallyDataList_[0];
    OpenMenu(driver, CreateRaceEntrant(rally, &Champion(rally)));
    tour.Picture("list");
    driver.Press(Keys::KEYID_SELECT);
    tour.Picture("skill");
    driver.Press(Keys::KEYID_RIGHT);
  });
  tour.Stop("equipment", [&] {
    UnlockRacing();
    RallyData& rally = *App().rallyDataList_[7];
    OpenMenu(driver, CreateEquipList(rally, Champion(rally), Customer::EQUIP_WEAR));
    driver.Press(Keys::KEYID_DOWN);
  });
  tour.Stop("items", [&] {
    UnlockRacing();
    OpenMenu(driver, CreateRallyItemSelect(0));
    driver.Press(Keys::KEYID_RIGHT);
  });
}

// The argument is a position in rallyDataList_, while the form is given the rally's id_. The
// returned pointer keeps the form in memory, so callers can still ask IsAlive after it has closed.
Shared<RaceForm> EnterRace(int tournament) {
  UnlockRacing();
  RallyData& rally = *App().rallyDataList_[tournament];
  auto race = MakeShared<RaceForm>(rally.id_, Champion(rally));
  FormManager::GetInstance().ChangeCurrentForm(race);
  return race;
}

// Up to the first sign of the count-down.
Shared<RaceForm> StartRace(GameDriver& driver, int tournament) {
  Shared<RaceForm> race = EnterRace(tournament);
  PressUntil(driver, "the start", [&] { return race->processStep_ == RaceForm::STEP_COUNT_DOWN; });
  driver.Step(6);
  return race;
}

// Waits for exactly this step, so call it before the race has passed it. With STEP_PLAY and 12, it
// skips 12 frames and steps 2 more before the caller's picture.
void SkipTo(GameDriver& driver, const RaceForm& race, RaceForm::Step step, int framesInto) {
  driver.SkipUntil("a phase of the race", [&] { return race.processStep_ == step; });
  driver.Skip(framesInto);
  driver.Step(2);
}

// Writes the flag and the closing step directly, without the question that TourMishap answers. The
// wait matters because ReturnToMap starts a whole new game when the bottom form is not the map's.
void Withdraw(GameDriver& driver, RaceForm& race) {
  race.abstentionFlag_ = true;
  race.processStep_ = RaceForm::STEP_END_FADE;
  driver.SkipUntil("the map", [&] { return !race.IsAlive(); });
}

void TourCourse(Tour& tour, const std::string& name, int tournament) {
  tour.Stop(name, [&] {
    GameDriver& driver = tour.driver;
    const Shared<RaceForm> race = StartRace(driver, tournament);
    const Racer& player = race->GetPlayer();
    tour.Picture("start");

    // The field is still together just after the start.
    SkipTo(driver, *race, RaceForm::STEP_PLAY, 12);
    tour.Picture("off");

    driver.Skip(18);
    driver.Press(RaceForm::DASH_KEY);
    driver.Press(RaceForm::ITEM_KEYS[1]);
    driver.Press(RaceForm::ITEM_KEYS[2]);
    tour.Picture("dash");

    // The player may reach the goal without h_ ever passing 24. In that case goal_ ends the wait,
    // and the picture is taken all the same.
    driver.SkipUntil("a jump", [&] { return player.h_ > 24 || player.goal_; });
    driver.Step(2);
    tour.Picture("jump");

    SkipTo(driver, *race, RaceForm::STEP_FINISH_EFFECT, 4);
    tour.Picture("goal");
    Withdraw(driver, *race);
  });
}

// From the opening fade to the closing one.
void TourMishap(Tour& tour) {
  tour.Stop("mishap", [&] {
    GameDriver& driver = tour.driver;
    const Shared<RaceForm> race = EnterRace(4);
    // EnterRace is used above because StartRace would press on to the count-down, past this
    // picture of the half-done fade.
    driver.Step(RaceForm::START_FADE_LENGTH / 2);
    tour.Picture("opening");

    PressUntil(driver, "the race", [&] { return race->IsPlayState(); });
    Racer& player = race->GetPlayer();
    player.stamina_ = 0;
    driver.SkipUntil("a fall", [&] { return player.IsFallen(); });
    driver.Step(4);
    tour.Picture("fall");

    driver.Press(Keys::KEYID_SOFT1);
    driver.Step(8);
    tour.Picture("withdrawal");

    PressUntil(driver, "the answer", [&] { return race->abstentionFlag_; });
    tour.Picture("closing");
    driver.SkipUntil("the map", [&] { return !race->IsAlive(); });
  });
}

// Ask for steps in the order the race reaches them, since waiting for one already passed uses up
// all presses and throws.
void TourTally(Tour& tour, const RaceForm& race, RaceForm::Step step, const std::string& name) {
  PressUntil(tour.driver, name, [&] { return race.processStep_ == step; });
  tour.driver.Step(RaceForm::TALLY_OPENING);
  tour.driver.Press(Keys::KEYID_SELECT);
  tour.driver.Step(RaceForm::TALLY_STEPS);
  tour.Picture(name);
}

void TourResults(Tour& tour) {
  tour.Stop("results", [&] {
    GameDriver& driver = tour.driver;
    App().sponsorList_[0]->Contract();
    Resort().contractSponsor_ = {App().sponsorList_[0].get()};

    const Shared<RaceForm> race = StartRace(driver, 0);
    SkipTo(driver, *race, RaceForm::STEP_RESULT, 70);
    tour.Picture("table");
    TourTally(tour, *race, RaceForm::STEP_SPONSOR, "sponsor");
    TourTally(tour, *race, RaceForm::STEP_EXP, "experience");

    PressUntil(driver, "the podium", [&] { return driver.IsMenu(SubForm::TYPE_RALLY_CEREMONY); });
    driver.Step(70);
    tour.Picture("winner");
    driver.Step(150);
    tour.Picture("podium");
    PressUntil(driver, "the map", [&] { return !race->IsAlive(); });
    // The prize's window has written out its text.
    driver.Step(PRIZE_TEXT_FRAMES);
  });
}

}  // namespace

void TourRace(Tour& tour) {
  TourMenus(tour);
  TourCourse(tour, "day", 6);
  TourCourse(tour, "night", 8);
  TourCourse(tour, "sleds", 1);
  TourMishap(tour);
  TourResults(tour);
}

}  // namespace playtest
