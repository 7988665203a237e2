#include "support/game/game_device.h"

#include "framework/app/dialog.h"
#include "framework/platform/device/string_list.h"

namespace support {
namespace {

template <class T>
T TakeNext(std::deque<T>& script, T fallback) {
  if (script.empty()) return fallback;
  T next = std::move(script.front());
  script.pop_front();
  return next;
}

}  // namespace

void ScriptedDevice::Reset() {
  dialogAnswers.clear();
  typedTexts.clear();
  failWrites = false;
  beforeWrite = nullptr;
  dialogs.clear();
  dialogPreselected.clear();
  toasts.clear();
  openedUrls.clear();
  mails.clear();
  languageAnswers.clear();
  languagePanels.clear();
}

int ScriptedDevice::ShowDialog(int kind, const std::string& title, const std::string& message,
                               const std::optional<std::string>& /*buttons*/, int preselected) {
  dialogs.push_back(title + ": " + message);
  dialogPreselected.push_back(preselected);
  return TakeNext<int>(dialogAnswers, kind < orvo::Dialog::TYPE_YES_NO ? orvo::Dialog::BUTTON_OK
                                                                       : orvo::Dialog::BUTTON_NO);
}

std::string ScriptedDevice::ImeOnBlock(const std::string& text, int, int) {
  dialogs.push_back(text);
  return TakeNext(typedTexts, {text}).value_or(text);
}

orvo::PackedStrings ScriptedDevice::ShowInputPanel(const orvo::InputPanelRequest& request) {
  const std::optional<std::string> typed = TakeNext(typedTexts, {request.text});
  if (!typed) return orvo::native::StringUtil::Pack({std::nullopt, request.text});
  return orvo::native::StringUtil::Pack({request.positive, typed});
}

void ScriptedDevice::StartInputPanel(const orvo::InputPanelRequest& request) {
  panelResult_ = ShowInputPanel(request);
}

void ScriptedDevice::StartLanguagePanel(const orvo::LanguagePanelRequest& request) {
  languagePanels.push_back(request);
  const auto [choice, text] = TakeNext(languageAnswers, {std::nullopt, ""});
  panelResult_ = orvo::native::StringUtil::Pack({choice, text});
}

void ScriptedDevice::ShowToast(const std::string& text, int /*duration*/) {
  toasts.push_back(text);
}

void ScriptedDevice::LaunchMailer(const std::string& subject, const std::string& text) {
  mails.push_back(subject + ": " + text);
}

void ScriptedDevice::PutPreference(const std::string& key, orvo::ByteView data) {
  if (beforeWrite) beforeWrite();
  if (failWrites) throw orvo::DiskFullException("database or disk is full");
  DesktopDevice::PutPreference(key, data);
}

void ScriptedDevice::RemovePreference(const std::string& key) {
  if (beforeWrite) beforeWrite();
  DesktopDevice::RemovePreference(key);
}

void ScriptedDevice::CommitPreferenceTransaction() {
  if (beforeWrite) beforeWrite();
  DesktopDevice::CommitPreferenceTransaction();
}

}  // namespace support
