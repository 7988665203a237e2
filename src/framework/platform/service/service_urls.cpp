#include "framework/base/config.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_util.h"
#include "framework/base/text/url_coding.h"
#include "framework/io/codecs.h"
#include "framework/io/file_names.h"
#include "framework/locale/language.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

constexpr int LOG_LEVEL = 222;

struct Request {
  std::string base;  // of an absolute address, up to its last "/"
  std::string script;
  std::string pairs;  // each with its "&" in front
};

Request SplitRequest(std::string_view cgi) {
  Request request;
  if (cgi.starts_with("http://") || cgi.starts_with("https://")) {
    request.base = FolderOf(cgi);
    cgi = WithoutFolder(cgi);
  }

  const std::size_t start = Contains(cgi, "?") ? cgi.find('?') : cgi.find('&');
  request.script = cgi.substr(0, start);
  if (start < cgi.size() - 1) request.pairs = fmt::format("&{}", cgi.substr(start + 1));
  return request;
}

std::string_view PlatformSegment() {
  switch (Config::APPLI_TYPE) {
    case Config::APPLI_TYPE_DOCOMO: return "docomo";
    case Config::APPLI_TYPE_SOFTBANK: return "softbank";
    case Config::APPLI_TYPE_ANDROID:
    case Config::APPLI_TYPE_IOS: return "android";
    default: return "";
  }
}

// The whole query travels scrambled in one pair, with a digest of it and of the body.
std::string Sign(std::string_view query, const std::optional<Bytes>& body) {
  Bytes scrambled = ToBytes(query);
  Encrypter::Encode(scrambled, Settings::Current().queryKey);
  const std::string text = Base64::Encode(scrambled);

  std::string pairs =
      fmt::format("_1={}&_2={}", URLEncoder::Encode(text), MD5::GetValue(AsBytes(text)));
  if (body) pairs += "&_3=" + MD5::GetValue(*body);
  return pairs;
}

}  // namespace

std::string OrvoBase::MakeQuery(std::string_view key, std::string_view value) {
  if (value.empty()) return "";

  std::string plain(value);
  std::erase(plain, Language::NO_TRANSLATION_MARK);
  return fmt::format("{}{}{}{}", key.starts_with('&') ? "" : "&", key,
                     key.ends_with('=') ? "" : "=", URLEncoder::Encode(plain));
}

std::string OrvoBase::MakeQuery(std::string_view key, int value) {
  return MakeQuery(key, std::to_string(value));
}

std::string OrvoBase::GetCommonServer() const {
  const Settings& settings = Settings::Current();
  const bool development = init_ ? UsesDevelopmentServer() : Config::DEBUG;
  return WithScheme(development ? settings.developmentCommonServer : settings.publicCommonServer) +
         "/";
}

std::string OrvoBase::MakeUrl(std::string_view cgi, const std::optional<Bytes>& send) {
  Request request = SplitRequest(cgi);
  const std::string package = OrvoPlugin::GetPackageName();
  const auto addCommonPair = [&](const char* key, const auto& value) {
    if (!Contains(request.pairs, key)) request.pairs += MakeQuery(key, value);
  };
  addCommonPair("&pid=", Config::PID);
  addCommonPair("&ver=", appliVersion_);
  addCommonPair("&userid=", GetUserId());
  addCommonPair("&pkg=", package);
  const std::string query = StringUtil::Replace(request.pairs, "&&", "&").substr(1);

  if (!Contains(request.base, GetCommonServer())) {
    request.base = fmt::format("{}{}/gm{}/cgi/", host_, PlatformSegment(), Config::PID);
  }
  return fmt::format("{}{}?{}&hl={}&log={}&pkg={}{}", request.base, request.script,
                     Sign(query, send), Language::Japanese() ? "ja" : "en", LOG_LEVEL, package,
                     Contains(request.script + query, "startUpSync") ? "&sus=1" : "");
}

}  // namespace orvo
