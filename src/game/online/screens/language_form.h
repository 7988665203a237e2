#pragma once

#include "framework/locale/language.h"
#include "framework/platform/device/device_plugin.h"
#include "game/online/screens/online_form.h"

namespace game {

// Works the device's language panel: switches the pack, downloads one, or makes a template.
class LanguageForm : public MyFormBase {
 public:
  using Callback = std::function<void()>;

  explicit LanguageForm(int mode = LanguagePanelRequest::MODE_NORMAL)
      : MyFormBase(FORMID_LANGUAGE), mode_(mode) {}

  bool Init() override;
  bool Update() override;
  bool CheckMainWindow() override { return false; }

  // The button that opens this screen, shown only where the language may be switched. `switched`
  // runs after a change of language. The screen that draws it passes its touches to OnButtonTouch.
  static void DrawButton(Graphics& g, Callback switched, int anchor);
  static void DrawButton(Graphics& g, int x, int y, Callback switched);
  // False when the event was the button's.
  static bool OnButtonTouch(const TouchEvent& event);

 private:
  void OpenPanel();
  void Act(int choice, const std::string& text);
  void Download(const std::string& url);
  void PublishTemplate(bool japanese);
  static void SwitchTo(const std::string& file, std::optional<Bytes> data);

  static inline Callback callback_;
  static inline std::optional<std::string> langDownloadUrl_;  // as last typed

  int mode_;
  bool start_ = false;
  Array<OfferedPack> languages_;
};

}  // namespace game
