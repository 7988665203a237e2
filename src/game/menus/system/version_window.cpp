// Asks the online service whether there is a newer version before it goes on to another screen.
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/io/http.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/system/system_kinds.h"
#include "game/online/orvo_service.h"

namespace game {
namespace {

enum ThreadState { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

// The worker writes the other fields first and the state last.
struct VersionCheck {
  // Being atomic, a final state seen by the update also makes the worker's plain fields visible,
  // so they need no lock. They must not be read while the state is THSTATE_RUN.
  std::atomic<ThreadState> state = THSTATE_NONE;
  bool isOutdated = false;
  std::string networkError;
};

// Runs on the worker thread. A failed check must also end in a final state, or the window would go
// on waiting.
void Run(VersionCheck& check) {
  try {
    check.isOutdated = OrvoService::GetInstance().CheckAppliVersion();
    check.state = THSTATE_SUCCESS;
  } catch (const std::exception& error) {
    if (Config::DEBUG) Log::Info(error);
    check.networkError = Http::PopErrorText();
    check.state = THSTATE_FAILURE;
  }
}

// Closes the window first, so the next form takes its place instead of lying on top of it.
bool CloseFor(SubForm& window, const Shared<FormBase>& next) {
  window.Pop();
  return window.Push(next);
}

bool ProCheckVersion(SubForm& window) {
  // Looked at before the state, which is still THSTATE_SUCCESS after the question and would ask it
  // again.
  if (const std::optional<int> answer = window.TakeAnswer()) {
    return answer == SubForm::ANSWER_YES ? CloseFor(window, SubForm::CreateAppliEnd())
                                         : window.Pop();
  }

  window.frame_++;
  VersionCheck& check = window.State<VersionCheck>();
  switch (check.state) {
    case THSTATE_NONE:
      // Set before the thread starts; set afterwards, it could overwrite the result of a quick
      // worker.
      check.state = THSTATE_RUN;
      // The result lies in the window's state, so the thread shares ownership of the window and
      // can write there even if it has been closed.
      JThread([&check, keepAlive = window.shared_from_this()] { Run(check); }).Start();
      return true;
    case THSTATE_SUCCESS:
      if (!check.isOutdated) return CloseFor(window, window.nextForm_);
      return window.Push("有最新版<br>请重新启动游戏", "结束游戏\t之后再说", 1);
    case THSTATE_FAILURE:
      return CloseFor(window, SubForm::MakeDialog(check.networkError.empty() ? "通信失败"
                                                                             : check.networkError));
    default: return true;
  }
}

void DrawCheckVersion(SubForm& window, Graphics& g) {
  DrawConnect(g, "通信中", window.frame_);
}

}  // namespace

SubForm::Process VersionWindow() {
  return {.update_ = ProCheckVersion, .draw_ = DrawCheckVersion};
}

Shared<SubForm> SubForm::CreateCheckVersion(Shared<FormBase> next) {
  auto window = MakeShared<SubForm>(TYPE_CHECK_VERSION);
  window->nextForm_ = std::move(next);
  return window;
}

}  // namespace game
