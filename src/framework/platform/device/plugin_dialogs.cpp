/*
 * Shows the device's dialogs and text panels and unpacks their answers. The blocking forms return
 * the answer themselves; the others are started, polled until finished and then read. CallDialogs
 * reaches the plug-in in the editor as well, where CallDevice would give up, and Interrupt also
 * deactivates the application first. Where there are no dialogs, the polls report the end at once,
 * so that a waiting loop stops.
 */
#include "engine/system/debug_log.h"
#include "framework/app/dialog.h"
#include "framework/platform/device/device_call.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/device/string_list.h"

namespace orvo {
namespace {

// The editor has no panels that stay open: it shows the blocking form when the result is read.
InputPanelRequest editorFepRequest;

bool IsIosBuild() {
  return !Config::ZUNO_EDITOR && Config::APPLI_TYPE == Config::APPLI_TYPE_IOS;
}

// The editor borrows the device's dialogs, so no text ever passes through a command line.
bool HasDialogs() {
  return Config::OnDevice() || Config::ZUNO_EDITOR;
}

// Has no test of its own, so callers check HasDialogs first. The editor needs an installed plug-in
// too.
template <class Member, class... Arguments>
auto CallDialogs(Member member, const Arguments&... arguments) {
  return OnUiThread([&] { return std::invoke(member, DevicePlugin::Current(), arguments...); });
}

// Keys and fingers that are down now will be released over the dialog, unseen by the game.
template <class Member, class... Arguments>
auto Interrupt(Member member, const Arguments&... arguments) {
  // Deactivating and showing are one piece of work on the UI thread, so nothing else runs there in
  // between. CallDialogs enters OnUiThread again from inside, which relies on nested work being
  // run in place.
  return OnUiThread([&] {
    if (const Ptr<IApplication> app = IApplication::GetCurrentApp()) app->Deactivate();
    return CallDialogs(member, arguments...);
  });
}

PanelResult Unpack(const PackedStrings& packed) {
  return native::StringUtil::GetStrArray(packed);
}

}  // namespace

int OrvoPlugin::ShowDialog(int type, const std::string& title, const std::string& message,
                           const std::optional<std::string>& buttons, int preselected) {
  if (!HasDialogs()) return Dialog::BUTTON_CANCEL;
  return Interrupt(&DevicePlugin::ShowDialog, type, title, message, buttons, preselected);
}

std::string OrvoPlugin::ImeOnBlock(const std::string& text, int displayMode, int inputMode) {
  return HasDialogs() ? Interrupt(&DevicePlugin::ImeOnBlock, text, displayMode, inputMode) : text;
}

PanelResult OrvoPlugin::ShowFepPanel(const InputPanelRequest& request) {
  if (HasDialogs()) return Unpack(Interrupt(&DevicePlugin::ShowInputPanel, request));
  // An iOS build without dialogs answers as if the player had confirmed the text unchanged. The
  // first item only has to be present, since none stands for the negative button. Other builds get
  // an empty list.
  return IsIosBuild() ? PanelResult{request.text, request.text} : PanelResult();
}

void OrvoPlugin::StartFepPanel(const InputPanelRequest& request) {
  // A copy, because the caller's request may be gone by the time the result is read. It is written
  // and read on the UI thread alone, so it needs no lock.
  OnUiThread([&] { editorFepRequest = request; });
  CallDevice(&DevicePlugin::StartInputPanel, request);
}

bool OrvoPlugin::IsFepPanelFinish() {
  // Off the device this is true at once; in the editor the caller then goes on to
  // GetFepPanelResult, and the waiting happens there.
  return !Config::OnDevice() || CallDevice(&DevicePlugin::IsInputPanelFinish);
}

PanelResult OrvoPlugin::GetFepPanelResult() {
  if (Config::ZUNO_EDITOR) return OnUiThread([] { return ShowFepPanel(editorFepRequest); });
  return Unpack(CallDevice(&DevicePlugin::GetInputPanelResult));
}

void OrvoPlugin::StartLanguagePanel(const LanguagePanelRequest& request) {
  if (HasDialogs()) Interrupt(&DevicePlugin::StartLanguagePanel, request);
}

bool OrvoPlugin::IsLanguagePanelFinish() {
  return !HasDialogs() || CallDialogs(&DevicePlugin::IsLanguagePanelFinish);
}

PanelResult OrvoPlugin::GetLanguagePanelResult() {
  return HasDialogs() ? Unpack(CallDialogs(&DevicePlugin::GetLanguagePanelResult)) : PanelResult();
}

void OrvoPlugin::ShowToast(const std::string& text, int duration) {
  // CallDevice drops the toast off the device, so the log is the only place where its text shows
  // up.
  if (!Config::OnDevice()) engine::WriteDebugLog(text);
  CallDevice(&DevicePlugin::ShowToast, text, duration);
}

}  // namespace orvo
