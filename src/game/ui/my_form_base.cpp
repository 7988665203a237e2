/*
 * Holds the state that screens have in common and moves it on once per frame. Init fetches the
 * shared objects and has to run before the other methods use them; Update and Draw then each
 * advance a counter of their own. Soft labels are remembered by code, which lets a pushed pair be
 * put back later. Dialogs go onto the form stack through Push, and a closing screen leaves its
 * answer in result_.
 */
#include "game/ui/my_form_base.h"

#include <climits>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/language.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/menus/sub_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/surface_manager.h"
#include "game/util/lib/lib.h"

namespace game {

bool MyFormBase::Init() {
  app_ = IApplication::GetCurrentApp();
  apdat_ = &AppData::GetInstance();
  canvas_ = &Canvas::GetInstance();
  formMan_ = &FormManager::GetInstance();
  view_ = SurfaceManager::view_;
  pad_ = SurfaceManager::gpad_;
  result_ = -1;
  if (app_->CheckUiThread()) canvas_->DecideKeyState();
  return false;
}

bool MyFormBase::Update() {
  Tick(update_);
  // Drops the saved pairs without restoring them: the labels on show stay, and a later
  // PopSoftLabel does nothing. A push and its pop therefore belong between the same two updates.
  softLabelStack_.clear();
  return false;
}

void MyFormBase::Draw(Graphics& g) {
  Tick(draw_);
  g.ClearClip();
  g.SetOrigin(0, 0);
}

void MyFormBase::Tick(int& counter) {
  // INT_MAX - 1 is followed by 0, so the addition can't overflow as long as the counter starts
  // from 0 or above and below INT_MAX.
  counter = (counter + 1) % INT_MAX;
}

void MyFormBase::SetSoftLabel(int left, int right) {
  // The codes are kept because PushSoftLabel saves them; they index softLabels_ directly, so both
  // must be valid there.
  leftSoftLabelCode_ = left;
  rightSoftLabelCode_ = right;
  FormBase::SetSoftLabel(AppData::softLabels_[left], AppData::softLabels_[right]);
}

void MyFormBase::PushSoftLabel(int left, int right) {
  // Saved before SetSoftLabel overwrites the current codes.
  softLabelStack_.push_back({leftSoftLabelCode_, rightSoftLabelCode_});
  SetSoftLabel(left, right);
}

void MyFormBase::PopSoftLabel() {
  if (softLabelStack_.empty()) return;

  const SoftLabelCodes saved = softLabelStack_.back();
  softLabelStack_.pop_back();
  SetSoftLabel(saved.left, saved.right);
}

bool MyFormBase::Active() const {
  return FormManager::GetInstance().GetTopForm().get() == this;
}

bool MyFormBase::Push(const std::string& text) {
  // Leaves dialog_ alone, so an earlier question can still be read there.
  return Push(SubForm::MakeDialog(text));
}

bool MyFormBase::Push(const std::string& text, const std::string& cmds) {
  return Push(text, cmds, 0);
}

bool MyFormBase::Push(const std::string& text, const std::string& cmds, int defaultSelect) {
  dialog_ = SubForm::MakeDialog(text, cmds, defaultSelect);
  return Push(dialog_);
}

bool MyFormBase::Pop(int result) {
  // Stored before the form leaves the stack, so the answer is in place by the time Pop runs.
  result_ = result;
  return Pop();
}

bool MyFormBase::Jp() {
  return Language::Japanese();
}

bool MyFormBase::En() {
  return Language::English();
}

void MyFormBase::DrawNewMark(Graphics& g, float x, float y, bool shining) {
  constexpr int SHINE_PERIOD = 80;
  constexpr int SHINE_FRAMES = 20;
  constexpr int SHINE_WIDTH = 2;

  // In each cycle of 80, phases 0 to 19 shine, with the gleam's position running from -2 to 17,
  // and phases 20 to 79 show the plain mark. The gleam moves only if the derived screen advances
  // loopCounter_.
  const int phase = loopCounter_ % SHINE_PERIOD;
  if (shining && phase < SHINE_FRAMES) {
    Lib::DrawSlashShining(g, *App().resCom_, ToInt(x), ToInt(y), RESCOM_SEB_NEW, 0, SHINE_WIDTH,
                          phase - SHINE_WIDTH);
  } else {
    App().resCom_->DrawSeb(g, x, y, RESCOM_SEB_NEW);
  }
}

void MyFormBase::DrawMenuFont(Graphics& g, const std::string& text, float x, float y, bool select,
                              int /*anchor*/) {
  g.SetColor(select ? OpaqueColor(10, 60, 240) : COLOR_FONT_WHITE);
  g.DrawString(text, x, y, ANCHOR_CENTER | ANCHOR_MIDDLE);
}

}  // namespace game
