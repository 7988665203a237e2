/*
 * Finds the default locale once and keeps it until ForgetDefault clears it. The LANGUAGE_EMULATION
 * preference wins over the device's own locale. One mutex guards the stored value, but not the
 * search for it.
 */
#include "framework/base/text/jlocale.h"

#include <mutex>

#include "engine/system/preferences.h"
#include "framework/base/text/string_util.h"
#include "framework/platform/device/java_plugin.h"

namespace orvo {
namespace {

std::mutex defaultMutex;
std::optional<JLocale> defaultLocale;

JLocale FindDefault() {
  const std::string emulated = engine::Preferences::GetString("LANGUAGE_EMULATION").value_or("");
  // A missing preference and an empty one both mean the device decides.
  if (emulated.empty()) {
    const DeviceLocale device = JavaPlugin::GetDefaultLocale();
    return {device.language, device.country};
  }

  const Array<std::string> parts = StringUtil::Split(emulated, "-");
  // "fr-CA" gives both parts; "fr" alone leaves the country empty.
  return {parts[0], parts.HasIndex(1) ? parts[1] : ""};
}

}  // namespace

const JLocale JLocale::CANADA{"en", "CA"};
const JLocale JLocale::CANADA_FRENCH{"fr", "CA"};
const JLocale JLocale::CHINA{"zh", "CN"};
const JLocale JLocale::CHINESE{"zh", ""};
const JLocale JLocale::ENGLISH{"en", ""};
const JLocale JLocale::FRANCE{"fr", "FR"};
const JLocale JLocale::FRENCH{"fr", ""};
const JLocale JLocale::GERMAN{"de", ""};
const JLocale JLocale::GERMANY{"de", "DE"};
const JLocale JLocale::ITALIAN{"it", ""};
const JLocale JLocale::ITALY{"it", "IT"};
const JLocale JLocale::JAPAN{"ja", "JP"};
const JLocale JLocale::JAPANESE{"ja", ""};
const JLocale JLocale::KOREA{"ko", "KR"};
const JLocale JLocale::KOREAN{"ko", ""};
// A copy, so CHINA has to be defined above it.
const JLocale JLocale::PRC = CHINA;
const JLocale JLocale::ROOT{"", ""};
const JLocale JLocale::SIMPLIFIED_CHINESE = CHINA;
const JLocale JLocale::TAIWAN{"zh", "TW"};
const JLocale JLocale::TRADITIONAL_CHINESE = TAIWAN;
const JLocale JLocale::UK{"en", "GB"};
const JLocale JLocale::US{"en", "US"};

JLocale JLocale::GetDefault() {
  // The lock ends with this statement, before the search. Two threads may therefore both search,
  // and the later one's result stays.
  if (std::lock_guard lock(defaultMutex); defaultLocale) return *defaultLocale;

  JLocale found = FindDefault();  // waits for the UI thread, so not under the lock
  std::lock_guard lock(defaultMutex);
  defaultLocale = found;
  return found;
}

void JLocale::ForgetDefault() {
  std::lock_guard lock(defaultMutex);
  // The next GetDefault searches again.
  defaultLocale.reset();
}

std::string JLocale::ToString() const {
  // No dash without a country: ENGLISH gives "en", US gives "en-US".
  return country_.empty() ? language_ : language_ + "-" + country_;
}

}  // namespace orvo
