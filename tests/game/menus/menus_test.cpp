/*
 * Drives the game's windows with keys, taps, the wheel and raw mouse input, and checks what they
 * show and what they change in the save data, the money and the stock. Tests usually open a window
 * over the map, act on it, and read the outcome from the window pointer they kept or from App()
 * and Resort(). Others ask the lock-reason and save-failure functions directly. What a build grid
 * lists has to be set before it opens, and failWrites stays on until a test clears it.
 */
#include <gmock/gmock.h>
#include "engine/system/preferences.h"
#include "engine/window/input.h"
#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/story/event_data.h"
#include "game/data/story/story_texts.h"
#include "game/menus/build_menu/build_menu.h"
#include "game/menus/build_menu/lock_reasons.h"
#include "game/menus/dialogs/save_failure.h"
#include "game/menus/main_menu/main_menu.h"
#include "game/menus/menu_kinds.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/state/get.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/scroll_list.h"

#include "support/game/game_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// Its setup runs the base setup first and then counts the two tutorial events as already run, so
// that the tests start past them.
class Menus : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (const int tutorial : {EV_MENU_OPEN, EV_FIRST_OPEN_BUILD})
      app.eventList_[tutorial]->exeNum_++;
  }

  // Hands the window back so that a test can still read its result or text after it has closed;
  // the shared pointer keeps it alive.
  Shared<SubForm> Open(Shared<SubForm> window) {
    driver.Open(window);
    return window;
  }
  Shared<SubForm> Open(int type) { return Open(MakeShared<SubForm>(type)); }

  void Press(std::initializer_list<int> keys) {
    for (const int key : keys) driver.Press(key);
  }

  // One Up from where the menu opens reaches the system tab, and Select enters it. Callers go on
  // with the keys of its sub-menu.
  void OpenSystemTab() {
    Open(SubForm::TYPE_MAIN_MENU);
    Press({Keys::KEYID_UP, Keys::KEYID_SELECT});
  }

  AppData& app = App();
};

TEST(MenuKinds, NoCodeIsBoundTwice) {
  std::set<int> codes;
  // The second member of the insert result is false for a code already in the set, so a repeat is
  // reported by its number and the rest are still checked.
  for (const MenuKind& kind : AllMenuKinds())
    EXPECT_TRUE(codes.insert(kind.type).second) << kind.type;
}

TEST_F(Menus, ADialogAnswersWithItsButtonAndBackWithNone) {
  const auto ask = [this] { return Open(SubForm::MakeDialog("?", SubForm::BUTTONSTR_HAI_IIE)); };

  const Shared<SubForm> keyed = ask();
  // Right and then Select answers 1, while Back answers -1, a value that belongs to no button.
  Press({Keys::KEYID_RIGHT, Keys::KEYID_SELECT});
  EXPECT_EQ(keyed->result_, 1);

  const Shared<SubForm> refused = ask();
  driver.PressBack();
  EXPECT_EQ(refused->result_, -1);
  EXPECT_TRUE(driver.IsOnMap());
}

TEST_F(Menus, AnUnknownKindClosesItself) {
  driver.CollectErrors([this] { Open(999); });
  EXPECT_TRUE(driver.IsOnMap());
}

TEST_F(Menus, TheSaveWindowSaysHowItWent) {
  driver.Device().failWrites = true;
  driver.CollectErrors([this] {
    const std::string said = Open(SubForm::TYPE_SAVE)->text_;
    EXPECT_EQ(said, "保存失败【6】磁盘已满。");  // the system's message is for the log
  });
  driver.Device().failWrites = false;
  driver.CloseWindows();
  // A date of -1 stands for a slot without a save, so a failed save must leave it that way and the
  // later one must replace it.
  EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_SAVE1_DATE], -1);

  EXPECT_EQ(Open(SubForm::TYPE_SAVE)->text_, "游戏保存完成");
  EXPECT_NE(app.sysSave_->ints[SYSSAVEI_SAVE1_DATE], -1);
}

// In the player's words, whichever window reports the failure.
TEST(SaveFailureReason, NamesWhatWentWrong) {
  // Holding the errors as exception pointers lets one table carry unrelated types. The last row is
  // an error that has nothing to do with storage, and it gets an empty reason.
  const std::pair<std::exception_ptr, std::string> cases[] = {
      {std::make_exception_ptr(DiskFullException("full")), "磁盘已满。"},
      {std::make_exception_ptr(engine::UnusableStoreException(
           engine::UnusableStoreException::Problem::Damaged, "/saves.sqlite", "not a database")),
       "存档文件已损坏。"},
      {std::make_exception_ptr(FileGoneException("moved")), "存档文件已被删除或移走。"},
      {std::make_exception_ptr(engine::UnauthorizedAccessException("read-only")),
       "无法写入存档文件夹。"},
      {std::make_exception_ptr(IOException("disk I/O error")), "无法写入存档文件。"},
      {std::make_exception_ptr(IndexOutOfRangeException("3")), ""},
  };
  for (const auto& [error, reason] : cases) {
    try {
      // Thrown again so that the function receives the error as a caught base reference with its
      // real type intact, as it would from a failing save.
      std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
      EXPECT_EQ(SaveFailureReason(thrown), reason) << thrown.what();
    }
  }
}

TEST_F(Menus, PhotoModeStartsEvenWhenItsSaveFails) {
  OpenSystemTab();
  driver.Device().failWrites = true;
  driver.CollectErrors([this] { driver.Press(Keys::KEYID_9); });
  driver.Device().failWrites = false;

  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
  EXPECT_EQ(SubForm::Top()->text_, "保存失败");
  driver.CloseWindows();
  EXPECT_EQ(driver.Map().state_, GameForm::STATE_CAPTURE);
}

TEST_F(Menus, QuittingNeedsAYes) {
  OpenSystemTab();
  Press({Keys::KEYID_UP, Keys::KEYID_SELECT});
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));

  driver.PressBack();
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_MAIN_MENU));
  // The first Select asks again, because the quitting row is still chosen, and the second gives
  // the preselected answer.
  Press({Keys::KEYID_SELECT, Keys::KEYID_SELECT});
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_MAIN_MENU)) << "no is preselected";
}

TEST_F(Menus, UnderAnOpenSubMenuAnotherTabOpensWithOneTap) {
  const Shared<SubForm> menu = Open(SubForm::TYPE_MAIN_MENU);
  auto& state = menu->State<MainMenuState>();
  // Finds a tab's position by its id, because taps and select_ work with positions. An id that is
  // not there would give the number of tabs.
  const auto tabOf = [&](MainMenuState::TabId id) {
    const auto found = std::ranges::find(state.tabs, id, &MainMenuState::Tab::id);
    return static_cast<int>(found - state.tabs.begin());
  };
  // The position is packed into the same value as the select flag, so this takes a result of tabOf
  // and not a TabId.
  const auto tap = [&](int tab) { driver.Tap(GameView::ID_ENTER, GameView::VALUE_SELECT | tab); };
  const int info = tabOf(MainMenuState::MAIN_MENU_INFO);
  const int system = tabOf(MainMenuState::MAIN_MENU_SYSTEM);

  driver.Tap(GameView::ID_DLGSEL, GameView::VALUE_SELECT | info);
  ASSERT_EQ(menu->processStep_, MainMenuState::STEP_SUB_MENU);
  tap(system);
  EXPECT_EQ(menu->processStep_, MainMenuState::STEP_SUB_MENU);
  EXPECT_EQ(menu->select_, system);
  EXPECT_EQ(state.rows.Length(), 3) << "settings, how to play and quitting";

  // Its own tab still only closes the sub-menu.
  driver.Tap(GameView::ID_KEYCLICK, Keys::KEYID_LEFT);
  EXPECT_EQ(menu->processStep_, MainMenuState::STEP_TABS);
  EXPECT_EQ(menu->select_, system);

  // Enters the info sub-menu again, so that the build tab too is tapped from under an open one.
  driver.Tap(GameView::ID_DLGSEL, GameView::VALUE_SELECT | info);
  tap(tabOf(MainMenuState::MAIN_MENU_BUILD));
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_BUILD_2));
}

TEST_F(Menus, ResearchIsMarkedAsReadyOnlyWhileALabIsFree) {
  Invention& project = *app.inventionList_[0];
  project.SetFound();
  project.rank_ = -1;
  // Each entry holds a material's index and the amount needed, so this stocks just what the
  // project asks for.
  for (const Array<int>& need : project.material_) app.harvestList_[need[0]]->Add(need[1]);
  Resort().money_ = 10'000'000;
  // Settles that fee and materials are in order, so that the refusals below can come only from the
  // missing lab. NewMarks is built anew for each question and so sees the changed state.
  ASSERT_TRUE(project.CheckExe());

  EXPECT_TRUE(NewMarks().IsOk(SubForm::TYPE_INVENTION));
  Resort().state_[Player::STATE_RESEARCH] = 0;
  EXPECT_FALSE(NewMarks().IsOk(SubForm::TYPE_INVENTION));
  EXPECT_FALSE(NewMarks().IsResearceCreate());
}

TEST_F(Menus, TheWayToTheTitleSavesFirst) {
  // An amount to recognise: finding it in the autosave's entry shows that the save was made after
  // this line and before the title came up.
  Resort().money_ = 777;
  driver.Open(SubForm::CreateGoTitle(), 1);
  driver.SkipUntil("the title", [this] { return driver.IsOnTitle(); });
  EXPECT_EQ(app.sysSave_->strs[SYSSAVES_AUTO1_MONEY], "777");
}

TEST_F(Menus, SettingsAreStoredOnClosing) {
  const int volume = app.sysSave_->ints[SYSSAVEI_BGM_LEVEL];
  Open(SubForm::TYPE_CONFIG);
  Press({Keys::KEYID_DOWN, Keys::KEYID_RIGHT, Keys::KEYID_DOWN, Keys::KEYID_LEFT});
  driver.PressBack();

  // Reads the system data back from storage, so the volume check sees what closing the window
  // wrote and not just what was left in memory.
  app.LoadSystem();
  EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_BGM_LEVEL], volume - 1);
  EXPECT_EQ(app.save_->ints[SAVEI_GAME_SPEED], 1);
}

TEST_F(Menus, HelpPagesRunOnAcrossTopics) {
  const Shared<SubForm> help = Open(SubForm::TYPE_HELP_2);
  // Select opens the first topic, and Left from its first page runs back round to the last topic.
  Press({Keys::KEYID_SELECT, Keys::KEYID_LEFT});
  EXPECT_EQ(help->help_, app.helpList_.back().get());

  Press({Keys::KEYID_RIGHT});
  // One press for each page, the last of which crosses over: with 3 pages, two presses reach the
  // third page and the next one opens the second topic.
  for (int page = 0; page < app.helpList_[0]->text_.Length(); page++) Press({Keys::KEYID_SELECT});
  EXPECT_EQ(help->help_, app.helpList_[1].get());
}

TEST_F(Menus, TheBuildMenuPlacesOnlyWhatCanBePaidFor) {
  ChipModel& room = **std::ranges::find_if(app.chipModelList_, [](const auto& model) {
    // Wants a room that is free of any other obstacle and has a real price, so that being one
    // short is the only thing that can stop it.
    return model && model->GetBuildTab() == ChipModel::TAB_HOTEL_BUILD && model->buildCost_ > 0 &&
           model->IsFound() && model->GetNoBuildReason() == ChipModel::BUILD_OK;
  });
  room.new_ = 0;
  Resort().money_ = room.buildCost_ - 1;

  const Shared<SubForm> menu = Open(SubForm::CreateReturnBuild(&room));
  EXPECT_EQ(menu->tab_, ChipModel::TAB_HOTEL_BUILD);
  Press({Keys::KEYID_SELECT});
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_BUILD_2));

  // Exactly the price now, and the same key that was refused before has to start building.
  Resort().money_++;
  Press({Keys::KEYID_SELECT});
  EXPECT_EQ(driver.Map().state_, GameForm::STATE_BUILD);
  EXPECT_FALSE(room.HasNewMark());
}

TEST_F(Menus, TheEmptyEndOfTheBuildGridChoosesNothing) {
  constexpr int ENTRIES = 8;  // one short of three full rows
  int offered = 0;
  for (const auto& model : app.chipModelList_) {
    // The count goes up before it is compared, so the first six models are offered and the rest
    // hidden; with the two tools that makes 8.
    if (model && model->GetBuildTab() == ChipModel::TAB_DEFAULT)
      model->find_ = ++offered <= ENTRIES - 2 ? 0 : 1;  // two tools follow
  }
  const Shared<SubForm> menu = Open(SubForm::TYPE_BUILD_2);
  ASSERT_EQ(menu->scrollList_->list_.Length(), ENTRIES);
  // Two rows down is the last one, which holds entries 7 and 8 and leaves its third cell empty.
  Press({Keys::KEYID_DOWN, Keys::KEYID_DOWN});

  const GameView& view = GameView::GetInstance();
  // The position of that empty cell, measured from the middle of the screen. It is tapped twice in
  // case one tap only marks a cell.
  const Point bottomRightCell{view.GetGameWidth() / 2 + 90, view.GetGameHeight() / 2 + 30};
  driver.Tap(bottomRightCell);
  driver.Tap(bottomRightCell);
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_BUILD_2)) << driver.Describe();
}

// The number in a text such as "开拓土地可获得缆车许可：还差6块".
int NumberIn(const std::string& text) {
  // Looking at single bytes works even in Chinese text, because no byte of a multi-byte UTF-8
  // character falls between '0' and '9'. The number ends at the first byte that is not a digit,
  // and a text without one gives -1.
  const auto digit = std::ranges::find_if(text, [](char c) { return c >= '0' && c <= '9'; });
  return digit == text.end() ? -1 : std::atoi(&*digit);
}

// The first value of a script line is its command, so this looks for an event with a command that
// changes the number of lift lines.
bool GrantsLiftLine(const EventData& event) {
  return std::ranges::any_of(event.moveScript_, [](const EventData::Line& line) {
    return line[0] == EventData::EVENT_TYPE_BUILD_LIFT_NUM;
  });
}

TEST_F(Menus, ALockedLiftSaysWhatBringsTheNextLine) {
  ASSERT_EQ(Resort().GetBuildLiftNum(), 0) << "a new game has built its one lift line";
  const std::string atStart = LiftLockReason();
  EXPECT_THAT(atStart, HasSubstr("开拓土地可获得缆车许可"));
  const int toGo = NumberIn(atStart);
  ASSERT_GT(toGo, 0);

  // One more piece of land cleared must bring the stated remainder down by exactly one.
  Resort().count_[Player::COUNT_DEVELOP] += 1;
  EXPECT_EQ(NumberIn(LiftLockReason()), toGo - 1);

  // Once every permit for clearing has been handed out, the ranks bring the next.
  for (const auto& event : app.eventList_) {
    // Picks the events that both grant a line and have clearing land among their terms. Marking
    // them as run leaves only the other sources, so the reason has to change.
    const bool forClearing = event && GrantsLiftLine(*event) &&
                             std::ranges::any_of(event->termScript_, [](const auto& line) {
                               return line[0] == EventData::TERM_PIONEER_NUM;
                             });
    if (forClearing) event->exeNum_ = 1;
  }
  EXPECT_THAT(LiftLockReason(), HasSubstr("达到排名"));

  // With all ranks cleared and all granting events run, no source is left, and the reason must be
  // empty rather than name something that cannot happen.
  for (const auto& rank : app.rankList_) rank->SetCleared();
  for (const auto& event : app.eventList_) {
    if (event && GrantsLiftLine(*event)) event->exeNum_ = 1;
  }
  EXPECT_EQ(LiftLockReason(), "") << "nothing more to wait for";

  Resort().state_[Player::STATE_LIFT_NUM]++;
  EXPECT_EQ(LiftLockReason(), "") << "a line is left";
}

TEST_F(Menus, ALockedFacilitySaysWhatBringsIt) {
  // Plenty of money, so that the price is never what locks a facility here.
  Resort().money_ = 100'000'000;
  // A granting line reads as command, kind of reward, then the model's id, and all three have to
  // match.
  const auto givenByAnEvent = [this](const ChipModel& model) {
    return std::ranges::any_of(app.eventList_, [&](const auto& event) {
      return event && std::ranges::any_of(event->moveScript_, [&](const EventData::Line& line) {
               return line[0] == EventData::EVENT_TYPE_GET && line[1] == Get::TYPE_MAPCHIP &&
                      line[2] == model.id_;
             });
    });
  };
  const auto soldByTheMerchant = [this](const ChipModel& model) {
    return std::ranges::any_of(app.pumpkinList_, [&](const auto& lot) {
      return lot && std::ranges::any_of(lot->allList_, [&](const Pumpkin::Offer& offer) {
               return offer.kind == Pumpkin::LIST_CHIP && offer.index == model.id_;
             });
    });
  };
  // Looks for a model that is built from stock, sold by the merchant and given by no event, so
  // that buying it is the way left to get one.
  const auto stocked = std::ranges::find_if(app.chipModelList_, [&](const auto& model) {
    return model && model->IsBuiltFromStock() && !givenByAnEvent(*model) &&
           soldByTheMerchant(*model);
  });
  ASSERT_NE(stocked, app.chipModelList_.end());
  ChipModel& sold = **stocked;
  sold.SetNum(0);

  // The same model is asked about in four states: its lot still to come by an event, no event left
  // to bring it, the lot found, and one in stock. Each step changes one thing, so the order has to
  // stay.
  const std::string later = FacilityLockReason(sold);
  EXPECT_THAT(later, HasSubstr("南瓜先生有售")) << "the event that brings the merchant's lot";
  // Until the lot has been found, the reason must say more than the bare sales line that is
  // expected later.
  EXPECT_NE(later, "南瓜先生有售");
  for (const auto& event : app.eventList_) {
    if (event) event->exeNum_ = 1;  // no story is left to bring one
  }
  EXPECT_EQ(FacilityLockReason(sold), "") << "no merchant comes with it yet";
  for (const auto& lot : app.pumpkinList_) {
    if (lot) lot->SetFound();
  }
  EXPECT_EQ(FacilityLockReason(sold), "南瓜先生有售");
  sold.SetNum(1);
  EXPECT_EQ(FacilityLockReason(sold), "") << "one is in stock";

  const auto crafted = std::ranges::find_if(app.chipModelList_, [](const auto& model) {
    return model && !model->IsBuiltFromStock() && !model->buildCostHarvest_.empty();
  });
  ASSERT_NE(crafted, app.chipModelList_.end());
  const Array<int>& need = (*crafted)->buildCostHarvest_[0];
  Harvest& material = *app.harvestList_[need[0]];
  // One short of the first material: a need of 10 leaves 9 in stock, and the text must ask for 1
  // more.
  material.SetNum(need[1] - 1);
  EXPECT_EQ(FacilityLockReason(**crafted), fmt::format("还缺1个{}", material.name_));
}

TEST_F(Menus, TheWheelScrollsTheBuildGridAndLeavesTheChoiceAlone) {
  for (const auto& model : app.chipModelList_) {
    if (model && model->GetBuildTab() == ChipModel::TAB_DEFAULT) model->find_ = 0;
  }
  const Shared<SubForm> menu = Open(SubForm::TYPE_BUILD_2);
  ScrollList& grid = *menu->scrollList_;
  // There must be more than two rows out of sight, or the two notches below would stop at the end
  // of the list and prove nothing.
  ASSERT_GT(grid.list_.Length(), grid.showMax_ + 2 * grid.div_);
  const Shared<TouchComponent> camera = GameView::GetInstance().GetComponentId(GameView::ID_CAMERA);
  ASSERT_TRUE(camera);
  const Point overTheGrid{camera->x + camera->width / 2, camera->y + camera->height / 2};

  // Negative notches move down the list. Two of them shift the picture by two rows and
  // scrollValue_ by two rows of entries, which is 6 with three columns.
  driver.Wheel(overTheGrid, -2);
  EXPECT_EQ(grid.camY_, 2 * grid.STEP_Y);
  EXPECT_EQ(grid.select_, 0);
  EXPECT_EQ(grid.scrollValue_, 2 * grid.div_);
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_BUILD_2));

  // Five notches back from only two rows down have to stop at the top and not go negative.
  driver.Wheel(overTheGrid, 5);
  EXPECT_EQ(grid.camY_, 0);
  EXPECT_EQ(grid.select_, 0);
}

// Over the bar, the wheel reaches both the bar and the area that clears a marked cell, which lets
// touches through; the list still moves one row for each notch.
TEST_F(Menus, TheWheelOverTheBuildGridsBarScrollsARowForEachNotch) {
  for (const auto& model : app.chipModelList_) {
    if (model && model->GetBuildTab() == ChipModel::TAB_DEFAULT) model->find_ = 0;
  }
  const Shared<SubForm> menu = Open(SubForm::TYPE_BUILD_2);
  ScrollList& grid = *menu->scrollList_;
  const GameView& view = GameView::GetInstance();
  // Without this area the wheel would reach only the bar, and the test would no longer cover the
  // overlap.
  ASSERT_TRUE(view.GetComponentId(GameView::ID_UNMARKER));
  const Shared<TouchComponent> bar = view.GetComponentId(GameView::ID_VSCROLLBAR2);
  ASSERT_TRUE(bar);

  driver.Wheel({bar->x + bar->width / 2, bar->y + bar->height / 2}, -1);
  EXPECT_EQ(grid.camY_, grid.STEP_Y);
  EXPECT_EQ(grid.select_, 0);
}

TEST_F(Menus, ARewardIsNamedAndGrantedOnce) {
  const ChipModel& shop = *app.chipModelList_[ChipModel::RENTAL_SHOP_ID];
  const int owned = shop.GetNum();

  const Shared<SubForm> window = Open(SubForm::CreateGetEvent(Get::MapChip(shop.id_, 2)));
  EXPECT_THAT(window->eventText_, HasSubstr(shop.name_ + "<br>入手2个！"));
  driver.CloseWindows();
  EXPECT_EQ(shop.GetNum(), owned + 2);
}

// The press that was under way when the window opened is not a tap on it.
TEST_F(Menus, AWindowThatOpensDuringAPressIgnoresItAndTakesTheNextClick) {
  const ChipModel& shop = *app.chipModelList_[ChipModel::RENTAL_SHOP_ID];
  const int owned = shop.GetNum();
  const GameView& view = GameView::GetInstance();
  const Point middle{view.GetGameWidth() / 2, view.GetGameHeight() / 2};
  // The move is queued ahead of the button, so the press lands at this point. The steps that
  // follow let the game take it in before the window exists.
  engine::Input::QueueMouseMove({200.5f, 120.5f});
  engine::Input::QueueMouseButton(engine::MouseButton::Left, true);
  driver.Step(3);

  const Shared<SubForm> window = SubForm::CreateGetEvent(Get::MapChip(shop.id_, 1));
  // Eighty frames take the window past its first updates, in which it ignores input anyway, so it
  // has to turn down the release for belonging to the old press.
  driver.Open(window, 80);
  engine::Input::QueueMouseButton(engine::MouseButton::Left, false);
  driver.Step(3);
  EXPECT_EQ(driver.Top(), window);

  driver.Tap(middle);
  EXPECT_FALSE(window->IsAlive());
  EXPECT_EQ(shop.GetNum(), owned + 1);
  EXPECT_TRUE(driver.IsOnMap());
  EXPECT_FALSE(driver.Map().buildCommand_) << "the click that closed it stays with it";
}

TEST_F(Menus, AListOfRewardsIsGrantedOnlyOnConfirming) {
  constexpr int GET_MONEY = 0;
  const auto money = [](int sum) {
    return Array<int>{EventData::EVENT_TYPE_GET, GET_MONEY, sum, 0};
  };
  const int64_t before = Resort().GetMoney();

  // The amounts share no digit place, so a wrong total shows which reward went astray: 123 is
  // right, 143 would mean the 20 was granted twice.
  const Shared<SubForm> window = Open(SubForm::CreateLinkget({money(100), money(20), money(3)}));
  Press({Keys::KEYID_SELECT});
  EXPECT_EQ(window->scrollList_->list_.Length(), 3) << "the first press only hurries them in";
  EXPECT_EQ(Resort().GetMoney(), before);

  Press({Keys::KEYID_SELECT});
  EXPECT_EQ(Resort().GetMoney(), before + 123);
}

TEST_F(Menus, OnlyAnotherOutfitMakesTheSecretaryChange) {
  // A reference, so that each check reads the event's current count and not the one from the
  // start.
  const int& changes = app.eventList_[EV_HISYO_CHANGE_CLOTH]->exeNum_;
  Open(SubForm::TYPE_HISYO_SELECT);
  // Confirms the outfit already worn, which must not count as a change; moving Right first is what
  // picks another.
  Press({Keys::KEYID_SELECT});
  EXPECT_EQ(changes, 0);

  Open(SubForm::TYPE_HISYO_SELECT);
  Press({Keys::KEYID_RIGHT, Keys::KEYID_SELECT});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_HISYO_ID], 1);
}

using NewGameWindow = support::TitleTest;

TEST_F(NewGameWindow, HandsBackTheNameOrThatItWasCancelled) {
  const auto answer = [this](std::optional<std::string> typed) {
    // Queues the answer before the window opens, because the window asks for the text as it
    // starts. An empty optional stands for cancelling, which must give result 1 where a name gives
    // 0.
    driver.Device().typedTexts.push_back(std::move(typed));
    auto window = MakeShared<SubForm>(SubForm::TYPE_START_GAME);
    driver.Open(window);
    EXPECT_TRUE(driver.IsOnTitle());
    return window;
  };

  const Shared<SubForm> named = answer("Powder Bowl");
  EXPECT_EQ(named->result_, 0);
  EXPECT_THAT(named->text_, HasSubstr("Powder Bowl"));
  EXPECT_EQ(answer(std::nullopt)->result_, 1);
}

}  // namespace
}  // namespace game
