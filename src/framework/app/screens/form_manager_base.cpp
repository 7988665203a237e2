/*
 * Keeps the stack of screens and decides which of them gets events, the back key and the soft
 * labels. Push, Pop and ChangeCurrentForm go through ChangeStack, which lets a worker change the
 * stack while the UI thread waits. Pop and ChangeCurrentForm do not take the old screens out: they
 * mark them MODE_FINISHING. formStack_ runs from bottom to top, and events and the back key walk
 * it the other way until a screen consumes them.
 */
#include "framework/app/screens/form_manager_base.h"

#include <ranges>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/touch/surface_manager_base.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

void ShowSoftLabelsOf(const FormBase& form) {
  Canvas::GetInstance().SetSoftLabel(form.GetSoftLabels());
}

}  // namespace

// A worker makes its change while the UI thread stands at the end of a frame step.
void FormManagerBase::ChangeStack(const std::function<void()>& change) {
  const std::thread::id uiThread = thread_;
  // Before the UI thread is known there is nobody to wait for, and on that thread itself the
  // handshake would have it wait for itself.
  if (uiThread == std::thread::id() || uiThread == std::this_thread::get_id()) return change();

  handshake_.BeginSynchronize();
  ScopeExit end([this] { handshake_.EndSynchronize(); });
  change();
}

bool FormManagerBase::Push(Ptr<FormBase> position, const Shared<FormBase>& form, bool before) {
  if (!termination_) ChangeStack([&] { Insert(position, form, before); });
  return true;
}

void FormManagerBase::Insert(Ptr<FormBase> position, const Shared<FormBase>& form, bool before) {
  // A screen already on the stack is moved and keeps its mode; one from outside starts at
  // MODE_NEW.
  if (!Remove(form)) form->formProcMode_ = FormBase::MODE_NEW;

  int index = before ? 0 : GetFormsNum();
  // Looked up after the removal, which may shift the indices. In a stack A, B, C with position B
  // the form goes to 2, or to 1 when before is set; without a living anchor it goes to the top or
  // the bottom.
  const int anchor = position && position->IsAlive() ? GetFormIndex(position) : -1;
  if (anchor >= 0) index = before ? anchor : anchor + 1;
  formStack_.insert(formStack_.begin() + index, form);
  formCount_ = formStack_.Length();

  drawall_ = true;
  // The labels of the top screen, which need not be the one inserted.
  ShowSoftLabelsOf(*GetTopForm());
  form->formManager_ = this;
}

bool FormManagerBase::Remove(Ptr<FormBase> form) {
  const int index = GetFormIndex(form);
  if (index < 0) return false;

  // The screen's destructor may look at the stack.
  const Shared<FormBase> removed = formStack_[index];
  formStack_.erase(formStack_.begin() + index);
  formCount_ = formStack_.Length();
  return true;
}

bool FormManagerBase::Pop(Ptr<FormBase> form) {
  if (GetFormsNum() == 0) return true;

  ChangeStack([&] {
    // A worker had to wait, and the stack may have been emptied meanwhile.
    if (formStack_.empty()) return;
    (form ? *form : *GetTopForm()).formProcMode_ = FormBase::MODE_FINISHING;
    drawall_ = true;
    if (GetFormsNum() >= 2) RevealHighestForm();
  });
  return true;
}

void FormManagerBase::RevealHighestForm() {
  for (const Shared<FormBase>& form : formStack_ | std::views::reverse) {
    if (!CheckUsable(*form)) continue;

    ShowSoftLabelsOf(*form);
    // OnDraw re-arms the top screen alone, and that may be the finishing one, so this one would
    // stay at MODE_UPDATED.
    if (form->formProcMode_ == FormBase::MODE_UPDATED) form->formProcMode_ = FormBase::MODE_READY;
    return;
  }
}

bool FormManagerBase::ChangeCurrentForm(const Shared<FormBase>& form) {
  if (termination_) return true;

  ChangeStack([&] {
    for (const Shared<FormBase>& other : formStack_) {
      if (other != form) other->formProcMode_ = FormBase::MODE_FINISHING;
    }
    Insert(nullptr, form, false);
    RestoreGameState(form);
  });
  return true;
}

// A screen that becomes current again brings back whether a game counted as being played then.
void FormManagerBase::RestoreGameState(const Shared<FormBase>& form) {
  OrvoBase& service = OrvoBase::GetInstance();
  // The entries hold weak pointers and so do not keep a screen alive.
  std::erase_if(formIsGame_, [](const GameState& state) { return state.form.expired(); });

  for (const GameState& state : formIsGame_) {
    if (state.form.lock() == form) return service.SetGameState(state.playing);
  }
  formIsGame_.push_back({form, service.IsGamePlaying()});
}

bool FormManagerBase::RemoveAllForms() {
  // Before the marking, since a finishing screen is not alive and would miss the event.
  ProcessEvent(AppEventType::Exit);
  for (const Shared<FormBase>& form : formStack_) form->formProcMode_ = FormBase::MODE_FINISHING;
  return true;
}

int FormManagerBase::GetFormIndex(Ptr<FormBase> form) const {
  for (int i = 0; i < formStack_.Length(); ++i) {
    if (form == formStack_[i]) return i;
  }
  return -1;
}

Shared<FormBase> FormManagerBase::GetTopForm() const {
  return formStack_.empty() ? nullptr : formStack_.back();
}

Shared<FormBase> FormManagerBase::GetCurrentForm() const {
  return currentForm_ ? currentForm_ : GetTopForm();
}

bool FormManagerBase::CheckUsable(const FormBase& form) const {
  return form.formProcMode_ != FormBase::MODE_FINISHING;
}

Array<Shared<FormBase>> FormManagerBase::FormsFromTop() const {
  // A copy, so that a handler may push or pop during the walk.
  return {formStack_.rbegin(), formStack_.rend()};
}

void FormManagerBase::ProcessEvent(AppEventType type, Array<std::string> args) {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  const Ptr<FormManagerBase> manager = app ? app->GetFormManager() : nullptr;
  if (manager) manager->ProcessEvent(AppEvent{type, std::move(args)});
}

void FormManagerBase::ProcessEvent(const AppEvent& event) {
  // Exit is passed on once, however often it is raised.
  if (event.Type == AppEventType::Exit && std::exchange(notifiedExitEvent_, true)) return;

  for (const Shared<FormBase>& form : FormsFromTop()) {
    if (form->IsAlive() && form->ProcessEvent(event)) return;
  }
}

void FormManagerBase::ProcessBackKey() {
  for (const Shared<FormBase>& form : FormsFromTop()) {
    if (form->IsAlive() && form->ProcessBackKey()) return;
  }
  ShowTerminationDialog();
}

void FormManagerBase::ShowTerminationDialog() {
  showTerminationDialog_ = true;
  Deactivate();
}

bool FormManagerBase::DoTerminationDialog() {
  // As the menu's own quit question does, so that confirming at once keeps the game running.
  Dialog question(Dialog::TYPE_YES_NO, "确认");
  question.SetText("结束游戏");
  question.SetPreselected(Dialog::BUTTON_NO);
  return question.Show() == Dialog::BUTTON_YES;
}

void FormManagerBase::Resume() {
  resume_ = true;
  Canvas& canvas = Canvas::GetInstance();
  if (const auto surfaces = canvas.GetSurfaceManager()) surfaces->ClearTouchComponent();
  // Keys pressed before the break must not act after it.
  canvas.ClearKeyBuffer();
}

void FormManagerBase::SetPause(bool pause) {
  pause_ = pause;
  if (pause) Deactivate();
}

void FormManagerBase::PreUpdate() {
  // Takes one sample: a second call before the screens have read the pulses would find the same
  // keys in keyState_ and wipe them.
  Canvas::GetInstance().DecideKeyState();
}

}  // namespace orvo
