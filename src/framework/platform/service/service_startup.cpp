#include "framework/app/dialog.h"
#include "framework/app/screens/form_manager_base.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_util.h"
#include "framework/io/errors.h"
#include "framework/locale/language.h"
#include "framework/platform/device/device_call.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/service/analytics_tracker.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

constexpr const char* MESSAGE_TITLE = "信息";
constexpr int RECHECK_PAUSE_MILLIS = 500;

void QuitApplication() {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  try {
    app->GetFormManager()->RemoveAllForms();
  } catch (const std::exception& error) {
    Log::Info(error);
  }
  app->Terminate();
}

bool Confirms(const std::string& question) {
  return Dialog::Show(Dialog::TYPE_YES_NO, MESSAGE_TITLE, question) == Dialog::BUTTON_YES;
}

bool AsksToCheckAgain() {
  return Dialog::AskToReconnect("没有检测出网络。\n请确认信号以及是否允许联网。",
                                "Network was not detected. \nOr radio waves do not, there is a "
                                "possibility that the communication is not permitted.");
}

void WarnIfBlockedAbroad(const std::string& host) {
  const std::string& suffix = Settings::Current().blockedHostSuffix;
  const bool numeric = !host.empty() && host.find_first_not_of("0123456789.") == std::string::npos;
  if (numeric || (!suffix.empty() && host.ends_with(suffix))) {
    OrvoPlugin::ShowToast(fmt::format(
        "『{}』は海外でブロックされる可能性があります。\n別の名前でドメインを登録しましょう。",
        host));
  }
}

}  // namespace

void OrvoBase::Init(int version, const std::string& devHost, const std::string& pubHost,
                    ByteView data, int networkLevel) {
  if (init_) return;

  pubHost_ = pubHost;
  Finish();
  appliVersion_ = version;
  accountType_ = ACCOUNT_UNKNOWN;
  networkLevel_ = networkLevel;
  accessCounter_.clear();
  userCounter_.clear();
  prgStart_[0] = prgStart_[1] = 0;

  OnInit();
  LoadAppList();
  Load(data);

  if (!ConfirmAccount()) {
    QuitApplication();
    init_ = true;
    return;
  }

  host_ = WithScheme(UsesDevelopmentServer() ? devHost : pubHost) + "/";
  CountBoot();
  init_ = true;
  // On a full disk the game still starts, and its next save takes the record along. Storage that
  // is denied altogether keeps ending the start with its own message.
  try {
    Save();
  } catch (const NotPermitException&) {
    throw;
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

// A user id is only good on the server that gave it out.
bool OrvoBase::UsesDevelopmentServer() const {
  if (accountType_ == ACCOUNT_DEVELOPMENT) return true;
  return accountType_ != ACCOUNT_PUBLIC && Config::DEBUG;
}

// Warns when the build and the account belong to different servers. False when the user quits.
bool OrvoBase::ConfirmAccount() {
  if (accountType_ == ACCOUNT_DEVELOPMENT && !Config::DEBUG) {
    Dialog::Show(Dialog::TYPE_INFO, MESSAGE_TITLE,
                 "開発サーバーのユーザーIDです。\n開発サーバーへ接続します。");
  }

  while (accountType_ == ACCOUNT_PUBLIC && Config::DEBUG) {
    const int answer = Dialog::Show(Dialog::TYPE_YES_NO_CANCEL, MESSAGE_TITLE,
                                    "本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？");
    if (answer == Dialog::BUTTON_CANCEL) return false;
    if (answer == Dialog::BUTTON_YES && Confirms("本番サーバーへ接続します。")) break;
    if (answer == Dialog::BUTTON_NO && Confirms("開発サーバーへ接続します。")) {
      accountType_ = ACCOUNT_DEVELOPMENT;
    }
  }
  return true;
}

void OrvoBase::CountBoot() {
  if (startCount_ == 0) AccessCounter(COUNTER_ACCESS, "first_boot");
  AccessCounter(COUNTER_ACCESS, "boot");
  if (startCount_ < std::numeric_limits<int>::max()) ++startCount_;
}

bool OrvoBase::ConfirmNetwork() const {
  for (int pass = 0; !CheckNetwork(); ++pass) {
    if (pass > 0) JThread::Sleep(RECHECK_PAUSE_MILLIS);
    if (!AsksToCheckAgain()) return false;
  }
  return true;
}

void OrvoBase::Start() {
  if (!init_) throw Exception("OrvoServiceが初期化されていません");
  if (start_) return;

  prgStart_[0] = prgStart_[1] = 0;
  if (networkLevel_ > NETWORK_OPTIONAL && !ConfirmNetwork()) return QuitApplication();
  if (Config::DEBUG) WarnIfBlockedAbroad(pubHost_);

  ConnectLogin(false, NeedsLogin());
  SetSystemStartProgress(50);
  UpdateAppList();
  SetSystemStartProgress(100);

  OnStart();
  prgStart_[1] = 100;
  start_ = true;
  AnalyticsTracker::DispatchPageView();
}

// Whether the game cannot go on after a failed login.
bool OrvoBase::NeedsLogin() const {
  return networkLevel_ >= NETWORK_REQUIRED ||
         (networkLevel_ == NETWORK_CONFIRMED && !CheckNetwork());
}

}  // namespace orvo
