/*
 * Cuts language packs and template lists into lines and fields. The readers decode the whole text
 * first and then take fields off the front of a view of it, so the decoded string has to outlive
 * the loop. One reader returns the lines of a pack for loading, while GetLanguagePackInfo stops
 * after the header and so can describe a pack without reading its records.
 */
#include "framework/locale/pack_file.h"

#include <cctype>

#include "framework/base/text/string_util.h"
#include "framework/io/asset_reader.h"
#include "framework/io/errors.h"
#include "framework/locale/language_state.h"

namespace orvo {
namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;

// A byte order mark chooses the encoding and is cut off, two bytes for UTF-16 and three for UTF-8.
std::string DecodePack(ByteView data) {
  const std::string_view start = AsText(data);
  if (start.starts_with("\xFF\xFE")) return JString::New(data.subspan(2), "UTF-16LE");
  if (start.starts_with("\xFE\xFF")) return JString::New(data.subspan(2), "UTF-16BE");
  return JString::New(start.starts_with("\xEF\xBB\xBF") ? data.subspan(3) : data);
}

// The length test keeps a single quote mark from counting as both the opening and the closing one.
bool IsQuoted(std::string_view text) {
  return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

std::string Unquoted(std::string_view text) {
  return std::string(IsQuoted(text) ? text.substr(1, text.size() - 2) : text);
}

// The header's reader also allows blanks around the quotes.
std::string LooselyUnquoted(std::string_view text) {
  const std::string trimmed = StringUtil::Trim(text);
  // Text without quotes is returned with its blanks.
  return IsQuoted(trimmed) ? Unquoted(trimmed) : std::string(text);
}

// Takes the text up to the next separator, and the separator. Only a line may end without one.
std::string TakeField(std::string_view& text, char separator) {
  const std::size_t end = text.find(separator);
  if (end == NOT_FOUND && separator != '\n') throw FormatException("a line lacks a comma");

  std::string field(text.substr(0, end));
  // At the end of the text there is no separator to skip, and going past the end would be
  // undefined: for "abc" it removes 3, not 4.
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

}  // namespace

Array<PackLine> ReadPackLines(ByteView data) {
  std::string text = DecodePack(data);
  std::erase(text, '\r');

  Array<PackLine> lines;
  for (std::string_view rest = text; !rest.empty();) {
    // Braces evaluate from left to right, so the key is taken before the value. The value runs to
    // the end of the line and may hold commas: "#5,a,b" gives "#5" and "a,b".
    lines.push_back({Unquoted(TakeField(rest, ',')), Unquoted(TakeField(rest, '\n'))});
  }
  return lines;
}

std::string TemplateListFile(int language) {
  return fmt::format("language_pack_template_{}.txt", language == Language::LOCAL ? "ja" : "en");
}

Array<TemplateLine> ReadTemplateList(int language) {
  const std::string name = TemplateListFile(language);
  const std::optional<Bytes> data = AssetReader::GetData(name);
  if (!data) throw IOException(name + " is missing");

  return DecodingData(name, [&] {
    std::string text = StringUtil::GetString(*data);
    std::erase(text, '\r');

    Array<TemplateLine> lines;
    for (std::string_view rest = text; !rest.empty();) {
      // The order of the fields rests on the braces again, and the text, taken last, keeps its
      // commas.
      lines.push_back({StringUtil::Trim(TakeField(rest, ',')),
                       StringEx::ToLowerCase(TakeField(rest, ',')), TakeField(rest, ','),
                       TakeField(rest, '\n')});
    }
    return lines;
  });
}

std::string CleanLanguageCode(std::string_view code) {
  std::string clean(code);
  // The letter is taken as unsigned because isalpha is undefined for negative values.
  std::erase_if(clean, [](unsigned char letter) { return !std::isalpha(letter) && letter != '-'; });
  return clean;
}

std::string_view FirstRunOf(std::string_view text, std::string_view alphabet) {
  // Without a match the whole text is removed, which leaves the empty result. From "v1.2b", digits
  // and the dot give "1.2".
  text.remove_prefix(std::min(text.find_first_of(alphabet), text.size()));
  return text.substr(0, text.find_first_not_of(alphabet));
}

std::optional<std::string> GetTitle(std::string_view code) {
  const std::string lowerCase = StringEx::ToLowerCase(code);
  if (lowerCase.starts_with("ja")) return "日语";
  if (lowerCase == "en" || lowerCase == "en-us") return "English";
  // These have to come before the plain "zh" below, which takes what is left, such as "zh-TW" or
  // "zh" alone.
  if (lowerCase.starts_with("zh-cn") || lowerCase.starts_with("zh-sg")) return "中文(简体)";
  if (lowerCase.starts_with("zh")) return "中文(繁體)";
  if (lowerCase.starts_with("ko")) return "한국어";
  return std::nullopt;
}

// Empty data gives an empty description, but a pack whose header names no language fails.
LanguagePackInfo Language::GetLanguagePackInfo(ByteView data) {
  LanguagePackInfo info;
  if (data.empty()) return info;

  // Pairs go first. Turning "\r" into "\n" alone would leave an empty line after each line, and an
  // empty line ends the header.
  std::string text = StringUtil::ReplaceEach(DecodePack(data), "\r\n", "\n");
  std::replace(text.begin(), text.end(), '\r', '\n');

  for (std::string_view rest = text; !rest.empty();) {
    const std::string line = TakeField(rest, '\n');
    const std::size_t comma = line.find(',');
    const std::string key =
        StringEx::ToLowerCase(StringUtil::Trim(LooselyUnquoted(line.substr(0, comma))));
    // The first line that is not "@name,value" ends the header.
    if (comma == NOT_FOUND || !key.starts_with('@')) break;

    const std::string value = LooselyUnquoted(line.substr(comma + 1));
    const std::string_view version = FirstRunOf(value, "0123456789.");
    if (key == "@title") info.Title = value;
    if (key == "@language") info.Code = CleanLanguageCode(value);
    if (key == "@scale") info.Scale = value;
    if (key == "@appli") info.Appli = value;
    if (key == "@version" && !version.empty()) info.Version = version;
  }

  if (info.Code.empty()) throw FormatException("the language pack names no language");
  // A language known by name goes by that name, whatever title the pack gives.
  info.Title = GetTitle(info.Code).value_or(info.Title);
  info.Author = MAKER;
  return info;
}

}  // namespace orvo
