// Asks for the difficulty, once a game has been finished, and for the resort's name. The title
// screen starts the game when result_ is 0, with the name in text_ and hard mode in value1_.
#include "framework/app/application.h"
#include "framework/locale/translate.h"
#include "framework/media/main_panel.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/system/system_kinds.h"
#include "game/state/player.h"

namespace game {
namespace {

// START_GAME_PRO_MODE lasts for one update, which opens the name panel; during
// START_GAME_PRO_NAMING the window only waits for the panel's answer.
enum Step { START_GAME_PRO_SELECT, START_GAME_PRO_MODE, START_GAME_PRO_NAMING };
enum Result { RESULT_START, RESULT_CANCELLED };

constexpr int NAME_LENGTH = 16;
constexpr int MODE_COUNT = 2;

void InitStartGame(SubForm& window) {
  App().InitGameData();
  window.app_->ResetOrientation();

  window.text_ = LT(Player::defTeamName);
  window.startMode_ = 0;
  // Set before anything is asked, so a window that closes without an answer counts as cancelled.
  window.result_ = RESULT_CANCELLED;
  window.processStep_ = App().IsTakeData() ? START_GAME_PRO_SELECT : START_GAME_PRO_MODE;
}

void AskForName(SubForm& window) {
  // Moved on before the panel is shown, or the next update would open a second one.
  window.processStep_ = START_GAME_PRO_NAMING;

  const auto panel =
      MakeShared<MainPanel>("滑雪场的名字", window.text_, NAME_LENGTH, TextBox::MODE_ANY_TEXT);
  // The window's state shares ownership of the panel while the player types.
  window.State<Shared<MainPanel>>() = panel;
  // The callback refers to the window without owning it, so the window must still exist when the
  // answer comes. No name means that the player cancelled, and text_ then stays as it was.
  panel->Show(*window.canvas_, [&window](const MainPanel::Result& name) {
    if (name) window.text_ = *name;
    window.Pop(name ? RESULT_START : RESULT_CANCELLED);
  });
}

void ChooseMode(SubForm& window) {
  window.value1_ = StepUpDown(window.value1_, MODE_COUNT);
  if (SelectPressed()) {
    window.processStep_ = START_GAME_PRO_MODE;
  } else if (BackPressed()) {
    window.Pop(RESULT_CANCELLED);
  }
}

bool ProStartGame(SubForm& window) {
  if (window.processStep_ == START_GAME_PRO_SELECT) {
    ChooseMode(window);
  } else if (window.processStep_ == START_GAME_PRO_MODE) {
    AskForName(window);
  }
  return true;
}

void DrawStartGame(SubForm& window, Graphics& g) {
  if (window.processStep_ != START_GAME_PRO_SELECT) return;
  window.DrawSubCommandBox(g, "选择模式", {"普通", "<co=255,80,0>困难</co>"}, window.value1_,
                           GameView::VALUE_1);
}

}  // namespace

SubForm::Process StartGameWindow() {
  return {InitStartGame, ProStartGame, DrawStartGame};
}

}  // namespace game
