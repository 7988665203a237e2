#pragma once

#include <optional>
#include <string>

#include "framework/base/prelude.h"

namespace orvo {

// The device's own message box. Show blocks until the player has answered.
class Dialog {
 public:
  enum Type {
    TYPE_INFO = 0,
    TYPE_WARNING = 1,
    TYPE_ERROR = 2,
    TYPE_YES_NO = 3,
    TYPE_YES_NO_CANCEL = 4,
  };
  enum Button { BUTTON_OK = 1, BUTTON_CANCEL = 2, BUTTON_YES = 4, BUTTON_NO = 8 };

  // Title and text are translated here.
  Dialog(int type, const std::string& title);

  // A link may follow the text after a tab; it opens when the player confirms.
  void SetText(const std::string& message);
  void SetButtons(Array<std::string> buttons) { cmds_ = std::move(buttons); }
  // The Button that confirming presses; the first one unless set.
  void SetPreselected(int button) { preselected_ = button; }
  // Returns a Button.
  int Show();

  // Builds and shows a dialog with the type's own buttons.
  static int Show(int type, const std::string& title, const std::string& message);
  // Asks whether to connect again, in the player's language; true to retry.
  static bool AskToReconnect(const std::string& localText, const std::string& englishText);

 private:
  int type_;
  std::string title_;
  std::string msg_;
  std::optional<Array<std::string>> cmds_;
  std::optional<std::string> url_;
  int preselected_ = 0;
};

}  // namespace orvo
