// The drawing half of a frame of the screen manager, and the loading painter.

#include <climits>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/screens/form_manager_base.h"
#include "framework/app/touch/surface_manager_base.h"
#include "framework/base/config.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/ads/ads.h"

namespace orvo {
namespace {

constexpr int LOADING_FRAME_MILLIS = 50;

void CountDrawPass() {
  // Goes back to 0 instead of reaching INT_MAX, so the addition cannot overflow.
  Config::checkCount_ = (Config::checkCount_ + 1) % INT_MAX;
  if (!Config::COUNT_ENABLE) return;

  Config::drawImageCount_ = 0;
  Config::drawStringCount_ = 0;
  Config::drawShapeCount_ = 0;
  Config::drawImageArea_ = 0;
  Config::drawSourceImageArea_ = 0;
}

// For screens outside the stack, whose failure is no reason to stop.
void TryOn(const Shared<FormBase>& form, const std::function<void(FormBase&)>& step) {
  if (!form) return;
  try {
    step(*form);
  } catch (const std::exception& error) {
    Log::Error(form->ToString(), error);
  }
}

}  // namespace

void FormManagerBase::OnDraw() {
  if (formStack_.empty()) return;
  Canvas& canvas = Canvas::GetInstance();
  const Ptr<SurfaceManagerBase> surfaces = canvas.GetSurfaceManager();

  PreDraw();
  CountDrawPass();
  {
    // Also when drawing fails, or the top screen would never be updated again.
    ScopeExit rearm([this] {
      const Shared<FormBase> top = GetTopForm();
      if (top && top->IsAlive()) top->formProcMode_ = FormBase::MODE_READY;
    });
    if (surfaces) {
      surfaces->ClearTouchComponent();
      surfaces->AdjustSurfaceLayout();
    }
    // Without graphics the picture is skipped, but the steps after it still run.
    if (const Ptr<Graphics> g = canvas.BeginPaint()) {
      Paint(*g, surfaces);
      canvas.EndPaint();
      Image::UnuseExpirationImages();
    }
  }
  Drawn();
  ResourceManager::CloseJarCache();
  DropFormsIfTerminating();
}

// The order is the layering: the surfaces lie lowest, then the print form, the components and the
// ad's loading picture. The print form is drawn while touch registration is still open.
void FormManagerBase::Paint(Graphics& g, Ptr<SurfaceManagerBase> surfaces) {
  if (surfaces) {
    surfaces->BeginTouchRegist(g);
    surfaces->Draw(g);
  }
  DrawPrintForm(g);
  if (surfaces) {
    surfaces->EndTouchRegist(g);
    surfaces->DrawComponents(g);
  }
  InterstitialAd::DrawLoading(g);
}

void FormManagerBase::DrawPrintForm(Graphics& g) {
  TryOn(printForm_, [&](FormBase& form) {
    // What was drawn before may have left an origin and a clip of its own.
    g.SetOrigin(0, 0);
    g.ClearClip();
    form.Draw(g);
  });
}

void FormManagerBase::Draw(Graphics& g) {
  try {
    // From the bottom up, so that upper screens cover lower ones. The length is read anew and the
    // form held by its own pointer, so a change of the stack while drawing does no harm to either.
    for (int i = 0; i < formStack_.Length(); ++i) {
      const Shared<FormBase> form = formStack_[i];
      const bool wanted = drawall_ || form == GetTopForm() || form->CheckMainWindow();
      if (wanted && form->IsAlive()) DrawForm(form, g);
    }
  } catch (const std::exception& error) {
    // DrawForm has set currentForm_, so the log names the screen that failed; those above it are
    // not drawn in this pass.
    Log::Error("drawing " + GetCurrentForm()->ToString(), error);
  }
  // From here on GetCurrentForm means the top screen again.
  currentForm_ = nullptr;
  drawall_ = false;
}

void FormManagerBase::DrawForm(const Shared<FormBase>& form, Graphics& g) {
  currentForm_ = form;
  if (!SurfaceManagerBase::IsAutoGLRender()) return form->Draw(g);

  g.BeginGLRender(true);
  form->Draw(g);
  g.EndGLRender(false);
}

void FormManagerBase::SetLoadingForm(const Shared<FormBase>& form) {
  IApplication::GetCurrentApp()->RunOnUiThread([&] {
    // While Run is painting, the old screen may be the one it started with, which it finishes
    // itself after its loop.
    if (!painting_) TryOn(loadingForm_, &FormBase::Finish);
    loadingForm_ = form;
    TryOn(form, &FormBase::Init);
  });
}

// The graphics belong to the UI thread, so each picture is painted there.
void FormManagerBase::Run() {
  IApplication& app = *IApplication::GetCurrentApp();
  // Kept, so that it can be finished after SetLoadingForm has replaced it.
  const Shared<FormBase> first = app.RunOnUiThread([this] {
    painting_ = true;
    return loadingForm_;
  });

  // SetLoadingForm with null ends the loop; this is noticed at the next turn, after the pause.
  while (app.RunOnUiThread([this] { return PaintLoadingForm(); })) {
    JThread::Sleep(LOADING_FRAME_MILLIS);
  }

  app.RunOnUiThread([&] {
    TryOn(first, &FormBase::Finish);
    painting_ = false;
  });
}

bool FormManagerBase::PaintLoadingForm() {
  TryOn(loadingForm_, [this](FormBase& form) {
    Canvas& canvas = Canvas::GetInstance();
    Graphics& g = *canvas.BeginPaint();
    form.Draw(g);
    DrawPrintForm(g);
    canvas.EndPaint();
  });
  // A drawing error is logged by TryOn and does not end the loop.
  return loadingForm_ != nullptr;
}

}  // namespace orvo
