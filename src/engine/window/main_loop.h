#pragma once

#include <cstdint>
#include <functional>
#include <string>

union SDL_Event;

namespace engine {

enum class GuiEvent { Layout, Pointer, Repaint };

// What the main loop drives. Every step is called on the UI thread.
class Behaviour {
 public:
  virtual ~Behaviour() = default;

  virtual void CreationStep() = 0;
  virtual void FirstFrameStep() = 0;
  virtual void FrameStep() = 0;
  virtual void LateFrameStep() = 0;
  virtual void PreRender() = 0;
  // True when it painted the frame.
  virtual bool GuiPass(GuiEvent event) = 0;
  // While the loop waits for the next frame it runs IdleStep whenever there is idle work. The
  // question may be asked on any thread.
  virtual bool HasIdleWork() const = 0;
  virtual void IdleStep() = 0;

  virtual void ScreenResized() = 0;
  virtual void PauseChanged(bool paused) = 0;
  virtual void FocusChanged(bool focused) = 0;
  // The window was closed or destroyed from outside, or lost with its display (WindowLoss), or a
  // signal asked the process to end (QuitSignals); heard once. True
  // when the behaviour ends the loop itself, with RequestQuit, after what it must do first; the
  // loop waits a few seconds for that at most. False ends the loop at once.
  virtual bool CloseRequested() = 0;
  virtual void QuitNotice() = 0;
};

// Something that lies over the game's picture and sees the window's events first: dialogs, toasts
// and the text panel.
class Overlay {
 public:
  virtual ~Overlay() = default;

  virtual bool IsVisible() const = 0;
  // True keeps the event from the game.
  virtual bool HandleEvent(const SDL_Event& event) = 0;
  // Draws over a copy of the frame that has the window's size in pixels.
  virtual void Draw(int width, int height) = 0;
};

// The frame loop of the current window. UI thread only.
class MainLoop {
 public:
  // Start, then RunFrame until a quit is requested, then Stop.
  static void Run(Behaviour& behaviour);

  static void Start(Behaviour& behaviour);
  // One frame, including the wait for the next.
  static void RunFrame();
  // The same without rendering or GUI passes, for simulations.
  static void RunUnseenFrame();
  static void Stop();

  static void RequestQuit();
  // Whether the loop is to end: a quit was requested, or the window was closed and the behaviour
  // did not take that on, or took too long about it.
  static bool IsQuitRequested();
  // True once the window has been closed or lost or a quit signal has come; a dialog that blocks
  // must then give up.
  static bool IsClosing();
  // True once the window has been destroyed from outside. From then on nothing is drawn or shown,
  // nobody can answer a question, and the behaviour's way out runs unseen.
  static bool WindowLost();
  // True once the X server has gone from under the game, which counts as the window's loss too.
  // The run then ends in failure, whatever its way out did.
  static bool DisplayLost();
  // Whether the time limit after a close ended the last run while its behaviour was still on its
  // way out, which may not have finished (a save among them).
  static bool EndedAtTimeLimit();
  // While closing: the quit signal that asked (QuitSignals), or 0 when the window was closed or
  // lost.
  static int ClosingSignal();
  // The behaviour stays after all, as when its player has chosen to play on: the time limit is
  // off, and the next close or signal is heard again. Nothing changes once the window is lost.
  static void CancelClose();

  // Not owned; null removes it.
  static void SetOverlay(Overlay* overlay);
  // Keeps the window alive while a dialog blocks the game: hands the waiting events to the overlay,
  // shows the last frame under it and sleeps briefly.
  static void RunModalFrame();

  // Called whenever a picture has been drawn into the window, before it is shown, so that a test
  // can read it there (gpu::ReadWindow) and act as a player who sees it. Empty removes it.
  static void WatchPresents(std::function<void()> watcher);

  // When the last painted frame reached the window, in Clock::MonotonicMicros; 0 before the first.
  static int64_t LastPresentMicros();

  // Writes the next painted frame as a PNG file, then tells `done` whether that worked.
  static void RequestScreenshot(std::string path, std::function<void(bool written)> done);
};

}  // namespace engine
