/*
 * Passes requests for preferences, pictures, sharing, notifications and the clock to DevicePlugin
 * through CallDevice, and turns some of the answers into simpler forms. Preference keys arrive as
 * one packed text and are split into a list, and a single value can be picked out of the install
 * referrer. The editor differs in a few places: files are written below the application's data
 * path, and CloseOrvoClub succeeds without asking the device. Temporary captures exist in the
 * editor alone, so saving and deleting them does nothing elsewhere.
 */
#include "engine/core/files.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/base/time/calendar.h"
#include "framework/platform/device/device_call.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/device/string_list.h"

namespace orvo {
namespace {

constexpr const char* EDITOR_PICTURE_FOLDER = "/sd";
constexpr const char* EDITOR_CAPTURE_FOLDER = "/tmp/capture";

std::string InDataFolder(const char* folder) {
  // The folder is appended as it stands, so it has to bring its own leading slash.
  return IApplication::GetCurrentApp()->GetDataPath() + folder;
}

// A name without a dot is only an extension.
std::string StampedName(const std::string& file) {
  // With a stamp S, "png" becomes "S.png", "shot.png" stays as it is and "shot_{date}.png" becomes
  // "shot_S.png".
  const std::string stamp = JCalendar::GetInstance().Stamp("-");
  return StringUtil::Replace(Contains(file, ".") ? file : stamp + "." + file, "{date}", stamp);
}

void SaveInEditor(const char* folder, const std::string& file, ByteView data) {
  const std::string path = InDataFolder(folder) + "/" + StampedName(file);
  engine::files::Write(path, data);
  Log::Info(path);
}

std::optional<std::string> ReferrerValue(std::string_view referrer, std::string_view key) {
  // Each round looks at the text up to the next '=' and drops the pair if its key differs. For
  // "a=1&b=2" and key "b", the first round removes four characters, and the second finds '=' at 1
  // and the end at 3, which gives "2". The first match wins, and the value is returned without any
  // decoding.
  for (std::size_t equals; (equals = referrer.find('=')) != std::string_view::npos;) {
    const std::size_t end = std::min(referrer.find('&', equals), referrer.size());
    if (StringUtil::Trim(referrer.substr(0, equals)) == key) {
      return std::string(referrer.substr(equals + 1, end - equals - 1));
    }
    // The last pair has no '&' behind it, so one past its end would lie outside the text; the
    // limit leaves an empty text, which ends the loop.
    referrer.remove_prefix(std::min(end + 1, referrer.size()));
  }
  return std::nullopt;
}

}  // namespace

void OrvoPlugin::PutPreference(const std::string& key, ByteView data) {
  CallDevice(&DevicePlugin::PutPreference, key, data);
}

std::optional<Bytes> OrvoPlugin::GetPreference(const std::string& key) {
  return CallDevice(&DevicePlugin::GetPreference, key);
}

Array<std::string> OrvoPlugin::GetPreferenceKeys() {
  Array<std::string> keys;
  for (const auto& key :
       native::StringUtil::GetStrArray(CallDevice(&DevicePlugin::GetPreferenceKeys))) {
    // The packed format can hold items that stand for none; they are dropped here, so the result
    // may be shorter than the device's list.
    if (key) keys.push_back(*key);
  }
  return keys;
}

void OrvoPlugin::RemovePreference(const std::string& key) {
  CallDevice(&DevicePlugin::RemovePreference, key);
}

void OrvoPlugin::BeginPreferenceTransaction() {
  CallDevice(&DevicePlugin::BeginPreferenceTransaction);
}

void OrvoPlugin::CommitPreferenceTransaction() {
  CallDevice(&DevicePlugin::CommitPreferenceTransaction);
}

void OrvoPlugin::RollbackPreferenceTransaction() {
  CallDevice(&DevicePlugin::RollbackPreferenceTransaction);
}

std::optional<std::string> OrvoPlugin::SaveToSd(const std::string& file, ByteView data) {
  // The editor's copy comes in addition to the device call below, not in place of it. Its name is
  // stamped separately.
  if (Config::ZUNO_EDITOR) SaveInEditor(EDITOR_PICTURE_FOLDER, file, data);

  const std::string name = StampedName(file);
  if (!CallDevice(&DevicePlugin::SaveToSd, name, data)) return std::nullopt;
  // This is the name after stamping, without a folder; a caller needs it because the name passed
  // in may have been only an extension.
  return name;
}

std::optional<std::string> OrvoPlugin::SaveToTmpCaptureDirectory(const std::string& file,
                                                                 ByteView data) {
  if (Config::ZUNO_EDITOR) SaveInEditor(EDITOR_CAPTURE_FOLDER, file, data);
  // No name is reported even when the editor has written the file, so a caller can't tell the two
  // cases apart.
  return std::nullopt;
}

void OrvoPlugin::DeleteTmpCaptureDirectory() {
  if (Config::ZUNO_EDITOR) engine::files::DeleteFolder(InDataFolder(EDITOR_CAPTURE_FOLDER));
}

void OrvoPlugin::Share(const std::string& text, const std::string& url,
                       const std::string& picturePath) {
  CallDevice(&DevicePlugin::Share, text, url, picturePath);
}

void OrvoPlugin::OpenUrl(const std::string& url) {
  CallDevice(&DevicePlugin::OpenUrl, url);
}

void OrvoPlugin::SetClockTime(int64_t time, int precision) {
  CallDevice(&DevicePlugin::SetClockTime, time, precision);
}

int64_t OrvoPlugin::GetClockTime() {
  return Config::OnDevice() ? CallDevice(&DevicePlugin::GetClockTime)
                            : JSystem::CurrentTimeMillis();
}

void OrvoPlugin::CancelNotifications(bool shown, bool alarms) {
  // With neither kind selected there is nothing to cancel, and the device isn't called.
  if (shown || alarms) CallDevice(&DevicePlugin::CancelNotifications, shown, alarms);
}

std::optional<std::string> OrvoPlugin::GetGCMRegistrationId() {
  return CallDevice(&DevicePlugin::GetGCMRegistrationId);
}

Array<std::string> OrvoPlugin::GetNotificationData() {
  return CallDevice(&DevicePlugin::GetNotificationData);
}

void OrvoPlugin::RemoveNotificationData() {
  CallDevice(&DevicePlugin::RemoveNotificationData);
}

int OrvoPlugin::GetNotificationFilter() {
  return CallDevice(&DevicePlugin::GetNotificationFilter);
}

void OrvoPlugin::SetNotificationBackground(bool enable) {
  CallDevice(&DevicePlugin::SetNotificationBackground, enable);
}

void OrvoPlugin::Vibrator(const Array<int64_t>& pattern) {
  CallDevice(&DevicePlugin::Vibrator, pattern);
}

std::optional<std::string> OrvoPlugin::GetInstallReferrer(const std::optional<std::string>& key) {
  const std::optional<std::string> referrer = CallDevice(&DevicePlugin::GetInstallReferrer);
  // Without a key the whole referrer is returned. With one, the result is none both when the
  // device has no referrer and when the key isn't in it.
  return referrer && key ? ReferrerValue(*referrer, *key) : referrer;
}

bool OrvoPlugin::CloseOrvoClub() {
  return Config::ZUNO_EDITOR || CallDevice(&DevicePlugin::CloseOrvoClub);
}

}  // namespace orvo
