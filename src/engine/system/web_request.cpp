/*
 * Runs one curl transfer without blocking. The constructor sets it up on a multi handle of its
 * own, each call of IsDone moves it a step, and curl hands what arrives to AppendToReply. At the
 * end IsDone notes an error, if any, and frees the transfer; a refused address never gets one, so
 * it counts as done from the start.
 */
#include "engine/system/web_request.h"

#include <curl/curl.h>

#include "engine/system/clock.h"

namespace engine {
namespace {

constexpr std::size_t LARGEST_REPLY = 64 * 1024 * 1024;
constexpr long MOST_REDIRECTS = 5;
constexpr const char* PROTOCOLS = "http,https";

// curl would take the first folder of "https:///a/b" for the host.
bool NamesHost(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (!url.starts_with(scheme)) continue;
    url.remove_prefix(scheme.size());
    return !url.empty() && url.find_first_of("/?#") != 0;
  }
  return false;
}

std::size_t AppendToReply(char* data, std::size_t /*itemSize*/, std::size_t size, void* target) {
  Bytes& reply = *static_cast<Bytes*>(target);
  // Returning less than was offered makes curl end the transfer with a write error, so an endless
  // reply cannot fill the memory.
  if (reply.size() + size > LARGEST_REPLY) return 0;
  reply.insert(reply.end(), data, data + size);
  return size;
}

}  // namespace

struct WebRequest::Transfer {
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // The order matters: the easy handle leaves the multi handle before either is cleaned up, and
    // the header list is freed only when nothing uses it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  void Post(Bytes data) {
    body = std::move(data);
    headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
    // Without a value this removes the header. Otherwise curl may announce a larger body with
    // "Expect: 100-continue" and wait for the server's answer before sending it.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // curl keeps the pointer and copies nothing, which is why the body lives in the Transfer. A
    // null pointer would make it ask a read callback for the data, so an empty body passes "".
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.empty() ? "" : AsText(body).data());
  }

  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  Bytes body;
};

WebRequest::WebRequest(const std::string& url, std::optional<Bytes> body) {
  if (!NamesHost(url)) {
    error_ = "no host is set for this service";
    return;
  }

  // Being static, it runs once, at the first request that names a host.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  transfer_ = std::make_unique<Transfer>();
  CURL* easy = transfer_->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
  // A secure request is never redirected to a plain one.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                   url.starts_with("https") ? "https" : PROTOCOLS);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  // Keeps curl from using signals for its timeouts, which does not go with threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToReply);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply_);
  if (body) transfer_->Post(std::move(*body));

  curl_multi_add_handle(transfer_->multi, easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() {
  if (!transfer_) return true;

  // Virtual time would race to the time limit while a real server thinks.
  if (Clock::IsVirtual()) curl_multi_poll(transfer_->multi, nullptr, 0, 1, nullptr);

  int running = 0;
  const CURLMcode code = curl_multi_perform(transfer_->multi, &running);
  // The count falls to 0 on success and failure alike; which it was is in the message read below.
  if (code == CURLM_OK && running > 0) return false;

  int waiting = 0;
  const CURLMsg* outcome = curl_multi_info_read(transfer_->multi, &waiting);
  // Without a message the multi handle itself has failed, and its own code supplies the text.
  if (!outcome) {
    error_ = curl_multi_strerror(code);
  } else if (outcome->data.result != CURLE_OK) {
    error_ = curl_easy_strerror(outcome->data.result);
  }
  transfer_.reset();
  return true;
}

}  // namespace engine
