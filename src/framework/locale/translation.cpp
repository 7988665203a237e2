/*
 * Translates texts and soft labels, and installs the tables that this draws on. A query is first
 * brought to the spelling of the table keys, then tried whole, then with its line feeds written as
 * "<br>", and a text with tabs at last part by part. The tables hang on the shared language state:
 * setters build a new table and swap it in, while a lookup holds on to the state it started with.
 * What comes out of a lookup passes a check that can report texts left untranslated.
 */
#include "engine/core/utf.h"
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/locale/language_state.h"

namespace orvo {
namespace {

constexpr int LONGEST_SOFT_LABEL = 10;
constexpr std::string_view TAB_IN_KEY = "¥t";

std::function<void(const std::string&)> missListener;

// The tables in force, in their order of precedence.
class Lookup {
 public:
  Lookup() {
    // The local language gets no built-in table. Elsewhere a pack's own built-in rows take the
    // place of the English ones, with no fallback from the former to the latter.
    if (Language::Japanese()) return;
    const LoadedPack* pack = state_->pack_.get();
    builtIn_ = pack && pack->builtIn ? &*pack->builtIn : &BuiltInTables::English();
  }

  // The view returned leads either into a table or back to the argument, so it must not outlive
  // the lookup or the label.
  std::string_view SoftLabel(std::string_view label) const {
    if (StringEx::Length(label) > LONGEST_SOFT_LABEL) return label;

    const std::string* found = state_->softlabelTable_->Find(label);
    if (!found && builtIn_) found = builtIn_->softLabels.Find(label);
    return found ? *found : label;
  }

  std::string Text(std::string_view text) const {
    const std::string_view key = text.substr(PositionMarkLength(text));
    const std::string* found = state_->textTable_->Find(key);
    if (!found && builtIn_) found = builtIn_->texts.Find(key);

    // The position mark is put back in front: with a row from "A" to "B", "<po=3>A" gives
    // "<po=3>B".
    std::string result(text.substr(0, text.size() - key.size()));
    // A text without a row may still be translated as a soft label, if it is short enough.
    return result.append(found ? *found : SoftLabel(key));
  }

  // None when the text stays as it is.
  std::optional<std::string> Changed(std::string_view text) const {
    std::string translated = Text(text);
    // A row that translates a text to itself counts as a miss, so callers go on to their next
    // spelling.
    if (translated == text) return std::nullopt;
    return translated;
  }

 private:
  // Keeps the state alive while views and pointers into its tables are in use.
  Shared<const LanguageState> state_ = LanguageState::Current();
  const BuiltInTables* builtIn_ = nullptr;  // null in the local language
};

std::string TranslateLine(const Lookup& lookup, const std::string& text) {
  if (std::optional<std::string> translated = lookup.Changed(text)) return *translated;
  if (!Contains(text, "\n")) return text;

  // "\r\n" goes first, or its "\r" would be left standing before the "<br>".
  const std::string key =
      StringUtil::ReplaceEach(StringUtil::ReplaceEach(text, "\r\n", "<br>"), "\n", "<br>");
  // A miss returns the text with its own line feeds, not the key.
  return lookup.Changed(key).value_or(text);
}

std::string TranslateParts(const Lookup& lookup, const std::string& text, bool tabCheck) {
  // A tab separates columns in the table files, so a key writes it as a backslash and "t", and the
  // backslash is a yen sign by now. "A", a tab and "B" are looked up as "A¥tB".
  const std::string key = StringUtil::ReplaceEach(text, "\t", TAB_IN_KEY);
  std::optional<std::string> whole = lookup.Changed(key);
  if (!whole) whole = lookup.Changed(StringUtil::ReplaceEach(key, "\n", "<br>"));
  if (whole) return StringUtil::ReplaceEach(*whole, TAB_IN_KEY, "\t");
  if (!tabCheck) return text;

  Array<std::string> parts = StringUtil::Split(text, "\t");
  // Parts without a translation stay as they are beside the translated ones.
  for (std::string& part : parts) part = lookup.Text(part);
  return StringUtil::Join(parts, "\t");
}

bool HoldsChinese(std::string_view text) {
  while (!text.empty()) {
    const char32_t character = engine::TakeCharacter(text);
    // The range is U+4E00 to U+9FFF; kana lie outside it, so a text in kana alone is not reported.
    if (character >= U'一' && character <= U'鿿') return true;
  }
  return false;
}

std::string ReportingMiss(std::string result) {
  if (missListener && Language::English() && HoldsChinese(result)) missListener(result);
  return result;
}

TextRows SplitColumns(const Array<std::string>& lines) {
  TextRows rows;
  for (const std::string& line : lines)
    rows.push_back(StringUtil::Split(line, "\t", SPLIT_VERBATIM));
  return rows;
}

}  // namespace

std::string Language::TranslateText(std::string_view text, bool tabCheck) {
  std::string normal = WithYenSigns(text);
  // A marked text loses its marks and skips both lookup and report, but keeps the yen signs.
  if (std::erase(normal, NO_TRANSLATION_MARK) > 0) return normal;
  if (Contains(normal, "<")) normal = WithLowerCaseColors(normal);

  const Lookup lookup;
  return ReportingMiss(Contains(normal, "\t") ? TranslateParts(lookup, normal, tabCheck)
                                              : TranslateLine(lookup, normal));
}

std::string Language::TranslateSoftLabel(std::string_view softlabel) {
  // The string is copied before the temporary lookup ends, as the view may lead into its tables.
  return ReportingMiss(std::string(Lookup().SoftLabel(softlabel)));
}

std::string Language::LT(std::string_view text, std::string_view arguments) {
  // Arguments go in after the lookup, so the key still holds its "<0>".
  return StringUtil::Replace(TranslateText(text, true), arguments);
}

void Language::SetMissListener(std::function<void(const std::string&)> listener) {
  missListener = std::move(listener);
}

// A table that fails to build leaves none installed, not the one it was to replace.
void Language::SetTextTable(const TextRows& rows) {
  LanguageState::Change([](LanguageState& state) { state.textTable_ = MakeShared<TextTable>(); });
  // Empty rows thus clear the table.
  if (rows.empty()) return;

  const auto table = MakeShared<TextTable>(TextTable::MakeTextTable(rows, !Japanese()));
  LanguageState::Change([&](LanguageState& state) { state.textTable_ = table; });
}

void Language::SetSoftLabelTable(const TextRows& rows) {
  // Built before the change, so a failure here keeps the former labels, unlike in SetTextTable.
  const auto table = MakeShared<TextTable>(TextTable::MakeSoftLabelTable(rows));
  LanguageState::Change([&](LanguageState& state) { state.softlabelTable_ = table; });
}

void InstallTables(const JarInflater& archive) {
  if (const auto lines = StringUtil::LoadStringArray(archive, "softkey.txt")) {
    Language::SetSoftLabelTable(SplitColumns(*lines));
  }
  if (auto lines = StringUtil::LoadStringArray(archive, "text.txt")) {
    // This must precede the building of the table, which may turn the backslash into a yen sign.
    for (std::string& line : *lines) line = StringUtil::ReplaceEach(line, "\\n", "\n");
    Language::SetTextTable(SplitColumns(*lines));
  }
}

void Language::LoadTranslateTable() {
  std::optional<JarInflater> archive;
  try {
    archive = JarInflater::OpenAsset(TABLE_ARCHIVE);
  } catch (const std::exception& error) {
    // The start reads the same archive for its tables, and names its damage where it ends.
    Log::Info(error);
  }
  if (!archive) return;
  try {
    DecodingData(archive->DataFile(), [&] { InstallTables(*archive); });
  } catch (const std::exception& error) {
    // A table that is not installed leaves its texts to the built-in ones, or as they stand.
    if (!TellDamagedData(error, "the game goes on with only its built-in translations")) {
      Log::Info(error);
    }
  }
}

// Appends the closing tags that a text lacks: "<co=ff0000>A<si=2>B</co>" gets "</si>" at its end.
std::string Language::AdjustMacroScope(std::string_view text) {
  Array<std::string> closingTags;
  for (std::size_t at = 0; (at = text.find('<', at)) != std::string_view::npos; ++at) {
    for (const std::string name : {"co", "si", "st"}) {
      const std::string closing = "</" + name + ">";
      if (text.substr(at).starts_with("<" + name + "=")) closingTags.push_back(closing);
      if (!text.substr(at).starts_with(closing)) continue;

      // The latest open tag of that name is the one closed; a closing tag without an open one is
      // passed over.
      const auto last = std::find(closingTags.rbegin(), closingTags.rend(), closing);
      // The base of a reverse iterator lies one element further on, hence the step before
      // converting.
      if (last != closingTags.rend()) closingTags.erase(std::next(last).base());
    }
  }
  return std::string(text) + StringUtil::Join(closingTags, "");
}

}  // namespace orvo
