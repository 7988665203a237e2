#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "framework/app/screens/form_base.h"
#include "framework/app/screens/stack_handshake.h"
#include "framework/base/prelude.h"

namespace orvo {

class Graphics;
class SurfaceBase;
class SurfaceManagerBase;

// The stack of screens, the last on top, and what drives it once per frame.
class FormManagerBase {
 public:
  // Receives the paths of the stored pictures, on the capture thread.
  using OnCaptureCompleted = std::function<void(const Array<std::string>& files)>;

  virtual ~FormManagerBase() = default;

  // The stack (form_manager_base.cpp). Push, Pop and ChangeCurrentForm may be called by workers,
  // which then wait for the end of a frame step. All of them return true.
  bool Push(const Shared<FormBase>& form) { return Push(nullptr, form, false); }
  bool Push(Ptr<FormBase> position, const Shared<FormBase>& form, bool before = false);
  // Marks `form`, or the top screen, as finishing.
  bool Pop(Ptr<FormBase> form = nullptr);
  // Makes `form` the only live screen.
  bool ChangeCurrentForm(const Shared<FormBase>& form);
  bool RemoveAllForms();

  Shared<FormBase> GetForm(int index) const { return formStack_[index]; }
  int GetFormIndex(Ptr<FormBase> form) const;
  // Finishing screens are counted too. Any thread may ask.
  int GetFormsNum() const { return formCount_; }
  // A copy, safe to walk while the screens change the stack.
  Array<Shared<FormBase>> FormsFromTop() const;
  // Null when the stack is empty.
  Shared<FormBase> GetTopForm() const;
  // The screen whose step is running, else the top one.
  Shared<FormBase> GetCurrentForm() const;
  bool CheckUsable(const FormBase& form) const;

  // Events and quitting
  static void ProcessEvent(AppEventType type, Array<std::string> args = {});
  void ProcessEvent(const AppEvent& event);
  void ProcessBackKey();
  void ShowTerminationDialog();
  virtual bool DoTerminationDialog();
  virtual void Resume();

  void SetPause(bool pause);
  bool IsPause() const { return pause_; }
  void Deactivate() { endUpdateForm_ = nullptr; }

  // The frame (frame_driver.cpp, draw_pass.cpp)
  bool Execute();
  void ExecuteInitAndFinish();
  virtual void OnDraw();
  // Paints the screens; the game's view surface calls it from within OnDraw.
  void Draw(Graphics& g);
  void DrawPrintForm(Graphics& g);
  void DrawAllForms(bool /*flush*/ = false) { drawall_ = true; }
  void SetTargetFps(int fps) { tagFps_ = fps; }
  int GetTargetFps() const;
  int GetFps() const { return fps_; }

  // The loading screen (draw_pass.cpp). It lives until the next frame step.
  void SetLoadingForm(const Shared<FormBase>& form);
  // Paints the loading screen every 50 ms until it is cleared. For a thread of its own.
  virtual void Run();

  // Screenshots (screen_capture.cpp). Each entry of the table is "width:height,suffix", and one
  // without a size takes the rectangle of `view`. Returns at once.
  void Capture(SurfaceBase& view, const std::optional<Array<std::string>>& captureTables,
               OnCaptureCompleted onCompleted, bool saveToTmpDirectory);
  bool IsCapturing() const { return capturing_; }

  // Drawn over everything when set.
  Shared<FormBase> printForm_;

 protected:
  virtual void PreUpdate();
  virtual void Updated() {}
  virtual void PreDraw() {}
  virtual void Drawn() {}

 private:
  friend class ScreenCapture;

  struct GameState {
    std::weak_ptr<FormBase> form;
    bool playing;
  };

  void ChangeStack(const std::function<void()>& change);
  void Insert(Ptr<FormBase> position, const Shared<FormBase>& form, bool before);
  bool Remove(Ptr<FormBase> form);
  void RestoreGameState(const Shared<FormBase>& form);
  void RevealHighestForm();

  bool RunPass();
  bool DropFormsIfTerminating();
  bool ConfirmTermination();
  bool UpdateService();
  bool UpdateTopForm();
  int CountUpdates(const FormBase& top);
  void CompleteFrame();
  void OnUpdated();
  void WaitForFramePeriod() const;
  void RememberFrameEnd();
  void CountFrame();
  bool RunStep(const Shared<FormBase>& form, bool (FormBase::*step)(), const char* stepName);
  void Paint(Graphics& g, Ptr<SurfaceManagerBase> surfaces);
  bool PaintLoadingForm();
  void DrawForm(const Shared<FormBase>& form, Graphics& g);

  Array<Shared<FormBase>> formStack_;
  std::atomic<int> formCount_ = 0;
  Shared<FormBase> currentForm_;
  Array<GameState> formIsGame_;  // whether a game was being played when each first became current
  StackHandshake handshake_;
  std::atomic<std::thread::id> thread_;  // ran the latest frame step; nobody before the first

  std::atomic<bool> termination_ = false;  // the player confirmed quitting
  std::atomic<bool> pause_ = false;
  std::atomic<bool> drawall_ = true;
  bool resume_ = false;
  bool showTerminationDialog_ = false;
  bool serviceUpdate_ = false;  // the online service has had its step in this frame
  bool notifiedExitEvent_ = false;
  bool warning_ = false;  // the notice about a step that returned false has been shown

  Shared<FormBase> loadingForm_;
  bool painting_ = false;  // a painter thread runs, and will finish the loading screen
  std::atomic<bool> capturing_ = false;
  int captureCount_ = 0;

  // Pacing; times are milliseconds of the system clock.
  Shared<FormBase> endUpdateForm_;  // on top at the end of the last frame step; null: no catch-up
  int64_t endUpdateTime_ = 0;
  int frameRateBuf_ = 0;
  int64_t oldTime_ = 0;
  int64_t fpsTime_ = 0;
  int tagFps_ = 0;
  int fps_ = 1;
  int frameCount_ = 0;
};

}  // namespace orvo
