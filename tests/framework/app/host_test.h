/*
 * Gives tests a complete application without a real device: a small window, a host with its form
 * manager, one surface and a recording device. SetUp starts the main loop and pushes the screen
 * "base"; a test then queues input or sets the callbacks, runs frames by hand, and reads what the
 * forms, the surface and the device have noted. Time is virtual unless a derived fixture chooses
 * another clock.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/system/assets.h"
#include "engine/system/clock.h"
#include "engine/system/data_folder.h"
#include "engine/window/screen.h"
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/screens/form_manager_base.h"
#include "framework/app/touch/surface_manager_base.h"
#include "framework/base/config.h"
#include "framework/platform/device/process_state.h"
#include "support/recording_device.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace orvo {

using Texts = Array<std::string>;

// Notes its steps as "name.Step" in a shared journal.
class NotingForm : public FormBase {
 public:
  NotingForm(std::string name, Texts& journal)
      : FormBase(0), name_(std::move(name)), journal_(journal) {}

  bool Init() override { return Note("Init"); }
  bool Finish() override { return Note("Finish"); }
  bool Resume() override { return Note("Resume"); }
  void Suspend() override { Note("Suspend"); }
  bool Update() override {
    Note("Update");
    // Without a callback the answer is true; Note has already recorded the step either way.
    return !onUpdate || onUpdate();
  }
  void Draw(Graphics& g) override {
    if (onDraw) onDraw(g);
  }
  bool ProcessEvent(const AppEvent& event) override {
    // Note returns true, so this returns false for each event it records.
    return !Note(fmt::format("Event{}", static_cast<int>(event.Type)));
  }

  std::function<bool()> onUpdate;
  std::function<void(Graphics&)> onDraw;

 private:
  bool Note(const std::string& step) {
    journal_.push_back(name_ + "." + step);
    return true;
  }

  std::string name_;
  Texts& journal_;
};

// Notes its events as "DRAG 1 (40,0)": type, component id and, where they apply, the amounts.
class NotingSurface : public SurfaceBase {
 public:
  void Draw(Graphics& g) override { IApplication::GetCurrentApp()->GetFormManager()->Draw(g); }
  bool IsGameSurface() const override { return true; }
  void RotateClear() override {}

  void OnTouchEvent(const TouchEvent& event) override {
    // Indexed by the event's type, so the order must match the values of that type: 7 gives
    // "DRAG".
    constexpr FixedArray NAMES{"DOWN", "UP",   "ENTER",  "LEAVE", "MOVE",  "CLICK", "LOST", "DRAG",
                               "GRID", "CELL", "CANCEL", "START", "PINCH", "ON",    "WHEEL"};
    std::string text = fmt::format("{} {}", NAMES[event.type], event.component->id);
    // Amounts of zero are left out, so a plain press reads "DOWN 1", while a move by 40 and 0 adds
    // " (40,0)".
    if (event.dx != 0 || event.dy != 0) text += fmt::format(" ({},{})", event.dx, event.dy);
    if (event.pinch != 0) text += fmt::format(" {:+}", event.pinch);
    if (event.wheel != 0) text += fmt::format(" {:+} at ({},{})", event.wheel, event.x, event.y);
    events.push_back(text);
  }

  Texts events;
};

// A running host with one screen, "base", on one surface that fills a 320 by 240 window.
class HostTest : public testing::Test {
 protected:
  class Host : public IApplication {
   public:
    Ptr<FormManagerBase> GetFormManager() override { return &forms; }
    bool OnQuitRequest() override { return onQuitRequest && onQuitRequest(); }
    FormManagerBase forms;
    std::function<bool()> onQuitRequest;

   private:
    void OnConfigure() override {
      Config::ZUNO_EDITOR = Config::DEBUG = Config::PRINT = Config::DEBUG_SLOW = false;
      Config::LANGUAGE = 0;
    }
    void OnUpdate() override { forms.Execute(); }
    void OnDraw() override { forms.OnDraw(); }
  };

  struct Surfaces : SurfaceManagerBase {
    Surfaces() { surfaceList_ = {&surface}; }
    void AdjustSurfaceLayout() override { surface.SetSize(320, 240); }
    NotingSurface surface;
  };

  virtual void OpenWindow() { support::TestWindow({.width = 320, .height = 240}); }
  virtual void ChooseClock() { engine::Clock::UseVirtual(1'700'000'000'000); }

  void SetUp() override {
    OpenWindow();
    engine::Screen::SetTargetFrameRate(20);
    ChooseClock();
    // Data and assets both lie in the temporary folder, so a test leaves the user's own files
    // alone.
    engine::DataFolder::Set(folder.Path());
    engine::Assets::SetRoot(folder.Path());
    ResetProcessState();
    IApplication::Init(host);
    engine::MainLoop::Start(host);

    canvas().SetSurfaceManager(&surfaces);
    forms.SetTargetFps(20);
    forms.Push(base);
    Frames(1);
    // What the start of "base" noted is dropped, so that a test sees just the steps it causes.
    journal.clear();
    device.calls.clear();
  }

  void TearDown() override {
    engine::MainLoop::Stop();
    // The canvas is a singleton that outlives the fixture and must not keep a pointer to its
    // surfaces.
    canvas().SetSurfaceManager(nullptr);
    engine::Clock::UseReal();
  }

  static Canvas& canvas() { return Canvas::GetInstance(); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::MainLoop::RunFrame();
  }
  static void FramesUntil(const std::function<bool()>& done) {
    // The cap keeps a condition that never comes true from hanging the run: 2000 frames at 20 a
    // second are 100 seconds. The assertion below ends this helper, not the test that called it.
    for (int i = 0; i < 2000 && !done(); ++i) Frames(1);
    ASSERT_TRUE(done());
  }
  Shared<NotingForm> Form(const std::string& name) { return MakeShared<NotingForm>(name, journal); }
  // Hands over the steps so far and leaves the journal empty for the next check.
  Texts TakeJournal() { return std::exchange(journal, {}); }

  support::TempFolder folder;
  support::RecordingDevice device;
  // The order of these members matters. Forms write to the journal by reference, so it is declared
  // before the host and "base" and destroyed after them; the reference to the host's forms
  // likewise needs the host first.
  Texts journal;
  Surfaces surfaces;
  Host host;
  FormManagerBase& forms = host.forms;
  Shared<NotingForm> base = Form("base");
};

}  // namespace orvo
