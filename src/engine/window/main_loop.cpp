#include "engine/window/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/scope_exit.h"
#include "engine/gpu/frame.h"
#include "engine/system/clock.h"
#include "engine/system/debug_log.h"
#include "engine/system/machine.h"
#include "engine/system/quit_signals.h"
#include "engine/window/input.h"
#include "engine/window/screen.h"
#include "engine/window/sdl_input.h"
#include "engine/window/window.h"
#include "engine/window/window_loss.h"

namespace engine {
namespace {

constexpr int64_t MICROS_PER_SECOND = 1'000'000;
constexpr int MODAL_FRAME_MILLIS = 16;
// How long a behaviour that has taken on a close may go on before the loop ends anyway.
constexpr int64_t CLOSE_GRACE_MICROS = 10 * MICROS_PER_SECOND;

struct ScreenshotRequest {
  std::string path;
  std::function<void(bool)> done;
};

// What the window system has reported. The behaviour hears of it at the start of a frame, never
// from inside a dialog.
struct WindowState {
  bool focused = true;  // also where no window manager ever says so
  bool minimised = false;
};

struct Loop {
  Behaviour* behaviour = nullptr;
  Overlay* overlay = nullptr;
  WindowState reported;
  WindowState delivered;
  bool resized = false;
  bool closed = false;                   // the window was closed or lost, or a quit signal came
  bool windowLost = false;               // destroyed from outside: nothing more can be shown
  bool displayLost = false;              // the X server went, and the window with it
  int closingSignal = 0;                 // the signal that asked, or 0
  bool closeHeard = false;               // the behaviour has been told
  std::optional<int64_t> closeDeadline;  // while the behaviour deals with the close
  bool quitRequested = false;
  bool endedAtTimeLimit = false;
  int64_t frameStart = 0;  // microseconds
  int64_t presented = 0;
  std::vector<ScreenshotRequest> screenshots;
} loop;

std::function<void()> presentWatcher;  // outlives a loop, as the overlay does

void NoteWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: loop.reported.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: loop.reported.focused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: loop.reported.minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: loop.reported.minimised = false; break;
    default: break;
  }
}

bool IsRelease(const SDL_Event& event) {
  return event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
}

// Said in place of Xlib's own line about the broken connection, once.
void NoteDisplayLoss() {
  if (WindowLoss::DisplayWentAway() && !std::exchange(loop.displayLost, true)) {
    WriteDebugLog("The game's display went away, so it ends.");
  }
}

void PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) loop.closed = true;
    if (event.type == SDL_WINDOWEVENT) NoteWindowEvent(event.window);

    // The game always hears of a release, or the key that opened a dialog would stay down.
    const bool taken = loop.overlay && loop.overlay->HandleEvent(event);
    if (!taken || IsRelease(event)) QueueInputOf(event);
  }
  if (const int signal = QuitSignals::Take()) {
    loop.closed = true;
    loop.closingSignal = signal;
  }
  // Heard as a close, so that the game saves before it goes, as it does when its window is closed.
  if (WindowLoss::HasHappened() && !std::exchange(loop.windowLost, true)) loop.closed = true;
  NoteDisplayLoss();
  if (Window::Current()->RefreshSize()) loop.resized = true;
}

void DeliverWindowState() {
  const WindowState before = std::exchange(loop.delivered, loop.reported);
  const WindowState now = loop.delivered;
  if (now.focused != before.focused) loop.behaviour->FocusChanged(now.focused);
  if (now.minimised != before.minimised) loop.behaviour->PauseChanged(now.minimised);
  if (std::exchange(loop.resized, false)) loop.behaviour->ScreenResized();
}

// The behaviour may have something to do before it goes, such as saving the game.
void DeliverClose() {
  if (!loop.closed || std::exchange(loop.closeHeard, true)) return;

  if (loop.behaviour->CloseRequested()) {
    loop.closeDeadline = Clock::MonotonicMicros() + CLOSE_GRACE_MICROS;
  } else {
    loop.quitRequested = true;
  }
}

bool CloseTookTooLong() {
  if (!loop.closeDeadline || Clock::MonotonicMicros() < *loop.closeDeadline) return false;

  const std::string asked = loop.closingSignal != 0
                                ? QuitSignals::NameOf(loop.closingSignal) + " asked it to end"
                            : loop.displayLost ? "its display went away"
                            : loop.windowLost  ? "its window was destroyed"
                                               : "its window was closed";
  WriteDebugLog("The game did not end in time after " + asked +
                ", so it ends now, perhaps without its save.");
  loop.closeDeadline.reset();
  loop.endedAtTimeLimit = true;
  return true;
}

void Update() {
  const int64_t previousStart = std::exchange(loop.frameStart, Clock::MonotonicMicros());
  PollEvents();
  DeliverWindowState();
  DeliverClose();
  Input::NextFrame(static_cast<float>(loop.frameStart - previousStart) / MICROS_PER_SECOND);

  loop.behaviour->FrameStep();
  loop.behaviour->LateFrameStep();
}

bool FingersChanged() {
  return std::ranges::any_of(
      Input::Touches(), [](const Touch& touch) { return touch.phase != TouchPhase::Stationary; });
}

bool ShowsOverlay() {
  return loop.overlay && loop.overlay->IsVisible();
}

// A window that has been destroyed from outside is shown nothing more: every request that still
// names it fails. Frames are still drawn into their render target, off the window, because a
// screen is updated again only once it has been drawn.
bool CanShow() {
  return !WindowLoss::HasHappened();
}

void Present() {
  if (!CanShow()) return;
  Window& window = *Window::Current();
  const int width = window.Width(), height = window.Height();
  if (ShowsOverlay()) {
    gpu::PresentUnder(width, height, [&] { loop.overlay->Draw(width, height); });
  } else {
    gpu::Present(width, height);
  }
  if (presentWatcher) presentWatcher();
  window.Swap();
  loop.presented = Clock::MonotonicMicros();
}

void Render() {
  Behaviour& behaviour = *loop.behaviour;
  behaviour.GuiPass(GuiEvent::Layout);
  if (FingersChanged()) behaviour.GuiPass(GuiEvent::Pointer);

  behaviour.PreRender();
  gpu::BeginFrame(Screen::Width(), Screen::Height());
  gpu::RenderCameras();
  // A frame that was not painted is not shown: the window keeps its last picture.
  if (!behaviour.GuiPass(GuiEvent::Repaint) && !ShowsOverlay()) return;

  for (const ScreenshotRequest& request : std::exchange(loop.screenshots, {})) {
    request.done(gpu::SaveScreenshot(request.path));
  }
  Present();
}

// Workers that hop to the UI thread are served during the wait, not a frame later.
void WaitForNextFrame() {
  const int64_t period = MICROS_PER_SECOND / std::max(Screen::TargetFrameRate(), 1);
  const int64_t due = loop.frameStart + period;
  const auto hasWork = [] { return loop.behaviour->HasIdleWork(); };

  for (int64_t now = Clock::MonotonicMicros(); now < due; now = Clock::MonotonicMicros()) {
    if (Clock::WaitUntil(hasWork, due - now)) loop.behaviour->IdleStep();
  }
}

}  // namespace

void MainLoop::Run(Behaviour& behaviour) {
  // An error that escapes must not leave workers running in objects that are being destroyed.
  ScopeExit stopWorkers([] { Clock::StopWorkers(); });
  Start(behaviour);
  while (!IsQuitRequested()) RunFrame();
  Stop();
}

void MainLoop::Start(Behaviour& behaviour) {
  machine::KeepLargeBlocksApart();
  loop = {.behaviour = &behaviour, .overlay = loop.overlay};
  loop.frameStart = Clock::MonotonicMicros();
  behaviour.CreationStep();
  behaviour.FirstFrameStep();
  behaviour.FocusChanged(true);
}

void MainLoop::RunFrame() {
  Update();
  Render();
  WaitForNextFrame();
}

void MainLoop::RunUnseenFrame() {
  Update();
  WaitForNextFrame();
}

void MainLoop::Stop() {
  // The connection may also break after the last poll, while the last frame was drawn.
  NoteDisplayLoss();
  Clock::StopWorkers();
  if (loop.closed && !loop.delivered.minimised) loop.behaviour->PauseChanged(true);
  loop.behaviour->QuitNotice();
  Clock::StopWorkers();
  loop.screenshots.clear();
  loop.behaviour = nullptr;
}

void MainLoop::RequestQuit() {
  loop.quitRequested = true;
}

bool MainLoop::IsQuitRequested() {
  if (CloseTookTooLong()) loop.quitRequested = true;
  return loop.quitRequested;
}

bool MainLoop::EndedAtTimeLimit() {
  return loop.endedAtTimeLimit;
}

bool MainLoop::IsClosing() {
  return loop.closed;
}

bool MainLoop::WindowLost() {
  return loop.windowLost;
}

bool MainLoop::DisplayLost() {
  return loop.displayLost;
}

int MainLoop::ClosingSignal() {
  return loop.closed ? loop.closingSignal : 0;
}

void MainLoop::CancelClose() {
  // Nobody can play on without a window, so its time limit holds.
  if (loop.windowLost) return;
  loop.closed = false;
  loop.closingSignal = 0;
  loop.closeHeard = false;
  loop.closeDeadline.reset();
}

void MainLoop::SetOverlay(Overlay* overlay) {
  loop.overlay = overlay;
}

void MainLoop::RunModalFrame() {
  PollEvents();
  Present();
  Clock::Sleep(MODAL_FRAME_MILLIS);
}

void MainLoop::WatchPresents(std::function<void()> watcher) {
  presentWatcher = std::move(watcher);
}

int64_t MainLoop::LastPresentMicros() {
  return loop.presented;
}

void MainLoop::RequestScreenshot(std::string path, std::function<void(bool)> done) {
  loop.screenshots.push_back({std::move(path), std::move(done)});
}

}  // namespace engine
