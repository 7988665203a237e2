/*
 * Decides which language and language pack the game starts with, and answers questions about the
 * current one. Init discovers the offered packs once, picks one from the stored choice or the
 * device's locale, reads the table of file formats and hands the pick to SetLanguagePack. The
 * results live in the shared LanguageState, read through Current and altered through Change, while
 * a few preferences carry the choice over to the next start. The getters prefer what the state
 * holds and fall back to the configuration or the locale.
 */
#include "engine/system/preferences.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/jlocale.h"
#include "framework/base/text/string_util.h"
#include "framework/io/asset_reader.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/locale/language_state.h"

namespace orvo {
namespace {

using engine::Preferences;

constexpr FixedArray FOLDERS{"Japanese.lproj", "English.lproj"};
constexpr const char* MATCHED_KEY = "_language_pack_match";  // the locale chose the pack
constexpr const char* LOCALE_KEY = "_language_pack_locale";  // the locale at the last start
constexpr int ERROR_PAUSE_MILLIS = 1000;

// Remembers the answer of Get() for as long as no priority language is set. It lies outside
// LanguageState, so Reset has to clear it separately.
std::atomic<int> decidedLanguage = Language::UNDECIDED;

void ListArchivePacks(const JarInflater& archive, Array<OfferedPack>& packs) {
  for (const std::string& name : archive.GetFiles()) {
    if (!StringEx::ToLowerCase(name).ends_with(".csv")) continue;
    const LanguagePackInfo info = Language::GetLanguagePackInfo(Deref(archive.GetData(name)));
    packs.push_back({info.Title, name, info.Code});
  }
}

void ReportStartUpFailure(const std::exception& error) {
  if (!Config::PRINT) return;
  Log::Info(error);
  Dialog::Show(Dialog::TYPE_ERROR, "error", MessageOf(error));
  JThread::Sleep(ERROR_PAUSE_MILLIS);
}

// A damaged archive leaves the packs that were found before the damage.
void DiscoverPacks() {
  const Shared<LanguageConfig> config = MakeShared<LanguageConfig>();
  // The built-in packs are entered before the archive is opened, so they are on offer even when it
  // is absent or damaged.
  Array<OfferedPack> packs{BuiltInPack(Language::LOCAL), BuiltInPack(Language::ENGLISH)};
  try {
    if (const std::optional<JarInflater> archive = JarInflater::OpenAsset(LANGUAGE_ARCHIVE)) {
      if (archive->Exist("config.inf")) config->Load(Deref(archive->GetData("config.inf")));
      config->enable_ = true;
      ListArchivePacks(*archive, packs);
    }
  } catch (const std::exception& error) {
    TellDamagedData(error, "the game goes on in Chinese, with no choice of language");
    ReportStartUpFailure(error);
  }

  const auto settings = [&](const OfferedPack& pack) {
    return config->GetLanguageSettings(pack.code);
  };
  // Highest priority first, because ChoosePack falls back to the first pack offered. The sort must
  // be stable: among equals the built-in packs stay ahead of those from the archive. With
  // priorities 0, 0 and 5, the archive's pack moves to the front.
  std::stable_sort(packs.begin(), packs.end(), [&](const OfferedPack& a, const OfferedPack& b) {
    return settings(a).priority_ > settings(b).priority_;
  });

  // Also reached after a failure above. Setting langConfig_ is what keeps a later Init from
  // discovering the packs again.
  LanguageState::Change([&](LanguageState& state) {
    state.langConfig_ = config;
    for (const OfferedPack& pack : packs) {
      const bool withheld = settings(pack).Check(LanguageSettings::Disable);
      (withheld ? state.disableLangPackFiles_ : state.systemLangPackFiles_).push_back(pack);
    }
  });
}

bool IsStoredChoiceValid(const std::string& file, const JLocale& locale) {
  const Shared<const LanguageState> state = LanguageState::Current();
  // A stored choice counts only while at least one offered pack has the Switch setting.
  const bool switchable = std::ranges::any_of(state->systemLangPackFiles_, [&](const auto& pack) {
    return state->langConfig_->GetLanguageSettings(pack.code).Check(LanguageSettings::Switch);
  });
  // An empty name or a built-in pack, whose names start with '*', that was not matched to the
  // locale is a mere fallback. It is not kept, so the match is tried again at the next start.
  const bool fallBack =
      Preferences::GetInt(MATCHED_KEY) == 0 && (file.empty() || file.starts_with('*'));
  const bool withheld = std::ranges::any_of(state->disableLangPackFiles_,
                                            [&](const auto& pack) { return pack.file == file; });

  // A device locale that differs from the one at the last start also voids the stored choice.
  return switchable && !fallBack && !withheld &&
         Preferences::GetString(LOCALE_KEY).value_or("") == locale.ToString();
}

std::optional<std::string> MatchLocale(const JLocale& locale, const Array<OfferedPack>& packs) {
  const std::string language = StringEx::ToLowerCase(locale.GetLanguage());
  std::string country = StringEx::ToLowerCase(locale.GetCountry());
  // Regions are folded into the two codes that are looked for: zh-SG seeks "zh-cn", zh-HK and
  // zh-MO seek "zh-tw". Without an exact hit, a pack of the same base language will do, so zh-HK
  // can still end up with a zh-CN pack.
  if (language == "zh" && country == "sg") country = "cn";
  if (language == "zh" && (country == "hk" || country == "mo")) country = "tw";

  const std::string wanted = language + "-" + country;
  std::optional<std::string> exact, sameLanguage;
  for (const OfferedPack& pack : packs) {
    const std::string code = StringEx::ToLowerCase(pack.code);
    if (code == wanted) exact = pack.file;
    if (BaseCode(code) == language) sameLanguage = pack.file;
  }
  return exact ? exact : sameLanguage;
}

// What is remembered only spares the next start the same choice: a settings file that cannot be
// written must not keep the game from starting in the player's language.
void Remember(const std::string& key, const std::string& value) {
  try {
    Preferences::SetString(key, value);
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

std::optional<std::string> ChoosePack() {
  const JLocale locale = JLocale::GetDefault();
  std::optional<std::string> chosen = Preferences::GetString(CHOSEN_PACK_KEY);
  if (chosen && !IsStoredChoiceValid(*chosen, locale)) {
    Log::Info("The stored language pack no longer applies: " + *chosen);
    chosen.reset();
  }
  // Must come after IsStoredChoiceValid, which compares with the locale of the previous start.
  // Written earlier, the two would be equal and a changed device language would go unnoticed.
  Remember(LOCALE_KEY, locale.ToString());
  if (chosen) return chosen;

  const Array<OfferedPack> offered = Language::GetSystemLanguagePackFiles();
  chosen = MatchLocale(locale, offered);
  // Recorded before the fallback below fills in a pack, since afterwards a real match and a
  // fallback look the same. The "0" is what lets IsStoredChoiceValid reject the fallback next
  // time.
  Remember(MATCHED_KEY, chosen ? "1" : "0");
  if (!chosen && !offered.empty()) chosen = offered[0].file;
  Remember(CHOSEN_PACK_KEY, chosen.value_or(""));
  return chosen;
}

// Lines of "data file,line code,segment code".
void ReadFormats(ByteView table) {
  std::string text = StringUtil::GetString(table);
  // Lets the table use either kind of line ending; a '\r' left in place would stick to the last
  // field.
  std::erase(text, '\r');

  std::map<std::string, LangPackFormat> formats;
  for (const std::string& line : StringUtil::Split(text, "\n", SPLIT_VERBATIM)) {
    const Array<std::string> fields = StringUtil::Split(line, ",");
    const auto code = [&](int field) { return char16_t(JInteger::ParseInt(fields[field])); };
    // A row "Text.csv,10,44" is kept under "text.csv" with a line feed and a comma. Lookups must
    // therefore use lower case, and a later row for the same file replaces an earlier one.
    formats[StringEx::ToLowerCase(fields[0])] = {code(1), code(2)};
  }
  LanguageState::Change([&](LanguageState& state) { state.langPackFormats_ = formats; });
}

}  // namespace

OfferedPack BuiltInPack(int language) {
  // Any value other than LOCAL gives the English pack.
  if (language == Language::LOCAL) return {"日语", Language::ORVO_JAPANESE, "ja-JP"};
  return {"English", Language::ORVO_ENGLISH, "en-US"};
}

void Language::Init() {
  if (!LanguageState::Current()->langConfig_) DiscoverPacks();
  const std::optional<std::string> chosen = ChoosePack();

  constexpr std::string_view FORMATS = "language_pack_format.txt";
  const std::optional<Bytes> formats = AssetReader::GetData(FORMATS);
  if (!formats) return;
  DecodingData(FORMATS, [&] { ReadFormats(*formats); });

  // The first call does not save, as ChoosePack has already remembered the choice. If that pack is
  // refused, the second call asks for no pack at all and does save.
  if (!SetLanguagePack(chosen, std::nullopt, false))
    SetLanguagePack(std::nullopt, std::nullopt, true);
}

void Language::FollowLocaleUntilChosen() {
  const Shared<const LanguageState> state = LanguageState::Current();
  // Does nothing once a priority language or a pack is in place, so it cannot override a choice
  // already made.
  if (state->priorityLanguage_ != UNDECIDED || !state->langPackFile_.empty()) return;

  const int language = Get(JLocale::GetDefault());
  // From here on both forms of Get return this language, ahead of Config::LANGUAGE and of any
  // answer remembered earlier.
  LanguageState::Change([&](LanguageState& changed) { changed.priorityLanguage_ = language; });
}

void Language::Reset() {
  decidedLanguage = UNDECIDED;
  LanguageState::Install(nullptr);
}

int Language::Get() {
  // Asked on each call, so a new priority language takes effect at once. The locale, by contrast,
  // is consulted only for the first undecided answer, and a later change of it is not noticed
  // until Reset.
  const int priority = LanguageState::Current()->priorityLanguage_;
  if (priority != UNDECIDED) return priority;

  if (decidedLanguage == UNDECIDED) {
    decidedLanguage = Config::LANGUAGE != UNDECIDED ? Config::LANGUAGE : Get(JLocale::GetDefault());
  }
  return decidedLanguage;
}

int Language::Get(const JLocale& locale) {
  const int priority = LanguageState::Current()->priorityLanguage_;
  if (priority != UNDECIDED) return priority;
  return locale == JLocale::JAPAN || locale == JLocale::JAPANESE ? LOCAL : ENGLISH;
}

std::string Language::GetLanguageCode() {
  std::string code = LanguageState::Current()->langPackCode_;
  // Without a pack code, the built-in pack of the current language supplies it: "ja-JP" or
  // "en-US".
  return code.empty() ? BuiltInPack(Get()).code : code;
}

bool Language::IsJapaneseStyleTextLayout() {
  // Only the language part counts, so "zh-TW" and "zh-CN" are treated alike.
  const std::string start = StringEx::ToLowerCase(GetLanguageCode()).substr(0, 2);
  return start == "ja" || start == "zh" || start == "th" || start == "ar";
}

LanguageSettings Language::GetSettings() {
  // Needs Init to have run, because langConfig_ is filled in by DiscoverPacks. The same holds for
  // IsLanguageSwitch and IsLanguageCreate, which go through here.
  return LanguageState::Current()->langConfig_->GetLanguageSettings(GetLanguageCode());
}

bool Language::IsLanguageSwitch() {
  return GetSettings().Check(LanguageSettings::Switch);
}

bool Language::IsLanguageCreate() {
  return GetSettings().Check(LanguageSettings::Create);
}

std::string Language::GetFolder() {
  // LOCAL (0) and ENGLISH (1) serve as the index, so the order of FOLDERS must follow these
  // constants.
  return FOLDERS[Get()];
}

}  // namespace orvo
