/*
 * Runs a menu window from opening to closing by looking up the functions bound to its type code
 * and calling them at each stage. Init fetches them, Update does the shared upkeep and then hands
 * over to the kind, Draw sets the origin around the kind's drawing, and Finish lets the kind clean
 * up before the shared resources go. A window with wait_ left skips its kind's update and drawing.
 * waitArg_ marks a window drawn in place of one above it. The state behind key flushing is static,
 * so it spans windows.
 */
#include "game/menus/sub_form.h"

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/story/event_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/body.h"
#include "game/ids/people/clerk.h"
#include "game/ids/people/hisyo.h"
#include "game/menus/menu_kinds.h"
#include "game/screens/map/map_form_base.h"
#include "game/screens/startup/my_config.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// Includes the update that notices the change: keys are cleared on that one and on the next.
constexpr int KEY_FLUSH_UPDATES = 2;

struct SoftKeys {
  SoftLabel left;
  SoftLabel right;
};

// Windows that play out, and cannot be backed out of.
constexpr FixedArray WITHOUT_SOFT_KEYS{SubForm::TYPE_TALK,
                                       SubForm::TYPE_EVENT,
                                       SubForm::TYPE_SAVE,
                                       SubForm::TYPE_NEWS,
                                       SubForm::TYPE_NO_MYMENU,
                                       SubForm::TYPE_AUTO_SAVE,
                                       SubForm::TYPE_WEB,
                                       SubForm::TYPE_CHECK_VERSION,
                                       SubForm::TYPE_MOVE_CAMERA,
                                       SubForm::TYPE_RALLY_CEREMONY,
                                       SubForm::TYPE_CONTRACT_END,
                                       SubForm::TYPE_CONTRACT_EVENT,
                                       SubForm::TYPE_FIND_INVENTION,
                                       SubForm::TYPE_ADVERT_EFFECT,
                                       SubForm::TYPE_HOTEL_EXTENSION,
                                       SubForm::TYPE_FIND_CUSTOMER,
                                       SubForm::TYPE_NEW_MENU,
                                       SubForm::TYPE_TUNE_EVENT,
                                       SubForm::TYPE_LINK_GET,
                                       SubForm::TYPE_NEW_TALK,
                                       SubForm::TYPE_SEASON_END,
                                       SubForm::TYPE_MULTI_FIND_INVENTION,
                                       SubForm::TYPE_HARVEST_PROCESS_EVENT,
                                       SubForm::TYPE_FIND_PROCESS_SKILL,
                                       SubForm::TYPE_CHIP_UPDATE_EVENT_2,
                                       SubForm::TYPE_CLEAR_POINT,
                                       SubForm::TYPE_CONTRACT_END_SORT};

// The cases name the exceptions; every other type gets either a lone back key on the right or no
// keys.
SoftKeys SoftKeysOf(int type) {
  switch (type) {
    case SubForm::TYPE_MAIN_MENU: return {SOFT_SITE, SOFT_MODORU};
    case SubForm::TYPE_EQUIP_LIST:
    case SubForm::TYPE_RALLY_ITEM_SELECT: return {SOFT_NONE, SOFT_KETTEI};
    case SubForm::TYPE_CHIP_ADD_RESOURCE: return {SOFT_SYOUSAI, SOFT_MODORU};
    case SubForm::TYPE_RANK_UP: return {SOFT_JISSEKI, SOFT_MODORU};
    case SubForm::TYPE_HARVEST_PROCESS: return {SOFT_MODORU, SOFT_MODORU};
    default: break;
  }

  // The comparison relies on the numeric order of the type codes. Any code above TYPE_HISYO_SELECT
  // without a case of its own gets no labels, so the place of a new code in the enum decides its
  // keys.
  const bool hasNone =
      type > SubForm::TYPE_HISYO_SELECT || WITHOUT_SOFT_KEYS.Contains(SubForm::Type(type));
  return {SOFT_NONE, hasNone ? SOFT_NONE : SOFT_MODORU};
}

// A window that did nothing would trap the player.
bool CloseUnknownKind(SubForm& menu) {
  Log::Error(fmt::format("no menu is bound to type {}", menu.type_));
  return menu.Pop();
}

void Animate(const ResourceManager& res, std::initializer_list<int> sprites) {
  for (const int seb : sprites) res.seb[seb]->Frame();
}

// These sprites belong to resources that the whole app shares, so a second call in one update
// would run them at double speed in every window that shows them.
void AnimateSharedSprites(const AppData& app) {
  Animate(*app.resCom_, {RESCOM_SEB_FINGER_D, RESCOM_SEB_FINGER_L, RESCOM_SEB_FINGER_R,
                         RESCOM_SEB_NEW, RESCOM_SEB_FINGER_U, RESCOM_SEB_PUSH_BLINK});
  Animate(*app.resGame_, {RESGAME_SEB_AREA_PARENT_CURSOR});
  Animate(*app.resBody_,
          {RESBODY_SEB_IDLE, RESBODY_SEB_PORTRAIT, RESBODY_SEB_TALK, RESBODY_SEB_CHEER});
  Animate(*app.resHisyo_, {RESHISYO_SEB_JUMP_LEFT, RESHISYO_SEB_JUMP});
  Animate(*app.resWindow_, {RESWINDOW_SEB_MUBBO, RESWINDOW_SEB_WARNING, RESWINDOW_SEB_ROW_MARKER});
  Animate(*app.resClerk_, {RESCLERK_SEB_IDLE, RESCLERK_SEB_IDLE_U});
}

// A key meant for one window, or one step of it, must not reach the next.
void DiscardKeysAfterChange(const SubForm& menu) {
  static std::pair<int, int> lastTypeAndStep{-1, -1};
  static int updatesLeft = 0;

  const std::pair current{menu.type_, menu.processStep_};
  // The exchange stores the new pair and hands back the old one, so a change is noticed once.
  // Another change while keys are still being flushed starts the count again at two.
  if (std::exchange(lastTypeAndStep, current) != current) updatesLeft = KEY_FLUSH_UPDATES;
  if (updatesLeft == 0) return;

  updatesLeft--;
  menu.canvas_->ClearKeyBuffer();
}

// Over the upright map, windows are centred in the part below its top bar.
int WindowOffsetY(const FormManager& forms, const GameView& view) {
  const bool isOverMap = forms.GetFormsNum() > 0 && forms.GetForm(0)->GetId() == FORMID_GAME;
  // Half the bar is enough: the middle of the area below it is (height + VIEW_Y) / 2, which is
  // VIEW_Y / 2 under the middle of the view. A square view counts as upright.
  return isOverMap && view.GetGameWidth() <= view.GetGameHeight() ? MapFormBase::VIEW_Y / 2 : 0;
}

void ClearMarksOfListedRows(const ScrollList& list) {
  for (const ListItem& item : list.list_) {
    const Ptr<BaseData> row = item.As<BaseData>();
    // A row that is not BaseData is skipped. newDelete_ goes from 0 to 1 here, so a row listed in
    // several windows has its mark cleared once.
    if (row && std::exchange(row->newDelete_, 1) == 0) row->ClearNewMark();
  }
}

}  // namespace

// The kind is bound in Init and not here, so an opener can still fill in fields that init_ will
// read.
SubForm::SubForm(int type, int x, int y) : MyFormBase(FORMID_SUB), type_(type), x_(x), y_(y) {}

bool SubForm::Init() {
  MyFormBase::Init();
  frame_ = 0;

  // A code without a binding gets only an update function, which logs the code and pops the
  // window.
  process_ = FindMenuKind(type_).value_or(Process{.update_ = CloseUnknownKind});
  if (process_.init_) process_.init_(*this);
  // Comes after init_, so labels that init_ puts up itself are replaced by the usual ones.
  SetSoftlabel();
  return true;
}

bool SubForm::Update() {
  MyFormBase::Update();
  return Update(true);
}

bool SubForm::Update(bool animate) {
  MyFormBase::Update();
  untilActiveHide_ = false;

  // With wait_ at 3, two updates return early and the third reaches zero and runs the kind. The
  // forms are drawn before the count drops, so this window still counts as waiting in that
  // drawing.
  if (wait_ > 0) {
    formMan_->DrawAllForms();
    if (--wait_ > 0) return true;
  }

  Tick(loopCounter_);
  if (animate) AnimateSharedSprites(App());
  if (scrollList_) scrollList_->CameraUpdate();
  // Only a window without a parent takes part. If parent and child both reported their type and
  // step, the pair would keep flipping and the keys would be flushed without end.
  if (!parent_) DiscardKeysAfterChange(*this);

  try {
    // A kind without an update reports true, because false would ask for another pass in the same
    // frame.
    return !process_.update_ || process_.update_(*this);
  } catch (const std::exception&) {
    // Records the step, then lets the error go on to the caller, whereas an error in drawing stops
    // in Draw.
    Lib::Log(fmt::format("err process={}", processStep_));
    throw;
  }
}

void SubForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  Draw(g, true);
}

void SubForm::Draw(Graphics& g, bool current) {
  MyFormBase::Draw(g);
  // These statics are refreshed before _draw because kinds read them while drawing, and the view's
  // size may have changed since the last time.
  WINDOW_OFFSET_Y = WindowOffsetY(*formMan_, *view_);
  MyConfig::SCREEN_WIDTH = view_->GetGameWidth();
  MyConfig::SCREEN_HEIGHT = view_->GetGameHeight();

  g.SetOrigin(x_, y_);
  try {
    _draw(g, current);
  } catch (const std::exception& error) {
    // A window that cannot be drawn can still be closed.
    Log::Error(ToString(), error);
  }
  // Reached after a caught error too, so a drawing that broke off leaves no shifted origin or clip
  // for the next form.
  g.SetOrigin(0, 0);
  g.ClearClip();
}

void SubForm::_draw(Graphics& g, bool current) {
  if (wait_ > 0 && waitArg_) DrawWaitingFor(g);
  if (untilActiveHide_ || wait_ > 0) return;
  if (current && !waitArg_ && IsCovered()) return;

  if (process_.draw_) process_.draw_(*this, g);
}

// While this window waits, the one below it stands in.
void SubForm::DrawWaitingFor(Graphics& g) {
  const int index = formMan_->GetFormIndex(this);
  if (index < 1) return;

  const Shared<FormBase> below = formMan_->GetForm(index - 1);
  const Shared<SubForm> menu = DynamicCast<SubForm>(below);
  if (menu) menu->waitArg_ = true;
  // Runs even when the drawing throws. A flag left set would let the lower window go on drawing
  // while covered.
  const ScopeExit reset([&menu] {
    if (menu) menu->waitArg_ = false;
  });
  below->Draw(g);
}

// Only the main menu lets a window show through, and nothing hides the main menu.
bool SubForm::IsCovered() {
  if (IsMenu()) return false;

  // With map, list and main menu stacked in that order, the list is still drawn; a dialog on top
  // of them hides it.
  for (int i = formMan_->GetFormIndex(this) + 1; i < formMan_->GetFormsNum(); i++) {
    const Shared<SubForm> above = DynamicCast<SubForm>(formMan_->GetForm(i));
    if (!above || !above->IsMenu()) return true;
  }
  return false;
}

bool SubForm::Finish() {
  MyFormBase::Finish();
  // The kind goes first, while its event resources and its list are still there.
  if (process_.finish_) process_.finish_(*this);

  // The field is null before Dispose runs, so a second Finish does not dispose of the same
  // resources again.
  if (resEvent_) std::exchange(resEvent_, nullptr)->Dispose();
  Lib::InitFpsBoost();
  // Done on closing, so new marks stay visible while the window is open. Rows never scrolled into
  // view are included.
  if (scrollList_) ClearMarksOfListedRows(*scrollList_);
  return true;
}

std::string SubForm::ToString() const {
  return fmt::format("SubForm:{},{},{}", type_, processStep_, errLine_);
}

void SubForm::SetSoftlabel() {
  const SoftKeys keys = SoftKeysOf(type_);
  SetSoftLabel(keys.left, keys.right);
}

bool SubForm::ExeEvent(int id) {
  return App().eventList_[id]->ExeEvent();
}

Shared<SubForm> SubForm::Top() {
  return DynamicCast<SubForm>(FormManager::GetInstance().GetTopForm());
}

ScrollList& SubForm::SetScrollList(Shared<ScrollList> list) {
  ownScrollList_ = std::move(list);
  scrollList_ = ownScrollList_;
  return *scrollList_;
}

// Does not check that the question has closed, so call it only once it has: an early call would
// forget the dialog and return an unfinished result.
std::optional<int> SubForm::TakeAnswer() {
  if (!dialog_) return std::nullopt;
  return std::exchange(dialog_, nullptr)->result_;
}

}  // namespace game
