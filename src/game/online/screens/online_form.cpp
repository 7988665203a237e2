/*
 * Each screen runs one background job at a time, and an atomic state carries its outcome to the UI
 * thread. ThreadStart sets THSTATE_RUN, the worker ends it with success or failure, and
 * TakeThreadState hands that end out once and goes back to THSTATE_NONE. The rest are small
 * helpers for buttons, menu rows and the select key.
 */
#include "game/online/screens/online_form.h"

#include "framework/app/canvas.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/io/http.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/com.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

// A request that failed has a text for the player. Of a reply that made no sense there is none.
std::string TextFor(const std::exception& error) {
  if (dynamic_cast<const NotSupportedException*>(&error)) return MessageOf(error);

  return dynamic_cast<const IOException*>(&error) ? Http::PopErrorText() : "";
}

}  // namespace

void OnlineForm::ThreadStart(std::function<void()> work) {
  threadState_ = THSTATE_RUN;
  // The captured shared pointer holds the screen until the job ends, even if it is closed
  // meanwhile, so `this` stays valid.
  JThread([this, keepAlive = shared_from_this(), work = std::move(work)] {
    try {
      work();
      threadState_ = THSTATE_SUCCESS;
    } catch (const std::exception& error) {
      Log::Info(error);
      // Filled in before the state changes, so whoever takes THSTATE_FAILURE finds a complete
      // record.
      failure_ = {TextFor(error), Http::GetErrorCode(), std::current_exception()};
      threadState_ = THSTATE_FAILURE;
    }
  }).Start();
}

OnlineForm::ThreadState OnlineForm::TakeThreadState() {
  const ThreadState state = threadState_;
  if (state != THSTATE_RUN) threadState_ = THSTATE_NONE;
  return state;
}

Rect OnlineForm::DrawCommand(Graphics& g, const std::string& text, Point at,
                             const AppData::CommandStyle& style) {
  return App().DrawCommand(g, text, at.x, at.y, style, this, loopCounter_);
}

void OnlineForm::MoveSelection(int& select, int count) const {
  // Adding count - 1 keeps the remainder from going negative: of 3 rows, row 0 moves to (0 + 3 -
  // 1) % 3 = 2. `count` must not be 0.
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) select = (select + count - 1) % count;
  if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) select = (select + 1) % count;
}

bool OnlineForm::IsSelectPressed() const {
  return canvas_->CheckKeyPulse(Canvas::KEY_SELECT);
}

void OnlineForm::AnimatePointers() {
  for (const int pointer : {RESCOM_SEB_FINGER_L, RESCOM_SEB_FINGER_R})
    App().resCom_->seb[pointer]->Frame();
}

}  // namespace game
