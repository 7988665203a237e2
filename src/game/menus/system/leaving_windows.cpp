// The automatic save, and the ways out of the game, each of which makes one first.
#include "framework/app/application.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/graphics/graphics.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/system/leaving.h"
#include "game/menus/system/system_kinds.h"
#include "game/online/friends/friend_data.h"
#include "game/online/friends/friend_form.h"
#include "game/race/menus/race_menus.h"
#include "game/race/race_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/title_form.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

enum SaveStep { SAVE_ANNOUNCING, SAVE_WRITING };
enum WebStep { WEB_SAVING, WEB_LEAVING, WEB_DONE };

constexpr int SAVE_BAR_STEPS = 28;
constexpr int NAME_ENTRY_CANCELLED = 1;

bool ProAutoSave(SubForm& window) {
  // The notice gets a frame to itself, because saving holds the screen.
  if (std::exchange(window.processStep_, SAVE_WRITING) == SAVE_ANNOUNCING) return true;

  try {
    App().SaveGame(true);
  } catch (const std::exception& error) {
    Log::Info(error);
    window.Push("保存失败");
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

bool ProWeb(SubForm& window) {
  switch (window.processStep_) {
    case WEB_SAVING: window.processStep_ = WEB_LEAVING; return App().AutoSave(&window);
    case WEB_LEAVING: Leave(window); return true;
    default: return window.Pop();
  }
}

bool IsLeavingWindow(const Shared<FormBase>& form) {
  const auto window = DynamicCast<SubForm>(form);
  return window && window->type_ == SubForm::TYPE_WEB &&
         window->mode_ == SubForm::WEB_MODE_APPLI_END && form->CheckUsable();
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
  if (std::ranges::any_of(open, IsLeavingWindow)) return true;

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
