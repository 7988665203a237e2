#include "game/screens/startup/main_app.h"

#include "engine/system/debug_log.h"
#include "engine/system/preferences.h"
#include "engine/window/screen.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/io/errors.h"
#include "framework/io/property.h"
#include "framework/locale/translate.h"
#include "framework/platform/device/app_plugin.h"
#include "game/core/app_data.h"
#include "game/menus/dialogs/save_failure.h"
#include "game/menus/system/leaving.h"
#include "game/screens/startup/boot_form.h"
#include "game/screens/startup/error_report.h"
#include "game/screens/startup/my_config.h"
#include "game/screens/startup/sp_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/volume.h"

namespace game {
namespace {

constexpr int FRAMES_AFTER_JINGLE = 20;

void LoadTranslations() {
  try {
    Language::LoadTranslateTable();
  } catch (const std::exception& error) {
    Log::Error("translation tables", error);
  }
}

void ApplyFrameRate() {
  FormManager& forms = FormManager::GetInstance();
  const Canvas& canvas = Canvas::GetInstance();
  if (Config::FPS_UNLIMITED) forms.SetTargetFps(120);
  if (Config::DEBUG_FAST && canvas.CheckKeyState(Canvas::KEY_4)) forms.SetTargetFps(400);
  if (Config::DEBUG_SLOW && canvas.CheckKeyState(Canvas::KEY_ASTERISK)) forms.SetTargetFps(2);

  engine::Screen::SetVerticalSync(false);
  engine::Screen::SetTargetFrameRate(forms.GetTargetFps());
}

void RecordInSystemSave(const std::exception& error) {
  const FormManager& forms = FormManager::GetInstance();
  std::string entry = Describe(error) + ":";
  for (int i = 0; i < forms.GetFormsNum(); ++i) entry += forms.GetForm(i)->ToString() + "\n";

  std::string& log = App().sysSave_->strs[SYSSAVES_ERROR];
  log = error_report::AppendCapped(log, entry);
  try {
    App().SaveSystem();
  } catch (const std::exception& saveError) {
    Log::Info(saveError);
  }
}

// An error of the saves before a game is in play, said as the save windows say it, with what the
// player can do about it; empty for any other error, for which the game has no words.
std::string CannotStartBecauseOfTheSaves(const std::exception& error) {
  // A read that failed is no write that failed, which is all that the save windows meet.
  if (dynamic_cast<const EOFException*>(&error) ||
      dynamic_cast<const IllegalFileException*>(&error)) {
    return "";
  }
  // Nor do they have words for a file of the Data folder, which is none of the saves'.
  const std::string reason = SaveFailureReason(error);
  if (reason.empty()) return "";

  if (dynamic_cast<const DiskFullException*>(&error)) {
    return LT("发生了错误。<br>游戏无法启动。<0><br>请腾出一些磁盘空间后重新启动。", reason);
  }
  const auto* unusable = dynamic_cast<const engine::UnusableStoreException*>(&error);
  const bool damaged =
      unusable && unusable->GetProblem() == engine::UnusableStoreException::Problem::Damaged;
  // A start again names a damaged file, and makes a new one in place of one that has gone.
  if (damaged || dynamic_cast<const FileGoneException*>(&error)) {
    return LT("发生了错误。<br>游戏无法启动。<0><br>请重新启动。", reason);
  }
  return LT("发生了错误。<br>游戏无法启动。<0><br>请让存档文件夹可以写入后重新启动。", reason);
}

}  // namespace

Main::Main() {
  Init(*this);
}

Main& Main::GetInstance() {
  return dynamic_cast<Main&>(*GetCurrentApp());
}

Ptr<FormManagerBase> Main::GetFormManager() {
  return &FormManager::GetInstance();
}

void Main::OnConfigure() {
  MyConfig::Apply();
}

void Main::OnCreate() {
  AppPlugin::Init(Language::Get(), Config::PRINT);
  const AppData& hub = App();
  Canvas::GetInstance().SetBackground(Graphics::BLACK);
  FormManager::GetInstance().ChangeCurrentForm(hub.frmBoot_);
  LoadTranslations();
}

void Main::OnDestroy() {
  AppPlugin::Finish();
}

bool Main::OnQuitRequest() {
  return LeaveGameInPlay();
}

void Main::OnUpdate() {
  try {
    FormManager::GetInstance().SetTargetFps(FormManager::FRAMES_PER_SECOND);
    FormManager::GetInstance().Execute();
    WaitOutJingle();
    ApplyFrameRate();
  } catch (const NotPermitException& error) {
    // Not an error of the game, so not for its error log; but whoever started it from a terminal
    // learns which file was refused.
    const std::string text = LT("无法启动") + "<br>" + error.DisplayMessage();
    TellCannotStart(text, error);
    Dialog::Show(Dialog::TYPE_INFO, "确认", text);
    CloseAllForms();
  } catch (const std::exception& error) {
    if (App().save_) {
      Log::Fatal("update", error);
      ReportErrorInGame(error);
    } else {
      ReportErrorOutsideGame(error);
    }
  }
}

void Main::TellCannotStart(const std::string& shown, const std::exception& error) {
  couldNotStart_ = true;
  std::string line = StringUtil::ReplaceEach(shown, "<br>", " ");
  line = StringUtil::ReplaceEach(line, "\n", " ");
  engine::WriteDebugLog(line);
  const bool damage = dynamic_cast<const DamagedDataException*>(&error) != nullptr;
  NoteDamagedDataTold(error);
  const std::string message = MessageOf(error);
  engine::WriteDebugLog("vantorra: " +
                        (damage ? WithConsequence(message, "the game ends") : message));
}

// Above all at the start, when the tables cannot be read: the dialog's words come first, and no
// name from the code.
void Main::OnFatalError(const std::string& shown, const std::exception& error) {
  TellCannotStart(shown, error);
  Log::Error("fatal", error);
}

void Main::OnDraw() {
  try {
    FormManager::GetInstance().OnDraw();
  } catch (const std::exception& error) {
    TellDamagedData(error, "the game goes on without drawing what needs it");
    Log::Error("drawing", error);
  }
}

// A file of the game's own that cannot be read in play stops the game as any error does; the player
// may still send the report on the support screen, and the game ends when that is left.
void Main::ReportErrorInGame(const std::exception& error) {
  TellDamagedData(error, "the game stops and offers to send an error report");
  RecordInSystemSave(error);
  NoteEndedInError(true);
  if (!error_report::Ask("出现错误\n要发送错误情报吗？\n（※个人情报不会发送）")) {
    return CloseAllForms();
  }

  error_report::LogCountry();
  error_report::LogError(std::current_exception());
  SpForm::Show(std::current_exception(), false);
}

// Before a game is in play, this is a start that failed: standard error says so in the box's words
// before it names the error, and the exit status says so too.
void Main::ReportErrorOutsideGame(const std::exception& error) {
  std::string text = CannotStartBecauseOfTheSaves(error);
  if (text.empty()) text = LT("发生了错误。");
  if (Config::DEBUG) text += "\n" + Describe(error);
  TellCannotStart(text, error);
  Log::Error("update", error);
  Dialog::Show(Dialog::TYPE_INFO, "错误", text);

  if (error_report::IsSupportKeyHeld()) {
    SpForm::Show(std::current_exception(), false);
  } else {
    CloseAllForms();
  }
}

void Main::SetJingle(const Shared<SoundBase>& sound) {
  Main& app = GetInstance();
  app.jingle_ = sound;
  app.jingleWait_ = FRAMES_AFTER_JINGLE;

  const int level = sound ? 0 : App().sysSave_->ints[SYSSAVEI_BGM_LEVEL];
  SoundPlayer::GetInstance().SetVolume(SoundBase::TYPE_MUSIC, level * VOLUME_PER_LEVEL);
}

Shared<SoundBase> Main::GetJingle() {
  return GetInstance().jingle_;
}

void Main::WaitOutJingle() {
  if (!jingle_) return;
  const int state = jingle_->GetState();
  const bool over = state == SoundBase::PAUSED || state == SoundBase::NO_DATA;
  if (over && jingleWait_-- <= 0) SetJingle(nullptr);
}

}  // namespace game
