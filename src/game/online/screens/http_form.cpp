#include "game/online/screens/http_form.h"

#include "framework/app/application.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/io/errors.h"
#include "framework/media/resource_manager.h"
#include "game/core/game_constants.h"
#include "game/menus/sub_form.h"
#include "game/online/orvo_text.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

// Of the framework's own resources, which are drawn at half size.
constexpr int SEB_SPINNER_BASE = 1;
constexpr int SEB_SPINNER_ROTOR = 2;
constexpr int CAPTION_RIM = OpaqueColor(30, 40, 90);

// A damaged file of the game's own that the request needed is told; the request has failed.
void TellDamage(const std::exception_ptr& thrown) {
  if (!thrown) return;
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& error) {
    TellDamagedData(error, "the game goes on without finishing what it was doing online");
  } catch (...) {
    return;  // not damage
  }
}

// Without the framework's pictures there is only the caption.
void DrawSpinner(Graphics& g, Point center, int frame) {
  const Shared<ResourceManager> resources = IApplication::GetCurrentApp()->GetResource();
  if (!resources) return;
  const ResourceManager& pictures = *resources;
  const MatrixScope halfSize(g, Matrix::Scale(0.5f));
  pictures.DrawSeb(g, center.x, center.y, SEB_SPINNER_BASE);

  const MatrixScope turned(g, Matrix::Rotate(frame / 2 % 12 * 30));
  pictures.DrawSeb(g, center.x, center.y, SEB_SPINNER_ROTOR);
}

}  // namespace

bool HttpForm::Init() {
  MyFormBase::Init();
  resultData_ = {};
  ThreadStart([this] {
    if (connectMethod_) connectMethod_(*this, resultData_);
  });
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  return true;
}

bool HttpForm::Update() {
  MyFormBase::Update();
  const ThreadState state = TakeThreadState();
  if (state == THSTATE_NONE || state == THSTATE_RUN) return true;

  resultData_.Succeed = state == THSTATE_SUCCESS;
  if (!resultData_.Succeed) {
    resultData_.Error = failure_.TextForPlayer();
    resultData_.Exception = failure_.exception;
    TellDamage(resultData_.Exception);
    Log::Info(resultData_.Error);
  }
  Pop();

  if (!resultData_.Succeed && ProcessError) {
    formMan_->Push(SubForm::MakeDialog(resultData_.Error));
  } else if (resultMethod_) {
    resultMethod_(*this, resultData_);
  }
  return true;
}

void HttpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (IsBusy()) DrawConnect(g);
}

void HttpForm::DrawConnect(Graphics& g) {
  try {
    const OriginScope origin(g, 0, 0);
    const Point center{view_->GetGameWidth() / 2, view_->GetGameHeight() / 2};
    const int frame = IApplication::GetCurrentApp()->GetTotalFrames();
    DrawSpinner(g, center, frame);

    // In the player's language, and rimmed, so that it reads over any part of the map.
    const FontScope font(g, 10);
    const std::string caption = OrvoText::LT("通信中");
    g.SetColor(Graphics::WHITE);
    const int left = center.x - g.StringWidth(caption) / 2 - 7;
    g.DrawStringBold(caption + std::string(frame / 4 % 4, '.'), left, center.y - 42, CAPTION_RIM);
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

}  // namespace game
