/*
 * Checks how a failed start reaches the player: OpenDevice has to throw, show one box and print
 * the reason on standard error. The StartUp fixture replaces the box with a recorder, so its tests
 * can compare the two texts. The last test uses the real box instead and feeds it an SDL key event
 * and raised signals.
 */
#include "desktop/start_up.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "engine/system/quit_signals.h"
#include "engine/window/main_loop.h"
#include "framework/base/text/string_util.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace desktop {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class StartUp : public testing::Test {
 protected:
  StartUp() {
    SetCannotStartBox([this](const std::string& text) { shown.push_back(text); });
  }
  // The recorder captures this fixture, so it must be removed before the fixture goes away.
  ~StartUp() override { SetCannotStartBox(nullptr); }

  // What the player is shown, and what standard error gets.
  std::pair<std::string, std::string> FailToOpen(const Options& options) {
    testing::internal::CaptureStderr();
    EXPECT_THROW(OpenDevice(options), CannotStartException);
    const std::string printed = testing::internal::GetCapturedStderr();
    // The list keeps growing across calls, so a test that fails to open twice must clear it in
    // between, or the size here would be 2.
    EXPECT_EQ(shown.size(), 1u);
    return {shown.empty() ? "" : shown.back(), printed};
  }

  support::TempFolder folder;
  std::vector<std::string> shown;
};

TEST_F(StartUp, AnUnusableSavesFileIsNamedInTheBoxAndOnStandardError) {
  const std::string saves = folder.Path() + "/saves.sqlite";
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { engine::files::Write(saves, orvo::AsBytes("no saves here")); }, "is damaged"},
      {[&] { engine::files::CreateFolder(saves); }, "is not a file"},
  };
  for (const auto& [damage, words] : cases) {
    SCOPED_TRACE(words);
    // The second case makes a folder at the path where the first wrote a file, so the path must be
    // free again.
    engine::files::DeleteFolder(saves);
    damage();
    shown.clear();

    const auto [text, printed] = FailToOpen({.dataFolder = folder.Path()});
    const std::string expected =
        fmt::format("Vantorra cannot start.\nIts saves file {}:\n{}", words, saves);
    EXPECT_EQ(text, expected);
    // Standard error gets the same message on one line, each line break turned into a space; more
    // output may follow it.
    EXPECT_THAT(printed, StartsWith(orvo::StringUtil::ReplaceEach(expected, "\n", " ") + "\n"));
  }
}

TEST_F(StartUp, AFolderInUseOrNoHomeIsSaidAsSuch) {
  // Held until the test ends, so the folder is still in use during the second attempt.
  const std::unique_ptr<DesktopDevice> first = OpenDevice({.dataFolder = folder.Path()});
  EXPECT_THAT(FailToOpen({.dataFolder = folder.Path()}).first,
              HasSubstr("Vantorra is already running."));

  const char* home = getenv("HOME");
  // Copied, because the pointer from getenv may not outlive the unsetenv below.
  const std::optional<std::string> oldHome = home ? std::optional<std::string>(home) : std::nullopt;
  const engine::ScopeExit restore([&] {
    if (oldHome) setenv("HOME", oldHome->c_str(), 1);
  });
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  shown.clear();
  const auto [text, printed] = FailToOpen({});
  EXPECT_THAT(text, AllOf(HasSubstr("HOME is not set"), HasSubstr("--data-dir")));
  EXPECT_THAT(printed, HasSubstr("HOME is not set"));
  EXPECT_FALSE(engine::files::FolderExists(".local")) << "no saves under the current folder";
}

// The real box, over the window: the player's keys end it, and so does a signal to end the
// process. It is last, because after the signal the window counts as closing.
TEST(CannotStartBox, EndsWithEnterOrAQuitSignal) {
  support::TestWindow();
  SDL_Event enter{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_RETURN}}};
  // Queued before the box opens, since the call returns only once the box has ended.
  SDL_PushEvent(&enter);
  ShowCannotStartBox("Vantorra cannot start.");
  // Enter ends the box alone and leaves the main loop running.
  EXPECT_FALSE(engine::MainLoop::IsClosing());

  engine::QuitSignals::Install();
  const engine::ScopeExit restore([] {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
  });
  for (const int signal : {SIGTERM, SIGINT}) {
    // The handler has run by the time raise returns, so the box opens with the signal already
    // noted.
    std::raise(signal);
    ShowCannotStartBox("Vantorra cannot start.");
  }
  EXPECT_TRUE(engine::MainLoop::IsClosing());
}

}  // namespace
}  // namespace desktop
