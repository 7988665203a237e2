/*
 * Carries out the choice of a language or pack, remembers it on request and goes back if it fails.
 * SetLanguagePack first switches the base language, then either selects a built-in language or
 * finds the pack's data, loads it and stores the choice. The earlier state and font scale are kept
 * until the load succeeds. The remaining methods read the current state or the preferences.
 */
#include <cctype>

#include "engine/system/preferences.h"
#include "framework/app/dialog.h"
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/base/text/url_coding.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/locale/language_state.h"
#include "framework/media/font.h"
#include "framework/platform/service/analytics_tracker.h"

namespace orvo {
namespace {

using engine::Preferences;

constexpr const char* LOCATION_KEY = "_language_pack_location";
// Holds 1 if the player agreed to share the custom pack, else 0.
constexpr const char* MAY_SHARE_KEY = "_language_pack_send";

// A pack of the language archive has a plain file name. A custom one is named by its location.
bool IsCustom(std::string_view file) {
  constexpr std::string_view EXTENSION = ".csv";
  if (file.empty()) return false;
  // The bare extension has no name in front of it and counts as custom, as does anything with
  // another ending.
  if (!file.ends_with(EXTENSION) || file == EXTENSION) return true;

  file.remove_suffix(EXTENSION.size());
  // "fr_2.csv" is a pack of the archive; "packs/fr.csv" is custom because of the slash.
  return !std::ranges::all_of(file, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '-';
  });
}

void SetPriorityLanguage(int language) {
  LanguageState::Change([&](LanguageState& state) { state.priorityLanguage_ = language; });
}

// Packs translate from English, so every choice but the local language switches to it.
void SwitchBaseLanguage(const std::string& file) {
  // The override of the last choice is removed first, so that Japanese() below answers without it.
  SetPriorityLanguage(Language::UNDECIDED);
  // No file means no pack, and then a game that is in Japanese by itself stays so.
  const bool toLocal = file == Language::ORVO_JAPANESE || (file.empty() && Language::Japanese());

  if (toLocal) {
    if (!Language::Japanese()) SetPriorityLanguage(Language::LOCAL);
    Language::ClearSoftLabelTable();
    Language::ClearTextTable();
  } else if (Language::Japanese()) {
    SetPriorityLanguage(Language::ENGLISH);
    if (file == Language::ORVO_ENGLISH) Language::LoadTranslateTable();
  }
}

// The page is tracked in either case, but sent off at once just for a choice that is being saved.
void ReportChoice(const Array<std::string>& page, bool dispatch, std::string_view dispatchNote) {
  AnalyticsTracker::TrackPageView(true, AnalyticsTracker::LANGUAGE_PROPERTY_ID, page);
  if (!dispatch) return;

  Log::Info(dispatchNote);
  AnalyticsTracker::DispatchPageView();
}

void ChooseBuiltIn(const std::string& file, bool save) {
  if (save) Preferences::SetString(CHOSEN_PACK_KEY, file);
  // Has to come before LoadLanguagePack, which reads this name to tell the two built-in languages
  // apart.
  LanguageState::Change([&](LanguageState& state) { state.langPackFile_ = file; });
  ReportChoice({file}, save, "DispatchPageView[SetLanguagePack    MultiType]");
  LoadLanguagePack(std::nullopt);
}

void KeepCustomPack(const std::string& location, ByteView data) {
  // Asks once for a location: the answer is stored and stands until a pack from another location
  // is kept.
  if (Preferences::GetString(LOCATION_KEY) != location) {
    const int answer = Dialog::Show(Dialog::TYPE_YES_NO, "Message",
                                    "Data downloaded.\nUpload language pack and creator's name to "
                                    "Brantel for sharing?\nNo personal data will be sent.");
    Preferences::SetInt(MAY_SHARE_KEY, answer == Dialog::BUTTON_YES ? 1 : 0);
  }
  Storage::Write(Storage::MEDIA_FILES, Language::CUSTOM_PACK_COPY, data);
  Preferences::SetString(LOCATION_KEY, location);
}

// False when the copy of a custom pack is gone.
bool ChoosePack(const std::string& file, std::optional<Bytes> data, bool save) {
  const bool custom = IsCustom(file);
  Log::Info(fmt::format("SetLanguagePack[{}]    custom({})", file, custom ? "True" : "False"));

  // Data passed in by the caller is used first. Otherwise a custom pack comes from its stored copy
  // and a plain name from the archive, while an empty name leaves no data and so unloads the pack.
  if (!data && custom) {
    data = Storage::Read(Storage::MEDIA_FILES, Language::CUSTOM_PACK_COPY);
    if (!data) return false;
  } else if (!data && !file.empty()) {
    data = Deref(JarInflater::OpenAsset(LANGUAGE_ARCHIVE)).GetData(file);
  }

  // Loading comes before saving, so a pack that throws here is not remembered as the choice.
  LoadLanguagePack(data);
  if (save && custom && data) KeepCustomPack(file, *data);
  if (save) Preferences::SetString(CHOSEN_PACK_KEY, file);

  LanguageState::Change([&](LanguageState& state) {
    state.langPackFile_ = file;
    // A custom pack keeps the title and author from its own header.
    if (custom) return;
    state.langPackTitle_ = GetTitle(state.langPackCode_).value_or(state.langPackTitle_);
    state.langPackAuthor_ = MAKER;
  });

  // Fetched again because the changes above installed new states.
  const Shared<const LanguageState> state = LanguageState::Current();
  Array<std::string> page{state->langPackCode_};
  // The creator and the location are added just for a custom pack whose player agreed.
  if (custom && Preferences::GetInt(MAY_SHARE_KEY) == 1) {
    page.insert(page.end(), {state->langPackAuthor_, URLEncoder::Encode(file)});
  }
  ReportChoice(page, save, "DispatchPageView[SetLanguagePack]");
  return true;
}

void ShowFailure(const std::exception& error) {
  const std::string message = StringUtil::Trim(MessageOf(error));
  Dialog::Show(Dialog::TYPE_INFO, "Error", message.empty() ? "An error has occurred." : message);
}

}  // namespace

bool Language::SetLanguagePack(const std::optional<std::string>& file, std::optional<Bytes> data,
                               bool save) {
  Log::Info(fmt::format("SetLanguagePack[{}]", file.value_or("null")));
  // Taken before the base language is switched, since that already installs new states.
  Shared<const LanguageState> before = LanguageState::Current();
  // The font keeps its scale outside the state, so it has to be saved and restored separately.
  const int fontScaleBefore = Font::GetScale();

  // Null leaves the base language alone; from there on it is treated like an empty name.
  if (file) SwitchBaseLanguage(*file);
  if (file == ORVO_JAPANESE || file == ORVO_ENGLISH) {
    ChooseBuiltIn(*file, save);
    return true;
  }

  // At start-up, a stored pack that fails leaves the game in English, the pack's base language.
  if (!save) before = LanguageState::Current();
  const auto undo = [&] {
    LanguageState::Install(before);
    Font::SetScale(fontScaleBefore);
  };

  try {
    if (ChoosePack(file.value_or(""), std::move(data), save)) return true;
    // The copy of a custom pack was missing. Nothing was loaded, but the base language may have
    // been switched.
    undo();
  } catch (const std::exception& error) {
    undo();
    TellDamagedData(error, "the game goes on without the language pack");
    Log::Info(error);
    // The error dialog is for custom packs; a failing pack of the archive does not open it.
    if (IsCustom(file.value_or(""))) ShowFailure(error);
  }
  return false;
}

std::string Language::GetLanguagePackFile() {
  return LanguageState::Current()->langPackFile_;
}

Array<std::string> Language::GetLanguagePackFolders() {
  // Holding the pack keeps its folders valid while they are copied, even if another state is
  // installed meanwhile.
  const Shared<const LoadedPack> pack = LanguageState::Current()->pack_;
  return pack ? pack->folders : Array<std::string>();
}

Array<OfferedPack> Language::GetSystemLanguagePackFiles() {
  return LanguageState::Current()->systemLangPackFiles_;
}

std::optional<std::string> Language::GetCustomLanguagePackLocation() {
  return Preferences::GetString(LOCATION_KEY);
}

}  // namespace orvo
