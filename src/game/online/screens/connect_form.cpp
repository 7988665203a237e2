#include "game/online/screens/connect_form.h"

#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "game/online/orvo_text.h"

namespace game {
namespace {

// Each update leaves the worker this long to run, so the game draws about 20 frames a second
// while the window is up; the dots are timed by these frames.
constexpr int WORKER_TIME_MILLIS = 50;

}  // namespace

bool ConnectForm::Init() {
  MyFormBase::Init();
  frame_ = 0;
  close_ = false;
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  return true;
}

bool ConnectForm::Update() {
  MyFormBase::Update();
  Tick(frame_);
  if (close_) return Pop();

  JThread::Yield();
  JThread::Sleep(WORKER_TIME_MILLIS);
  return true;
}

void ConnectForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  DrawOverlay(g);
}

void ConnectForm::DrawOverlay(Graphics& g) {
  constexpr int FRAMES_PER_DOT = 4, MOST_DOTS = 3;
  ScopeExit resetOrigin([&] { g.SetOrigin(0, 0); });

  const Edges box = DrawWindow(g, 212, 102, "", 5, 6, 7, WNDFLAG_BOX).box;
  const std::string dots(frame_ / FRAMES_PER_DOT % (MOST_DOTS + 1), '.');
  g.SetColor(COLOR_FONT_BLACK);
  const Point at{box.left + (box.right - box.left) / 2 - 19,
                 box.top + (box.bottom - box.top) / 2 - 6};
  g.DrawString(LF(",-20"), OrvoText::LT("通信中") + dots, at.x, at.y, ANCHOR_LEFT);
}

void ConnectForm::DrawConnect(Graphics& g) {
  try {
    if (!form_) {
      form_ = MakeShared<ConnectForm>();
      form_->Init();
    }
    form_->Draw(g);
    form_->Update();
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

}  // namespace game
