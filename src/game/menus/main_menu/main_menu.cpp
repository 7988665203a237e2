/*
 * Runs the main menu as a small state machine: a column of tabs, the sub-menu of the open tab, and
 * a hint button. InitMainMenu fills the MainMenuState, and each update then goes through
 * ProMainMenu, which settles a dialog's answer first, then the first visit's lesson, then the soft
 * keys, and last the step held in processStep_. A choice either replaces this menu through
 * HandOver or puts a question on top of it through Ask, whose answer ActOnAnswer picks up on a
 * later update.
 */
#include "game/menus/main_menu/main_menu.h"

#include "game/data/progress/achieve.h"
#include "game/data/story/event_data.h"
#include "game/data/tournaments/rally_data.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/main_menu/main_menu_kinds.h"
#include "game/screens/map/game_form.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using State = MainMenuState;

// RunRow passes every value it has no case for to the SubForm constructor as a type code, so a new
// action needs its own case there.
enum Action { ACTION_NONE = -1, ACTION_QUIT = -2, ACTION_TITLE = -3, ACTION_FAN_LIST = -4 };

constexpr int FIRST_VISIT_DELAY = 11;
constexpr int ANSWER_NO = 1;

// The order must follow TabId, because InitMainMenu uses an enum value as the index of the tab it
// erases.
Array<State::Tab> AllTabs() {
  return {
      {State::MAIN_MENU_BUILD, "建筑", {}},
      {State::MAIN_MENU_INVENTION,
       "开发",
       {{"研究", SubForm::TYPE_INVENTION},
        {"资源加工", SubForm::TYPE_HARVEST_PROCESS},
        {"商品开发", SubForm::TYPE_CREATE_FOOD},
        {"装备强化", SubForm::TYPE_TUNE_LIST}}},
      {State::MAIN_MENU_MANAGE,
       "运营",
       {{"大赛", SubForm::TYPE_RACE},
        {"广告", SubForm::TYPE_ADVERT},
        {"赞助商", SubForm::TYPE_SPONSOR},
        {"升级", SubForm::TYPE_RANK_UP}}},
      {State::MAIN_MENU_INFO,
       "情报",
       {{"整体情报", SubForm::TYPE_ALL_INFO},
        {"顾客一览", SubForm::TYPE_CUSTOMER_LIST},
        {"设施一览", SubForm::TYPE_BUILD_LIST_2},
        {"资源一览", SubForm::TYPE_HARVEST_LIST},
        {"景点辞典", SubForm::TYPE_SPOT_DICTIONARY}}},
      {State::MAIN_MENU_SYSTEM,
       "系统",
       {{"变更设定", SubForm::TYPE_CONFIG},
        {"玩法", SubForm::TYPE_HELP_2},
        {"结束游戏", ACTION_QUIT}}},
  };
}

// A tournament that is on comes before the secretary's tip about some open achievement.
void ChooseHint(State& state) {
  const AppData& app = App();
  if (NewMarks::CheckFindItem(SubForm::TYPE_RACE)) {
    state.hint = State::Hint::Tournament;
    state.hasNewTournament = std::ranges::any_of(app.rallyDataList_, [](const auto& rally) {
      return rally->IsLineup() && rally->HasNewMark();
    });
    // tip stays null on this path, which is how ProTabs and the drawing tell a tournament from a
    // tip.
    return;
  }

  Array<Ptr<Achieve>> open;
  for (const auto& goal : app.achieveList_) {
    if (goal->IsFound() && !goal->IsCleared() && !goal->tips_.empty()) open.push_back(goal);
  }
  if (open.empty()) return;

  state.hint = State::Hint::Tip;
  state.tip = Lib::Random(open);
}

void InitMainMenu(SubForm& menu) {
  menu.backAlpha_ = false;

  State& state = menu.State<State>();
  state.tabs = AllTabs();
  // The tabs behind the erased one move up, so from here on a tab is known by its id and not by
  // its index: MAIN_MENU_MANAGE, with the value 2, then stands at index 1.
  if (!NewMarks::CheckOpenCreateMenu())
    state.tabs.erase(state.tabs.begin() + State::MAIN_MENU_INVENTION);
  ChooseHint(state);
}

void HandOver(SubForm& menu, const Shared<SubForm>& next) {
  menu.Pop();
  menu.Push(next);
}

// The push must come first, because the question is noted on the dialog it creates. ActOnAnswer
// reads that note to know what a yes is for.
void Ask(SubForm& menu, SubForm::DialogId question, const std::string& text, int preselected) {
  menu.Push(text, SubForm::BUTTONSTR_HAI_IIE, preselected);
  menu.dialog_->dialogId_ = question;
}

// True when the player has said yes to leaving the game.
bool ActOnAnswer(SubForm& menu) {
  // Read before TakeAnswer, so that it does not matter whether taking the answer lets go of the
  // dialog.
  const int question = menu.dialog_ ? menu.dialog_->dialogId_ : SubForm::DIALOG_ID_NONE;
  if (menu.TakeAnswer() != SubForm::ANSWER_YES) return false;

  switch (question) {
    case SubForm::DIALOG_ID_TITLE: return menu.Push(SubForm::CreateGoTitle());
    case SubForm::DIALOG_ID_APPLI_END: return menu.Push(SubForm::CreateAppliEnd());
    case SubForm::DIALOG_ID_OPEN_BROWSER: return menu.Push(SubForm::CreateWeb(Config::URL_SITE));
    default: return false;
  }
}

void RunRow(SubForm& menu, int target) {
  switch (target) {
    case ACTION_NONE: break;
    case ACTION_QUIT: Ask(menu, SubForm::DIALOG_ID_APPLI_END, "结束游戏", ANSWER_NO); break;
    case ACTION_TITLE:
      Ask(menu, SubForm::DIALOG_ID_TITLE, "保存后<br>返回标题画面", ANSWER_NO);
      break;
    case ACTION_FAN_LIST: HandOver(menu, SubForm::CreateLookFanList()); break;
    default: HandOver(menu, MakeShared<SubForm>(target)); break;
  }
}

bool EnterPressed() {
  return SelectPressed() || KeyPressed(Keys::KEY_RIGHT);
}

void OpenTab(SubForm& menu, State& state) {
  const State::Tab& tab = state.tabs[menu.select_];
  if (tab.rows.empty()) {
    HandOver(menu, MakeShared<SubForm>(SubForm::TYPE_BUILD_2));
    return;
  }

  state.rows = tab.rows;
  // At least one row is left for ProSubMenu to index: the management, info and system tabs each
  // have rows that CheckFindItem passes by default, and the development tab was kept only because
  // one of its four rows passed.
  std::erase_if(state.rows,
                [](const State::Row& row) { return !NewMarks::CheckFindItem(row.target); });
  state.openTab = menu.select_;
  state.age = 0;
  // The last sub-menu may have been longer. Focus 4 from the five info rows would lie past the end
  // of the three system rows.
  menu.focus_ = 0;
  menu.processStep_ = State::STEP_SUB_MENU;
}

void ProSubMenu(SubForm& menu, State& state) {
  // A tap on another tab has chosen it: its sub-menu takes the place of the open one.
  if (menu.select_ != state.openTab) {
    OpenTab(menu, state);
    return;
  }
  if (state.tabs[menu.select_].id == State::MAIN_MENU_SYSTEM && ProSystemButtons(menu)) return;

  menu.focus_ = StepUpDown(menu.focus_, state.rows.Length());
  if (EnterPressed()) {
    RunRow(menu, state.rows[menu.focus_].target);
  } else if (BackPressed(Keys::KEY_LEFT)) {
    // age runs on, so once it is past the unfolding the column is shown whole at once.
    menu.processStep_ = State::STEP_TABS;
  }
}

void ProTabs(SubForm& menu, State& state) {
  if (state.hint != State::Hint::None && KeyPressed(Keys::KeyMask(HINT_KEY))) {
    HandOver(menu, state.tip ? SubForm::CreateAchieve(*state.tip)
                             : MakeShared<SubForm>(SubForm::TYPE_RACE));
    return;
  }

  menu.select_ = StepUpDown(menu.select_, state.tabs.Length());
  if (EnterPressed()) {
    OpenTab(menu, state);
  } else if (BackPressed()) {
    menu.Pop();
  }
}

bool ProMainMenu(SubForm& menu) {
  if (ActOnAnswer(menu)) return true;

  State& state = menu.State<State>();
  state.age++;
  if (!App().CheckEvent(EV_MENU_OPEN)) {
    // The secretary explains the menu once it has unfolded; until then it takes no input.
    if (state.age >= FIRST_VISIT_DELAY) SubForm::ExeEvent(EV_MENU_OPEN);
  } else if (AppData::IsPushSoftLabel(SOFT_SAVE)) {
    // The soft keys are tested before the step, so they work over the column and over an open
    // sub-menu alike.
    HandOver(menu, MakeShared<SubForm>(SubForm::TYPE_SAVE));
  } else if (AppData::IsPushSoftLabel(SOFT_SITE)) {
    // These phones cannot run the browser beside the game.
    const bool mustQuit = Config::APPLI_TYPE == Config::APPLI_TYPE_DOCOMO;
    Ask(menu, SubForm::DIALOG_ID_OPEN_BROWSER, mustQuit ? "结束游戏\n连接欧沃公园" : "连接欧沃公园",
        SubForm::ANSWER_YES);
  } else if (menu.processStep_ == State::STEP_SUB_MENU) {
    ProSubMenu(menu, state);
  } else {
    ProTabs(menu, state);
  }
  return true;
}

void FinishMainMenu(SubForm& /*menu*/) {
  App().frmGame_->showAllMapButtonFrame_ = 0;
}

}  // namespace

SubForm::Process MainMenu() {
  return {InitMainMenu, ProMainMenu, DrawMainMenu, FinishMainMenu};
}

}  // namespace game
