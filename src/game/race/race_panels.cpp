// The panels after a race: the result table, the sponsors' tally and the experience tally.

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/race_parts.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/wear.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/race/race_form.h"
#include "game/race/racer.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr Size PANEL{217, 132};
constexpr int TITLE_BAR_HEIGHT = 18;

// Frames that each kind of panel, and each of its rows, takes to open.
constexpr int RESULT_SLIDE = 12;
constexpr int TALLY_SLIDE = 9;
// The fifth row starts at frame 20 and has settled by frame 33, so the finished table stands for
// 40 frames before the prompt.
constexpr int RESULT_PROMPT_FRAME = 73;

// Shown for 12 counts and hidden for 12: 0 to 11 is on, 12 to 23 is off, and 24 is on again.
bool Blink(int counter) {
  return counter / 12 % 2 == 0;
}

// The panel in the middle of the screen, opening from the top. It is the origin while this lives.
class Panel {
 public:
  // The origin is moved first, so what follows is measured from the panel's corner. The body opens
  // downwards while the title bar opens to the right, both over the same number of frames.
  Panel(Graphics& g, const char* title, int length, int frame)
      : origin_(g, (MapFormBase::VIEW_W - PANEL.width) / 2,
                (MapFormBase::VIEW_H - PANEL.height) / 2) {
    const ResourceManager& parts = *App().resRaceParts_;
    {
      // The inner block ends this clip before the title bar is drawn, which lies above y 0 and
      // would be cut off.
      const ClipScope clip(g, 0, 0, PANEL.width, Graph::Easing(0, PANEL.height, length, frame, 80));
      parts.DrawSeb(g, 0, 0, RESRACEPARTS_SEB_RESULT_PANEL);
    }

    const ClipScope clip(g, 0, -TITLE_BAR_HEIGHT, Graph::Easing(0, PANEL.width, length, frame, 80),
                         TITLE_BAR_HEIGHT);
    parts.DrawSeb(g, 0, -TITLE_BAR_HEIGHT, RESRACEPARTS_SEB_RESULT_TITLE);
    g.SetColor(COLOR_FONT_WHITE);
    const Point middle{PANEL.width / 2, -TITLE_BAR_HEIGHT / 2};
    g.DrawString(title, middle.x, middle.y, ANCHOR_CENTER | ANCHOR_MIDDLE);
  }

 private:
  OriginScope origin_;
};

// The white sheet of a tally, whose rows slide in one after the other. It clips while it lives.
class TallySheet {
 public:
  // Where a row's extras go.
  struct Row {
    int x;  // of its label, sliding
    int y;
    bool settled;
  };

  // The clip and the box take their height from the same frame, so rows are revealed just as far
  // as the sheet has opened.
  TallySheet(Graphics& g, const std::string& heading, int frame)
      : g_(g), frame_(frame), clip_(g, LEFT - 4, TOP, WIDTH, GetHeight(frame)) {
    AppData::DrawBox(g, LEFT - 4, TOP, WIDTH, GetHeight(frame));
    g.SetColor(COLOR_FONT_BLACK);
    const int middle = PANEL.width / 2;
    g.DrawString(heading, middle, TOP + 3, ANCHOR_CENTER);
  }

  // Calls must come in display order, since each one takes the next place and starts three frames
  // after the one before. Row 2 starts at frame 6, lies at y 24 + 32 = 56 and is settled from
  // frame 16.
  Row AddRow(const std::string& label, const std::string& value, int indent = 0,
             int labelRoom = BAR_WIDTH) {
    // Must be worked out before rows_ is raised in the row below, or the row would start three
    // frames late.
    const int time = frame_ - 3 * rows_;
    const int barWidth = Graph::Easing(0, BAR_WIDTH, TALLY_SLIDE, time, 80);
    const Row row{LEFT + Graph::Easing(198, 0, TALLY_SLIDE, time, 80), TOP + 18 + 16 * rows_++,
                  time > TALLY_SLIDE};
    // A row that has not started still uses up its place. Its x is the panel's right edge, beyond
    // the clip, so icons that the caller draws from it stay hidden.
    if (time < 0) return {PANEL.width, row.y, false};

    g_.SetColor(223, 239, 255);
    g_.FillRect(LEFT, row.y + 7, barWidth, 6);
    g_.SetColor(COLOR_FONT_BLACK);
    DrawFitted(g_, label, row.x + indent, row.y, labelRoom);
    // The value waits for the settled row because its right edge hangs on the bar: only at the
    // full width of 194 does it rest at 208.
    if (row.settled) g_.DrawString(value, LEFT + barWidth + 7, row.y, ANCHOR_RIGHT);
    return row;
  }

 private:
  static constexpr int LEFT = 7;
  static constexpr int TOP = 6;
  static constexpr int WIDTH = 210;
  static constexpr int BAR_WIDTH = 194;

  static int GetHeight(int frame) { return Graph::Easing(0, 114, TALLY_SLIDE, frame, 80); }

  Graphics& g_;
  int frame_;
  int rows_ = 0;
  ClipScope clip_;
};

std::string Points(int points) {
  return fmt::format("{}pt", points);
}

std::string PlaceAndMultiplier(int place, float multiplier) {
  // The g format drops trailing zeros, so 1.5 shows as 1.5 and 2.0 as 2.
  return LT("<0>名  <1>倍", place, fmt::format("{:g}", multiplier));
}

// At the highest level there is no next step to count towards, so the value is left blank and the
// MAX mark is laid over the gauge.
void DrawLevelRow(Graphics& g, TallySheet& sheet, int param, const LvupObject& level,
                  bool showLevelUp) {
  const ResourceManager& common = *App().resCom_;
  const std::string missing = level.IsLvMax() ? "" : std::to_string(level.GetNextExp());
  // The indent of 17 makes room for the icon, and a label of at most 47 then ends at 64, just
  // before the level mark at 66.
  const TallySheet::Row row = sheet.AddRow(Ski::PARAM_LIST[param], missing, 17, 47);

  Customer::DrawParamIcon(g, param, row.x, row.y - 1);
  common.DrawSeb(g, row.x + 66, row.y + 5, RESCOM_SEB_LV);
  App().DrawNumImage(g, RESCOM_SEB_NUM_BLUE, level.lv_, row.x + 96, row.y + 2, 0, ANCHOR_RIGHT);
  // The icon and the level slide in with the label, while the gauge and the marks appear only once
  // the row is at rest.
  if (!row.settled) return;

  Lib::DrawMater(g, RESCOM_SEB_GAUGE, row.x + 104, row.y + 5, level.GetNextExpRatio());
  if (level.IsLvMax()) common.DrawSeb(g, row.x + 116, row.y + 3, RESCOM_SEB_MAX);
  if (showLevelUp) common.DrawSeb(g, row.x + 112, row.y - 1, RESCOM_SEB_LV_UP);
}

}  // namespace

void RaceForm::DrawRaceResult(Graphics& g) const {
  const Panel panel(g, "Result Final", RESULT_SLIDE, frame_);

  for (int place = 1; place <= ranks_.Length(); place++) {
    // Rows start four frames apart, the winner's at frame 4, and lie 22 pixels apart from y 12 to
    // y 100 for five racers.
    const int time = frame_ - 4 * place;
    const int x = Graph::Easing(PANEL.width, 45, RESULT_SLIDE, time, 80);
    const int y = 22 * place - 10;

    // The inset of 2 keeps a sliding row from painting over the panel's border.
    const ClipScope clip(g, 2, 2, PANEL.width - 4, PANEL.height - 4);
    App().resRaceParts_->DrawSeb(g, x, y, RESRACEPARTS_SEB_RESULT_ROW, place - 1);
    DrawResultRow(g, *ranks_[place - 1], x, y);
    // The place number stands still at the left, so it waits until its row has arrived: frame 17
    // for the first place.
    if (time <= RESULT_SLIDE) continue;

    App().resRaceParts_->DrawSeb(g, 16, y + 10, RESRACEPARTS_SEB_PLACE_BACK);
    App().DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, place, 16, y + 10, 0,
                       ANCHOR_CENTER | ANCHOR_MIDDLE);
  }

  if (frame_ < RESULT_PROMPT_FRAME) return;
  if (Blink(frame_))
    App().resCom_->DrawSeb(g, PANEL.width - 10, PANEL.height - 2, RESCOM_SEB_NEXT_MARK);
  // The touch area is added only from the prompt frame on, but also while the mark is blinked off,
  // so a press counts in either half of the blink.
  GameView::AddTouch(GameView::ID_KEYCLICK);
}

void RaceForm::DrawResultRow(Graphics& g, const Racer& racer, int x, int y) const {
  const int right = x + 165;
  racer.DrawFigure(g, x + 12, y + 21, RESWEAR_SEB_PODIUM, 0);
  if (racer.IsPlayer()) App().resCom_->DrawSeb(g, x - 17, y + 6, RESCOM_SEB_PLAYER_MARK);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawText(racer.GetName(), x + 25, y + 4, 84, ANCHOR_LEFT);

  // The panel can show while rivals are still on the course. Their rows carry a notice in place of
  // a time.
  if (!racer.goal_) {
    g.SetColor(Graphics::BLUE);
    g.DrawStringBold("计算中", right, y + 4, Graphics::WHITE, ANCHOR_RIGHT);
    return;
  }

  DrawTime(g, racer.time_, right, y + 4);
  // A negative clearTime_ means that there is no record yet, and equalling the record does not
  // count. The old record has to stay in rally_ while this panel shows: once the new time is
  // stored there, the comparison fails and the mark vanishes.
  const bool isRecord = rally_.clearTime_ < 0 || racer.time_ < rally_.clearTime_;
  if (racer.IsPlayer() && isRecord && Blink(loopCounter_)) {
    App().resWindow_->DrawSeb(g, right - 56, y - 6, RESWINDOW_SEB_NEW_RECORD);
  }
}

void RaceForm::DrawSponsorResult(Graphics& g, int contract) const {
  const Panel panel(g, "赞助商宣传效果", TALLY_SLIDE, frame_);
  {
    // The contract must be a filled one, as the sponsor is used without a check.
    const Sponsor& sponsor = *Resort().contractSponsor_[contract];
    const int total = GetAllPoint(contract);
    const int appeal = GetAppealPoint(contract);

    TallySheet sheet(g, sponsor.name_, frame_);
    sheet.AddRow("特技点数", Points(GetPlayer().trickPoint_));
    sheet.AddRow("收视率点数", Points(ViewingRatePoint()));
    sheet.AddRow("赞助商道具", Points(GetSponsorPoint(contract)));
    sheet.AddRow("排名倍率", PlaceAndMultiplier(GetPlayerRank(), GetRankMul()));
    // The appeal points are not part of the total, so they are written beside it: 120 and 30 show
    // as two figures, not as 150.
    sheet.AddRow("合计", appeal > 0 ? LT("<0>pt + 技能<1>pt", total, appeal) : Points(total));

    // As row 5, this one starts at frame 15, and its gauge appears at frame 25. The figure is read
    // anew on each draw, so it follows friendship_ as that changes.
    const TallySheet::Row last = sheet.AddRow("友好度", std::to_string(sponsor.friendship_));
    if (last.settled) sponsor.DrawMater(g, last.x + 104, last.y + 5);
  }
  // The sheet has to be gone by now, which is what the block above is for: its clip ends at y 120,
  // and the prompt is placed at y 122. The panel must still live, as the prompt is measured from
  // it.
  DrawTallyPrompt(g);
}

void RaceForm::DrawExpResult(Graphics& g) const {
  const Panel panel(g, "经验值获得", TALLY_SLIDE, frame_);
  {
    TallySheet sheet(g, customer_.name_, frame_);
    sheet.AddRow("获得经验值", Points(GetPlayer().trickPoint_));
    sheet.AddRow("排名倍率", PlaceAndMultiplier(GetPlayerRank(), GetExpRankMul()));
    sheet.AddRow("合计", Points(GetExp()));
    // The level rows follow the three summary rows, so the first is row 3, starting at frame 9 at
    // y 72. An lvupEffect_ of -1 keeps the level-up mark away.
    for (int param = 0; param < Ski::PARAM_END; param++) {
      DrawLevelRow(g, sheet, param, customer_.lvo_[param],
                   lvupEffect_[param] >= 0 && Blink(loopCounter_));
    }
  }
  DrawTallyPrompt(g);
}

void RaceForm::DrawTallyPrompt(Graphics& g) const {
  // The mark waits for the opening before the count, and for the steps of the count once it runs.
  // The touch area below does not wait, so presses are registered before the mark is seen.
  const bool waits = counting_ ? sponsorFrame_ > TALLY_STEPS : frame_ > TALLY_OPENING;
  if (waits && Blink(frame_)) {
    App().resCom_->DrawSeb(g, PANEL.width - 14, PANEL.height - 10, RESCOM_SEB_PUSH_BLINK, 0);
  }
  GameView::AddTouch(GameView::ID_KEYCLICK);
}

}  // namespace game
