// One frame of the map screen, and the logic steps inside it.

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/io/property.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/actors/human_base.h"
#include "game/core/app_data.h"
#include "game/data/progress/invention.h"
#include "game/data/story/event_data.h"
#include "game/debug/debug_form.h"
#include "game/ids/event_ids.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/interface/window.h"
#include "game/map/map.h"
#include "game/menus/dialogs/save_failure.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Progress markers of the error report.
constexpr int ERR_FUNC_NONE = -1;
constexpr int ERR_FUNC_UPDATE = 1;
constexpr int ERR_LINE_STEPS = 2020;
constexpr int ERR_LINE_STEP = 2;

constexpr int DEBUG_FAST_STEPS = 20;
constexpr int DEBUG_FASTEST_STEPS = 400;
constexpr int DOUBLE_SPEED = 1;

constexpr int MAP_BUTTON_BLINK_FRAMES = 85;
constexpr int SCORE_PHASE_FRAMES = 40;
constexpr int ACHIEVEMENT_PHASE_FRAMES = 60;
constexpr int BANNER_PHASES = 2;

// The elapsed game seconds are compared with time_ in hours, and >= is needed because the steps of
// one frame can carry exeTime_ past the mark. If several are finished, only the first in list
// order is returned.
Ptr<Invention> FindFinishedResearch() {
  for (const auto& research : App().inventionList_) {
    if (research->IsExe() && research->exeTime_ >= research->time_ * TIME_HOUR) return research;
  }
  return nullptr;
}

// True when it failed: the notice waits for the player, since the play since the last save that
// worked is at stake until they save.
bool RunReservedSave(GameForm& screen) {
  // The request is cleared before the attempt, so a save that fails is not tried again in the next
  // frame but waits for a new request.
  if (!std::exchange(screen.reserveSave_, false)) return false;

  try {
    App().SaveGame(true);
    return false;
  } catch (const std::exception& error) {
    Log::Info(error);
    return screen.Push(LT("自动保存失败。<0>", SaveFailureReason(error)));
  }
}

// These run once a frame, outside the step loop, so extra logic steps do not speed them up.
void AdvanceSharedAnimations() {
  const AppData& app = App();
  app.resCom_->seb[RESCOM_SEB_NEW]->Frame();
  app.resCom_->seb[RESCOM_SEB_CHANGE_CURSOR]->Frame();
  app.resWindow_->seb[RESWINDOW_SEB_WARNING]->Frame();
  app.resGame_->seb[RESGAME_FEVER_MATER_KIRAKIRA]->Frame();
  app.resGame_->seb[RESGAME_SEB_AREA_PARENT_CURSOR]->Frame();
}

// Slow frames get extra steps, so that game time keeps its pace.
int CountLogicSteps(const GameForm& screen) {
  const Canvas& keys = Canvas::GetInstance();
  int steps = 0;
  if (Config::DEBUG && keys.CheckKeyState(Canvas::KEY_4)) {
    // KEY_4 alone gives 20 steps, and with KEY_5 held as well 400; the frame rate is not consulted
    // then.
    steps = keys.CheckKeyState(Canvas::KEY_5) ? DEBUG_FASTEST_STEPS : DEBUG_FAST_STEPS;
  } else {
    Lib::CheckFpsBoost();
    steps = Lib::GetFpsSkipNum();
  }

  // The faster speed adds one step rather than multiplying: 1 becomes 2, but 3 becomes 4. It
  // counts only in the main states.
  const bool doubleSpeed =
      screen.IsMainState() && App().save_->ints[SAVEI_GAME_SPEED] == DOUBLE_SPEED;
  return doubleSpeed ? steps + 1 : steps;
}

// They blink once, after the main menu has first been closed.
void BlinkMapButtons(GameForm& screen) {
  // A frame of -1 means that the blinking has not been started, and the count here never leaves -1
  // by itself. Once started at 0, the 85th call clears the flag, and from then on the frame is
  // held at -1.
  int& frame = screen.showAllMapButtonFrame_;
  if (screen.showAllMapButtonFlag_ && frame >= 0 && ++frame >= MAP_BUTTON_BLINK_FRAMES) {
    screen.showAllMapButtonFlag_ = false;
  }
  if (!screen.showAllMapButtonFlag_) frame = -1;
}

// False once both phases have been shown.
bool AdvanceBanner(int& phase, int& frame, int phaseFrames) {
  if (phase >= BANNER_PHASES) return false;

  // The frame that passes the limit still belongs to the phase, so a limit of 40 lasts 41 calls.
  // Two phases take 82 calls, and the 83rd answers false.
  if (++frame > phaseFrames) {
    frame = 0;
    phase++;
  }
  return true;
}

// Only one notice shows at a time, and only that one moves.
void AdvanceNotices(GameForm& screen) {
  Player& resort = Resort();
  if (resort.ProMenuOpen() || resort.ProSponsorSupport()) return;

  // The order of the branches is the priority: score change, monthly report, achievements, then
  // the remaining popups. A notice further down keeps its place and does not age while one above
  // it is running.
  if (auto& score = screen.pisteScoreEffect_) {
    if (!AdvanceBanner(score->phase, score->frame, SCORE_PHASE_FRAMES)) score.reset();
  } else if (resort.monthlyReport_) {
    resort.ProMonthlyReport();
  } else if (resort.achievePopup_.empty()) {
    App().UpdateGetPopup();
  } else if (Notice& banner = resort.achievePopup_.front();
             !AdvanceBanner(banner.step, banner.frame, ACHIEVEMENT_PHASE_FRAMES)) {
    resort.achievePopup_.erase(resort.achievePopup_.begin());
  }
}

}  // namespace

bool GameForm::Update() {
  // A waiting script takes over before anything else, so no game time passes and no save runs in
  // this frame.
  if (!script_.empty()) return Push(MakeShared<SubForm>(SubForm::TYPE_GAME_FORM_EVENT));

  // Without the figures, guests would find no bed and empty shelves in the first step after a load.
  if (!std::exchange(Resort().updateDatasFlag_, true)) Resort().UpdateDatas();
  errFunc_ = ERR_FUNC_UPDATE;
  errLine_ = 0;
  MyFormBase::Update();
  // A dialog left from the last frame would make _update skip its work, so each frame starts
  // without one.
  dialog_ = nullptr;

  // This runs on every return below, including the early ones. The state is copied at this point,
  // so a change made anywhere later in the frame closes the command bar, as does another form on
  // top.
  const ScopeExit closeStaleBar([this, startState = state_] {
    if (state_ != startState || !App().IsTopForm(this)) buildCommand_ = nullptr;
  });

  if (const Ptr<Invention> research = FindFinishedResearch()) {
    return Push(SubForm::CreateInventionEnd(*research));
  }
  if (Config::DEBUG && canvas_->CheckKeyPulse(Canvas::KEY_0)) {
    return formMan_->Push(MakeShared<DebugForm>());
  }

  PlayBGM();
  // CloseMonth only raises the flag; the save runs here in a later frame, when the step that
  // turned the month is complete. After a failure the frame ends, so that no step runs beneath the
  // notice.
  if (RunReservedSave(*this)) return true;

  if (fadeType_ != FADE_NONE) {
    // The counter is tested before it is raised, so the values 0 to 4 hold the frame for five
    // calls. The sixth sees 5 and ends the fade, still without a logic step.
    if (fadeFrame_++ < FADE_MAX_FRAME) return true;
    SetFadeType(FADE_NONE);
    return false;
  }

  if (AppData::IsPushSoftLabel(SOFT_MENU)) {
    return Push(MakeShared<SubForm>(SubForm::TYPE_MAIN_MENU));
  }
  if (AppData::IsPushSoftLabel(SOFT_SAVE)) return Push(MakeShared<SubForm>(SubForm::TYPE_SAVE));
  if (TakeSaveOffer()) return true;

  RunLogicSteps();
  // A touch in progress outranks the end of the previous one, so the two points are not both left
  // set.
  if (drugPos_) drugEndPos_.reset();
  // An exception thrown earlier skips this line and leaves the last marker in place, where
  // ToString can print it.
  errFunc_ = ERR_FUNC_NONE;
  Tick(loopCounter_);
  return true;
}

void GameForm::RunLogicSteps() {
  errLine_ = ERR_LINE_STEPS;
  AdvanceSharedAnimations();
  BlinkMapButtons(*this);

  const int64_t start = JSystem::CurrentTimeMillis();
  const int steps = CountLogicSteps(*this);
  for (int step = 0; step < steps; step++) {
    // The conditions are tested before each step because the previous one may have opened a form
    // or begun a fade. The remaining steps are then dropped, not made up in the next frame.
    if (!App().IsTopForm(this) || fadeType_ != FADE_NONE || !_update(step)) break;
  }
  proTime_ = JSystem::CurrentTimeMillis() - start;
}

void GameForm::UpdateActors() {
  for (auto& actors : App().humans_) {
    // Every figure of a group gets its Control before the first Update of that group.
    for (int i = actors.Size() - 1; i >= 0; i--) actors[i]->Control(i);

    // Going backwards keeps the indexes still to be visited valid when an element is removed:
    // taking out 5 moves only those from 6 up.
    for (int i = actors.Size() - 1; i >= 0; i--) {
      const Shared<HumanBase> actor = actors[i];
      if (actor->Update(i)) {
        actor->RecordPosition();
      } else {
        actors.RemoveElementAt(i);
      }
    }
  }
}

bool GameForm::_update(int frameCount) {
  errLine_ = ERR_LINE_STEP;
  // Once a step has set a dialog, the other steps of the frame do nothing, and the clock stands
  // still with them.
  if (dialog_) return true;

  AppData& app = App();
  const bool firstStep = frameCount == 0;
  Tick(frame_);
  app.UpdataEffect();

  // Work that belongs to a frame and not to a step is done in step 0 only; with three steps,
  // notices advance once and keys are read once.
  if (firstStep) {
    app.eventList_[EV_FIRST_TALK]->ExeTutorial();
    if (state_ != STATE_CAPTURE) app.UpdataPopup();
    if (IsMainState()) AdvanceNotices(*this);
  }
  GetMap().ProScoreEffect();

  if (IsMainState()) {
    // An event that starts ends the steps before the figures or the clock have moved.
    if (app.ExeEvent(FORMID_GAME)) return false;
    Resort().MapFrame();
    UpdateActors();
    ProgressTime(SECONDS_PER_STEP);
    // The turn of an hour or a season can open a form over the map, and the keys below must not
    // act on the map then.
    if (!app.IsTopForm(this)) return false;
  } else if (IsBuildState() && buildEffectWait_ > 0) {
    buildEffectWait_--;
  }

  if (firstStep) {
    Key();
    // This follows Key, so that the labels match the state that the key handling leaves behind.
    SetStateSoftLabel();
  }
  return true;
}

}  // namespace game
