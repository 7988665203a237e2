// The host in a real X window on a private Xvfb, worked from outside by xdotool.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

#include <SDL.h>

#include "framework/app/host_test.h"

namespace orvo {
namespace {

using engine::MainLoop;
using testing::Contains;

// An X server without a window manager, as large as the test's window.
class VirtualDisplay {
 public:
  VirtualDisplay()
      : output_(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 320x240x24 2>/dev/null",
                      "r")) {
    int number = 0;
    if (std::fscanf(output_, "%d %d", &process_, &number) != 2) {
      throw IOException("cannot start Xvfb");
    }
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
  }

  ~VirtualDisplay() { End(); }

  // As the X server's own end does: its clients' connections break.
  void End() {
    if (!output_) return;
    kill(process_, SIGKILL);
    pclose(std::exchange(output_, nullptr));
  }

 private:
  FILE* output_;
  int process_ = 0;
};

class RealWindow : public HostTest {
 protected:
  void OpenWindow() override {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    window_.emplace(engine::WindowOptions{.width = 320, .height = 240});
  }
  void ChooseClock() override { engine::Clock::UseReal(); }

  static void Xdotool(const std::string& commands) {
    ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0) << commands;
  }
  // The X id of the window that this process has opened.
  static std::string OwnWindow() {
    FILE* output = popen(fmt::format("xdotool search --pid {}", getpid()).c_str(), "r");
    char line[32] = {};
    const bool found = std::fgets(line, sizeof line, output) != nullptr;
    pclose(output);
    if (!found) throw IOException("xdotool finds no window of this process");
    return std::string(line, std::strcspn(line, "\n"));
  }
  void FramesUntilEvent(const std::string& event) {
    FramesUntil([&] { return surface.events.Contains(event); });
  }

  // How an application that leaves three updates after it is asked to went, once `lose` had
  // taken its window away.
  struct Leaving {
    int asked = 0;
    int updatesOnTheWayOut = 0;
    int shownAfterTheLoss = 0;
  };
  Leaving LoseTheWindow(const std::function<void()>& lose) {
    Leaving leaving;
    host.onQuitRequest = [&] { return ++leaving.asked > 0; };
    base->onUpdate = [&] {
      if (leaving.asked > 0 && ++leaving.updatesOnTheWayOut == 3) forms.RemoveAllForms();
      return true;
    };
    int shown = 0;
    MainLoop::WatchPresents([&] { ++shown; });
    const ScopeExit unwatch([] { MainLoop::WatchPresents(nullptr); });
    Frames(2);
    EXPECT_GT(shown, 0) << "the window showed frames before its loss";

    lose();
    FramesUntil([&] { return leaving.asked > 0; });
    shown = 0;
    FramesUntil([] { return MainLoop::IsQuitRequested(); });
    leaving.shownAfterTheLoss = shown;
    host.onQuitRequest = nullptr;
    base->onUpdate = nullptr;
    return leaving;
  }

  NotingSurface& surface = surfaces.surface;
  VirtualDisplay display_;

 private:
  std::optional<engine::Window> window_;
};

TEST_F(RealWindow, AStackOfScreensAnswersClicksDragsAndKeys) {
  base->onDraw = [&](Graphics&) { surface.AddTouchComponent(1, 0, 0, 100, 100, 0); };
  Frames(1);
  Xdotool("mousemove 20 20 click 1");
  FramesUntilEvent("CLICK 1");

  Xdotool("mousedown 1 mousemove 80 50 mouseup 1");
  FramesUntilEvent("DRAG 1 (60,30)");

  const Shared<NotingForm> menu = Form("menu");
  base->onUpdate = [&] { return !canvas().CheckKeyPulse(Canvas::KEY_SELECT) || base->Push(menu); };
  menu->onUpdate = [&] { return !canvas().CheckKeyPulse(Canvas::KEY_LEFT) || menu->Pop(); };
  Xdotool("key Return");
  FramesUntil([&] { return forms.GetTopForm() == menu; });
  Xdotool("key Left");
  FramesUntil([&] { return forms.GetTopForm() == base; });
  EXPECT_THAT(journal, Contains("menu.Finish"));
}

// As another client, or a window manager gone wrong, can: the window is destroyed outright, and
// every request that still names it fails. The application leaves as it does when its window is
// closed, with what it does first, and nothing more is shown in the window.
TEST_F(RealWindow, AWindowDestroyedFromOutsideIsClosedAndShownNothingMore) {
  const Leaving leaving =
      LoseTheWindow([] { Xdotool(fmt::format("windowclose {}", OwnWindow())); });

  EXPECT_EQ(leaving.asked, 1);
  EXPECT_EQ(leaving.updatesOnTheWayOut, 3) << "its way out ran to its end";
  EXPECT_EQ(leaving.shownAfterTheLoss, 0);
  EXPECT_TRUE(MainLoop::WindowLost());
  EXPECT_FALSE(MainLoop::DisplayLost()) << "the X server is still there";
  EXPECT_TRUE(MainLoop::IsClosing()) << "so that a dialog that blocks gives up";
  EXPECT_EQ(MainLoop::ClosingSignal(), 0);
  EXPECT_FALSE(MainLoop::EndedAtTimeLimit());

  MainLoop::CancelClose();
  EXPECT_TRUE(MainLoop::IsClosing()) << "without a window, nobody can play on";
}

// Xlib's answer to a broken connection with the X server would end the process at once, before
// anything could be saved. The window is lost with its display instead, and the application leaves
// as it does when its window is destroyed. Nothing after the loss may end the process or wait on
// the dead display: the loop's frames, the clipboard, nor closing the window at the test's end.
// The video subsystem then stays on the dead display, so no later window opens in this process.
TEST_F(RealWindow, AnXServerThatEndsTakesTheWindowAndTheWayOutRunsToItsEnd) {
  const Leaving leaving = LoseTheWindow([&] { display_.End(); });

  EXPECT_EQ(leaving.asked, 1);
  EXPECT_EQ(leaving.updatesOnTheWayOut, 3) << "its way out ran to its end";
  EXPECT_EQ(leaving.shownAfterTheLoss, 0);
  EXPECT_TRUE(MainLoop::DisplayLost());
  EXPECT_TRUE(MainLoop::WindowLost());
  EXPECT_EQ(MainLoop::ClosingSignal(), 0);
  EXPECT_FALSE(MainLoop::EndedAtTimeLimit());

  SDL_SetClipboardText("after the display");
  SDL_free(SDL_GetClipboardText());
  Frames(3);
}

}  // namespace
}  // namespace orvo
