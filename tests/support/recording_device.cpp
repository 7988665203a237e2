/*
 * Answers the framework's device calls from memory and from the answers a test has queued. Dialogs
 * and input panels are noted first and then take the next queued answer, so a test can script a
 * whole exchange beforehand and check it in `calls` afterwards. Preferences and the last saved
 * picture stay in public fields.
 */
#include "support/recording_device.h"

#include "engine/system/machine.h"
#include "engine/window/window.h"
#include "framework/app/dialog.h"
#include "framework/platform/device/string_list.h"

namespace support {
namespace {

using namespace orvo;

template <class Answer>
Answer TakeNext(std::deque<Answer>& script, Answer fallback) {
  if (script.empty()) return fallback;
  // Runs after the return value has been copied from the front, so the answer is not gone before
  // it is read.
  ScopeExit drop([&] { script.pop_front(); });
  return script.front();
}

}  // namespace

int RecordingDevice::GetUtcOffset(const std::string& zone) {
  return engine::machine::StandardUtcOffset(zone).value_or(0);
}

Size RecordingDevice::GetAppSize() {
  const engine::Window* window = engine::Window::Current();
  return window ? Size{window->Width(), window->Height()} : Size{480, 800};
}

float RecordingDevice::GetScaleRatio(int width, int height) {
  // In percent, by the tighter side: with 480x800, an area of 960x800 gives min(50, 100) = 50.
  return std::min(GetAppSize().width * 100.0f / width, GetAppSize().height * 100.0f / height);
}

int RecordingDevice::ShowDialog(int kind, const std::string& title, const std::string& message,
                                const std::optional<std::string>& /*buttons*/,
                                int /*preselected*/) {
  Note("ShowDialog", kind, title, message);
  return TakeNext<int>(dialogAnswers, Dialog::BUTTON_CANCEL);
}

PackedStrings RecordingDevice::ShowInputPanel(const InputPanelRequest& request) {
  Note("InputPanel", request.title, request.text);
  // An empty queue and a queued nullopt both mean no positive button; the text then falls back to
  // the one the panel opened with.
  const std::optional<std::string> typed = TakeNext(typedTexts, {});
  return native::StringUtil::Pack(
      {typed ? std::optional(request.positive) : std::nullopt, typed.value_or(request.text)});
}

void RecordingDevice::StartInputPanel(const InputPanelRequest& request) {
  panelResult_ = ShowInputPanel(request);
}

void RecordingDevice::PutPreference(const std::string& key, ByteView data) {
  preferences[key] = ToBytes(data);
}

std::optional<Bytes> RecordingDevice::GetPreference(const std::string& key) {
  if (!preferences.contains(key)) return std::nullopt;
  return preferences.at(key);
}

PackedStrings RecordingDevice::GetPreferenceKeys() {
  native::StringUtil::Items keys;
  for (const auto& [key, value] : preferences) keys.push_back(key);
  return native::StringUtil::Pack(keys);
}

bool RecordingDevice::SaveToSd(const std::string& file, ByteView data) {
  Note("SaveToSd", file);
  lastPicture = ToBytes(data);
  return true;
}

}  // namespace support
