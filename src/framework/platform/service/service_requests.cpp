#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/jlocale.h"
#include "framework/base/text/string_util.h"
#include "framework/base/time/calendar.h"
#include "framework/base/time/clock_time.h"
#include "framework/io/http.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/service/notify_manager.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

constexpr int HIGHEST_TASK_LIMIT = 100;
constexpr int CLOCK_PRECISION = 10;
// A failure with this code of the service does not count as an attempt.
constexpr int ERROR_TRY_LATER = 2;

enum LoginLine { LOGIN_VERSION, LOGIN_TIME, LOGIN_USER_ID, LOGIN_FRIEND_ID, LOGIN_PACKAGE_ID };

// Follow-up work never fails the request that it follows; it is tried again after the next.
template <class Work>
void Quietly(Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

std::string LanguagePackScript() {
  return OrvoBase::GetInstance().GetCommonServer() + "com/cgi/langpack.php";
}

std::string LanguagePackRequest(const char* mode, const std::string& file, int version, int hash) {
  return LanguagePackScript() + OrvoBase::MakeQuery("mode", mode) +
         OrvoBase::MakeQuery("file", file) + OrvoBase::MakeQuery("ver", version) +
         OrvoBase::MakeQuery("hash", hash);
}

}  // namespace

// Sends a request by itself: no login before it, no follow-up work after it.
Bytes OrvoBase::HttpConnect(const std::string& cgi) {
  return Http::Connect(MakeUrl(cgi), {.check = true});
}

std::string OrvoBase::PrepareRequest(const std::string& cgi, const std::optional<Bytes>& send) {
  if (!login_) ConnectLogin(false, false);
  return MakeUrl(cgi, send);
}

Bytes OrvoBase::Connect(const std::string& cgi, const std::optional<Bytes>& send) {
  OrvoBase& client = GetInstance();
  Bytes reply = Http::Connect(client.PrepareRequest(cgi, send), {.send = send, .check = true});
  client.Connected(cgi);
  return reply;
}

Array<Bytes> OrvoBase::ConnectSplit(const std::string& cgi, const std::optional<Bytes>& send) {
  OrvoBase& client = GetInstance();
  Array<Bytes> blocks =
      Http::ConnectSplit(client.PrepareRequest(cgi, send), {.send = send, .check = true});
  client.Connected(cgi);
  return blocks;
}

void OrvoBase::Connected(const std::string& /*cgi*/) {
  Quietly([&] { RegisterForPush(); });
  Quietly([&] { ConnectAccessCounter(); });
  Quietly([&] { ExecuteConnectTask(); });
}

void OrvoBase::RegisterForPush() {
  const Ptr<NotifyManager> notifications = NotifyManager::GetInstance();
  if (!notifications || !notifications->IsPushEnable()) return;

  const std::string id = OrvoPlugin::GetGCMRegistrationId().value_or("");
  if (std::lock_guard lock(mutex_); id.empty() || id == gcmId_) return;

  ConnectNotificationRegist(id);
  std::lock_guard lock(mutex_);
  gcmId_ = id;
}

void OrvoBase::ConnectAsync(const std::string& cgi, const std::optional<Bytes>& send, int count,
                            int day) {
  OrvoBase& client = GetInstance();
  ConnectTask task;
  task.url_ = client.MakeUrl(cgi, send);
  task.send_ = send;
  task.dayMax_ = std::min(day, HIGHEST_TASK_LIMIT);
  task.countMax_ = std::min(count, HIGHEST_TASK_LIMIT);
  task.time_ = ClockTime::GetTime();
  client.QueueTask(std::move(task));
}

void OrvoBase::QueueTask(ConnectTask task) {
  std::lock_guard lock(mutex_);
  connectTaskList_.push_back(std::move(task));
}

std::optional<ConnectTask> OrvoBase::TakeTask() {
  std::lock_guard lock(mutex_);
  if (connectTaskList_.empty()) return std::nullopt;

  ConnectTask task = std::move(connectTaskList_.front());
  connectTaskList_.pop_front();
  return task;
}

// Stops at the first failure, which sends that task to the back of the queue.
void OrvoBase::ExecuteConnectTask() {
  if (!login_) return;

  for (;;) {
    std::optional<ConnectTask> task = TakeTask();
    if (!task) return;

    // It may have been signed before the first login gave us an id.
    const std::string user = Contains(task->url_, "&userid=") ? "" : "&userid=" + GetUserId();
    try {
      Http::Connect(task->url_ + user, {.send = task->send_, .check = true});
    } catch (const std::exception&) {
      const bool counts = Http::GetErrorCode() != ERROR_TRY_LATER;
      if (counts) ++task->count_;
      if (!counts || !task->IsExhausted()) QueueTask(std::move(*task));
      return;
    }
  }
}

Array<std::string> OrvoBase::CgiLogin(const std::string& userId, const std::string& country,
                                      const std::string& package) {
  const Bytes reply = HttpConnect("login.php" + MakeQuery("userid", userId) +
                                  MakeQuery("c", country) + MakeQuery("pkg", package));
  return StringUtil::Split(JString::New(reply), "\n");
}

// A garbled reply counts as a failed login, so that it cannot keep an offline game from starting.
bool OrvoBase::ConnectLogin(bool enforce, bool retry) {
  try {
    ScopeExit restore([before = Http::IsRetryEnable.load()] { Http::IsRetryEnable = before; });
    if (retry) Http::IsRetryEnable = true;
    AcceptLogin(
        CgiLogin(GetUserId(), JLocale::GetDefault().GetCountry(), OrvoPlugin::GetPackageName()));
  } catch (const std::exception&) {
    if (enforce || NeedsLogin()) throw;
    return false;
  }

  SetSystemStartProgress(25);
  Save();
  login_ = true;
  Connected("");
  SetSystemStartProgress(50);
  return true;
}

// Everything is read before anything is kept, so that a garbled reply cannot replace the user id.
void OrvoBase::AcceptLogin(const Array<std::string>& reply) {
  const int version = JInteger::ParseInt(reply[LOGIN_VERSION]);
  const JDate serviceTime(JLong::ParseLong(reply[LOGIN_TIME]));
  pkgId_ = JInteger::ParseInt(reply[LOGIN_PACKAGE_ID]);
  latestVersion_ = version;
  ClockTime::SetTime(serviceTime.GetTime(), CLOCK_PRECISION);

  std::lock_guard lock(mutex_);
  userId_ = reply[LOGIN_USER_ID];
  friendId_ = reply[LOGIN_FRIEND_ID];
  if (accountType_ == ACCOUNT_UNKNOWN) {
    accountType_ = Config::DEBUG ? ACCOUNT_DEVELOPMENT : ACCOUNT_PUBLIC;
  }
}

void OrvoBase::ConnectAccessCounter() {
  if (!login_) return;
  ReportCounters(accessCounter_, "counter.php", MakeQuery("pkg", OrvoPlugin::GetPackageName()));
  ReportCounters(userCounter_, "user_counter.php", "");
}

// Each count is reported once: those that failed go back, together with any added meanwhile.
void OrvoBase::ReportCounters(Array<AccessCount>& counters, const std::string& script,
                              const std::string& lastPairs) {
  Array<AccessCount> reported;
  if (std::lock_guard lock(mutex_); !counters.empty()) reported.swap(counters);
  if (reported.empty()) return;

  ScopeExit putBack([&] {
    std::lock_guard lock(mutex_);
    for (const AccessCount& newer : counters) AccessCount::Add(reported, newer);
    counters = std::move(reported);
  });

  Array<std::string> values;
  for (const AccessCount& count : reported) values.push_back(count.ToString());
  HttpConnect(script + MakeQuery("values", StringUtil::Join(values, ",")) + lastPairs);

  putBack.Dismiss();
  Save();
}

std::string OrvoBase::CgiVersion() {
  return JString::New(HttpConnect("version.php"));
}

void OrvoBase::ConnectVersion() {
  latestVersion_ = JInteger::ParseInt(CgiVersion());
}

void OrvoBase::ConnectNotificationRegist(const std::string& gcmId) {
  HttpConnect("notification.php" + MakeQuery("friendid", GetFriendId()) +
              MakeQuery("mode", "regist") + MakeQuery("gcmid", gcmId));
}

Bytes OrvoBase::ConnectAppList(int localFileDate) {
  return Connect(fmt::format("{}com/cgi/appli.php?mode=update&date={}",
                             GetInstance().GetCommonServer(), localFileDate));
}

bool OrvoBase::ConnectLangPackCheck(const std::string& file, int version, int hash) {
  return JInteger::ParseInt(AsText(Connect(LanguagePackRequest("check", file, version, hash)))) ==
         1;
}

void OrvoBase::ConnectLangPackSet(const std::string& file, int version, int hash,
                                  const std::string& data) {
  Connect(LanguagePackRequest("set", file, version, hash), ToBytes(data));
}

void OrvoBase::ConnectLangPackWeb(const std::string& file) {
  const std::string name = StringUtil::Replace(StringUtil::Replace(file, " ", ""), "　", "");
  Canvas::OpenBrowser(LanguagePackScript() + "?file=" + name);
}

Array<Bytes> OrvoBase::ConnectLangPackLib() {
  return ConnectSplit(LanguagePackScript() + MakeQuery("mode", "lib") +
                      MakeQuery("lang", JLocale::GetDefault().ToString()));
}

Array<Bytes> OrvoBase::ConnectLineupList(const std::string& time) {
  return ConnectSplit("lineup.php" + MakeQuery("mode", "list") + MakeQuery("time", time));
}

Array<Bytes> OrvoBase::ConnectLineupImage(const std::string& files) {
  return ConnectSplit("lineup.php" + MakeQuery("mode", "img") + MakeQuery("files", files));
}

}  // namespace orvo
