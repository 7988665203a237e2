/*
 * Runs blocking requests and keeps how a thread's last one ended, so that the error can be asked
 * for after the call. Run makes a new HttpObject for a request and files a copy of it when the
 * request ends, by return or by exception. The getters find that copy again by the calling thread.
 * The list of copies is shared by the threads, so it is touched under recordsMutex.
 */
#include "framework/io/http.h"

#include <list>
#include <mutex>

#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/base/jthread.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

constexpr std::size_t MOST_RECORDS = 20;

// How a thread's last request ended. A running request is not in here, so other threads never
// read what it is writing.
struct HttpThread {
  JThread thread;
  HttpObject http;
};

std::mutex recordsMutex;
std::list<HttpThread> httpThreads;  // the most recently finished first

bool IsOwn(const HttpThread& record) {
  return JThread::IsCurrentThread(record.thread);
}

void FileOutcome(const HttpObject& http) {
  std::lock_guard lock(recordsMutex);
  // The thread's older record goes first, which keeps the list at one record per thread. With 20
  // other threads on record, the new one makes 21 and the oldest is dropped.
  httpThreads.remove_if(IsOwn);
  httpThreads.push_front({JThread::CurrentThread(), http});
  if (httpThreads.size() > MOST_RECORDS) httpThreads.pop_back();
}

// Applies `read` to this thread's record, else to the latest. Without any, the result is empty.
template <class Reader>
auto ReadOutcome(Reader read) {
  std::lock_guard lock(recordsMutex);
  using Result = std::decay_t<std::invoke_result_t<Reader, HttpObject&>>;
  if (httpThreads.empty()) return Result();

  const auto own = std::find_if(httpThreads.begin(), httpThreads.end(), IsOwn);
  // The result is a copy made under the lock: GetErrorUrl returns a reference into a record that
  // another thread may drop right after.
  return Result(std::invoke(read, (own != httpThreads.end() ? *own : httpThreads.front()).http));
}

template <class Request>
auto Run(Request request, const std::string& url, const HttpOptions& options) {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  if (Config::DEBUG && app && app->CheckUiThread()) {
    OrvoPlugin::ShowToast("UIスレッドで通信が行われました。\niOS版ではフリーズします。\n" + url);
  }

  HttpObject http(Http::IsRetryEnable);
  // Declared after `http`, so it runs while `http` still exists, on an exception too.
  ScopeExit file([&] { FileOutcome(http); });
  return std::invoke(request, http, url, options);
}

}  // namespace

Bytes Http::Connect(const std::string& url, const HttpOptions& options) {
  return Run(&HttpObject::Connect, url, options);
}

Array<Bytes> Http::ConnectSplit(const std::string& url, const HttpOptions& options) {
  return Run(&HttpObject::ConnectSplit, url, options);
}

void Http::ForgetErrors() {
  std::lock_guard lock(recordsMutex);
  httpThreads.clear();
}

int Http::GetErrorCode() {
  return ReadOutcome(&HttpObject::GetErrorCode);
}

std::string Http::GetErrorText() {
  return ReadOutcome(&HttpObject::GetErrorText);
}

std::string Http::GetErrorUrl() {
  return ReadOutcome(&HttpObject::GetErrorUrl);
}

// Clears the code in the record that was read. For a thread without one, that is the latest record
// of another thread.
int Http::PopErrorCode() {
  return ReadOutcome(&HttpObject::PopErrorCode);
}

std::string Http::PopErrorText() {
  return ReadOutcome(&HttpObject::PopErrorText);
}

}  // namespace orvo
