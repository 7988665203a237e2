#include "framework/platform/service/analytics_tracker.h"

#include <deque>
#include <mutex>

#include "engine/system/machine.h"
#include "engine/system/preferences.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/maths/jrandom.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_util.h"
#include "framework/base/text/url_coding.h"
#include "framework/base/time/clock_time.h"
#include "framework/io/http.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

constexpr const char* QUEUE_KEY = "_AnalyticsTracker";
constexpr const char* QUEUE_FORMAT = "1";

struct AnalyticsData {
  std::string Url;
  int Retry = 0;     // failed sends so far
  int64_t Date = 0;  // when it was queued
};

std::atomic<bool> isSetup = false;
std::mutex queueMutex;
std::deque<AnalyticsData> analyticsBuffer;  // oldest first; only the sender removes from it
bool isSending = false;

bool IsActive() {
  return isSetup && !Settings::Current().analyticsHost.empty();
}

// Applies a change to the queue and stores the result.
template <class Change>
void ChangeQueue(Change change) {
  std::lock_guard lock(queueMutex);
  change();

  Array<std::string> records;
  for (const AnalyticsData& hit : analyticsBuffer) {
    records.push_back(fmt::format("{}\t{}\t{}", hit.Url, hit.Retry, hit.Date));
  }
  try {
    engine::Preferences::SetString(QUEUE_KEY, QUEUE_FORMAT + StringUtil::Join(records, "\n"));
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

void LoadQueue(std::string_view stored) {
  std::lock_guard lock(queueMutex);
  for (const std::string& record : StringUtil::Split(stored.substr(1), "\n")) {
    const Array<std::string> fields = StringUtil::Split(record, "\t");
    analyticsBuffer.push_back(
        {fields[0], JInteger::ParseInt(fields[1]), JLong::ParseLong(fields[2])});
  }
}

std::string HitUrl(bool withPackage, std::string_view id, const Array<std::string>& parts) {
  const Settings& settings = Settings::Current();
  const std::string package = OrvoPlugin::GetPackageName();
  std::string page = StringUtil::Join(parts, "/");
  if (!page.starts_with('/')) page = "/" + page;
  if (withPackage) page = "/" + package + page;

  const int cacheBuster = JRandom(JSystem::CurrentTimeMillis()).NextInt();
  return fmt::format("{}/collect?&v=1&tid={}&cid={}&t=pageview&dl={}&an={}&dp={}&z={}",
                     WithScheme(settings.analyticsHost), id, engine::machine::NewUuid(),
                     URLEncoder::EscapeData(WithScheme(settings.siteHost) + "/"),
                     package.substr(package.rfind('.') + 1), URLEncoder::EscapeData(page),
                     cacheBuster);
}

// None ends the sender, in the same step, so that a hit queued just then is not left waiting.
std::optional<std::string> NextHit() {
  std::lock_guard lock(queueMutex);
  isSending = !analyticsBuffer.empty();
  if (!isSending) return std::nullopt;
  return analyticsBuffer.front().Url;
}

// Hits go out strictly in order: a failed one stays at the head until the next dispatch.
void RunSender() {
  try {
    for (;;) {
      const std::optional<std::string> url = NextHit();
      if (!url) return;
      HttpObject(false).Connect(*url);
      ChangeQueue([] { analyticsBuffer.pop_front(); });
    }
  } catch (const std::exception& error) {
    Log::Info(error);
    ChangeQueue([] {
      ++analyticsBuffer.front().Retry;
      isSending = false;
    });
  }
}

// The first run stores a queue even without a referrer, so that this happens only once.
void TrackInstall() {
  const std::string referrer = OrvoPlugin::GetInstallReferrer().value_or("");
  if (!referrer.empty()) {
    AnalyticsTracker::TrackPageView(true, AnalyticsTracker::REFERRER_PROPERTY_ID,
                                    {"referrer", referrer});
  }
  ChangeQueue([] {});
}

}  // namespace

void AnalyticsTracker::Setup() {
  if (isSetup.exchange(true)) return;

  try {
    const std::string stored = engine::Preferences::GetString(QUEUE_KEY).value_or("");
    stored.empty() ? TrackInstall() : LoadQueue(stored);
    DispatchPageView();
  } catch (const std::exception&) {
    // The hits before a damaged record stay queued for the next dispatch.
  }
}

void AnalyticsTracker::Reset() {
  std::lock_guard lock(queueMutex);
  isSetup = false;
  isSending = false;
  analyticsBuffer.clear();
}

void AnalyticsTracker::TrackPageView(bool packageName, std::string_view id,
                                     const Array<std::string>& parts) {
  if (!IsActive()) return;

  const AnalyticsData hit{.Url = HitUrl(packageName, id, parts), .Date = ClockTime::GetTime()};
  ChangeQueue([&] { analyticsBuffer.push_back(hit); });
}

void AnalyticsTracker::DispatchPageView() {
  if (!IsActive()) return;
  if (std::lock_guard lock(queueMutex); analyticsBuffer.empty() || std::exchange(isSending, true)) {
    return;
  }
  JThread(RunSender).Start();
}

}  // namespace orvo
