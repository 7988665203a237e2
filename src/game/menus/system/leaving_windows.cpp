// The automatic save, and the ways out of the game, each of which makes one first.
#include "engine/system/debug_log.h"
#include "engine/system/quit_signals.h"
#include "engine/window/main_loop.h"
#include "framework/app/application.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"
#include "game/menus/dialogs/save_failure.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/system/leaving.h"
#include "game/menus/system/system_kinds.h"
#include "game/online/friends/friend_data.h"
#include "game/online/friends/friend_form.h"
#include "game/race/menus/race_menus.h"
#include "game/race/race_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/main_app.h"
#include "game/screens/startup/title_form.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

enum SaveStep { SAVE_ANNOUNCING, SAVE_WRITING };
enum WebStep { WEB_SAVING, WEB_LEAVING, WEB_ASKING, WEB_DONE };

constexpr int SAVE_BAR_STEPS = 28;
constexpr int NAME_ENTRY_CANCELLED = 1;
constexpr int ANSWER_NO = 1;
// The mode_ of an automatic save's window whose opener tells the player how it went.
constexpr int AUTO_SAVE_FOR_OPENER = 1;

// How an automatic save's window found the save; its opener reads it once the window has closed.
struct SaveOutcome {
  bool failed = false;
  std::string reason;   // in the player's words, and maybe empty
  std::string message;  // the system's own words, without a name from the code
};

// What a web window that ends the play keeps while it leaves.
struct Leaving {
  Shared<SubForm> save;  // the window of its automatic save, until it has been read
  std::string failure;   // why that save failed, in the system's words, while the player is asked
};

bool ProAutoSave(SubForm& window) {
  // The notice gets a frame to itself, because saving holds the screen.
  if (std::exchange(window.processStep_, SAVE_WRITING) == SAVE_ANNOUNCING) return true;

  try {
    App().SaveGame(true);
  } catch (const std::exception& error) {
    Log::Info(error);
    window.State<SaveOutcome>() = {
        .failed = true, .reason = SaveFailureReason(error), .message = MessageOf(error)};
    if (window.mode_ != AUTO_SAVE_FOR_OPENER) window.Push("保存失败");
  }
  return window.Pop();
}

void DrawAutoSave(SubForm& /*window*/, Graphics& g) {
  const AppData& app = App();
  const GameView& view = *SubForm::view_;
  const SpriteRecord notice = FirstSprite(*app.resCom_, RESCOM_SEB_AUTO_SAVE);
  const int x = (view.GetGameWidth() - 240) / 2 + 238 - notice.w;
  app.resCom_->DrawSeb(g, x, view.GetGameHeight() - notice.h - 4, RESCOM_SEB_AUTO_SAVE);

  const int barWidth = Lib::GetRatio(app.saveLine_, SAVE_BAR_STEPS) * notice.w / 100;
  if (barWidth < 1) return;
  g.SetColor(25, 255, 25);
  g.FillRect(x, view.GetGameHeight() - 3, barWidth, 2);
}

// The chat needs a name; this asks for one until there is one or the player gives up.
void AskForFriendName(SubForm& window) {
  Shared<MyFormBase>& entry = window.State<Shared<MyFormBase>>();
  const bool gaveUp = entry && entry->result_ == NAME_ENTRY_CANCELLED;

  if (gaveUp || MyFriend::GetInstance().CheckRegistFriend()) {
    window.processStep_ = WEB_DONE;
  } else {
    entry = FriendForm::CreateNameBackInput();
    window.Push(entry);
  }
}

// Quitting and going back to the title end the play since the last save: a failed save there
// needs the player's word.
bool EndsPlay(const SubForm& window) {
  return window.mode_ == SubForm::WEB_MODE_APPLI_END || window.mode_ == SubForm::WEB_MODE_TITLE;
}

bool StartSaving(SubForm& window) {
  window.processStep_ = WEB_LEAVING;
  window.dialog_ = nullptr;
  if (!EndsPlay(window)) return App().AutoSave(&window);

  auto save = MakeShared<SubForm>(SubForm::TYPE_AUTO_SAVE);
  save->mode_ = AUTO_SAVE_FOR_OPENER;
  window.State<Leaving>().save = save;
  return window.Push(save);
}

std::optional<SaveOutcome> TakeFailure(SubForm& window) {
  if (!EndsPlay(window)) return std::nullopt;
  const Shared<SubForm> save = std::exchange(window.State<Leaving>().save, nullptr);
  if (!save || !save->State<SaveOutcome>().failed) return std::nullopt;
  return save->State<SaveOutcome>();
}

void Leave(SubForm& window) {
  switch (window.mode_) {
    case SubForm::WEB_MODE_CHAT: AskForFriendName(window); break;
    case SubForm::WEB_MODE_APPLI_END: window.formMan_->RemoveAllForms(); break;
    case SubForm::WEB_MODE_TITLE: window.formMan_->ChangeCurrentForm(App().frmTitle_); break;
    default:
      window.processStep_ = WEB_DONE;
      if (!Canvas::OpenBrowser(window.text_)) window.Push("通信失败");
      break;
  }
}

void LeaveUnsaved(SubForm& window) {
  if (window.mode_ == SubForm::WEB_MODE_APPLI_END) Main::GetInstance().NoteLeftUnsaved();
  Leave(window);
}

// The system is ending the process, or the window has gone from under the game, and nobody may be
// there to answer: whoever ended it learns why the play since the last save is gone.
void LeaveUnasked(SubForm& window, int signal, const SaveOutcome& failure) {
  const std::string ended =
      signal != 0 ? fmt::format("{} asked the game to end", engine::QuitSignals::NameOf(signal))
      : engine::MainLoop::DisplayLost() ? std::string("The game's display went away")
                                        : std::string("The game's window was destroyed");
  engine::WriteDebugLog(ended +
                        ", but the game could not be saved, so it ends without its autosave.");
  engine::WriteDebugLog("vantorra: " + failure.message);
  LeaveUnsaved(window);
}

// The player chose to end the game without its save: whoever started it learns why too, as the
// exit status says that the play since the last save is gone.
void TellEndedUnsaved(SubForm& window) {
  if (window.mode_ != SubForm::WEB_MODE_APPLI_END) return;
  engine::WriteDebugLog(
      "The game could not be saved, and the player chose to end it without its autosave.");
  engine::WriteDebugLog("vantorra: " + window.State<Leaving>().failure);
}

bool Ask(SubForm& window, const SaveOutcome& failure) {
  // The player takes their time over it, and a later close of the window is a new request.
  engine::MainLoop::CancelClose();
  window.processStep_ = WEB_ASKING;
  window.State<Leaving>().failure = failure.message;
  const std::string question = window.mode_ == SubForm::WEB_MODE_TITLE
                                   ? LT("保存失败。<0><br>不保存就返回标题画面吗？", failure.reason)
                                   : LT("保存失败。<0><br>不保存就结束游戏吗？", failure.reason);
  return window.Push(question, SubForm::BUTTONSTR_HAI_IIE, ANSWER_NO);
}

bool ProWeb(SubForm& window) {
  switch (window.processStep_) {
    case WEB_SAVING: return StartSaving(window);
    case WEB_LEAVING:
      if (const std::optional<SaveOutcome> failure = TakeFailure(window)) {
        const int signal = engine::MainLoop::ClosingSignal();
        if (signal == 0 && !engine::MainLoop::WindowLost()) return Ask(window, *failure);
        LeaveUnasked(window, signal, *failure);
        return true;
      }
      Leave(window);
      return true;
    case WEB_ASKING:
      if (window.TakeAnswer() == SubForm::ANSWER_YES) {
        TellEndedUnsaved(window);
        LeaveUnsaved(window);
        return true;
      }
      return window.Pop();  // back to play, where the player can make room and save
    default: return window.Pop();
  }
}

// A web window that is quitting, or that asks whether to end the play without its save.
Shared<SubForm> AsLeavingWindow(const Shared<FormBase>& form) {
  const auto window = DynamicCast<SubForm>(form);
  if (!window || window->type_ != SubForm::TYPE_WEB || !form->CheckUsable()) return nullptr;
  const bool asking = EndsPlay(*window) && window->processStep_ == WEB_ASKING;
  return asking || window->mode_ == SubForm::WEB_MODE_APPLI_END ? window : nullptr;
}

// Asked to leave while it asks whether to go without its save: the player may have made room
// meanwhile, so it saves again, and then leaves as the new request wants.
void SaveAgainToQuit(SubForm& window) {
  if (window.processStep_ != WEB_ASKING) return;
  if (window.dialog_) window.dialog_->Pop();
  window.mode_ = SubForm::WEB_MODE_APPLI_END;
  window.processStep_ = WEB_SAVING;
}

// The resort is in play on the map, and during a tournament, which replaces the map until the
// race is over. A race is saved as the resort stands, as if it had been given up at that moment:
// what it has already taken or given (the month's entry, items used, points counted out before the
// player) stays, and what was still to come is not paid, save the prize of a podium place whose
// ceremony has begun.
bool IsInPlay(const FormManager& forms, const Shared<FormBase>& form) {
  if (!form || !forms.CheckUsable(*form)) return false;
  return form == App().frmGame_ || DynamicCast<RaceForm>(form);
}

Shared<SubForm> CreateWebWindow(SubForm::WebMode mode) {
  auto window = MakeShared<SubForm>(SubForm::TYPE_WEB);
  window->mode_ = mode;
  return window;
}

}  // namespace

bool LeaveGameInPlay() {
  FormManager& forms = FormManager::GetInstance();
  const Array<Shared<FormBase>> open = forms.FormsFromTop();
  if (!App().frmGame_ ||
      std::ranges::none_of(open, [&](const auto& form) { return IsInPlay(forms, form); })) {
    return false;
  }
  for (const Shared<FormBase>& form : open) {
    if (const Shared<SubForm> leaving = AsLeavingWindow(form)) {
      SaveAgainToQuit(*leaving);
      return true;
    }
  }

  // Photo mode shows the resort at its best quality for the picture; the save must keep the
  // player's own setting.
  GameForm& map = *App().frmGame_;
  if (map.state_ == GameForm::STATE_CAPTURE) map.FinishCapture();
  // A podium place is paid at the ceremony's end, which the player does not wait for.
  for (const Shared<FormBase>& form : open) {
    const auto window = DynamicCast<SubForm>(form);
    if (window && window->type_ == SubForm::TYPE_RALLY_CEREMONY) SettleRallyCeremony(*window);
  }
  forms.Push(SubForm::CreateAppliEnd());
  return true;
}

SubForm::Process AutoSaveWindow() {
  return {.update_ = ProAutoSave, .draw_ = DrawAutoSave};
}

SubForm::Process WebWindow() {
  return {.update_ = ProWeb};
}

Shared<SubForm> SubForm::CreateWeb(const std::string& url) {
  Shared<SubForm> window = CreateWebWindow(WEB_MODE_NORMAL);
  window->text_ = url;
  return window;
}

Shared<SubForm> SubForm::CreateAppliEnd() {
  return CreateWebWindow(WEB_MODE_APPLI_END);
}

Shared<SubForm> SubForm::CreateGoTitle() {
  return CreateWebWindow(WEB_MODE_TITLE);
}

Shared<SubForm> SubForm::CreateChatView() {
  return CreateWebWindow(WEB_MODE_CHAT);
}

Shared<SubForm> SubForm::CreateThisAppliPage() {
  return CreateWeb(Settings::Current().storeLinkPrefix +
                   IApplication::GetCurrentApp()->GetPackageName());
}

}  // namespace game
