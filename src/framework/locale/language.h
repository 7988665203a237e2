#pragma once

#include "framework/base/prelude.h"

namespace orvo {

class JLocale;
struct LanguageSettings;

// Rows of a source text and its translation.
using TextRows = Array<Array<std::string>>;

struct OfferedPack {
  std::string title;
  std::string file;
  std::string code;
};

// The header of a language pack; what it does not give is empty.
struct LanguagePackInfo {
  std::string Author, Code, Title, Appli, Version, Scale;
};

struct LangPackTemplate {
  std::string file;
  std::string data;
};

// The program's texts are written in the local language and translated as they are shown, with
// the text itself as the key. The framework calls the local language Japanese; in this game its
// texts are Chinese. Any thread may translate.
class Language {
 public:
  static constexpr int UNDECIDED = -1;
  static constexpr int LOCAL = 0;
  static constexpr int ENGLISH = 1;
  static constexpr const char* ORVO_JAPANESE = "*Japanese";
  static constexpr const char* ORVO_ENGLISH = "*English";
  // Among the files of the game: the pack that was downloaded last.
  static constexpr const char* CUSTOM_PACK_COPY = "_custom_lang_pack.csv";
  // A text that holds it is never translated. Names that the player typed end with it.
  static constexpr char NO_TRANSLATION_MARK = '\b';

  // Choosing (language.cpp).
  static void Init();
  // Before Init has chosen a pack, the texts are in the device's language from now on, so that a
  // failure at start-up speaks to the player in it.
  static void FollowLocaleUntilChosen();
  // Back to the state of a new process.
  static void Reset();
  static int Get();
  static int Get(const JLocale& locale);
  static bool Japanese() { return Get() == LOCAL; }
  static bool English() { return Get() == ENGLISH; }
  static std::string GetLanguageCode();
  // Whether lines break between any two characters, rather than at blanks.
  static bool IsJapaneseStyleTextLayout();
  static LanguageSettings GetSettings();
  static bool IsLanguageSwitch();
  static bool IsLanguageCreate();
  static std::string GetFolder();

  // Translating (translation.cpp). With `tabCheck`, the parts of a text between tabs are also
  // tried one by one.
  static std::string TranslateText(std::string_view text, bool tabCheck);
  static std::string TranslateSoftLabel(std::string_view softlabel);
  static std::string LT(std::string_view text, std::string_view arguments = "");
  static void SetTextTable(const TextRows& rows);
  static void SetSoftLabelTable(const TextRows& rows);
  static void ClearTextTable() { SetTextTable({}); }
  static void ClearSoftLabelTable() { SetSoftLabelTable({}); }
  // Installs "softkey.txt" and "text.txt" of "xls.dat".
  static void LoadTranslateTable();
  // Appends the closing tags that the text leaves open.
  static std::string AdjustMacroScope(std::string_view text);
  // Changes whenever a translation may have, so that callers can cache them.
  static int Revision();

  // For tools: hears each text that holds Chinese and that English has no row for.
  static void SetMissListener(std::function<void(const std::string& text)> listener);

  // Packs (pack_selection.cpp, pack_loading.cpp, pack_conversion.cpp, pack_template.cpp).
  // On false the language is as it was. `data` is the bytes of a pack that was just downloaded.
  static bool SetLanguagePack(const std::optional<std::string>& file, std::optional<Bytes> data,
                              bool save);
  static std::string GetLanguagePackFile();
  static Array<std::string> GetLanguagePackFolders();
  static Array<OfferedPack> GetSystemLanguagePackFiles();
  static std::optional<std::string> GetCustomLanguagePackLocation();
  static LanguagePackInfo GetLanguagePackInfo(ByteView data);
  // Replaces the texts of a ".txt" archive entry by those of the loaded pack.
  static Bytes ConvertLanguagePack(std::string_view file, Bytes data);
  static LangPackTemplate MakeLangPackTemplate(bool japanese, int version);
};

}  // namespace orvo
