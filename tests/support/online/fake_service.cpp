/*
 * Plays the online service on a loopback server. The constructor points the host settings there
 * and registers the default replies, and the destructor puts the former settings back. Requests to
 * signed scripts pass through Open, which checks their digests and unpacks the query before a
 * handler sees them; one that fails gets a failure reply instead.
 */
#include "support/online/fake_service.h"

#include <openssl/evp.h>

#include "framework/formats/byte_writer.h"
#include "framework/formats/compressor.h"

namespace support {
namespace {

using namespace orvo;

constexpr int ERROR_BAD_SIGNATURE = 9;

// The signature is checked without the client's own codecs, so that a fault in them shows.
std::string Digest(std::string_view text) {
  // MD5 gives 16 bytes, printed as 32 lower-case hex digits.
  unsigned char digest[16];
  EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Unscramble(const std::string& base64) {
  Bytes bytes(base64.size());
  const int length = EVP_DecodeBlock(bytes.data(), AsBytes(base64).data(), Count(base64));
  // EVP_DecodeBlock counts the padding as decoded bytes and returns -1 on bad input. "QQ==" gives
  // 3, less two signs is 1 byte; a failure ends as an empty result, not a negative size.
  bytes.resize(std::max<int>(0, length - std::ranges::count(base64, '=')));

  const auto key = Settings().queryKey;
  for (int i = 0; i < bytes.Length(); ++i) bytes[i] ^= key[i % key.Length()];
  return std::string(AsText(bytes));
}

std::optional<HttpRequest> Open(HttpRequest request) {
  const bool hasBody = request.method == "POST";
  if (hasBody) request.body = FakeService::WithoutMarker(request.body);
  // The digest covers the query while it is still scrambled, so it is checked before unpacking.
  // The body's digest is taken without the marker, and must be empty for anything but a POST.
  if (request.query["_2"] != Digest(request.query["_1"])) return std::nullopt;
  if (request.query["_3"] != (hasBody ? Digest(request.body) : "")) return std::nullopt;

  request.query.merge(LoopbackServer::ParseQuery(Unscramble(request.query["_1"])));
  return request;
}

}  // namespace

// Saved before the body below overwrites the hosts.
FakeService::FakeService() : settingsBefore_(Settings::Current()) {
  Settings& settings = Settings::Current();
  for (std::string* host :
       {&settings.siteHost, &settings.developmentHost, &settings.publicHost,
        &settings.developmentCommonServer, &settings.publicCommonServer, &settings.analyticsHost}) {
    *host = server.Url();
  }
  Reset();
}

void FakeService::Reset() {
  server.Clear();
  OnSigned("login.php", [this](HttpRequest request) {
    std::string user = request.query["userid"];
    // Reset leaves this counter alone, so later logins without an id go on counting. At 0, the
    // next becomes user-1 with friend-1; an id without a dash is used whole, since npos + 1 wraps
    // to 0.
    if (user.empty()) user = fmt::format("user-{}", ++users_);
    return Ok(fmt::format("{}\n{}\n{}\nfriend-{}\n1", LATEST_VERSION, SERVICE_TIME, user,
                          user.substr(user.find('-') + 1)));
  });
  for (const char* script : {"counter.php", "user_counter.php", "appli.php"})
    OnSigned(script, Ok());
  // Registered on the server directly, so no signature is asked for.
  server.On("collect", HttpReply{});
}

FakeService::~FakeService() {
  Settings::Current() = settingsBefore_;
}

void FakeService::OnSigned(const std::string& script, LoopbackServer::Handler handler) {
  server.On(script, [handler = std::move(handler)](const HttpRequest& request) {
    const std::optional<HttpRequest> opened = Open(request);
    return opened ? handler(*opened) : Failure(ERROR_BAD_SIGNATURE, "bad signature");
  });
}

void FakeService::OnSigned(const std::string& script, HttpReply reply) {
  OnSigned(script, [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

void FakeService::ServeAppList(int date, std::string_view text) {
  ByteWriter list;
  list.Int(date);
  list.Block(AsBytes(text));
  OnSigned("appli.php", Ok(AsText(list.Written())));
}

void FakeService::ServeLineup(std::string_view text, Bytes bannerPng) {
  const Bytes list = Compressor::Compress(AsBytes(text));
  OnSigned("lineup.php", [list, bannerPng = std::move(bannerPng)](const HttpRequest& request) {
    // The unpacked query must hold a mode, as at() throws without one.
    if (request.query.at("mode") == "img") return OkBlocks({std::string(AsText(bannerPng))});
    return OkBlocks({std::string(AsText(list)), "stamp"});
  });
}

Array<HttpRequest> FakeService::SignedRequests(const std::string& script) const {
  Array<HttpRequest> requests = server.Requests(script);
  // Opened again here, so each recorded request must carry a good signature.
  for (HttpRequest& request : requests) request = Deref(Open(request));
  return requests;
}

HttpReply FakeService::Ok(std::string_view payload) {
  return {fmt::format("OK\n{}", payload)};
}

HttpReply FakeService::OkBlocks(const Array<std::string>& blocks) {
  ByteWriter payload;
  for (const std::string& block : blocks) payload.Block(AsBytes(block));
  return Ok(AsText(payload.Written()));
}

HttpReply FakeService::Failure(int code, std::string_view text) {
  return {fmt::format("NG\n{}\n{}", code, text)};
}

std::string FakeService::WithoutMarker(std::string body) {
  constexpr std::string_view MARKER = "\x49\x96\x02\xD2";
  // A body without the marker passes unchanged.
  if (body.ends_with(MARKER)) body.resize(body.size() - MARKER.size());
  return body;
}

}  // namespace support
