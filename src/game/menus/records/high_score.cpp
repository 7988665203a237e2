// The best money and the best clear score of all games so far.
#include "game/menus/records/record_kinds.h"
#include "game/menus/records/records.h"

namespace game {
namespace {

bool ProHiScore(SubForm& menu) {
  return BackPressed() ? menu.Pop() : true;
}

void DrawRecord(Graphics& g, int y, const char* label, int64_t value, const char* unit) {
  AppData::DrawBox(g, 14, y - 3, 197, 17);
  // Zero or less means that no game has set a record yet; the label is then left out too, and the
  // grey text stands alone in the box.
  if (value <= 0) {
    g.SetColor(COLOR_FONT_GRAY);
    g.DrawString("没有记录", sheet::MIDDLE, y, ANCHOR_CENTER);
    return;
  }

  constexpr int OUTLINE = OpaqueColor(165, 78, 34);
  g.SetColor(255, 255, 102);
  g.DrawStringBold(label, 26, y, OUTLINE);
  g.DrawStringBold(AppData::CommaSeparate(value) + unit, 197, y, OUTLINE, ANCHOR_RIGHT);
}

void DrawHiScore(SubForm& menu, Graphics& g) {
  menu.DrawWindow(g, sheet::WIDTH, 183, 0, SubForm::WINDOW_OFFSET_Y, "高分");
  App().resWindow_->DrawSeb(g, 13, 26, RESWINDOW_SEB_HI_SCORE_HEADER);
  g.SetColor(sheet::COLOR_HEADING);
  g.DrawString("最高分数", sheet::MIDDLE, 29, ANCHOR_CENTER);
  App().resWindow_->DrawSeb(g, 11, 48, RESWINDOW_SEB_HI_SCORE_PANEL);

  // The rows are 22 apart and each box starts 3 above its text, so they cover 135 to 152 and 157
  // to 174 without touching.
  DrawRecord(g, 138, "最高资金", App().GetMoneyHighScore(), "G");
  DrawRecord(g, 160, "高分", App().GetHighScore(), "P");
}

}  // namespace

// No init step is needed, as both scores are read afresh from App() at each draw.
SubForm::Process HighScoreWindow() {
  return {.update_ = ProHiScore, .draw_ = DrawHiScore};
}

}  // namespace game
