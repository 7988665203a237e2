// Closing the window, a quit signal and the quit question: the application is asked first.

#include <csignal>

#include "engine/system/debug_log.h"
#include "engine/system/quit_signals.h"
#include "engine/window/input.h"
#include "framework/app/dialog.h"
#include "framework/app/host_test.h"
#include "support/test_window.h"

namespace orvo {
namespace {

using engine::Input;
using engine::MainLoop;
using testing::Contains;
using testing::HasSubstr;

using LeavingTest = HostTest;

constexpr int FRAMES_PER_SECOND = 20;  // as the fixture runs

TEST_F(LeavingTest, AClosedWindowEndsAtOnceUnlessTheApplicationTakesItOn) {
  int asked = 0;
  host.onQuitRequest = [&] {
    ++asked;
    // False means that the application does not take the close on, so the loop may end at once.
    return false;
  };
  support::CloseTestWindow();
  Frames(1);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(MainLoop::IsQuitRequested());
}

TEST_F(LeavingTest, AnApplicationThatTakesOnACloseEndsWhenItIsDone) {
  int asked = 0;
  // Counts the call and returns true, as the counter is then at least 1.
  host.onQuitRequest = [&] { return ++asked > 0; };
  support::CloseTestWindow();
  Frames(1);
  journal.clear();
  support::CloseTestWindow();  // clicked again while it is busy
  Frames(5);

  // The second close is not passed on while the first is still being handled.
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(MainLoop::IsClosing()) << "so that a dialog that blocks gives up";
  EXPECT_EQ(MainLoop::ClosingSignal(), 0) << "no signal asked";
  EXPECT_FALSE(MainLoop::IsQuitRequested());
  EXPECT_THAT(journal, Contains("base.Update")) << "its screens go on";

  // Having no screens left is how the application shows that it is done.
  forms.RemoveAllForms();
  Frames(2);
  EXPECT_TRUE(MainLoop::IsQuitRequested());
}

// It may not have saved, so the process fails, and whoever asked learns why it ended.
TEST_F(LeavingTest, AnApplicationThatNeverEndsAfterACloseIsEndedAfterSomeSeconds) {
  std::string logged;
  engine::RedirectDebugLog([&](std::string_view line) { logged.append(line); });
  // The redirect writes to a local string by reference. Declared after the string, this guard runs
  // before the string is destroyed.
  const ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });
  engine::QuitSignals::Install();
  // Signal handlers belong to the process, so the default ones are put back for the tests that
  // follow.
  const ScopeExit restore([] {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
  });

  host.onQuitRequest = [] { return true; };
  std::raise(SIGTERM);
  // One second is within the time allowed, so the loop must still be running.
  Frames(FRAMES_PER_SECOND);
  EXPECT_FALSE(MainLoop::IsQuitRequested());
  EXPECT_FALSE(MainLoop::EndedAtTimeLimit());

  // Waits at most 30 seconds of frames, 600 in all, and stops as soon as the loop gives up on the
  // application.
  for (int frame = 0; frame < 30 * FRAMES_PER_SECOND && !MainLoop::IsQuitRequested(); ++frame) {
    Frames(1);
  }
  EXPECT_TRUE(MainLoop::IsQuitRequested());
  EXPECT_TRUE(MainLoop::EndedAtTimeLimit());
  EXPECT_THAT(logged, HasSubstr("after SIGTERM asked it to end"));
}

// As when its player, asked, chooses to play on.
TEST_F(LeavingTest, AnApplicationThatStaysAfterACloseIsNotEndedAndHearsTheNextOne) {
  int asked = 0;
  host.onQuitRequest = [&] { return ++asked > 0; };
  support::CloseTestWindow();
  Frames(1);
  MainLoop::CancelClose();
  EXPECT_FALSE(MainLoop::IsClosing());

  // The same 600 frames in which the test above sees an unfinished close ended; here the cancelled
  // close must have stopped the countdown.
  Frames(30 * FRAMES_PER_SECOND);
  EXPECT_FALSE(MainLoop::IsQuitRequested()) << "no time limit runs";
  support::CloseTestWindow();
  Frames(1);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(MainLoop::IsClosing());
}

TEST_F(LeavingTest, AnApplicationInTheBackgroundStillRunsItsWayOut) {
  host.onQuitRequest = [] { return true; };
  host.FocusChanged(false);
  Frames(2);
  // Drops what was noted before the close, so that an update found below must come after it.
  journal.clear();

  support::CloseTestWindow();
  Frames(2);
  EXPECT_THAT(journal, Contains("base.Update"));
}

TEST_F(LeavingTest, AQuitSignalIsAClosedWindow) {
  engine::QuitSignals::Install();
  const ScopeExit restore([] {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
  });
  for (const int signal : {SIGINT, SIGHUP}) {
    std::raise(signal);
    // Taking a signal also clears it, which is why the call after the loop returns 0.
    EXPECT_EQ(engine::QuitSignals::Take(), signal);
  }
  EXPECT_EQ(engine::QuitSignals::Take(), 0);
  EXPECT_EQ(engine::QuitSignals::NameOf(SIGHUP), "SIGHUP");

  int asked = 0;
  host.onQuitRequest = [&] { return ++asked > 0; };
  // The handler just records the signal; the main loop picks it up in the frames that follow and
  // then asks the application.
  std::raise(SIGTERM);
  Frames(2);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(MainLoop::IsClosing());
  EXPECT_EQ(MainLoop::ClosingSignal(), SIGTERM) << "so that the application knows who asked";
  EXPECT_FALSE(MainLoop::IsQuitRequested()) << "the process lives on until it has left";
}

TEST_F(LeavingTest, YesToTheQuitQuestionLetsTheApplicationLeaveInItsOwnWay) {
  // The round with true goes first because it keeps its screens. The other ends with no form left
  // to ask the question.
  for (const bool takesItOn : {true, false}) {
    SCOPED_TRACE(takesItOn);
    host.onQuitRequest = [&] { return takesItOn; };
    // The answer is laid ready before the key is queued, since the dialog takes it while the
    // frames run.
    device.dialogAnswers = {Dialog::BUTTON_YES};
    Input::QueueKey(engine::KeyCode::Escape, true);
    Input::QueueKey(engine::KeyCode::Escape, false);
    Frames(3);
    // Yes leads to the same request as a closed window: an application that takes it on keeps
    // running with its screens, and one that declines is ended.
    EXPECT_EQ(MainLoop::IsQuitRequested(), !takesItOn);
    EXPECT_EQ(forms.GetFormsNum() > 0, takesItOn);
  }
}

}  // namespace
}  // namespace orvo
