#pragma once

#include "framework/base/settings.h"
#include "support/online/loopback_server.h"

namespace support {

// The maker's service on a loopback server. While it exists, every host of the settings points at
// it. It answers the login, the counters and the app list; tests add the scripts that they need.
class FakeService {
 public:
  static constexpr int64_t SERVICE_TIME = 1'500'000'000'000;
  static constexpr int LATEST_VERSION = 105;

  FakeService();
  ~FakeService();

  // Forgets the added scripts and the requests.
  void Reset();

  // For a signed request. The handler is given the unscrambled pairs, beside the plain ones, and
  // the body without its marker. A wrong signature is refused before it runs.
  void OnSigned(const std::string& script, LoopbackServer::Handler handler);
  void OnSigned(const std::string& script, HttpReply reply);
  // The list of the maker's games: "id,version" lines.
  void ServeAppList(int date, std::string_view text);
  // The adverts, as "id<tab>entry" lines, and the one banner that they all have.
  void ServeLineup(std::string_view text, orvo::Bytes bannerPng);
  // The requests so far, in the same opened form.
  orvo::Array<HttpRequest> SignedRequests(const std::string& script) const;

  static HttpReply Ok(std::string_view payload = "");
  static HttpReply OkBlocks(const orvo::Array<std::string>& blocks);
  static HttpReply Failure(int code, std::string_view text);
  // A POST body as the caller gave it to the HTTP client.
  static std::string WithoutMarker(std::string body);

  // A new user is given "user-N" and "friend-N", counting from 1.
  LoopbackServer server;

 private:
  orvo::Settings settingsBefore_;
  int users_ = 0;
};

}  // namespace support
