/*
 * Carries the application through the steps of the main loop, from configuration and services to
 * updates, drawing and the way out. Work handed over for the UI thread runs in the update, the
 * late step and the GUI passes. TerminateCheck is called throughout a frame and ends the loop once
 * no screen is left; Terminate does the shared clean-up once. Failures in creation, the first
 * frame, updates and drawing meet in Error, which tells the player and then terminates.
 */
#include "framework/app/application.h"

#include "engine/system/data_folder.h"
#include "engine/system/machine.h"
#include "engine/window/screen.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/screens/form_manager_base.h"
#include "framework/base/config.h"
#include "framework/base/display_metrics.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/base/time/clock_time.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/locale/language.h"
#include "framework/locale/translate.h"
#include "framework/media/fep_panel.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/service/analytics_tracker.h"
#include "framework/platform/service/notify_manager.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

using engine::GuiEvent;
using engine::MainLoop;

constexpr int DISPLAY_METRICS_MILLIS = 1000;
constexpr int RESOURCE_EXPIRY_FRAMES = 40;
constexpr int FRAMES_FOR_BROWSER_TO_OPEN = 3;

// Atomic, so other threads may read the pointer, but it does not keep the application alive; the
// destructor clears it only if it still names that object.
std::atomic<IApplication*> currentApp = nullptr;

// One screen's failure must not keep the others from hearing of a pause or its end.
void TellEveryForm(FormManagerBase& forms, const std::function<void(FormBase&)>& tell) {
  // Unlike ProcessEvent, which offers an event from the top down, this reaches each screen in the
  // list.
  for (const Shared<FormBase>& form : forms.FormsFromTop()) {
    try {
      tell(*form);
    } catch (const std::exception& error) {
      Log::Error(form->ToString(), error);
    }
  }
}

void EnterBackground() {
  if (const auto notifications = NotifyManager::GetInstance()) notifications->DoNotify();
  OrvoPlugin::SetNotificationBackground(true);
}

}  // namespace

IApplication::~IApplication() {
  if (currentApp == this) currentApp = nullptr;
}

void IApplication::Init(IApplication& app) {
  currentApp = &app;
}

Ptr<IApplication> IApplication::GetCurrentApp() {
  return currentApp.load();
}

void IApplication::CreationStep() {
  try {
    uiThread_ = std::this_thread::get_id();
    // Comes before the steps below that read Config's flags.
    Config::Create([this] { OnConfigure(); });
    dataPath_ = engine::DataFolder::Path() + (Config::ZUNO_EDITOR ? "/Vantorra" : "");
    created_ = true;

    StartPlatformServices();
    Canvas::GetInstance();
    platform_ = engine::machine::Model();
    LoadFrameworkResources();
    OnCreate();
    Language::Init();
  } catch (const std::exception& error) {
    Error(error);
  }
}

void IApplication::StartPlatformServices() {
  OrvoPlugin::Init(Language::Get(), Config::PRINT);
  OrvoPlugin::CancelNotifications(true, false);
  OrvoPlugin::SetNotificationBackground(false);
  AnalyticsTracker::Setup();
  if (!Config::FULLSCREEN) OrvoPlugin::Fullscreen(false);
}

// The game can run without them.
void IApplication::LoadFrameworkResources() {
  try {
    auto resources = MakeShared<ResourceManager>();
    resources->Load(JarInflater::RequireAsset("orvolib.dat"));
    for (const Shared<Image>& image : resources->img) {
      // The list may have empty places.
      if (image) image->SetExpiration(true, RESOURCE_EXPIRY_FRAMES);
    }
    // Set last, so a failure on the way never leaves a half-prepared set of resources here.
    resource_ = resources;
  } catch (const std::exception& error) {
    TellDamagedData(error,
                    "the game goes on without the frames of its balloons, its language button and "
                    "its waiting wheel");
    Log::Info(error);
  }
}

void IApplication::FirstFrameStep() {
  try {
    if (!Config::FULLSCREEN) OrvoPlugin::Fullscreen(false);
    if (resolutionScaleMax_) SetResolutionScaleRatio(*resolutionScaleMax_);
    OnStart();
    engine::Screen::SetSleepAllowed(false);
    visible_ = true;
  } catch (const std::exception& error) {
    Error(error);
  }
}

void IApplication::FrameStep() {
  // Counts down a delayed quit. From 3, two frames only count, to 2 and then to 1, and the third
  // requests the quit. No update runs meanwhile.
  if (delayQuitFrames_ > 1) {
    --delayQuitFrames_;
    return;
  }
  if (delayQuitFrames_ == 1) return MainLoop::RequestQuit();
  if (TerminateCheck()) return;

  UpdateResolution();
  // Raised before the update, so that everything in this frame, the TerminateCheck at its end
  // included, sees the same number.
  ++totalFrames_;
  const int64_t begin = JSystem::CurrentTimeMillis();
  try {
    update_ = true;
    // Runs while an exception leaves the block, so update_ is already false when Error is called
    // below.
    ScopeExit endUpdate([this] { update_ = false; });
    RefreshDisplayMetrics();
    ExecuteUIMethods();
    ExecuteUpdateMethods();
    OnUpdate();
  } catch (const std::exception& error) {
    Error(error);
  }
  updateTime_ = JSystem::CurrentTimeMillis() - begin;
  // The update may have closed the last screen; checking again here saves waiting for the late
  // step.
  TerminateCheck();
}

void IApplication::RefreshDisplayMetrics() {
  const int64_t now = JSystem::CurrentTimeMillis();
  // While a panel is open the time stamp stays as it is, so an update that fell due meanwhile
  // happens in the first frame after it closes.
  if (now - lastUpdateDisplayMetrics_ <= DISPLAY_METRICS_MILLIS || FepPanel::Current()) return;

  DisplayMetrics::Update();
  lastUpdateDisplayMetrics_ = now;
}

void IApplication::LateFrameStep() {
  if (TerminateCheck()) return;
  UpdateResolution();
  ExecuteUIMethods();
  TerminateCheck();
}

// The application ends as soon as no screen is left.
bool IApplication::TerminateCheck() {
  const Ptr<FormManagerBase> forms = GetFormManager();
  // A missing form manager counts as no screens. During a delayed quit the answer is false, which
  // keeps the countdown from being started again.
  if ((forms && forms->GetFormsNum() > 0) || delayQuitFrames_ > 0) return false;

  Terminate();
  // A browser opened in this very frame gets a few more frames before the process ends; otherwise
  // the quit is requested at once.
  if (totalFrames_ == Canvas::lastOpenBrowserFrame_) {
    delayQuitFrames_ = FRAMES_FOR_BROWSER_TO_OPEN;
  } else {
    MainLoop::RequestQuit();
  }
  return true;
}

void IApplication::Terminate() {
  // Error, CloseAllForms and TerminateCheck can all arrive here in one run; the exchange lets only
  // the first do the work.
  if (termination_.exchange(true)) return;

  FormManagerBase::ProcessEvent(AppEventType::Exit);
  OrvoBase::GetInstance().Finish();
  ClockTime::Destroy();
}

// The player reads the framework's own words; what went wrong goes to the log, and to the dialog
// too in a debug build.
void IApplication::Error(const std::exception& error) {
  // Must precede the translation below, which depends on the language.
  Language::FollowLocaleUntilChosen();

  std::string text = LT("发生了错误。");
  if (Config::DEBUG) text += "\n" + Describe(error);
  // A tab would turn the rest of the text into a link.
  std::ranges::replace(text, '\t', ' ');
  OnFatalError(text, error);
  Dialog::Show(Dialog::TYPE_ERROR, "错误", text);
  endedInError_ = true;
  // This does not stop the loop by itself: TerminateCheck requests the quit when the screens are
  // gone.
  Terminate();
}

void IApplication::OnFatalError(const std::string& /*shown*/, const std::exception& error) {
  Log::Fatal("fatal", error);
}

void IApplication::PreRender() {
  renderBeginTime_ = JSystem::CurrentTimeMillis();
}

bool IApplication::GuiPass(GuiEvent event) {
  // Returns true only for a repaint that was carried out. Layout and pointer passes still run the
  // queued UI work, and a pointer pass also updates the canvas's input.
  if (TerminateCheck()) return false;
  UpdateResolution();
  // After a change of resolution this many passes are skipped, whatever their kind, so neither
  // input nor drawing happens in them.
  if (resolutionChangedWait_ > 0) {
    --resolutionChangedWait_;
    return false;
  }
  if (changeResolution_) return false;

  rendering_ = true;
  ScopeExit endPass([this] { rendering_ = false; });
  ExecuteUIMethods();
  if (event == GuiEvent::Pointer) Canvas::GetInstance().OnInputUpdate();
  // Tested after the UI work and the input, either of which may have terminated the application.
  if (event != GuiEvent::Repaint || termination_) return false;

  Repaint();
  return true;
}

void IApplication::Repaint() {
  Graphics::InitGUIGroup();
  try {
    OnDraw();
  } catch (const std::exception& error) {
    // A failure after termination is dropped, since the player has been told or the game is
    // already leaving.
    if (!termination_) {
      Error(error);
      // Error has set termination_, so GuiPass paints no more. Removing the screens lets
      // TerminateCheck find none left and end the loop.
      CloseAllForms();
    }
  }
  // Outside the try, so the group is closed even when drawing failed.
  Graphics::EndGUIGroup();
  renderTime_ = JSystem::CurrentTimeMillis() - renderBeginTime_;
}

bool IApplication::IsRendering() const {
  // Drawing into an offscreen picture counts too, even outside a GUI pass.
  return rendering_ || Offscreen::IsRendering();
}

void IApplication::PauseChanged(bool paused) {
  isPause_ = paused;
  if (paused) {
    Pause();
  } else {
    ResumeFromPause();
  }
}

// The screens hear the Hidden event first, then each is suspended, and the application's own
// OnSuspend comes last. ResumeFromPause keeps the same order.
void IApplication::Pause() {
  EnterBackground();
  FormManagerBase::ProcessEvent(AppEventType::Hidden);
  TellEveryForm(*GetFormManager(), [](FormBase& form) { form.Suspend(); });
  Deactivate();
  OnSuspend();
}

void IApplication::ResumeFromPause() {
  if (const auto notifications = NotifyManager::GetInstance()) notifications->DoCancel();
  OrvoPlugin::SetNotificationBackground(false);
  FormManagerBase::ProcessEvent(AppEventType::Resume);
  AnalyticsTracker::DispatchPageView();
  TellEveryForm(*GetFormManager(), [](FormBase& form) { form.Resume(); });
  OnResume();
}

void IApplication::FocusChanged(bool focused) {
  // In the editor a loss of focus is ignored, so the game stays visible and its sound goes on.
  if (Config::ZUNO_EDITOR && !focused) return;

  isFocus_ = focused;
  if (focused) {
    OnRestart();
    visible_ = true;
    return;
  }
  visible_ = false;
  Deactivate();
  OnStop();
  SoundPlayer::GetInstance().Suspend();
}

bool IApplication::CloseRequested() {
  // False lets the main loop end at once. That fits here because Terminate has already run; a
  // failing OnQuitRequest gets the same answer, so an error cannot hold the window open.
  if (termination_) return false;

  try {
    if (!OnQuitRequest()) return false;
  } catch (const std::exception& error) {
    Log::Error("quit", error);
    return false;
  }
  // A game in the background would otherwise never get to its way out.
  visible_ = true;
  return true;
}

void IApplication::QuitNotice() {
  EnterBackground();
  // Terminate sends Exit as well, so a screen still present can hear it twice in one run.
  FormManagerBase::ProcessEvent(AppEventType::Exit);
  OnDestroy();
  FepPanel::ClearCurrent();
  Offscreen::DisposeAll();
  SoundPlayer::GetInstance().Init();
  OrvoPlugin::Finish();
}

void IApplication::Deactivate() {
  if (const Ptr<FormManagerBase> forms = GetFormManager()) forms->Deactivate();
}

void IApplication::OnPermit(const std::string& permissionName) {
  lastPermitPermissionName_ = permissionName;
  Dialog::Show(Dialog::TYPE_INFO, "确认", "アプリを再起動してください。");
  CloseAllForms();
}

void IApplication::OnNotPermit(const std::string& permissionName) {
  lastNotPermitPermissionName_ = permissionName;
  CloseAllForms();
}

void IApplication::CloseAllForms() {
  const Ptr<FormManagerBase> forms = GetFormManager();
  if (forms) forms->RemoveAllForms();
  // If a screen remains after the removal, the application goes on. The quit itself is left to
  // TerminateCheck.
  if (!forms || forms->GetFormsNum() == 0) Terminate();
}

std::string IApplication::GetSourceURL() const {
  return Config::URL_PACKAGE;
}

std::optional<std::string> IApplication::GetProperty(const std::string& key) const {
  // Both keys give the machine's model, read in CreationStep; other keys go to JSystem.
  if (key == "Platform" || key == "microedition.platform") return platform_;
  return JSystem::GetProperty(key);
}

}  // namespace orvo
