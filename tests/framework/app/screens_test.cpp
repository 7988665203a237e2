/*
 * Drives the stack of forms through whole frames and checks which callbacks run, in what order,
 * and what the player is asked. A test hangs lambdas on base or on forms made by Form, queues keys
 * or dialog answers, steps time with Frames, then compares the journal, whose entries read like
 * menu.Update. TakeJournal also empties it, so a second look shows new entries alone. Answers must
 * be set before the frames that raise a dialog.
 */
#include "engine/system/debug_log.h"
#include "engine/window/input.h"
#include "engine/window/screen.h"
#include "framework/app/dialog.h"
#include "framework/app/host_test.h"
#include "framework/app/save_recorder.h"
#include "framework/base/text/jlocale.h"
#include "framework/locale/language.h"

namespace orvo {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::MainLoop;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ScreensTest = HostTest;

void PressKey(KeyCode key) {
  Input::QueueKey(key, true);
  Input::QueueKey(key, false);
}

TEST_F(ScreensTest, APushedScreenRunsInTheSameFrameAndItsOpenerAfterItsPop) {
  const auto menu = Form("menu");
  base->onUpdate = [&, pushed = false]() mutable {
    // exchange yields false once, so the first call pushes and later ones just report done;
    // without the flag each update would push the menu again.
    return std::exchange(pushed, true) || base->Push(menu);
  };
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("base.Update", "menu.Init", "menu.Update"));

  menu->onUpdate = [&] { return menu->Pop(); };
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("menu.Update", "menu.Finish", "base.Update"));
}

TEST_F(ScreensTest, AnUpdateRepeatsUntilItIsDoneAndThenWaitsForADrawPass) {
  // Two unfinished answers make the first frame call three times. The second frame adds nothing,
  // as nothing has been drawn since the update was done.
  base->onUpdate = [calls = 0]() mutable { return ++calls >= 3; };
  MainLoop::RunUnseenFrame();
  MainLoop::RunUnseenFrame();
  EXPECT_EQ(TakeJournal().Length(), 3);
}

TEST_F(ScreensTest, AScreenWithItsOwnUpdateRateIsUpdatedThatOften) {
  base->updateFrameRate_ = 30;
  Frames(20);
  EXPECT_NEAR(TakeJournal().Length(), 30, 1);
}

TEST_F(ScreensTest, PushPlacesAScreenByItsAnchor) {
  const auto top = Form("top"), middle = Form("middle"), bottom = Form("bottom");
  forms.Push(top);
  forms.Push(base, middle);
  // true asks for the place beneath the anchor, but top has not run yet, so bottom goes under the
  // entire stack instead of right below top.
  forms.Push(top, bottom, true);  // a screen that is still new is no anchor
  EXPECT_THAT(forms.FormsFromTop(), ElementsAre(top, middle, base, bottom));

  forms.ChangeCurrentForm(base);
  Frames(1);
  EXPECT_THAT(forms.FormsFromTop(), ElementsAre(base));
  EXPECT_THAT(journal, testing::Not(Contains("base.Init")));
}

TEST_F(ScreensTest, EscapePressesTheBackLabelOrAsksWhetherToQuit) {
  bool wentBack = false;
  base->onUpdate = [&] {
    wentBack |= canvas().CheckKeyPulse(Canvas::KEY_SOFT2);
    return true;
  };
  base->SetSoftLabel("", "Back");
  Frames(1);
  PressKey(KeyCode::Escape);
  Frames(2);
  EXPECT_TRUE(wentBack);
  EXPECT_THAT(device.calls, IsEmpty());

  base->SetSoftLabel("", "");
  Frames(1);
  for (const int answer : {Dialog::BUTTON_NO, Dialog::BUTTON_YES}) {
    // In the second round this also proves that No left the application running.
    EXPECT_FALSE(MainLoop::IsQuitRequested());
    device.dialogAnswers = {answer};
    PressKey(KeyCode::Escape);
    Frames(3);
  }
  EXPECT_TRUE(MainLoop::IsQuitRequested());
  EXPECT_EQ(std::ranges::count(journal, "base.Event3"), 1);
  EXPECT_THAT(journal, Contains("base.Finish"));
}

TEST_F(ScreensTest, AHeldKeyPulsesOnceAndRepeatsFromTheTenthFrame) {
  Array<int> pulses, repeats;
  // Starting at -1 numbers the first update 0. The press pulses there alone; the repeat fires
  // there too, stays quiet from 1 to 9, then fires at 10 and 11.
  base->onUpdate = [&, frame = -1]() mutable {
    ++frame;
    if (canvas().CheckKeyPulse(Canvas::KEY_LEFT)) pulses.push_back(frame);
    if (canvas().CheckKeyRepeat(Canvas::KEY_LEFT)) repeats.push_back(frame);
    return true;
  };
  Input::QueueKey(KeyCode::LeftArrow, true);
  Frames(12);
  Input::QueueKey(KeyCode::LeftArrow, false);
  Frames(2);

  EXPECT_THAT(pulses, ElementsAre(0));
  EXPECT_THAT(repeats, ElementsAre(0, 10, 11));
}

// Before a language pack is chosen, the dialog speaks the device's language; the error itself
// goes to the log.
TEST_F(ScreensTest, AnEscapedErrorIsShownOnceInThePlayersWordsAndEndsTheApplication) {
  std::string logged;
  engine::RedirectDebugLog([&](std::string_view line) { logged.append(line); });
  // The redirect refers to the local string, so it has to be undone however the test ends.
  const ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });
  device.locale = {"en", "US"};
  // The default locale is remembered; without this the new device.locale would go unread.
  JLocale::ForgetDefault();

  base->onUpdate = []() -> bool { throw IOException("broken"); };
  Frames(3);
  EXPECT_THAT(device.calls, ElementsAre("ShowDialog(2, Error, An error has occurred.)"));
  EXPECT_THAT(logged, HasSubstr("IOException: broken"));
  EXPECT_TRUE(MainLoop::IsQuitRequested());
  EXPECT_TRUE(host.EndedInError()) << "so that the process fails";
}

TEST_F(ScreensTest, APauseReachesEveryScreenAndLostFocusStopsTheUpdates) {
  forms.Push(Form("menu"));
  Frames(1);
  journal.clear();

  host.PauseChanged(true);
  host.FocusChanged(false);
  Frames(3);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("menu.Event0", "base.Event0", "menu.Suspend", "base.Suspend"));

  // The pause is still in force here: updates hang on the focus, and the form below the top gets
  // none.
  host.FocusChanged(true);
  Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("menu.Update"));
}

TEST_F(ScreensTest, ALowerResolutionIsExactAndDrawingResumes) {
  int draws = 0;
  base->onDraw = [&](Graphics&) { ++draws; };
  // 66.67 percent of 320 is 213.34, cut to 213. The getter returns the ratio as given, not one
  // worked back from 213.
  host.SetResolutionScaleRatio(66.67f);
  EXPECT_EQ(engine::Screen::Width(), 213);
  EXPECT_EQ(host.GetResolutionScaleRatio(), 66.67f);

  Frames(6);
  EXPECT_EQ(draws, 1);

  host.SetResolutionScaleRatio(100);
  EXPECT_EQ(engine::Screen::Width(), 320);
}

TEST_F(ScreensTest, ALinkCarriesTheLanguageBeforeItsFragment) {
  device.dialogAnswers = {Dialog::BUTTON_OK};
  Dialog::Show(Dialog::TYPE_INFO, "title", "one<br>two\thttp://host/page?a=1#end");
  // The parameter joins the existing query with an ampersand, before the #, since a fragment is
  // not sent to a server.
  EXPECT_THAT(device.calls,
              ElementsAre(HasSubstr("one\ntwo"), HasSubstr("page?a=1&_lh=ja-JP#end")));
}

TEST_F(ScreensTest, AReconnectQuestionIsInThePlayersLanguageAndOnlyYesRetries) {
  device.dialogAnswers = {Dialog::BUTTON_YES, Dialog::BUTTON_NO, Dialog::BUTTON_YES};
  EXPECT_TRUE(Dialog::AskToReconnect("断了。", "Lost."));
  EXPECT_FALSE(Dialog::AskToReconnect("断了。", "Lost."));

  device.locale = {"en", "US"};
  JLocale::ForgetDefault();
  Language::FollowLocaleUntilChosen();
  EXPECT_TRUE(Dialog::AskToReconnect("断了。", "Lost."));
  EXPECT_THAT(device.calls,
              ElementsAre("ShowDialog(3, 连接确认, 断了。)", "ShowDialog(3, 连接确认, 断了。)",
                          "ShowDialog(3, Connection, Lost.)"));
}

TEST_F(ScreensTest, ReservedSavesRunOnceAfterTheUpdateManualFirst) {
  struct Recorder : SaveRecorder {
    explicit Recorder(Texts& texts) : SaveRecorder(true), journal(texts) {}
    void OnSaveSystem() override {}
    void OnSaveGame(bool automatic) override {
      journal.push_back(automatic ? "auto" : "manual");
      if (!automatic) throw IOException("disk full");
    }
    Texts& journal;
  } recorder(journal);

  base->onUpdate = [&] {
    // The two automatic requests merge into one run. The manual one goes first although it came
    // last, and its error does not keep the automatic one from running.
    for (const bool automatic : {true, true, false}) recorder.SaveGame(automatic, false);
    journal.push_back("reserved");
    return true;
  };
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("base.Update", "reserved", "manual", "auto"));
  // Called directly, the save runs at once and its error reaches the caller.
  EXPECT_THROW(recorder.SaveGame(), IOException);
}

}  // namespace
}  // namespace orvo
