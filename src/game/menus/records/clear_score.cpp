// The score sheet of the ending.
#include "framework/io/property.h"
#include "game/data/progress/achieve.h"
#include "game/data/story/event_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/flag_ids.h"
#include "game/menus/records/record_kinds.h"
#include "game/menus/records/records.h"
#include "game/state/player.h"

namespace game {
namespace {

enum Step { GREET, REVEAL, TOTAL };

constexpr int COUNT_FRAMES = 10;
constexpr Rect BOX{11, 22, 207, 139};

struct ScoreItem : MenuRow {
  ScoreItem(const char* caption, int score, std::string basis)
      : title(caption), points(score), text(std::move(basis)) {}

  bool IsShown() const { return counter > COUNT_FRAMES; }

  const char* title;
  int points;
  std::string text;  // what earned the points
  int counter = 0;
};

int AchievementPoints() {
  int points = 0;
  for (const auto& achievement : App().achieveList_) {
    if (achievement->IsCleared() && achievement->HasTerm()) points += achievement->point_;
  }
  return points;
}

void InitClearPoint(SubForm& menu) {
  ItemList items;
  const auto add = [&](const char* title, int count, int pointsEach, const char* basis) {
    items.push_back(std::make_shared<ScoreItem>(title, count * pointsEach, LT(basis, count)));
  };

  add("排名", Resort().rankNum_, 10000, "<0>");
  add("总来客数", Resort().count_[Player::COUNT_TOTAL_GUEST], 1, "<0>人");
  add("研究数", EventData::alreadyInventionNum_, 100, "<0>次");
  add("商品开发数", EventData::alreadyFoodFindNum_, 100, "<0>次");
  add("客发现数", EventData::alreadyCustomerFindNum_, 100, "<0>人");
  add("大赛夺冠数", EventData::alreadyRallyClearNum_, 2000, "<0>次");
  add("成就", AchievementPoints(), 1, "<0>pt");
  menu.SetScrollList(sheet::MakeRowList(std::move(items)));
}

int TotalOf(const SubForm& menu) {
  int total = 0;
  for (const ListItem& item : menu.scrollList_->list_) total += item.As<ScoreItem>()->points;
  return total;
}

bool IsNewBest(const SubForm& menu) {
  return App().GetHighScore() < TotalOf(menu);
}

std::string PointsText(int points) {
  return AppData::CommaSeparate(points) + "P";
}

// The list follows the item that is counting.
void Reveal(SubForm& menu) {
  ScrollList& list = *menu.scrollList_;
  for (int row = 0; row < list.list_.Length(); row++) {
    ScoreItem& item = *list.list_[row].As<ScoreItem>();
    if (!item.IsShown()) {
      item.counter++;
      return;
    }
    list.select_ = row + 1;
    list.ResetCamera();
  }
  menu.processStep_ = TOTAL;
}

bool Conclude(SubForm& menu) {
  const bool newBest = IsNewBest(menu);
  if (newBest) {
    App().SetHighScore(TotalOf(menu));
    App().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME] = Resort().saveName_;
  }
  App().eventList_[newBest ? EV_ENDING_HIGH_SCORE : EV_ENDING_LOW_SCORE]->ExeEvent(
      Talk::TALK_DEFAULT, 0, PointsText(TotalOf(menu)));

  Resort().EventFlagOn(FLAG_ENDING);
  App().SaveNextGame();
  return menu.Pop();
}

bool ProClearPoint(SubForm& menu) {
  switch (menu.processStep_) {
    case GREET:
      menu.processStep_ = REVEAL;
      SubForm::ExeEvent(EV_ENDING_TALK);
      return true;

    case REVEAL: Reveal(menu); return true;

    default:
      menu.frame_++;
      menu.scrollList_->Update();
      // Select presses the button as its key 1 does.
      return KeyPressed(Keys::KEY_1 | Keys::KEY_SELECT) ? Conclude(menu) : true;
  }
}

void DrawClearPointBox(Graphics& g, int x, int y, const ScoreItem& item, bool selected) {
  if (selected) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(x + 6, y + 2, 187, 30);
  }
  g.SetColor(128, 128, 128);
  g.FillRect(x + 6, y + 33, 187, 1);
  if (item.counter == 0) return;

  g.SetColor(COLOR_FONT_BLUE);
  DrawFitted(g, item.title, x + 35, y + 4, 150);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(item.text + " =>", 112, y + 20, ANCHOR_RIGHT);
  DrawFitted(g, PointsText(Graph::Easing(0, item.points, COUNT_FRAMES, item.counter, 100)), 163,
             y + 20, 49, ANCHOR_RIGHT);
}

void DrawTotal(SubForm& menu, Graphics& g) {
  const ResourceManager& pictures = *App().resWindow_;
  const int pose = menu.frame_ > 10 ? 1 : 0;
  pictures.DrawSeb(g, 46, 214, RESWINDOW_SEB_CLEAR_CHEER_LEFT, pose);
  pictures.DrawSeb(g, 183, 214, RESWINDOW_SEB_CLEAR_CHEER_RIGHT, pose);

  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("合计", BOX.x + 37, 166);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(PointsText(TotalOf(menu)), 163, 166, ANCHOR_RIGHT);
  if (IsNewBest(menu)) pictures.DrawSeb(g, 194, 170, RESWINDOW_SEB_NEW_RECORD);

  menu.DrawDecideButton(g, "继续", 114, 184, true, true, true, SubForm::Click(Keys::KEYID_1, 0, 1));
}

void DrawClearPoint(SubForm& menu, Graphics& g) {
  menu.DrawWindow(g, 229, 182, 0, SubForm::WINDOW_OFFSET_Y, "通关分数");
  App().resWindow_->DrawSeb(g, 114, 2, RESWINDOW_SEB_CLEAR_CROWN);
  AppData::DrawBox(g, BOX.x, BOX.y, BOX.width, BOX.height);

  const auto drawRow = [](Graphics& target, int x, int y, const ListItem& row, bool selected,
                          auto...) {
    DrawClearPointBox(target, x, y, *row.As<ScoreItem>(), selected);
    return std::nullopt;
  };
  const bool complete = menu.processStep_ == TOTAL;
  ScrollList& list = *menu.scrollList_;
  if (complete) list.DrawScrollBar(g, BOX.x + BOX.width + 2, BOX.y, BOX.height, true, true);
  list.DrawList(g, BOX.x + 2, BOX.y + 2, BOX.x - 18, BOX.y + 2, BOX.width + 16, BOX.height - 8,
                drawRow, false, true, complete);
  if (complete) DrawTotal(menu, g);
}

}  // namespace

SubForm::Process ClearScoreWindow() {
  return {InitClearPoint, ProClearPoint, DrawClearPoint};
}

}  // namespace game
