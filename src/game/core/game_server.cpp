// The score server's requests, and passwords: a block of bytes as a line of text that is checked.
#include "framework/base/config.h"
#include "framework/formats/compressor.h"
#include "framework/io/codecs.h"
#include "framework/io/http.h"
#include "game/core/app_data.h"

namespace game {
namespace {

// Keeps a password from being read at a glance; it guards nothing.
constexpr FixedArray<uint8_t, 6> PASSWORD_SCRAMBLE{0x5D, 0xA3, 0x17, 0xC8, 0x72, 0xE9};

// The version is joined with &, so the script's address has to open the query with its ? already.
std::string Versioned(const std::string& script) {
  return fmt::format("{}&ver={}", script, APPLI_VERSION);
}

}  // namespace

// A missing parameter drops its name as well, while an empty one still sends the name: without r
// nothing is added, but an empty r adds "&r=".
std::string AppData::MakeQuery(const std::string& query, const QueryValue& param) {
  return param ? query + *param : "";
}

std::string AppData::CgiRegistScoreURL(const QueryValue& m, const QueryValue& s,
                                       const QueryValue& r) {
  return Versioned(Config::URL_REGIST_SCORE) + MakeQuery("&m=", m) + MakeQuery("&s=", s) +
         MakeQuery("&r=", r);
}

std::string AppData::CgiGetScoreURL(const QueryValue& m) {
  return Versioned(Config::URL_GET_SCORE) + MakeQuery("&m=", m);
}

std::string AppData::CgiRankingURL(const QueryValue& m, const QueryValue& r, const QueryValue& p) {
  return Versioned(Config::URL_RANKING) + MakeQuery("&m=", m) + MakeQuery("&r=", r) +
         MakeQuery("&p=", p);
}

Bytes AppData::CgiRegistScore(const QueryValue& m, const QueryValue& s, const QueryValue& r) {
  return Http::Connect(CgiRegistScoreURL(m, s, r));
}

Bytes AppData::CgiGetScore(const QueryValue& m) {
  return Http::Connect(CgiGetScoreURL(m));
}

Bytes AppData::CgiRanking(const QueryValue& m, const QueryValue& r, const QueryValue& p) {
  return Http::Connect(CgiRankingURL(m, r, p));
}

// dir a and file b ask for a/b.dat; without dir the slash goes too.
Array<Bytes> AppData::PhpDlFile(const QueryValue& dir, const std::string& file) {
  return Http::ConnectSplit(Config::URL_DATA + (dir ? *dir + "/" : "") + file + ".dat");
}

std::string AppData::GetHttpErrorText() {
  const std::string text = Http::GetErrorText();
  return text.empty() ? "请同意通信\n并确认信号状况" : text;
}

std::string AppData::PasswordEncode(ByteView source) {
  // The checksum is taken over the compressed bytes and scrambled with them, and Base64 comes last
  // to make text of the result. PassworDecode undoes these steps in the opposite order, so a
  // change here must be matched there.
  Bytes record = CRC64::Seal(Compressor::Compress(source));
  Encrypter::Encode(record, PASSWORD_SCRAMBLE);
  return Base64::Encode(record);
}

std::optional<Bytes> AppData::PassworDecode(const std::string& text) {
  std::optional<Bytes> record = Base64::Decode(text);
  if (!record) return std::nullopt;

  Encrypter::Decode(*record, PASSWORD_SCRAMBLE);
  // Needs the unscrambled bytes, because the checksum was scrambled too. A failed check ends here,
  // so damaged data does not reach Expand.
  const std::optional<Bytes> payload = CRC64::Unseal(*record);
  if (!payload) return std::nullopt;
  return Compressor::Expand(*payload);
}

}  // namespace game
