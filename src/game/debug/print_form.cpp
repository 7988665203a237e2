/*
 * Paints a strip or column of small measuring cells from counters that other code keeps. Draw
 * restarts pos_ on each paint, and DrawInfo paints one cell there and moves pos_ on, so the order
 * of the DrawInfo calls is the order on screen. Numbers go through DrawNum, which uses the shared
 * digit sprites once they are loaded and the plain font until then.
 */
#include "game/debug/print_form.h"

#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

constexpr int GAME_SIZE = 240;
constexpr int LABEL_PAINTS = 39;  // the cells introduce themselves before they show numbers
constexpr int IMAGE_BLOCK_AREA = 24 * 24;
constexpr int DIGITS = RESCOM_SEB_NUM_YELLOW_2;
constexpr int RIGHT_MIDDLE = ANCHOR_RIGHT | ANCHOR_MIDDLE;

// Null until the common resources have been loaded.
Ptr<Seb> FindDigitSprites() {
  const Shared<ResourceManager>& common = App().resCom_;
  return common && common->seb.HasIndex(DIGITS) ? common->seb[DIGITS].get() : nullptr;
}

void DrawRightAligned(Graphics& g, const std::string& number, int right, int y) {
  if (FindDigitSprites()) {
    App().DrawNumImage(g, DIGITS, number, right - 1, y, 0, RIGHT_MIDDLE);
    return;
  }
  g.SetColor(Graphics::BLACK);
  g.DrawString(number, right, y, RIGHT_MIDDLE);
}

}  // namespace

PrintForm::PrintForm() : MyFormBase(FORMID_PRINT) {}

bool PrintForm::Init() {
  MyFormBase::Init();
  // mode_ starts as MODE_OFF, so no cell appears until this or a caller changes it.
  mode_ = MODE_NUMBERS;
  return true;
}

bool PrintForm::IsTall() const {
  return screenHeight_ > GAME_SIZE;
}

void PrintForm::Draw(Graphics& g) {
  loop_++;
  pos_ = {2, IsTall() ? GAME_SIZE : 24};
  if (IsTall()) {
    // The strip is painted even when the mode is off, so that black covers earlier cells.
    g.SetColor(mode_ == MODE_OFF ? Graphics::BLACK : Graphics::WHITE);
    g.FillRect(0, GAME_SIZE, GAME_SIZE, 20);
  }
  if (mode_ == MODE_OFF) return;

  DrawInfo(g, FormManager::GetInstance().GetFps(), 21, Graphics::BLACK, "FPS");
  // The seven cells take 203 pixels plus gaps of 5; starting at 2, the last ends at 235, inside
  // the 240 strip.
  if (IsTall()) {
    DrawInfo(g, JRuntime::GetRuntime().FreeMemory() / 1024, 42, Graphics::BLACK, "HEAP");
    DrawInfo(g, Config::drawImageCount_, 28, Graphics::BLUE, "icnt");
    DrawInfo(g, Config::createImageArea_ / IMAGE_BLOCK_AREA, 49, Graphics::RED, "imake");
  }
  DrawInfo(g, drawMSec_, 21, Graphics::AQUA, "drw");
  DrawInfo(g, updateMSec_, 21, Graphics::GRAY, "upd");
  DrawInfo(g, skipCount_, 21, Graphics::GRAY, "upd");
}

void PrintForm::DrawInfo(Graphics& g, int64_t value, int w, int color, std::string_view text) {
  if (IsTall()) {
    g.SetColor(color);
    g.DrawRect(pos_.x - 1, pos_.y + 3, w + 1, 13);
  }

  // Draw counts before it gets here, so paints 1 to 39 show labels and paint 40 the first numbers.
  // Paints with the mode off count too.
  if (mode_ == MODE_LABELS || loop_ <= LABEL_PAINTS) {
    g.SetColor(Graphics::BLACK);
    const int centerX = pos_.x + w / 2;
    g.DrawString(text, centerX, pos_.y + 10, ANCHOR_CENTER | ANCHOR_MIDDLE);
  } else {
    DrawNum(g, value, pos_.x, pos_.y + 10, w);
  }
  pos_ = pos_ + (IsTall() ? Point{w + 5, 0} : Point{0, 12});
}

void PrintForm::DrawNum(Graphics& g, int64_t value, int x, int y, int w, bool percent) {
  const int right = x + w;
  DrawRightAligned(g, percent ? fmt::format("{:02}", value % 100) : std::to_string(value), right,
                   y);
  // Below 100 only the two padded digits appear: 7 gives "07".
  if (!percent || value < 100) return;

  const Ptr<Seb> digits = FindDigitSprites();
  if (!digits) {
    DrawRightAligned(g, fmt::format("{}.", value / 100), right - 12, y);
    return;
  }

  // With digits 6 wide and right at 100, 1234 puts "34" from 88, "12" up to 82 and the point at
  // 83.
  const int fractionLeft = right - 2 * digits->GetSprite(0, 0)->w;
  DrawRightAligned(g, std::to_string(value / 100), fractionLeft - 6, y);
  g.SetColor(64, 46, 64);
  g.FillRect(fractionLeft - 5, y + 3, 2, 2);
}

}  // namespace game
