/*
 * Pictures what the player meets outside a running game: the boot gauge, the title with its slots
 * and quit question, and the support screen. All but the last stop use TitleStop, which goes to
 * the title first and makes the next map stop begin a new game.
 */
#include "game/core/app_data.h"
#include "game/screens/startup/boot_form.h"
#include "game/screens/startup/sp_form.h"
#include "game/screens/startup/title_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"
#include "playtest/tour/tour.h"

namespace playtest {

using namespace game;

void TourStartup(Tour& tour) {
  support::GameDriver& driver = tour.driver;

  tour.TitleStop("boot", [&] {
    FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
    driver.StepUntil("the gauge", [] { return App().frmBoot_->state_ == BootForm::STATE_LOAD; });
    tour.Picture("loading");
    driver.SkipUntil("the title", [&] { return driver.IsOnTitle(); });
    driver.Step(12);
  });
  tour.TitleStop("title", [] {});
  tour.TitleStop("empty_slots", [&] { driver.Press(Keys::KEYID_SELECT); });
  tour.TitleStop("quit_question", [&] { driver.Press(Keys::KEYID_SOFT2); });
  tour.TitleStop("support", [&] {
    driver.Open(MakeShared<SpForm>(std::make_exception_ptr(IOException("an example"))));
    tour.Picture("menu");
    driver.Press(Keys::KEYID_SELECT);
    driver.Press(Keys::KEYID_SELECT);
    driver.Step(12);
  });

  // A plain Stop, because SaveGame needs a running game to write. It comes last so that
  // empty_slots is pictured before these saves exist.
  tour.Stop("saved_slots", [&] {
    App().SaveGame(false);
    App().SaveGame(true);
    driver.GoToTitle();
    driver.Press(Keys::KEYID_SELECT);
    driver.Tap(GameView::ID_RECT, GameView::VALUE_PAGE | TitleForm::BUTTON_DELETE);
  });
}

}  // namespace playtest
