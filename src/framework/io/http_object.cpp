/*
 * Carries out one blocking request. Request stamps the address, Fetch polls until the reply is
 * there or a minute has passed, and the reply is then checked if asked and returned whole or cut
 * into blocks. Failures travel as exceptions, while error_ keeps the address, code and text for
 * the getters. ConnectWithRetry repeats Request when askRetry_ says that the connection failed and
 * the player agrees; a reply that the server refused goes straight to the caller.
 */
#include "engine/system/web_request.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/base/time/calendar.h"
#include "framework/base/time/clock_time.h"
#include "framework/io/bit_util.h"
#include "framework/io/http.h"
#include "framework/io/stream_util.h"
#include "framework/locale/language.h"

namespace orvo {
namespace {

constexpr int TIME_LIMIT_MILLIS = 60000;
constexpr int POLL_MILLIS = 10;
constexpr int RETRY_PAUSE_MILLIS = 500;
constexpr int POST_MARKER = 1234567890;
constexpr std::string_view UNRESOLVED_USER_ID = "ZARIDOZURURU";

bool AskToRetry() {
  return Dialog::AskToReconnect("网络连接失败。\n请确认信号以及是否允许联网。",
                                "Failure to network connection. \nOr radio waves do not, there "
                                "is a possibility that the communication is not permitted.");
}

// A code on the first line and a text on the second. Anything else, such as a proxy's error
// page, is shown whole, with its tags defused.
void ReadServerError(const std::string& reply, HttpError& error) {
  const Array<std::string> lines = StringUtil::Split(reply, "\n");
  if (lines.empty()) return;

  const std::optional<int> code = JInteger::TryParseInt(lines[0]);
  // A first line that is no number gives CONNECTION_FAILED, and the reply itself becomes the text
  // below.
  error.code = code.value_or(HttpError::CONNECTION_FAILED);
  if (code) {
    // A code without a second line leaves the text unset, so GetErrorText falls back to its hint.
    if (lines.HasIndex(1)) error.text = StringUtil::Replace(lines[1], "|", "\n");
    return;
  }

  std::string text = reply;
  std::replace(text.begin(), text.end(), '<', '(');
  std::replace(text.begin(), text.end(), '>', ')');
  std::replace(text.begin(), text.end(), '\n', ' ');
  error.text = text;
}

}  // namespace

Bytes HttpObject::Connect(const std::string& url, const HttpOptions& options) {
  // Request returns exactly one element for Payload::Whole, so index 0 exists.
  return std::move(ConnectWithRetry(url, options, Payload::Whole)[0]);
}

Array<Bytes> HttpObject::ConnectSplit(const std::string& url, const HttpOptions& options) {
  return ConnectWithRetry(url, options, Payload::Blocks);
}

Array<Bytes> HttpObject::ConnectWithRetry(const std::string& url, const HttpOptions& options,
                                          Payload form) {
  // The number of attempts has no limit; the player ends them by declining, which rethrows the
  // last failure.
  for (int attempt = 0;; ++attempt) {
    try {
      return Request(url, options, form);
    } catch (const std::exception&) {
      if (!askRetry_) throw;
      // The first failure asks at once. From the second on, half a second passes before the
      // question returns.
      if (attempt > 0) JThread::Sleep(RETRY_PAUSE_MILLIS);
      if (!AskToRetry()) throw;
    }
  }
}

Array<Bytes> HttpObject::Request(std::string url, const HttpOptions& options, Payload form) {
  // Cleared for each attempt. Otherwise a timeout on the first would make a refused reply on the
  // second ask the player again.
  askRetry_ = false;
  // The score query has been retired, and is answered here.
  if (Contains(url, "get_score.php")) return {ToBytes("OK\n0,0")};

  error_ = {};
  // `url` is this call's own copy, so a retry stamps the bare address afresh instead of adding a
  // second stamp. "a?b=1" gets "&_ts=...", and "a" gets "?_ts=...".
  url += (Contains(url, "?") ? "&" : "?") + GetTimeStampParam();
  if (Config::TRACE_URL) Log::Info("[URL] " + url);

  try {
    // Thrown inside the try, so the address and CONNECTION_FAILED are recorded, but askRetry_
    // stays false and the player is not asked.
    if (Contains(url, UNRESOLVED_USER_ID)) throw IOException("the address has no user id");

    ByteArrayInputStream reply(Fetch(url, options.send));
    if (options.check) CheckStatus(reply);
    // CheckStatus has already consumed three bytes: a checked "OK\nabc" returns "abc", an
    // unchecked one returns all six bytes.
    if (form == Payload::Whole) return {StreamUtil::Read(reply)};

    Array<Bytes> blocks;
    while (reply.Available() > 0) blocks.push_back(StreamUtil::ReadBlock(reply));
    return blocks;
  } catch (const std::exception&) {
    error_.url = url;
    // Zero means that no code was set, so a server's own code survives. A server that sends 0 is
    // also recorded as CONNECTION_FAILED, with its text kept.
    if (error_.code == 0) error_.code = HttpError::CONNECTION_FAILED;
    throw;
  }
}

Bytes HttpObject::Fetch(const std::string& url, std::optional<Bytes> body) {
  // `body` is a copy of the caller's, so a retry appends the marker once and not twice.
  if (body && Config::POST_MARK) {
    const Bytes marker = EncodeUtil::ToByteAry(POST_MARKER);
    body->insert(body->end(), marker.begin(), marker.end());
  }

  // The one place that sets askRetry_. It serves the timeout and the request's own error, so
  // failures in reading the reply never lead to the question.
  const auto fail = [&](const std::string& message) {
    askRetry_ = IsRetryEnable;
    throw IOException(message);
  };

  const int64_t begin = JSystem::CurrentTimeMillis();
  engine::WebRequest request(url, std::move(body));
  while (!request.IsDone()) {
    if (JSystem::CurrentTimeMillis() - begin >= TIME_LIMIT_MILLIS) fail("timeout");
    JThread::Sleep(POLL_MILLIS);
  }

  if (!request.Error().empty()) fail(request.Error());
  return request.TakeReply();
}

void HttpObject::CheckStatus(InputStream& reply) {
  constexpr std::string_view SUCCESS = "OK";
  // Too short to hold a status. No text is set, so the error ends as CONNECTION_FAILED with the
  // hint.
  if (reply.Available() < Count(SUCCESS)) {
    throw IOException(fmt::format("response {} bytes", reply.Available()));
  }

  const Bytes status = StreamUtil::Read(reply, Count(SUCCESS));
  // The byte behind the status is dropped for errors too. "NG\n105\nFull|Later" leaves
  // "105\nFull|Later", which gives code 105 and the text "Full\nLater".
  reply.Skip(1);
  if (AsText(status) == SUCCESS) return;

  ReadServerError(JString::New(StreamUtil::Read(reply)), error_);
  Log::Info(fmt::format("Http\t\t[error]{}:{}", error_.code, error_.text.value_or("")));
  throw IOException();
}

std::string HttpObject::GetErrorText() const {
  if (error_.text) return *error_.text;
  if (Language::Japanese())
    return Language::TranslateText("请允许通信，<br>并确认信号状况。", true);
  return "Make sure to allow connection to network and<br>check your signal quality.";
}

std::string HttpObject::PopErrorText() {
  std::string text = GetErrorText();
  // The code stays until PopErrorCode. A second call returns the hint, as the text is gone.
  error_.text.reset();
  return text;
}

std::string HttpObject::GetTimeStampParam() {
  JCalendar calendar = JCalendar::GetInstance();
  calendar.SetTimeInMillis(ClockTime::GetTime());
  return "_ts=" + calendar.Stamp("");
}

}  // namespace orvo
