// The ways from one of the game's screens to another.

#include "engine/system/clock.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/main_app.h"
#include "game/screens/startup/title_form.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"
#include "support/game/game_driver.h"

namespace support {
namespace {

using namespace game;

constexpr int NUDGES_PER_WINDOW = 400;

bool Shows(const std::string& label, SoftLabel code) {
  return label == AppData::softLabels_[code];
}

// The soft key that leaves the top screen, if it has one. Some windows, such as the racer's
// equipment, are only left by confirming them: that is the last resort of a `stubborn` nudge.
std::optional<int> LeavingKey(bool stubborn) {
  const Canvas& canvas = Canvas::GetInstance();
  for (const SoftLabel code : {SOFT_MODORU, SOFT_TOJIRU, SOFT_KETTEI}) {
    if (code == SOFT_KETTEI && !stubborn) break;
    if (Shows(canvas.GetSoftLabelL(), code)) return Keys::KEYID_SOFT1;
    if (Shows(canvas.GetSoftLabelR(), code)) return Keys::KEYID_SOFT2;
  }
  return std::nullopt;
}

}  // namespace

void GameDriver::Reset() {
  device_.Reset();
  errors_.clear();
  app_->SetResolutionScaleRatio(100);
  app_->NoteEndedInError(false);
  GoToTitle();

  for (int record = RSSYS_SAVE1; record <= RSSYS_AUTO2; ++record) {
    RecordStore::WriteRecord(RS_SYSTEM, record, {});
  }
  App().sysSave_->Load(firstSystemSave_);
  App().SaveSystem();
  App().save_ = nullptr;
}

void GameDriver::GoToTitle() {
  // By way of a blank screen, so that the title is initialised anew even if it is already open.
  FormManager& forms = FormManager::GetInstance();
  forms.SetPause(false);
  forms.ChangeCurrentForm(MakeShared<FormBase>(FORMID_PRINT));
  Skip();
  forms.ChangeCurrentForm(App().frmTitle_);
  Skip();
  FinishIntro();
}

void GameDriver::FinishIntro() {
  PressUnseen(Keys::KEYID_SELECT);
  Step();
}

void GameDriver::OpenSaveSlots(int slot) {
  if (!IsOnTitle() || App().frmTitle_->state_ != TitleForm::STATE_MENU) GoToTitle();
  PressUnseen(Keys::KEYID_SELECT);
  if (App().frmTitle_->selectSave_ != slot) PressUnseen(Keys::KEYID_RIGHT);
}

void GameDriver::StartNewGame(int64_t seed, Mode mode, Legacy legacy) {
  OpenSaveSlots(0);
  engine::Entropy::Fix(seed);
  Lib::Randomize(seed);
  AppData::Randomize(seed);

  TitleForm& title = *App().frmTitle_;
  title.NewGame(legacy == Legacy::CarryOver);
  // The window keeps its choice of mode in value1_, which it asks for only after an ending.
  if (const Shared<SubForm> window = SubForm::Top();
      window && window->type_ == SubForm::TYPE_START_GAME) {
    window->value1_ = mode == Mode::Hard ? 1 : 0;
  }
  for (int attempt = 0; attempt < NUDGES_PER_WINDOW; ++attempt) {
    if (title.state_ == TitleForm::STATE_THREAD) break;
    Skip(SETTLE_FRAMES);
    if (IsMenu(SubForm::TYPE_START_GAME)) PressUnseen(Keys::KEYID_SELECT);
  }
  WaitForMap();
}

void GameDriver::ContinueGame(int slot, bool automatic) {
  OpenSaveSlots(slot);
  if (automatic) PressUnseen(Keys::KEYID_UP);
  PressUnseen(Keys::KEYID_SELECT);
  WaitForMap();
}

void GameDriver::WaitForMap() {
  constexpr int QUIET_FRAMES = 20;
  SkipUntil("the map",
            [] { return FormManager::GetInstance().GetForm(0)->GetId() == FORMID_GAME; });
  Step();
  Play(QUIET_FRAMES);
  Step(2);
}

void GameDriver::Open(const Shared<FormBase>& form, int frames) {
  FormManager::GetInstance().Push(form);
  Step(frames);
}

void GameDriver::CloseWindows() {
  Shared<FormBase> window;
  for (int attempt = 0; !IsOnMap() && !IsOnTitle(); ++attempt) {
    if (window != Top()) attempt = 0;
    window = Top();
    if (attempt == NUDGES_PER_WINDOW) throw GameError("cannot close " + Describe());
    if (!windowHandler_ || !windowHandler_()) NudgeWindow(attempt);
  }
}

// Some windows move on only while they are drawn, and some ignore the key that they show.
void GameDriver::NudgeWindow(int attempt) {
  if (attempt % 4 == 3) Step();
  if (IsOnMap() || IsOnTitle()) return;

  if (IsMenu(SubForm::TYPE_CLEAR_POINT)) return PressUnseen(Keys::KEYID_1);  // its one button

  const std::optional<int> leave = LeavingKey(attempt >= NUDGES_PER_WINDOW / 2);
  PressUnseen(leave && attempt % 8 != 7 ? *leave : Keys::KEYID_SELECT);
}

void GameDriver::Play(int mapFrames) {
  for (int frame = 0; frame < mapFrames; ++frame) {
    CloseWindows();
    Skip();
  }
  CloseWindows();
}

void GameDriver::OpenSystemTab() {
  Open(MakeShared<SubForm>(SubForm::TYPE_MAIN_MENU));
  Press(Keys::KEYID_UP);
  Press(Keys::KEYID_SELECT);
}

void GameDriver::QuitFromSystemMenu() {
  OpenSystemTab();
  Press(Keys::KEYID_UP);  // to the last row, "Quit Game"
  Press(Keys::KEYID_SELECT);
  Press(Keys::KEYID_LEFT);  // from No to Yes
  Press(Keys::KEYID_SELECT);
}

void GameDriver::QuitWithEscape() {
  Device().dialogAnswers.push_back(orvo::Dialog::BUTTON_YES);
  PressBack();
}

}  // namespace support
