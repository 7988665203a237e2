#pragma once

// What the files of Language share. Nothing outside this folder needs it.

#include <map>

#include "framework/locale/language_config.h"
#include "framework/locale/text_table.h"

namespace orvo {

class JarInflater;

// The characters that cut a data file into lines and segments.
struct LangPackFormat {
  char16_t LineCode = u'\n';
  char16_t SegCode = u'\t';
};

// One translatable text of the program.
struct LangPackRecord {
  struct Position {
    int Line;
    int Segment;
  };

  int Id = 0;
  std::string File;  // in lower case, without its extension
  Array<Position> Positions;
  Array<std::string> From;  // one text for each segment that it covers
  Array<std::string> To;
};

struct RecordPosition {
  int Segment;
  Shared<const LangPackRecord> Record;
};

struct LoadedPack {
  using Lines = std::map<int, Array<RecordPosition>>;  // each line sorted by segment

  std::map<int, Shared<LangPackRecord>> records;
  std::map<std::string, Lines> lines;  // by data file
  std::optional<BuiltInTables> builtIn;
  Array<std::string> folders;  // of its assets, most specific first
};

// A state never changes: a change installs a changed copy. So readers need no lock while they
// work, and a failed change is undone by installing the earlier state again.
struct LanguageState {
  static constexpr int AUTOMATIC_SCALE = -1;

  static Shared<const LanguageState> Current();
  static void Install(Shared<const LanguageState> state);
  template <class Edit>
  static void Change(Edit edit) {
    const Shared<LanguageState> changed = MakeShared<LanguageState>(*Current());
    edit(*changed);
    Install(changed);
  }

  int priorityLanguage_ = Language::UNDECIDED;  // overrides every other source
  Shared<const TextTable> textTable_ = MakeShared<TextTable>();
  Shared<const TextTable> softlabelTable_ = MakeShared<TextTable>();

  Shared<const LanguageConfig> langConfig_;  // null before the first Init
  Array<OfferedPack> systemLangPackFiles_;
  Array<OfferedPack> disableLangPackFiles_;
  std::map<std::string, LangPackFormat> langPackFormats_;  // by data file

  Shared<const LoadedPack> pack_;  // null for the two built-in languages
  std::string langPackFile_;
  std::string langPackCode_;
  std::string langPackTitle_;
  std::string langPackAuthor_;
  int langPackScale_ = AUTOMATIC_SCALE;  // of the fonts, in percent
};

constexpr const char* LANGUAGE_ARCHIVE = "language.dat";
constexpr const char* TABLE_ARCHIVE = "xls.dat";
constexpr const char* BUILT_IN_TEXTS_FILE = "lib.language";  // as the template lists name them
constexpr const char* MAKER = "Brantel";
constexpr const char* CHOSEN_PACK_KEY = "_language_pack";

OfferedPack BuiltInPack(int language);
// The display name of a language that is known by name.
std::optional<std::string> GetTitle(std::string_view code);
// Installs the archive's "softkey.txt" and "text.txt", where it has them.
void InstallTables(const JarInflater& archive);
// Without data, goes back to no pack.
void LoadLanguagePack(const std::optional<Bytes>& data);

// A line of the list of the program's texts: "number,file,positions,text".
struct TemplateLine {
  std::string number;  // empty where the line continues the record before it
  std::string file;
  std::string positions;
  std::string text;
};

// The file of the Data folder that holds the template list for `language`.
std::string TemplateListFile(int language);
Array<TemplateLine> ReadTemplateList(int language);

}  // namespace orvo
