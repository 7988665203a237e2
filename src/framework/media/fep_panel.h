#pragma once

#include "framework/base/prelude.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {

// The parts of an input panel. The native panel lays itself out, so their sizes are nominal.
struct Component {
  virtual ~Component() = default;
};

struct Label : Component {
  explicit Label(std::string_view text);
  static constexpr int GetWidth() { return 240; }
  static constexpr int GetHeight() { return 12; }

  std::string text_;
};

struct TextBox : Component {
  static constexpr int MODE_ANY_TEXT = 2;

  TextBox(std::string_view text, int columns);
  static constexpr int GetWidth() { return 240; }
  static constexpr int GetHeight() { return 12; }
  void SetInputMode(int mode) { mode_ = mode; }
  void SetMaxLength(int maxLength) { maxLength_ = maxLength; }
  const std::string& GetText() const { return text_; }

  std::string text_;
  int columns_;
  int mode_ = MODE_ANY_TEXT;
  int maxLength_ = 0;
};

struct PanelButton : Component {
  explicit PanelButton(std::string_view label);
  static constexpr int GetWidth() { return 60; }

  std::string label_;
};

// Opens the platform's text-input panel and reports the button that closed it. While a panel is
// current, the form manager updates it in place of the top screen.
//
// Create panels with MakeShared: a started panel keeps itself alive until it closes.
class FepPanel : public std::enable_shared_from_this<FepPanel> {
 public:
  static constexpr int BUTTON_PRESSED = 1;

  virtual ~FepPanel() = default;

  static Shared<FepPanel> Current();
  // Forgets the open panel without finishing it, when the application ends.
  static void ClearCurrent();

  // The first button confirms; any later one becomes the button that cancels.
  void Add(const Shared<Component>& component);
  static constexpr int GetWidth() { return 240; }
  static constexpr int GetHeight() { return 240; }

  void Start();
  // True in the frame in which the native panel closed.
  bool Update();
  // Blocks until the native panel closes.
  void Show();

  // ASCII and half-width katakana count 1, every other character 2.
  static int GetStringLength(std::string_view text);
  static bool IsSimpleChara(char16_t c);

  virtual void ComponentAction(const Component& c, int type, int param) = 0;

 private:
  InputPanelRequest MakeRequest() const;
  void Finish(const PanelResult& result);

  Shared<Label> label_;
  Shared<TextBox> text_;
  Shared<PanelButton> btn1_;
  Shared<PanelButton> btn2_;
  int delay_ = 0;  // polls to skip in the editor
};

}  // namespace orvo
