/*
 * Puts the translations of the loaded pack into a text data file as it is read. The file's name,
 * in lower case and without folder and extension, picks the lines to change and the characters
 * that separate lines and segments. Without a pack, indexed lines or a known format, the data
 * comes back untouched.
 */
#include "framework/base/text/string_util.h"
#include "framework/io/file_names.h"
#include "framework/locale/language_state.h"

namespace orvo {
namespace {

// From the last segment down, so that a record that changes the number of segments does not move
// the positions still to come.
std::string ConvertLine(const std::string& line, const Array<RecordPosition>& positions,
                        const std::string& separator) {
  Array<std::string> segments = StringUtil::Split(line, separator, SPLIT_VERBATIM);
  // An empty line still counts as one empty segment, so a record for segment 0 has something to
  // replace.
  if (segments.empty()) segments.emplace_back();

  for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
    const LangPackRecord& record = *position->Record;
    // Texts that the pack leaves out keep their source.
    if (record.To.empty()) continue;

    engine::CheckIndex(position->Segment, segments.size());
    // Both ends of the range are checked before anything is erased.
    engine::CheckIndex(position->Segment + record.From.Length() - 1, segments.size());
    const auto first = segments.begin() + position->Segment;
    // A record at segment 2 with two source texts and one translation removes segments 2 and 3 and
    // inserts one at 2. The insertion uses the iterator that erase returns, since erasing
    // invalidates the old one.
    segments.insert(segments.erase(first, first + record.From.Length()), record.To.begin(),
                    record.To.end());
  }
  return StringUtil::Join(segments, separator);
}

}  // namespace

Bytes Language::ConvertLanguagePack(std::string_view file, Bytes data) {
  const Shared<const LanguageState> state = LanguageState::Current();
  if (!state->pack_ || !file.ends_with(".txt")) return data;

  const std::string key = StringEx::ToLowerCase(WithoutExtension(WithoutFolder(file)));
  if (!state->pack_->lines.contains(key) || !state->langPackFormats_.contains(key)) return data;

  const LangPackFormat format = state->langPackFormats_.at(key);
  const std::string lineEnd = JString::ValueOf(format.LineCode);
  Array<std::string> lines =
      StringUtil::Split(StringUtil::GetString(data), lineEnd, SPLIT_VERBATIM);
  for (const auto& [number, positions] : state->pack_->lines.at(key)) {
    // The pack may know lines beyond the end of this file.
    if (!lines.HasIndex(number)) continue;
    lines[number] = ConvertLine(lines[number], positions, JString::ValueOf(format.SegCode));
  }
  return ToBytes(StringUtil::Join(lines, lineEnd));
}

}  // namespace orvo
