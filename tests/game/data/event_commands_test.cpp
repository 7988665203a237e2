/*
 * Runs event scripts, lists of commands with their arguments, and checks what they change and
 * which windows they make. The fixture adds one event to the app's table, and the tests put their
 * scripts into it. Most scripts are driven straight to their end with the windows kept unopened,
 * which separates what a command does at once from what it does only when its window is read. The
 * last test lets the app start the event by itself, step by step.
 */
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/data/story/story_texts.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/flag_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using E = EventData;
using Kinds = Array<int>;

template <class Row>
Row& Undiscovered(const Table<Row>& table) {
  // Searches from the end, and needs a row that is still undiscovered, as the result is
  // dereferenced unchecked. Once a row has been found, the next call gives another one.
  return **std::find_if(table.rbegin(), table.rend(),
                        [](const Shared<Row>& row) { return row && !row->IsFound(); });
}

// Adds an event of its own to the table.
class Commands : public support::GameTest {
 protected:
  Commands() {
    // The id is the length before the event is added, which is the index that it then gets;
    // lookups by id depend on the two being equal.
    event->id_ = app.eventList_.Length();
    app.eventList_.push_back(event);
  }
  // Takes off the last entry, so a test must not leave anything of its own behind this event.
  ~Commands() override { app.eventList_.pop_back(); }

  // Runs a script to its end, and keeps the windows that it makes without opening them.
  Kinds Run(E::Script script) {
    event->moveScript_ = std::move(script);
    DelayEvent run(event->id_);
    windows.clear();
    Kinds kinds;
    // Each call carries the script on to its next window and returns it; a null result ends the
    // loop. Commands that make no window run on the way.
    while (const Shared<SubForm> window = E::ExeEvent(run, false)) {
      windows.push_back(window);
      kinds.push_back(window->type_);
    }
    // Tells a script that reached its end from one that stopped early to wait, as both return no
    // window.
    EXPECT_TRUE(run.IsFinished());
    return kinds;
  }

  void ReadWindows() {
    for (const Shared<SubForm>& window : windows) {
      // Each window is opened and closed before the next, so a reward given on closing is there
      // once this returns.
      driver.Open(window, 1);
      driver.CloseWindows();
    }
  }

  template <class Row>
  void ExpectFinds(int command, const Table<Row>& table, const Kinds& opened) {
    // Chosen before the run, since afterwards the search would give a different row.
    const Row& row = Undiscovered(table);
    EXPECT_EQ(Run({{command, row.id_}}), opened) << "command " << command;
    EXPECT_TRUE(row.IsFound()) << "command " << command;
  }

  AppData& app = App();
  const Shared<E> event = MakeShared<E>();
  Array<Shared<SubForm>> windows;
};

TEST_F(Commands, DiscoverRows) {
  ExpectFinds(E::EVENT_TYPE_FIND_RALLY, app.rallyDataList_, {SubForm::TYPE_EVENT});
  ExpectFinds(E::EVENT_TYPE_FIND_SPONSOR, app.sponsorList_, {SubForm::TYPE_EVENT});
  ExpectFinds(E::EVENT_TYPE_FIND_CUSTOMER, app.customerList_, {SubForm::TYPE_FIND_CUSTOMER});
  ExpectFinds(E::EVENT_TYPE_FIND_INVENTION, app.inventionList_, {SubForm::TYPE_FIND_INVENTION});
  // The row found by the line above is no longer undiscovered, so this command gets another one
  // from the same table.
  ExpectFinds(E::EVENT_TYPE_FIND_INVENTION_2, app.inventionList_, {SubForm::TYPE_FIND_INVENTION});
  ExpectFinds(E::EVENT_TYPE_SKI, app.skiList_, {SubForm::TYPE_GET_EVENT_2});
  ExpectFinds(E::EVENT_TYPE_FIND_ACHIEVE, app.achieveList_, {});
  ExpectFinds(E::EVENT_TYPE_FIND_AD, app.advertList_, {});

  const Customer& kind = Undiscovered(app.customerList_);
  // Here the id of the row is the second argument, behind a 0.
  Run({{E::EVENT_TYPE_FIND_CUSTOMER_GROUP, 0, kind.id_}});
  EXPECT_TRUE(kind.IsFound());
  // With a second argument of 0 the command opens no window, while the same command without it
  // opened one above.
  EXPECT_EQ(Run({{E::EVENT_TYPE_FIND_RALLY, 0, 0}}), Kinds()) << "unannounced";

  EXPECT_EQ(Run({{E::EVENT_TYPE_PROCESS_SKILL, 1}}), Kinds{SubForm::TYPE_FIND_PROCESS_SKILL});
  EXPECT_TRUE(app.harvestList_[1]->createOk_);
}

TEST_F(Commands, OpenFeaturesAndRaiseLimits) {
  const Array<std::pair<int, int>> flags{{E::EVENT_TYPE_OPEN_RANKUP, FLAG_OPEN_RANK},
                                         {E::EVENT_TYPE_OPEN_DEVELOP, FLAG_OPEN_DEVELOP},
                                         {E::EVENT_TYPE_OPEN_SHOP_UPDATE, FLAG_OPEN_SHOP_UPDATE},
                                         {E::EVENT_TYPE_OPEN_NIGHT, FLAG_OPEN_NIGHT},
                                         {E::EVENT_TYPE_CAPTURE, FLAG_CAPTURE}};
  for (const auto& [command, flag] : flags) {
    // Switched off first, so that only the command can have set it.
    Resort().EventFlagOff(flag);
    Run({{command}});
    EXPECT_TRUE(Resort().CheckEventFlag(flag)) << "command " << command;
  }
  // The capture command ran last and also changed the state of the map screen.
  EXPECT_EQ(driver.Map().state_, GameForm::STATE_CAPTURE);

  const Array<std::pair<int, int>> limits{{E::EVENT_TYPE_ADD_CONTRACT, Player::STATE_CONTRACT},
                                          {E::EVENT_TYPE_BUILD_LIFT_NUM, Player::STATE_LIFT_NUM},
                                          {E::EVENT_TYPE_RESEARCH_ADD, Player::STATE_RESEARCH}};
  for (const auto& [command, limit] : limits) {
    const int before = Resort().state_[limit];
    Run({{command}});
    EXPECT_EQ(Resort().state_[limit], before + 1) << "command " << command;
  }

  EXPECT_EQ(Run({{E::EVENT_TYPE_FEVER}, {E::EVENT_TYPE_FEVER_ONLY}}), Kinds{SubForm::TYPE_EVENT});
  // Each of the two commands counts, though only one window opened: together they bring the value
  // to twice FEVER_MAX.
  EXPECT_EQ(Resort().state_[Player::STATE_FEVER], 2 * Player::FEVER_MAX);
}

TEST_F(Commands, OpenWindowsInOrderWithNeighbouringTalksInOne) {
  // Nine commands make seven windows: talks 0 and 1 share the first, and the unknown command 99 is
  // passed over without ending the script. Talk 2 stands alone, because the news comes between.
  EXPECT_EQ(Run({{E::EVENT_TYPE_TALK, 0},
                 {E::EVENT_TYPE_TALK, 1},
                 {E::EVENT_TYPE_NEWS, 0},
                 {E::EVENT_TYPE_TALK, 2},
                 {E::EVENT_TYPE_EV_MSG, 0},
                 {E::EVENT_TYPE_MULTI_FIND_INVENTION, 0, 1},
                 {E::EVENT_TYPE_SHOW_RANKUP},
                 {99},
                 {E::EVENT_TYPE_ENDING}}),
            (Kinds{SubForm::TYPE_NEW_TALK, SubForm::TYPE_NEWS, SubForm::TYPE_NEW_TALK,
                   SubForm::TYPE_EVENT, SubForm::TYPE_MULTI_FIND_INVENTION, SubForm::TYPE_RANK_UP,
                   SubForm::TYPE_CLEAR_POINT}));
  EXPECT_EQ(windows[0]->talkList_.Length(), 2);
  EXPECT_EQ(windows[2]->talkList_.Length(), 1);
}

TEST_F(Commands, AddFansToEverybodyOrToSome) {
  // With two arguments, 0 and 5, all the cells get 5. Otherwise the arguments are read in threes,
  // as row, column and amount: 1, 0, 7 puts 7 in row 1, column 0, and 3, 1, 9 puts 9 in row 3,
  // column 1.
  Run({{E::EVENT_TYPE_FAN_ADD, 0, 5}, {E::EVENT_TYPE_FAN_ADD, 1, 0, 7, 3, 1, 9}});
  EXPECT_EQ(windows[0]->qlist1_, (Array<Array<int>>{{5, 5}, {5, 5}, {5, 5}, {5, 5}}));
  EXPECT_EQ(windows[1]->qlist1_, (Array<Array<int>>{{0, 0}, {7, 0}, {0, 0}, {0, 9}}));
}

TEST_F(Commands, RewardsAreGrantedAsTheirWindowsClose) {
  const Harvest& material = Undiscovered(app.harvestList_);
  const WallDoor& style = Undiscovered(app.wallDoorList_);
  Run({{E::EVENT_TYPE_GET, Get::TYPE_HARVEST, material.id_, 3},
       {E::EVENT_TYPE_WALL_DOOR, style.id_}});
  // The script has ended, but nothing is handed over until its window has been read.
  EXPECT_EQ(material.GetNum(), 0);

  ReadWindows();
  EXPECT_EQ(material.GetNum(), 3);
  EXPECT_TRUE(style.IsFound());
}

TEST_F(Commands, ALinkBlockGrantsItsRewardsFromOneList) {
  // In the order of the commands below, each row matching the table that its command looks in.
  const Array<const BaseData*> rows{&Undiscovered(app.liftModelList_), &Undiscovered(app.skiList_),
                                    &Undiscovered(app.advertList_),
                                    &Undiscovered(app.inventionList_),
                                    &Undiscovered(app.wallDoorList_)};
  EXPECT_EQ(Run({{E::EVENT_TYPE_LINK_START},
                 {E::EVENT_TYPE_FIND_LIFT, rows[0]->id_},
                 {E::EVENT_TYPE_SKI, rows[1]->id_},
                 {E::EVENT_TYPE_FIND_AD, rows[2]->id_},
                 {E::EVENT_TYPE_FIND_INVENTION, rows[3]->id_},
                 {E::EVENT_TYPE_WALL_DOOR, rows[4]->id_},
                 {E::EVENT_TYPE_LINK_END}}),
            Kinds{SubForm::TYPE_LINK_GET});
  // Inside a block the same commands wait, although several of them discover their row at once
  // when they stand alone.
  for (const BaseData* row : rows) EXPECT_FALSE(row->IsFound());

  ReadWindows();
  for (const BaseData* row : rows) EXPECT_TRUE(row->IsFound());
}

TEST_F(Commands, SponsorsSendGifts) {
  // There must be a sponsor with something in its support_ list, as the result is dereferenced
  // unchecked.
  const Sponsor& sponsor = **std::ranges::find_if(
      app.sponsorList_, [](const Shared<Sponsor>& row) { return !row->support_.empty(); });
  Run({{E::EVENT_TYPE_SPONSOR_SUPPORT, sponsor.id_, Get::TYPE_MONEY, 100, 0},
       {E::EVENT_TYPE_SPONSOR_RANDOM_SUPPORT, sponsor.id_, 0}});
  // One gift waits for each command, the chosen one and the random one.
  EXPECT_EQ(Resort().sponsorSupport_.Length(), 2);
}

TEST_F(Commands, TheMerchantCallsOnlyWithSomethingToSell) {
  const E::Script visit{{E::EVENT_TYPE_PUMPKIN_POPUP}, {E::EVENT_TYPE_PUMPKIN_VISIT}};
  // Popups left from the start of the game would spoil both checks of the queue.
  app.RemoveAllPopup();
  EXPECT_EQ(Run(visit), Kinds());
  EXPECT_TRUE(app.popupBuff_.empty());

  // Gives the merchant something to sell; the script that did nothing a moment ago now makes both
  // its popup and its window.
  Run({{E::EVENT_TYPE_PUMPKIN_ITEM, 0}});
  EXPECT_EQ(Run(visit), Kinds{SubForm::TYPE_PUMPKIN});
  EXPECT_EQ(app.popupBuff_.Length(), 1);
}

TEST_F(Commands, TheCameraGoesToLandAndToBuildingsThatExist) {
  const Point start = driver.Map().GetCursor();
  Run({{E::EVENT_TYPE_MOVE_DEVELOP_CAMERA, 1, 1}});
  // The camera needs steps of the game to travel, so the cursor is compared only after these.
  driver.Play(60);
  EXPECT_NE(driver.Map().GetCursor(), start);

  const E::Script toJump{{E::EVENT_TYPE_MOVE_TO_PISTE_TYPE, ChipModel::PISTE_BUILD_TYPE_POKO}};
  // No such building stands on the map yet, so the command is skipped without a window.
  EXPECT_EQ(Run(toJump), Kinds());

  const auto jump = MakeShared<Building>(nullptr);
  // The command asks for a kind of building, and this model is one that answers to it.
  jump->modelID_ = ChipModel::POKO_ID;
  Resort().GetCurrentMap()->pisteBuild_.push_back(jump);
  EXPECT_EQ(Run(toJump), Kinds{SubForm::TYPE_GAME_FORM_EVENT});
}

TEST_F(Commands, AnEventStartsByItselfOnceAndWaitsOutItsDelays) {
  constexpr int DELAY = 5;
  Resort().delayEventStock_.clear();
  // Counts the other events as already run, so that none of them starts during the steps below and
  // changes the result.
  for (const auto& other : app.eventList_) {
    if (other && other != event) other->exeNum_++;
  }
  event->termScript_ = {{E::TERM_YEAR, 1, E::OP_EQUAL}};
  event->moveScript_ = {{E::EVENT_TYPE_DELAY, DELAY}, {E::EVENT_TYPE_ADD_CONTRACT}};
  // A reference, which follows the value as the steps change it, while the line below keeps a copy
  // of the start.
  const int& contracts = Resort().state_[Player::STATE_CONTRACT];
  const int before = contracts;

  app.ExeEvent(FORMID_SUB);
  EXPECT_FALSE(event->CheckEvent()) << "only on the map";

  // Four steps for a delay of five: the event has started, but the command after the delay must
  // not have run.
  for (int step = 0; step < DELAY - 1; step++) app.ExeEvent(FORMID_GAME);
  EXPECT_TRUE(event->CheckEvent());
  EXPECT_EQ(contracts, before);

  // Twenty more steps are far past the delay, and the year still fits the condition; a second run
  // would raise the limit by 2.
  for (int step = 0; step < 4 * DELAY; step++) app.ExeEvent(FORMID_GAME);
  EXPECT_EQ(contracts, before + 1);
  // Even a direct request is refused once the event has run.
  EXPECT_FALSE(app.StartEvent(event->id_));
}

}  // namespace
}  // namespace game
