/*
 * Loads a language pack and makes it the current one. The template list supplies numbered records
 * with their English texts and positions; the pack's lines add translations to these records,
 * which are then indexed by file and line and matched with the built-in tables. The records are
 * shared objects, so a translation added through one container is seen through the others. The
 * finished pack is installed in the state before the tables are read again, and the font scale is
 * settled last.
 */
#include "framework/base/config.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/locale/language_state.h"
#include "framework/locale/pack_file.h"
#include "framework/media/font.h"

namespace orvo {
namespace {

using Records = Array<Shared<LangPackRecord>>;

constexpr int FULL_SCALE = 100;
constexpr float THAI_SCALE = 0.85f;
// Text numbers are checked against whole blocks of this size.
constexpr int RECORD_TABLE_STEP = 512;

// Starts with fallback values, and header lines of the pack overwrite them. Without an application
// line the last field stays unset and ReadPack refuses the pack.
struct PackHeader {
  std::string code;
  std::string title;
  std::string author = MAKER;
  int scale = LanguageState::AUTOMATIC_SCALE;
  std::optional<int> application;
};

// In the order of the template list. A number in it that does not parse is the template's damage.
Records ReadRecords() {
  const Array<TemplateLine> lines = ReadTemplateList(Language::ENGLISH);
  return DecodingData(TemplateListFile(Language::ENGLISH), [&] {
    Records records;
    for (const TemplateLine& line : lines) {
      if (line.number.empty()) {
        // A line without a number is one more source text of the record before it.
        if (!records.empty()) records.back()->From.push_back(line.text);
        continue;
      }

      LangPackRecord record{.Id = JInteger::ParseInt(line.number), .File = line.file};
      record.From.push_back(line.text);
      for (const std::string& position : StringUtil::Split(line.positions, "&")) {
        const Array<std::string> numbers = StringUtil::Split(position, "-");
        record.Positions.push_back(
            {JInteger::ParseInt(numbers[0]), JInteger::ParseInt(numbers[1])});
      }
      records.push_back(MakeShared<LangPackRecord>(std::move(record)));
    }
    return records;
  });
}

// The list is a copy and can be filtered freely, but it points to the same records.
Records RecordsOf(std::string_view file, Records records) {
  std::erase_if(records, [&](const auto& record) { return record->File != file; });
  return records;
}

// "85%" and "85" give 85, "auto" leaves the scale to be measured, and text that is not a number
// gives 100.
int ReadScale(std::string_view value) {
  if (value.ends_with('%')) value.remove_suffix(1);
  if (StringEx::EqualsIgnoreCase(value, "auto")) return LanguageState::AUTOMATIC_SCALE;
  return JInteger::TryParseInt(value).value_or(FULL_SCALE);
}

void ReadHeaderLine(const PackLine& line, PackHeader& header) {
  const std::string_view digits = FirstRunOf(line.value, "0123456789");
  if (line.key == "@author") header.author = line.value;
  if (line.key == "@language") header.code = CleanLanguageCode(line.value);
  if (line.key == "@title") header.title = line.value;
  if (line.key == "@scale") header.scale = ReadScale(line.value);
  // The number is the first run of digits in the value; without one the field is left as it is.
  if (line.key == "@appli" && !digits.empty()) header.application = JInteger::ParseInt(digits);
}

// A translation inherits the position marks of its source text.
void AddTranslation(LangPackRecord& record, const std::string& translation) {
  // ReadRecords gives a record its first text on creation, so there is one to read here. Later
  // translations of the record take their marks from this first text as well.
  const std::string& source = record.From[0];
  record.To.push_back(source.substr(0, PositionMarkLength(source)) + translation +
                      (source.ends_with("</po>") ? "</po>" : ""));
}

// Null for an unused number. Numbers are given out in blocks; one beyond the last block is a fault.
Shared<LangPackRecord> FindRecord(const LoadedPack& pack, int number) {
  // With 700 as the highest number there are 700 / 512 + 1 = 2 blocks: 1000 is merely unused,
  // while 1024 is an error.
  const int blocks =
      pack.records.empty() ? 0 : pack.records.rbegin()->first / RECORD_TABLE_STEP + 1;
  if (number < 0 || number / RECORD_TABLE_STEP >= blocks) {
    throw FormatException(fmt::format("The game has no text #{}.", number));
  }

  const auto found = pack.records.find(number);
  return found == pack.records.end() ? nullptr : found->second;
}

// The header may stand anywhere among the lines, so the application is compared after the last
// one. By then the records may already hold translations, which is why the caller installs the
// pack only after this returns.
void ReadPack(ByteView data, LoadedPack& pack, PackHeader& header) {
  Shared<LangPackRecord> current;
  for (const PackLine& line : ReadPackLines(data)) {
    ReadHeaderLine(line, header);

    const std::optional<int> number =
        line.key.starts_with('#') ? JInteger::TryParseInt(line.key.substr(1)) : std::nullopt;
    // An unused number sets this to null, so the lines that continue it are dropped with it.
    if (number) current = FindRecord(pack, *number);
    // "#12,a" followed by ",b" gives record 12 two translations. Header lines have a key but no
    // number and add nothing.
    if (current && (number || line.key.empty())) AddTranslation(*current, line.value);
  }

  if (header.application != Config::PID) {
    throw Exception("The language packs for different applications.");
  }

  const Array<std::string> parts = StringUtil::Split(header.code, "-");
  if (parts.Length() == 2) {
    // Brings "ZH-tw" into the form "zh-TW", the one that FoldersOf compares with.
    header.code = StringEx::ToLowerCase(parts[0]) + "-" + StringEx::ToUpperCase(parts[1]);
  }
  if (header.title.empty()) header.title = header.code;
}

// For "zh-HK" the result is "zh-HK", "zh-TW", "zh": the related region comes before the bare
// language.
Array<std::string> FoldersOf(const std::string& code) {
  Array<std::string> folders{code};
  if (code == "zh-SG") folders.push_back("zh-CN");
  if (code == "zh-HK" || code == "zh-MO") folders.push_back("zh-TW");
  if (Contains(code, "-")) folders.emplace_back(BaseCode(code));
  return folders;
}

void IndexLines(const Records& records, LoadedPack& pack) {
  for (const Shared<LangPackRecord>& record : records) {
    for (const auto [line, segment] : record->Positions) {
      Array<RecordPosition>& positions = pack.lines[record->File][line];
      // Keeps the positions sorted by segment, as ConvertLine needs them when it works from the
      // last one down. Records for the same segment stay in the order of the list.
      const auto after = std::ranges::upper_bound(positions, segment, {}, &RecordPosition::Segment);
      positions.insert(after, {segment, record});
    }
  }
}

// Pairs the rows of the built-in tables with the pack's records for them. A record serves as many
// rows as it has positions.
class BuiltInTranslator {
 public:
  // The local template list leads from a local text to record numbers. The same text can stand
  // under several numbers, so they are collected in a list.
  explicit BuiltInTranslator(Records records) : unused_(std::move(records)) {
    for (const TemplateLine& line : ReadTemplateList(Language::LOCAL)) {
      if (line.file != BUILT_IN_TEXTS_FILE || line.number.empty()) continue;
      numbersByLocalText_[line.text].push_back(JInteger::ParseInt(line.number));
    }
  }

  // In a row, the first text is the local one and the second the English one, which is replaced.
  // Records used up by one table are gone for the next call, so the order of the calls matters.
  TextRows Translate(std::span<const BuiltInText> table) {
    TextRows rows = BuiltInTables::RowsOf(table);
    for (Array<std::string>& row : rows) {
      // The local text decides where the template lists it; the English text is compared just for
      // the rest.
      const auto listed = numbersByLocalText_.find(row[0]);
      const Shared<LangPackRecord> match = listed != numbersByLocalText_.end()
                                               ? FindByNumbers(listed->second)
                                               : FindByEnglish(row[1]);
      if (!match) continue;

      // A row that the pack leaves out stays English, like any other text.
      if (!match->To.empty()) row[1] = match->To[0];
      // A record with two positions serves two rows and then leaves the list.
      if (++uses_[match.get()] >= match->Positions.Length()) std::erase(unused_, match);
    }
    return rows;
  }

 private:
  // The record of the last number, provided that none of them is used up.
  Shared<LangPackRecord> FindByNumbers(const Array<int>& numbers) const {
    Shared<LangPackRecord> match;
    for (const int number : numbers) {
      const auto found = std::ranges::find(unused_, number, &LangPackRecord::Id);
      if (found == unused_.end()) return nullptr;
      match = *found;
    }
    return match;
  }

  Shared<LangPackRecord> FindByEnglish(const std::string& english) const {
    // Searches from the end, so the last translated record with this English text is taken.
    const auto found = std::find_if(unused_.rbegin(), unused_.rend(), [&](const auto& record) {
      return record->From[0] == english && !record->To.empty();
    });
    return found == unused_.rend() ? nullptr : *found;
  }

  Records unused_;
  std::map<const LangPackRecord*, int> uses_;
  std::map<std::string, Array<int>> numbersByLocalText_;
};

void TranslateBuiltInTables(const Records& records, LoadedPack& pack) {
  if (records.empty()) return;

  BuiltInTranslator translator(records);
  // Translated in a statement of its own because both calls use up records, and C++ does not fix
  // the order in which arguments are evaluated.
  const TextRows texts = translator.Translate(BUILTIN_TRANSLATE_TABLE);
  pack.builtIn.emplace(texts, translator.Translate(BUILTIN_SOFTLABEL_TABLE));
}

// How far the font must shrink for the translations of long texts to be as wide as the English.
int MeasureScale(Records samples) {
  constexpr int SHORTEST = 50, LONGEST = 199, WANTED_SAMPLES = 20;
  // Keeps records with one source text, one translation and 50 to 199 characters of English.
  std::erase_if(samples, [](const auto& record) {
    const int length = StringEx::Length(record->From[0]);
    return record->From.Length() != 1 || record->To.Length() != 1 || length < SHORTEST ||
           length > LONGEST;
  });

  const Font font;
  int sum = 0, taken = 0;
  // Takes samples evenly from the list: 100 of them give a step of 5 and so 20 measurements, while
  // fewer than 40 are all looked at.
  for (int i = 0; i < samples.Length(); i += std::max(1, samples.Length() / WANTED_SAMPLES)) {
    const int translatedWidth = font.StringWidth(samples[i]->To[0]);
    if (translatedWidth <= 0) continue;
    // An English text 300 wide with a translation 400 wide counts as 75.
    sum += font.StringWidth(samples[i]->From[0]) * FULL_SCALE / translatedWidth;
    ++taken;
  }
  // The average is capped at 100, so measuring can shrink the font but not enlarge it.
  return taken == 0 ? FULL_SCALE : std::min(sum / taken, FULL_SCALE);
}

void ApplyFontScale(const PackHeader& header, const Records& records) {
  int scale = header.scale;
  if (scale == LanguageState::AUTOMATIC_SCALE) scale = MeasureScale(RecordsOf("text", records));
  // A pack can state 0 or less, which would not work as a divisor.
  if (scale < 1) scale = FULL_SCALE;
  if (StringEx::ToLowerCase(header.code).starts_with("th")) {
    // A scale of 100 becomes 85 for Thai.
    scale = std::max(ToInt(scale * THAI_SCALE), 1);  // text is divided by it
  }

  LanguageState::Change([&](LanguageState& state) { state.langPackScale_ = scale; });
  Font::SetScale(scale);
}

}  // namespace

void LoadLanguagePack(const std::optional<Bytes>& data) {
  // The file name in the state must be set before the call when a built-in language is chosen,
  // because it picks the fallback code and title.
  const bool local = LanguageState::Current()->langPackFile_ == Language::ORVO_JAPANESE;
  const OfferedPack defaults = BuiltInPack(local ? Language::LOCAL : Language::ENGLISH);
  PackHeader header{.code = defaults.code, .title = defaults.title};

  Shared<LoadedPack> pack;
  Records records;
  if (data) {
    // The pack is built outside the state, so a fault while reading it leaves the state as it was.
    pack = MakeShared<LoadedPack>();
    records = ReadRecords();
    for (const Shared<LangPackRecord>& record : records) pack->records[record->Id] = record;

    // The next steps depend on this one: the folders need the code in its final form, and the
    // built-in tables need the translations.
    ReadPack(*data, *pack, header);
    pack->folders = FoldersOf(header.code);
    IndexLines(records, *pack);
    TranslateBuiltInTables(RecordsOf(BUILT_IN_TEXTS_FILE, records), *pack);
  }

  // One edit for all the fields, so that no reader finds the new pack with the old code or title.
  // The scale can still be the automatic mark here; ApplyFontScale replaces it.
  LanguageState::Change([&](LanguageState& state) {
    state.pack_ = pack;
    state.langPackCode_ = header.code;
    state.langPackTitle_ = header.title;
    state.langPackAuthor_ = header.author;
    state.langPackScale_ = header.scale;
  });

  // The archive's entries now come out translated by the pack.
  InstallTables(Deref(JarInflater::OpenAsset(TABLE_ARCHIVE)));
  // Clears the scale of the pack before, ahead of the measuring in ApplyFontScale.
  Font::SetScale(FULL_SCALE);
  Font::SetOffset(0);
  if (pack) ApplyFontScale(header, records);
}

}  // namespace orvo
