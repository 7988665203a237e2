/*
 * Runs the title as a small state machine: an intro, then the menu, the save slots, and a wait
 * while a worker loads or creates a game. Update drives it, and taps write the same selection
 * fields as the keys. Questions are pushed as windows over this one; each is remembered in a
 * field, and a later Update takes the answer out and acts on it. The worker hands its outcome back
 * through threadException_ and working_, and UpdateWorker then enters the game or returns to the
 * menu.
 */
#include "game/screens/startup/title_form.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/title.h"
#include "game/ids/sound_ids.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/boot_form.h"
#include "game/screens/startup/error_report.h"
#include "game/screens/startup/save_slot.h"
#include "game/screens/startup/sp_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_pad.h"
#include "game/ui/game_view.h"
#include "game/ui/volume.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

enum Question { QUESTION_QUIT, QUESTION_SITE, QUESTION_OVERWRITE, QUESTION_DELETE };

constexpr int ANSWER_NO = 1;
constexpr int NAME_CONFIRMED = 0;
constexpr int POUND_TAP_FRAMES = 20;
// Holding '#' for 1 to 19 frames counts as a tap and 41 or more lights the star; 20 to 40 does
// neither.
constexpr int POUND_STAR_FRAMES = 41;
// The totals against which DrawLoading measures loadCount_; if the number of counted steps
// changes, these must follow or the bar will not end full.
constexpr int STEPS_OF_LOADING = 22;
constexpr int STEPS_OF_NEW_GAME = 12;
constexpr FixedArray<int, 2> LOADING_FIGURES{RESTITLE_LOADING_00, RESTITLE_LOADING_01};

Shared<SubForm> YesNoQuestion(const std::string& text, int preselected = SubForm::ANSWER_YES) {
  return SubForm::MakeDialog(text, SubForm::BUTTONSTR_HAI_IIE, preselected);
}

}  // namespace

TitleForm::TitleForm() : MyFormBase(FORMID_TITLE) {}

bool TitleForm::Init() {
  MyFormBase::Init();
  AppData& hub = App();
  hub.player_ = nullptr;
  canvas_->SetBackground(Graphics::WHITE);
  // Init may find the resources of an earlier title still loaded; they are released before the new
  // set is read.
  if (hub.resTitle_) hub.resTitle_->Dispose();
  hub.resTitle_ = MakeShared<ResourceManager>();
  hub.resTitle_->Load(JarInflater::OpenRecord(RS_RESOURCE, RSRES_TITLE));

  ChangeState(STATE_MENU);
  selMenu_ = MENU_START;
  selectSave_ = hub.sysSave_->ints[SYSSAVEI_CURRENT_SAVE];
  selectSaveType_ = CARD_MANUAL;
  poundPressCount_ = 0;
  star_ = false;
  introOver_ = false;
  fadeFrame_ = 0;
  alphaOff_ = !Graphics::CheckAlphaRectEnable();

  ApplyVolumes();
  ResetOrientation();
  hub.PlayBgm(RESSND_BGM_TITLE);
  // The render callback holds a bare this, so the layer must not outlive the form; Finish disposes
  // of it. The size comes from a callback too, which reads the view's current measures instead of
  // fixing them here.
  offscreen_ = Offscreen::CreateOffscreen(
      [this](Graphics& g, Offscreen&) { return DynamicRender(g); }, nullptr,
      [] {
        return Offscreen::Layout{view_->GetGameWidth(), view_->GetGameHeight(),
                                 Image::Format::RGB24, Image::Filter::Point};
      },
      0);
  return true;
}

void TitleForm::ApplyVolumes() {
  SetSoundLevel(SoundBase::TYPE_MUSIC, App().sysSave_->ints[SYSSAVEI_BGM_LEVEL]);
  SetSoundLevel(SoundBase::TYPE_EFFECT, App().sysSave_->ints[SYSSAVEI_SE_LEVEL]);
}

// With ads the game stays upright.
void TitleForm::ResetOrientation() {
  app_->ResetOrientation();
  if (!Config::ADMOB_ENABLE) return;

  const int quarterTurns = app_->GetWidth() > app_->GetHeight() ? 1 : 0;
  // A screen wider than high is a quarter turn away from upright, so one turn is added and
  // wrapped: orientation 3 in landscape becomes (3 + 1) % 4 = 0.
  App().sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION] = (app_->GetOrientation() + quarterTurns) % 4;
}

bool TitleForm::Finish() {
  GamePad::versionVisible_ = false;
  // The field is emptied before the object is disposed of, so nothing finds a dead layer there and
  // a second Finish does nothing.
  if (offscreen_) std::exchange(offscreen_, nullptr)->Dispose();
  if (App().resTitle_) std::exchange(App().resTitle_, nullptr)->Dispose();
  return true;
}

std::string TitleForm::ToString() const {
  return fmt::format("TitleForm:{}", state_);
}

// The one table behind both GetTouchValue and SetTouchValue, so that they agree on the field; a
// null result sends the kind on to the base class.
Ptr<int> TitleForm::TouchField(int type) {
  switch (GameView::KindOf(type)) {
    case GameView::VALUE_SELECT: return &selectSaveType_;
    case GameView::VALUE_SELMENU: return &selMenu_;
    case GameView::VALUE_PAGE: return &page_;
    case GameView::VALUE_SAVE_SLOT: return &saveSlotFocus_;
    default: return nullptr;
  }
}

int TitleForm::GetTouchValue(int type, int index) {
  const Ptr<int> field = TouchField(type);
  return field ? *field : MyFormBase::GetTouchValue(type, index);
}

void TitleForm::SetTouchValue(int type, int value) {
  const Ptr<int> field = TouchField(type);
  if (!field) return MyFormBase::SetTouchValue(type, value);
  *field = value;
}

// Any state but the menu and the slots falls to the default branch and starts the worker.
// threadMode matters only there.
void TitleForm::ChangeState(int state, int threadMode) {
  state_ = state;
  switch (state) {
    case STATE_MENU: return SetSoftLabel(SOFT_SITE, SOFT_SYURYOU);
    case STATE_SAVESLOT: return SetSoftLabel(SOFT_NONE, SOFT_MODORU);
    default: SetSoftLabel(SOFT_NONE, SOFT_NONE); return StartWorker(threadMode);
  }
}

SaveSlot TitleForm::SelectedSlot() const {
  return {selectSave_, selectSaveType_ == CARD_AUTO};
}

bool TitleForm::IsEnableSaveData() const {
  return SelectedSlot().IsUsed();
}

bool TitleForm::Update() {
  MyFormBase::Update();
  Tick(loopCounter_);
  const ResourceManager& title = *App().resTitle_;
  // Stops at the last frame, which then stays as the backdrop of the menu.
  layoutFrame_ = std::min(layoutFrame_ + 1, title.seb[RESTITLE_LAYOUT]->GetMaxFrame() - 1);
  // Returns before any input is read, so the selection cannot change while the worker runs.
  if (state_ == STATE_THREAD) {
    UpdateWorker();
    return true;
  }

  title.seb[RESTITLE_MENU_FRAME]->Frame();
  title.seb[RESTITLE_MENU_FRAME_2]->Frame();
  App().resCom_->seb[RESCOM_SEB_FINGER_L]->Frame();
  if (!introOver_) return UpdateIntro();
  // Taken and cleared at once, so the notice appears a single time, and only after the intro.
  if (std::exchange(App().systemSaveLost_, false)) {
    Push(
        "系统存档已损坏，无法读取。<br>"
        "存档列表已根据各个存档重新建立，设定和最高分已恢复为初始值。");
    return true;
  }

  // A window closed without a confirmed name stays in newGameDialog_ harmlessly until NewGame
  // replaces it; StartWorker takes the confirmed one.
  if (newGameDialog_ && newGameDialog_->result_ == NAME_CONFIRMED) {
    ChangeState(STATE_THREAD, THREAD_MODE_NEW_GAME);
    return true;
  }

  Tick(frame_);
  // Called in both states, so that a press begun in one of them is still counted and released
  // properly in the other.
  const bool poundTapped = TrackPoundKey();
  if (state_ == STATE_MENU) {
    UpdateMenu(poundTapped);
  } else {
    UpdateSaveSlots();
  }
  return true;
}

// False when the intro has just run out, so that the menu gets an update in this frame.
bool TitleForm::UpdateIntro() {
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // Skipping must also bring the scene to its end, or the menu would appear over a half-played
    // opening.
    layoutFrame_ = App().resTitle_->seb[RESTITLE_LAYOUT]->GetMaxFrame() - 1;
    introOver_ = true;
    return true;
  }
  // The old value is compared, so without a key press the intro takes FADE_MAX_FRAME + 2 updates.
  introOver_ = fadeFrame_++ > FADE_MAX_FRAME;
  return !introOver_;
}

// True when '#' has just been released after a short press.
bool TitleForm::TrackPoundKey() {
  if (canvas_->CheckKeyState(Canvas::KEY_POUND)) {
    // The OR keeps the star lit after the key is let go; Init puts it out.
    star_ |= ++poundPressCount_ >= POUND_STAR_FRAMES;
    return false;
  }
  const int held = std::exchange(poundPressCount_, 0);
  return held > 0 && held < POUND_TAP_FRAMES;
}

void TitleForm::UpdateMenu(bool poundTapped) {
  if (TakeCarryOverAnswer()) return;
  if (poundTapped && Config::DEBUG_CMD_DEV && !Config::PTW) return ResetDownloads();

  // Any arrow moves between the two entries, so that the keys reach the high scores as well; a
  // finger shows which one select presses.
  constexpr int ARROWS = Canvas::KEY_LEFT | Canvas::KEY_RIGHT | Canvas::KEY_UP | Canvas::KEY_DOWN;
  if (canvas_->CheckKeyRepeat(ARROWS))
    selMenu_ = selMenu_ == MENU_START ? MENU_RANKING : MENU_START;
  // True only for quitting. After the site question the browser is opened and this update carries
  // on.
  if (TakeMenuAnswer()) return;

  if (AppData::IsPushSoftLabel(SOFT_SYURYOU)) {
    Ask(YesNoQuestion("结束游戏", ANSWER_NO), QUESTION_QUIT);
  } else if (AppData::IsPushSoftLabel(SOFT_SITE)) {
    const bool leavesGame = Config::APPLI_TYPE == Config::APPLI_TYPE_DOCOMO;
    Ask(YesNoQuestion(leavesGame ? "结束游戏\n连接欧沃公园" : "连接欧沃公园"), QUESTION_SITE);
  } else if (!canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    return;
  } else if (selMenu_ == MENU_START) {
    saveSlotFocus_ = 0;
    ChangeState(STATE_SAVESLOT);
  } else {
    Push(MakeShared<SubForm>(SubForm::TYPE_HI_SCORE));
  }
}

// Only one such question is open at a time: dialog_ holds the window and question_ says what it
// was about. TakeYes reads them once the player has answered.
void TitleForm::Ask(const Shared<SubForm>& question, int topic) {
  dialog_ = question;
  question_ = topic;
  Push(question);
}

// The topic of the question that has just been answered with yes, if any.
std::optional<int> TitleForm::TakeYes() {
  // Emptying dialog_ makes each answer count once. A no, or a window closed otherwise, gives
  // nullopt, which equals none of the topics the callers compare it with.
  const Shared<SubForm> question = std::exchange(dialog_, nullptr);
  if (!question || question->result_ != SubForm::ANSWER_YES) return std::nullopt;
  return question_;
}

// True when the game is to end.
bool TitleForm::TakeMenuAnswer() {
  const std::optional<int> topic = TakeYes();
  if (topic == QUESTION_SITE) Canvas::OpenBrowser(Config::URL_SITE);
  return topic == QUESTION_QUIT && formMan_->RemoveAllForms();
}

// A developer's shortcut: forgets the downloaded resources and boots again.
void TitleForm::ResetDownloads() {
  Property& system = *App().sysSave_;
  system.ints[SYSSAVEI_FLAG] &= ~SYSSAVE_FLAG_RES_DOWNLOADED;
  system.ints[SYSSAVEI_DLCNT] = 0;
  try {
    // If the removal throws, SaveSystem is skipped; the error is logged and the boot screen opens
    // all the same.
    RecordStore::OpenRecordStore(RS_RESOURCE).RemoveAllRecord();
    App().SaveSystem();
  } catch (const std::exception& error) {
    Log::Info(error);
  }
  formMan_->ChangeCurrentForm(App().frmBoot_);
}

void TitleForm::UpdateSaveSlots() {
  // Moves first, so that a select in the same frame acts on the slot now shown.
  MoveSlotCursor();
  if (canvas_->CheckKeyRepeat(Canvas::KEY_SOFT1)) MarkNextButton();
  if (TakeCarryOverAnswer() || TakeSlotAnswer()) return;

  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) return OnSlotSelected();
  // The first press only takes the mark off a button; with nothing marked, it leads back to the
  // menu.
  if (AppData::IsPushSoftLabel(SOFT_MODORU) && std::exchange(page_, BUTTON_NONE) == BUTTON_NONE) {
    ChangeState(STATE_MENU);
  }
}

// The arrows move about the slots, so the unlabelled left soft key marks the buttons below them in
// turn, as a first tap does; select then presses the marked one.
void TitleForm::MarkNextButton() {
  page_ = page_ == BUTTON_NONE      ? BUTTON_RESTART
          : page_ == BUTTON_RESTART ? BUTTON_DELETE
                                    : BUTTON_NONE;
  if (page_ == BUTTON_NONE) return GameView::ClearMarker();
  // Must match the id and value that DrawSlotButton registers.
  GameView::SetMarker(GameView::ID_RECT, GameView::VALUE_PAGE | page_);
}

void TitleForm::MoveSlotCursor() {
  const auto pressed = [this](int key) { return canvas_->CheckKeyRepeat(key); };
  // Slots and cards are both numbered 0 and 1, so 1 - x flips them.
  if (pressed(Canvas::KEY_LEFT) || pressed(Canvas::KEY_RIGHT)) selectSave_ = 1 - selectSave_;
  if (pressed(Canvas::KEY_UP) || pressed(Canvas::KEY_DOWN)) selectSaveType_ = 1 - selectSaveType_;
  // Puts the cursor back on the manual card when the selected one is empty, for instance after
  // moving to a slot without an automatic save.
  if (!IsEnableSaveData()) selectSaveType_ = CARD_MANUAL;
}

// True when the answer has opened another window.
bool TitleForm::TakeSlotAnswer() {
  const std::optional<int> topic = TakeYes();
  if (topic == QUESTION_OVERWRITE) BeginNewGame();
  if (topic == QUESTION_DELETE) {
    // Only the date in the listing is emptied; the saved record itself is not touched here.
    SelectedSlot().Date() = SaveSlot::EMPTY;
    App().SaveSystem();
  }
  // Overwriting has just pushed a window, so the caller must not read the select key any more; a
  // deletion leaves the slots in front.
  return topic == QUESTION_OVERWRITE;
}

void TitleForm::OnSlotSelected() {
  // Pressing uses up the mark, so a refused question leaves no button marked.
  switch (std::exchange(page_, BUTTON_NONE)) {
    case BUTTON_DELETE:
      if (IsEnableSaveData()) {
        Ask(YesNoQuestion("现在的存档<br>将会消失", ANSWER_NO), QUESTION_DELETE);
      }
      return;
    case BUTTON_RESTART:
      if (!HoldsAGame()) return NewGame(false);
      return AskToOverwrite();
    default:
      if (IsEnableSaveData()) return ChangeState(STATE_THREAD, THREAD_MODE_CONTINUE);
      // The new game's first save of either kind replaces the one the slot holds.
      if (HoldsAGame()) return AskToOverwrite();
      return BeginNewGame();
  }
}

// Looks at both cards, whichever is selected, because a new game takes over the whole slot.
bool TitleForm::HoldsAGame() const {
  return SaveSlot{selectSave_, false}.IsUsed() || SaveSlot{selectSave_, true}.IsUsed();
}

void TitleForm::AskToOverwrite() {
  Ask(YesNoQuestion("现在的存档\n将会消失", ANSWER_NO), QUESTION_OVERWRITE);
}

void TitleForm::BeginNewGame() {
  // Without data to carry over, the question is skipped and the name is asked for at once.
  if (!App().IsTakeData()) return NewGame(false);

  takeDataDialog_ = YesNoQuestion("要使用周回存档吗？");
  Push(takeDataDialog_);
}

// True when the answer has led on to the resort's name.
bool TitleForm::TakeCarryOverAnswer() {
  const Shared<SubForm> question = std::exchange(takeDataDialog_, nullptr);
  if (!question) return false;
  // Closing the question without a choice begins nothing and leaves the player where they were.
  if (question->result_ != SubForm::ANSWER_YES && question->result_ != ANSWER_NO) return false;

  NewGame(question->result_ == SubForm::ANSWER_YES);
  return true;
}

// The window gathers the name and mode; Update notices the confirmation and starts the worker.
void TitleForm::NewGame(bool take) {
  newGameDialog_ = MakeShared<SubForm>(SubForm::TYPE_START_GAME);
  newGameDialog_->takeData_ = take;
  newGameDialog_->arg1_ = selectSave_;
  Push(newGameDialog_);
}

void TitleForm::StartWorker(int threadMode) {
  threadMode_ = threadMode;
  threadException_ = nullptr;
  loadCount_ = 0;
  loadMax_ = threadMode == THREAD_MODE_CONTINUE ? STEPS_OF_LOADING : STEPS_OF_NEW_GAME;
  loadOrvoSeb_ = Lib::Random(LOADING_FIGURES);
  // Set before the thread starts, along with the fields above; otherwise UpdateWorker could take
  // the work for finished and enter the game at once.
  working_ = true;

  // Moved out of the field, or a failed start would find the confirmed window again and restart
  // the worker on the next update. It is null when continuing.
  const Shared<SubForm> choices = std::exchange(newGameDialog_, nullptr);
  // The worker holds the form alive and has its own copy of the selected slot.
  JThread([this, alive = shared_from_this(), slot = SelectedSlot(), choices] {
    Run(slot, choices);
  }).Start();
}

// Runs on the worker thread. Exceptions are kept for UpdateWorker, since one leaving a thread
// would have no caller to handle it.
void TitleForm::Run(SaveSlot slot, const Shared<SubForm>& choices) {
  try {
    if (threadMode_ == THREAD_MODE_CONTINUE) {
      App().LoadGame(slot.game, slot.automatic);
    } else {
      // Needs the window's answers, so this mode must be entered through a confirmed
      // newGameDialog_.
      const bool hardMode = choices->value1_ != 0;
      App().NewGame(slot.game, choices->text_, choices->takeData_, 0, hardMode);
    }
  } catch (const std::exception& error) {
    TellDamagedData(error, "the game goes back to its title without starting the game");
    Log::Error("starting a game", error);
    threadException_ = std::current_exception();
  }
  // Comes last: once it is false, the UI side reads threadException_ and may enter the game.
  working_ = false;
}

void TitleForm::UpdateWorker() {
  Tick(loadOrvoFrame_);
  if (working_) return;
  if (!threadException_) return EnterGame();

  // A load that failed midway may have set save_ or player_ already, so both are dropped before
  // the menu returns.
  DropHalfBuiltGame();
  ChangeState(STATE_MENU);
  if (threadMode_ == THREAD_MODE_CONTINUE) {
    ReportLoadFailure(threadException_);
  } else {
    Push("游戏开始失败");
  }
}

void TitleForm::EnterGame() {
  App().frmGame_ = MakeShared<GameForm>();
  formMan_->ChangeCurrentForm(App().frmGame_);
}

void TitleForm::DropHalfBuiltGame() {
  App().save_ = nullptr;
  App().player_ = nullptr;
}

// Loads on the calling thread, with no loading screen, but treats a failure as UpdateWorker does.
void TitleForm::ContinueGame() {
  if (!IsEnableSaveData()) {
    Push("没有存档");
    return;
  }

  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  try {
    App().LoadGame(selectSave_, selectSaveType_ == CARD_AUTO);
    EnterGame();
  } catch (const std::exception& error) {
    TellDamagedData(error, "the game goes back to its title without starting the game");
    Log::Error("starting a game", error);
    DropHalfBuiltGame();
    // state_ has not changed; this restores the soft key labels cleared above. It must be the menu
    // or the slots here, as any other state would start the worker.
    ChangeState(state_);
    ReportLoadFailure(std::current_exception());
  }
}

void TitleForm::ReportLoadFailure(const std::exception_ptr& error) {
  // Tells how far loading had come; the player sees it in the question, and it goes to the log as
  // well.
  const int stage = App().saveErrLine_;
  if (!error_report::Ask(
          LT("读取失败\n<0>\n要为了解决问题发送情报吗？\n（※个人信息不会发送）", stage))) {
    return;
  }

  error_report::LogCode(stage);
  error_report::LogCountry();
  error_report::LogError(error);
  // Last, because it closes every other screen, this one included.
  SpForm::Show(error, false);
}

}  // namespace game
