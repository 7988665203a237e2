#pragma once

#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>

#include "engine/window/main_loop.h"
#include "framework/app/work_queue.h"
#include "framework/base/prelude.h"

namespace orvo {

class FormManagerBase;
class ResourceManager;

// The application host: the one object that the engine drives. It owns start-up, the order of work
// within a frame, the queues that bring other threads' work to the UI thread, and the orderly end.
// The game derives from it and fills the hooks.
class IApplication : public engine::Behaviour {
 public:
  enum Orientation {
    ORIENTATION_AUTO = -1,
    ORIENTATION_PORTRAIT = 0,
    ORIENTATION_LANDSCAPE_RIGHT = 1,
    ORIENTATION_UPSIDE_DOWN = 2,
    ORIENTATION_LANDSCAPE_LEFT = 3,
  };

  ~IApplication() override;

  static void Init(IApplication& app);
  // Null before a host exists.
  static Ptr<IApplication> GetCurrentApp();

  // Null is allowed until the game has a screen manager.
  virtual Ptr<FormManagerBase> GetFormManager() = 0;

  // Lifecycle (application.cpp)
  void Terminate();
  bool IsTermination() const { return termination_; }
  // Shows the fatal error dialog, then terminates.
  void Error(const std::exception& error);
  // Whether the fatal error dialog has ended it, which the process's exit status tells too.
  bool EndedInError() const { return endedInError_; }
  // The game's own handling of an error has ended it, and the exit status is to say so.
  void NoteEndedInError(bool ended) { endedInError_ = ended; }
  void Deactivate();

  void OnPermit(const std::string& permissionName);
  void OnNotPermit(const std::string& permissionName);
  const std::string& GetLastPermitPermissionName() const { return lastPermitPermissionName_; }
  const std::string& GetLastNotPermitPermissionName() const { return lastNotPermitPermissionName_; }

  int GetTotalFrames() const { return totalFrames_; }
  const std::string& GetDataPath() const { return dataPath_; }
  // The framework's own pictures; null when they could not be loaded.
  Shared<ResourceManager> GetResource() const { return resource_; }
  bool Visibe() const { return visible_; }
  bool HasWindowFocus() const { return isFocus_; }
  bool Focus() const { return visible_ && isFocus_; }
  bool IsRendering() const;
  int64_t GetRenderTime() const { return renderTime_; }
  int64_t GetUpdateTime() const { return updateTime_; }
  std::string GetSourceURL() const;
  std::optional<std::string> GetProperty(const std::string& key) const;

  static bool GetReadyAd() { return readyAd_; }
  static void SetReadyAd(bool ready) { readyAd_ = ready; }

  // Threads (application_threads.cpp)
  bool CheckUiThread() const;
  // Runs `work` on the UI thread, at once when called there. With `wait` its error is raised in
  // the caller; without, the error is only logged and `work` must own what it captures.
  void RunOnUiThread(std::function<void()> work, bool wait);
  // Waits for `work` and returns its result.
  template <typename Work, typename Result = std::invoke_result_t<Work&>>
  Result RunOnUiThread(Work work) {
    if constexpr (std::is_void_v<Result>) {
      RunOnUiThread(std::ref(work), true);
    } else {
      std::optional<Result> result;
      // A wait returns only once the work has run; its error or a quit is raised instead.
      RunOnUiThread([&] { result.emplace(work()); }, true);
      return std::move(Deref(result));
    }
  }
  // Runs `work` at once inside the update part of a frame (true), else before the next (false).
  bool RunOnUpdate(std::function<void()> work);
  void ExecuteUIMethods();
  void ExecuteUpdateMethods();
  // Waits, keeping the surfaces laid out meanwhile.
  static void Sleep(int milliseconds);

  // Display (application_display.cpp). Ratios are in percent.
  int GetWidth() const;
  int GetHeight() const;
  // The size at full resolution.
  int GetWidth2() const;
  int GetHeight2() const;
  float GetResolutionScaleRatio() const { return resolutionScaleRatio_; }
  void SetResolutionScaleRatio(float scaleRatio);
  float GetHalfResolutionScaleRatio() const;
  void UpdateResolution();
  float GetScaleRatio(bool forceAuto) const;
  // Not-a-number returns to the automatic ratio.
  void SetScaleRatio(float scaleRatio) { fixedScaleRatio_ = scaleRatio; }

  int GetOrientation() const;
  // An Orientation or an angle in degrees; anything else rotates automatically.
  void SetOrientation(int orientation);
  void ResetOrientation();
  bool IsAutoOrientation() const;
  bool IsSide() const;
  bool GetRotateCheck() const { return false; }
  void SetRotateCheck(bool /*check*/) {}

  bool IsTablet() const;
  int GetSystemBarHeight() const;
  int GetBattery() const;
  bool IsBatteryCharging() const;
  std::string GetPackageName() const;
  Size GetViewport() const { return viewport_; }
  void SetViewport(int width, int height) { viewport_ = {width, height}; }

  // The engine's steps
  void CreationStep() final;
  void FirstFrameStep() final;
  void FrameStep() final;
  void LateFrameStep() final;
  void PreRender() final;
  bool GuiPass(engine::GuiEvent event) final;
  bool HasIdleWork() const final { return uiMethodTasks_.HasWork(); }
  void IdleStep() final { ExecuteUIMethods(); }
  void ScreenResized() final;
  void PauseChanged(bool paused) final;
  void FocusChanged(bool focused) final;
  bool CloseRequested() final;
  void QuitNotice() final;

  // The player wants to leave: the window was closed, a signal asked the process to end, or the
  // framework's own quit question had a yes. True when the game ends itself once it has done what
  // must come first, such as saving; false lets the application end at once.
  virtual bool OnQuitRequest() { return false; }

 protected:
  // Copies the game's settings over the framework's, before anything reads them.
  virtual void OnConfigure() {}
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnRestart() {}
  virtual void OnStop() {}
  virtual void OnResume() {}
  virtual void OnSuspend() {}
  virtual void OnUpdate() = 0;
  virtual void OnDraw() = 0;
  virtual void OnRender() {}
  virtual void OnDestroy() {}
  // The fatal error dialog is about to show `shown` for `error`: the log learns of it. The game
  // tells whoever started it, in the dialog's words.
  virtual void OnFatalError(const std::string& shown, const std::exception& error);

  // Tells every screen to finish; the application ends when the last has gone.
  void CloseAllForms();

  std::optional<float> resolutionScaleMax_;

 private:
  struct ResolutionChange {
    Size size;
    float scaleRatio;
  };

  void StartPlatformServices();
  void LoadFrameworkResources();
  bool TerminateCheck();
  void RefreshDisplayMetrics();
  void Repaint();
  void Pause();
  void ResumeFromPause();

  static inline std::atomic<bool> readyAd_ = true;

  std::string platform_;  // the device's model name
  std::string dataPath_;
  std::string lastPermitPermissionName_;
  std::string lastNotPermitPermissionName_;
  Shared<ResourceManager> resource_;

  std::atomic<bool> created_ = false;
  std::atomic<bool> termination_ = false;
  bool endedInError_ = false;
  std::atomic<bool> visible_ = false;
  bool isFocus_ = false;
  bool isPause_ = false;
  bool rendering_ = false;  // a GUI pass is running
  bool update_ = false;     // the frame step is in its queues or the update hook
  std::atomic<int> totalFrames_ = 0;
  int delayQuitFrames_ = 0;

  std::thread::id uiThread_;
  WorkQueue uiMethodTasks_;
  Array<std::function<void()>> updateMethodTasks_;

  // Milliseconds of the system clock.
  int64_t renderBeginTime_ = 0;
  int64_t renderTime_ = 0;
  int64_t updateTime_ = 0;
  int64_t lastUpdateDisplayMetrics_ = 0;

  int defaultOrientation_ = ORIENTATION_AUTO;
  Size viewport_{240, 240};
  float fixedScaleRatio_ = std::numeric_limits<float>::quiet_NaN();
  std::atomic<float> resolutionScaleRatio_ = 100;
  std::optional<ResolutionChange> changeResolution_;  // asked for, not yet applied
  int resolutionChangedWait_ = 0;                     // GUI passes still to skip
};

}  // namespace orvo
