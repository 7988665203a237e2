#pragma once

#include "framework/media/main_panel.h"
#include "game/core/app_data.h"
#include "game/ui/my_form_base.h"

namespace game {

enum OnlineFormId {
  FORMID_FRIEND = 901,
  FORMID_CONNECT = 902,
  FORMID_LINEUP = 903,
  FORMID_MATCH = 904,
  FORMID_INSTALL_BONUS = 905,
  FORMID_LANGUAGE = 908,
  FORMID_HTTP = 909,
  FORMID_KEYBOARD = 910,
};

// The text prompt of the online screens.
class InputPanel : public orvo::MainPanel {
 public:
  static constexpr int MODE_CODE = 0;  // ids and codes, which are trimmed and not marked as names

  using MainPanel::MainPanel;
};

// What the online screens share: one worker at a time, and a few ways of drawing.
class OnlineForm : public MyFormBase {
 public:
  enum ThreadState { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

  // From the start of a worker until its outcome has been taken.
  bool IsBusy() const { return threadState_ != THSTATE_NONE; }

 protected:
  struct Failure {
    std::string TextForPlayer() const { return text.empty() ? "出现错误" : text; }

    std::string text;  // empty when the reply arrived but made no sense
    int code = 0;      // the service's
    std::exception_ptr exception;
  };

  using MyFormBase::MyFormBase;

  // Runs `work` on a thread of its own, which keeps this screen alive. It must leave to the UI
  // thread whatever the screen's drawing reads.
  void ThreadStart(std::function<void()> work);
  // Success and failure are each given once; the worker's writes are then safe to read.
  ThreadState TakeThreadState();

  // Returns the button's area.
  Rect DrawCommand(Graphics& g, const std::string& text, Point at,
                   const AppData::CommandStyle& style);
  // Up and down, with key repeat, round `count` rows.
  void MoveSelection(int& select, int count) const;
  bool IsSelectPressed() const;
  static bool IsBackPressed() { return AppData::IsPushSoftLabel(SOFT_MODORU); }
  static void AnimatePointers();

  Failure failure_;  // of the last worker that failed

 private:
  std::atomic<ThreadState> threadState_ = THSTATE_NONE;
};

}  // namespace game
