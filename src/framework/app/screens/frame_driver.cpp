// The update half of a frame of the screen manager.

#include "engine/window/input.h"
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/save_recorder.h"
#include "framework/app/screens/form_manager_base.h"
#include "framework/app/touch/surface_manager_base.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/media/fep_panel.h"
#include "framework/media/sound.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/service/notify_manager.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

using enum FormBase::ProcMode;

constexpr int SECOND = 1000;
constexpr int HIDDEN_SLEEP_MILLIS = 100;
constexpr int FIRST_VERSION_THAT_PACES = 540;
constexpr int SAVE_ATTEMPTS = 3;
constexpr int SAVE_RETRY_MILLIS = 500;

bool IsSlowMotion() {
  return Config::DEBUG_SLOW && Canvas::GetInstance().CheckKeyState(Canvas::KEY_ASTERISK);
}

// What was touched or pressed for one screen must not reach the next: nor must the presses that
// still wait to be let in, which were made while that screen was showing. Only Esc, the way out,
// is never lost behind them.
void DiscardInput() {
  engine::Input::DropWaitingPresses(engine::KeyCode::Escape);
  Canvas& canvas = Canvas::GetInstance();
  if (const Ptr<SurfaceManagerBase> surfaces = canvas.GetSurfaceManager()) {
    for (const Ptr<SurfaceBase> surface : surfaces->GetSurfaceList()) {
      if (surface->IsGameSurface()) surface->ClearTouchComponent();
    }
  }
  canvas.ClearKeyBuffer();
}

void RunReservedServiceSave() {
  OrvoBase& service = OrvoBase::GetInstance();
  if (!service.reserveSaveEnable) return;
  const int reserved = service.reserveSave.exchange(OrvoBase::RESERVE_NONE);
  if (reserved == OrvoBase::RESERVE_NONE) return;

  for (int attempt = 1; attempt <= SAVE_ATTEMPTS; ++attempt) {
    try {
      return reserved == OrvoBase::RESERVE_SAVE_ALL ? service.SaveAll() : service.Save();
    } catch (const std::exception& error) {
      Log::Error("reserved save", error);
      JSystem::Gc();
      JThread::Sleep(SAVE_RETRY_MILLIS);
    }
  }
}

}  // namespace

bool FormManagerBase::Execute() {
  for (bool done = false; !done;) {
    try {
      done = RunPass();
    } catch (const std::exception&) {
      OrvoBase::GetInstance().SetReserveSaveEnable(true);
      RunReservedServiceSave();
      throw;
    }
    RunReservedServiceSave();
  }
  RememberFrameEnd();
  return true;
}

void FormManagerBase::RememberFrameEnd() {
  const Shared<FormBase> top = GetTopForm();
  endUpdateTime_ = JSystem::CurrentTimeMillis();
  endUpdateForm_ = top && top->IsAlive() && !IsSlowMotion() ? top : nullptr;
}

// False asks for another pass in the same frame.
bool FormManagerBase::RunPass() {
  thread_ = std::this_thread::get_id();
  if (formStack_.empty() || DropFormsIfTerminating()) return true;

  if (!IApplication::GetCurrentApp()->Visibe()) {
    Deactivate();
    SoundPlayer::GetInstance().Suspend();
    IApplication::Sleep(HIDDEN_SLEEP_MILLIS);
    return true;
  }

  SoundPlayer::GetInstance().Resume();
  if (const auto notifications = NotifyManager::GetInstance()) notifications->UpdateValues();
  if (const auto saves = SaveRecorder::GetInstance()) saves->Lock();
  if (resume_) resume_ = !RunStep(GetTopForm(), &FormBase::Resume, "Resume");
  ExecuteInitAndFinish();
  SetLoadingForm(nullptr);
  if (DropFormsIfTerminating() || ConfirmTermination()) return true;

  const Ptr<SurfaceManagerBase> surfaces = Canvas::GetInstance().GetSurfaceManager();
  if (surfaces && (formStack_.empty() || GetTopForm()->formProcMode_ == MODE_READY)) {
    surfaces->DoEvents();
  }
  ExecuteInitAndFinish();

  if (pause_) {
    PreUpdate();
  } else if (UpdateService() || UpdateTopForm()) {
    return false;
  }
  CompleteFrame();
  return true;
}

// The screens go without their finish step.
bool FormManagerBase::DropFormsIfTerminating() {
  if (!IApplication::GetCurrentApp()->IsTermination()) return false;

  while (!formStack_.empty()) Remove(GetTopForm());
  return true;
}

bool FormManagerBase::ConfirmTermination() {
  if (!std::exchange(showTerminationDialog_, false) || !DoTerminationDialog()) return false;
  if (IApplication::GetCurrentApp()->OnQuitRequest()) return true;

  ProcessEvent(AppEventType::Exit);
  termination_ = true;
  RemoveAllForms();
  return true;
}

void FormManagerBase::ExecuteInitAndFinish() {
  for (const Shared<FormBase>& form : FormsFromTop()) {
    if (form->formProcMode_ != MODE_FINISHING) continue;

    const bool finished = RunStep(form, &FormBase::Finish, "Finish");
    if (finished && form->formProcMode_ == MODE_FINISHING) Remove(form);
    DiscardInput();
  }

  // By index, so that a screen pushed by an Init is reached too.
  for (int i = 0; i < formStack_.Length(); ++i) {
    const Shared<FormBase> form = formStack_[i];
    if (form->formProcMode_ != MODE_NEW) continue;

    const bool ready = RunStep(form, &FormBase::Init, "Init");
    if (ready && form->formProcMode_ == MODE_NEW) form->formProcMode_ = MODE_READY;
    DiscardInput();
  }
}

bool FormManagerBase::RunStep(const Shared<FormBase>& form, bool (FormBase::*step)(),
                              const char* stepName) {
  currentForm_ = form;
  ScopeExit leave([this] { currentForm_ = nullptr; });
  if (((*form).*step)()) return true;

  if (!std::exchange(warning_, true)) {
    OrvoPlugin::ShowToast(
        fmt::format("{} の {}() で false が返されました。", form->ClassName(), stepName));
  }
  return false;
}

// Once a frame; true when the service has changed the top screen.
bool FormManagerBase::UpdateService() {
  if (std::exchange(serviceUpdate_, true)) return false;

  const Shared<FormBase> top = GetTopForm();
  OrvoBase::GetInstance().Update();
  return GetTopForm() != top;
}

// False when no screen was waiting for an update.
bool FormManagerBase::UpdateTopForm() {
  for (int i = 0; i + 1 < formStack_.Length(); ++i) formStack_[i]->continuousUpdate_ = 0;
  if (const Shared<FepPanel> panel = FepPanel::Current(); panel && panel->Update()) {
    ExecuteInitAndFinish();
  }

  const Shared<FormBase> top = GetTopForm();
  if (!top) return false;
  if (top->formProcMode_ == MODE_READY) {
    PreUpdate();
    top->formProcMode_ = MODE_UPDATING;
  }
  if (top->formProcMode_ != MODE_UPDATING) return false;

  currentForm_ = top;
  ScopeExit leave([this] { currentForm_ = nullptr; });
  const int updates = CountUpdates(*top);
  for (int i = 0; i < updates && GetTopForm() == top; ++i) {
    if (top->formProcMode_ == MODE_UPDATED) top->formProcMode_ = MODE_UPDATING;
    const bool done = FepPanel::Current() || top->Update();
    if (done && top->formProcMode_ == MODE_UPDATING) top->formProcMode_ = MODE_UPDATED;
  }
  ++top->continuousUpdate_;
  return true;
}

int FormManagerBase::CountUpdates(const FormBase& top) {
  const int frameRate = GetTargetFps();
  const bool hasOwnRate = top.updateFrameRate_ != FormBase::DEFAULT_RATE;
  const int updateRate = hasOwnRate ? top.updateFrameRate_ : frameRate;
  const bool stayedOnTop = endUpdateForm_.get() == &top;
  if (!stayedOnTop) frameRateBuf_ = 0;

  int updates = 1;
  if (hasOwnRate) {
    const int period = Div(SECOND, updateRate);
    const int carried = frameRateBuf_ + Div(SECOND, frameRate) - period;
    const int extra = Div(carried, period);
    updates = std::max(updateRate / frameRate, 1) + extra;
    frameRateBuf_ = carried - extra * period;
  }

  const int64_t elapsed = JSystem::CurrentTimeMillis() - endUpdateTime_;
  if (stayedOnTop && top.frameSkip_ && elapsed < SECOND) {
    const auto behind = static_cast<float>(std::min<int64_t>(elapsed, Div(2 * SECOND, frameRate)));
    updates = std::max(updates, ToInt(behind / (1000.0f / static_cast<float>(updateRate)) + 0.1f));
  }
  return updates;
}

int FormManagerBase::GetTargetFps() const {
  const Shared<FormBase> top = GetTopForm();
  return top && top->frameRate_ != FormBase::DEFAULT_RATE ? top->frameRate_ : tagFps_;
}

void FormManagerBase::CompleteFrame() {
  if (const auto saves = SaveRecorder::GetInstance()) saves->Unlock(true);
  OnUpdated();
  serviceUpdate_ = false;
  handshake_.AdmitWorkers();
  DropFormsIfTerminating();
}

void FormManagerBase::OnUpdated() {
  Canvas::GetInstance().UpdateSoftLabel();
  Canvas::BackLight(true);
  if (tagFps_ > 0) {
    if (OrvoPlugin::GetZunoVarsion() < FIRST_VERSION_THAT_PACES) WaitForFramePeriod();
    CountFrame();
  }
  Updated();
}

void FormManagerBase::WaitForFramePeriod() const {
  const int period = SECOND / (IsSlowMotion() ? 1 : tagFps_);
  const int64_t elapsed = JSystem::CurrentTimeMillis() - oldTime_;
  if (elapsed >= 0 && elapsed < period) JThread::Sleep(period - elapsed);
}

void FormManagerBase::CountFrame() {
  oldTime_ = JSystem::CurrentTimeMillis();
  if (oldTime_ - fpsTime_ < SECOND) {
    ++frameCount_;
    return;
  }
  fps_ = std::max(std::exchange(frameCount_, 0), 1);
  fpsTime_ = oldTime_;
}

}  // namespace orvo
