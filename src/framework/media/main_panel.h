#pragma once

#include "framework/app/screens/form_base.h"
#include "framework/media/fep_panel.h"

namespace orvo {

class Canvas;

// Asks for one line of text, and asks again until it is acceptable or the player goes back.
class MainPanel : public FepPanel {
 public:
  // Ends a typed name, and keeps it from ever being translated.
  static constexpr char END_MARK = '\b';

  // None when the player went back.
  using Result = std::optional<std::string>;
  using OnFinishMethod = std::function<void(const Result& result)>;

  MainPanel() = default;
  MainPanel(std::string_view label, std::string_view defaultText, int maxLength, int inputMode,
            const std::optional<std::string>& itemName = {});
  void Init(std::string_view label, std::string_view defaultText, int maxLength, int inputMode,
            const std::optional<std::string>& itemName = {});

  // Blocks until the panel has ended.
  virtual Result Show(Canvas& canvas);
  virtual void Show(Canvas& canvas, OnFinishMethod onFinishMethod);
  void ComponentAction(const Component& c, int type, int param) override;

  void SetItemName(std::string name) { itemName_ = std::move(name); }
  static int GetStringWidth(std::string_view str);

  std::string prohibition_ = "/|<>";
  bool endMark_ = true;  // a changed text is handed out with END_MARK
  bool trim_ = false;

 private:
  std::string_view FitToWidth(std::string_view text) const;
  std::optional<std::string> FindRefusal(const std::string& entry) const;
  void Confirm();

  Shared<TextBox> txtBox;
  Shared<PanelButton> btn;
  Ptr<Canvas> bkCanvas_;
  SoftLabels bkSoftLabels_;
  OnFinishMethod onFinishMethod_;

  int maxLength_ = 0;  // the limit in the built-in language, by GetStringLength
  int maxWidth_ = 0;   // the limit in the others, by GetStringWidth
  int inputMode_ = TextBox::MODE_ANY_TEXT;
  std::string itemName_ = "名字";
  std::string defaultText_;   // as first shown
  std::string originalText_;  // as the caller gave it
  bool blocking_ = false;
  bool end_ = false;
  Result result_;
};

}  // namespace orvo
