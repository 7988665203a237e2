#pragma once

#include <exception>
#include <string>

#include "game/ui/my_form_base.h"

namespace game {

class SupportTransfer;

// The support screen: sends the saves to the maker's support service, shows the error that led
// here, and fetches a save that support has prepared. It works without the game's resources too.
class SpForm : public MyFormBase {
 public:
  enum State { STATE_MAIN = 0, STATE_SEND = 1, STATE_RECV = 2 };

  // With an error, the screen offers to show a report of it.
  explicit SpForm(const std::exception_ptr& error = nullptr);

  // Closes every other screen, so that leaving this one ends the game: after an error, an end in
  // that error, which the exit status tells.
  static bool Show(const std::exception_ptr& error, bool bootFailed);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  std::string ToString() const override;

  // Starts the download for an inquiry code; an empty one asks for the default file.
  void SetReceiveDataInfo(const std::string& dataId);

  int state_ = STATE_MAIN;
  int select_ = 0;
  std::optional<std::string> text_;  // the error report
  bool bootFailed_ = false;

 private:
  enum CommandId { COMMAND_SEND_ALL = -1, COMMAND_SHOW_ERROR = -3, COMMAND_RECEIVE = -4 };

  struct Command {
    CommandId id;
    std::string label;
    std::optional<int> bytes;
  };

  void ChangeState(int state);
  void Ask(const std::string& question);
  void TakeAnswer();
  void UpdateMenu();
  void AskForInquiryCode();
  void FinishSending();
  void FinishReceiving();
  void ReportFailure(const std::string& text);

  Edges DrawFrame(Graphics& g);
  void DrawCommand(Graphics& g, const Edges& box, int row);
  void DrawProgress(Graphics& g, const Edges& box) const;

  Array<Command> commands_;
  std::string date_;  // when the screen opened; names the upload
  std::string recvDataId_;
  Shared<SupportTransfer> transfer_;  // outside STATE_MAIN
  std::optional<bool> nativeAnswer_;  // in place of dialog_ while the game's windows are missing
  int frame_ = 0;
};

}  // namespace game
