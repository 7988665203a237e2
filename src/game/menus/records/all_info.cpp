// The five pages of the overall information.
#include "framework/io/property.h"
#include "game/actors/guest_records.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/ranking.h"
#include "game/data/story/event_data.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/flag_ids.h"
#include "game/map/map.h"
#include "game/menus/management/management.h"
#include "game/menus/records/record_kinds.h"
#include "game/menus/records/records.h"
#include "game/race/race_form.h"
#include "game/state/player.h"

namespace game {
namespace {

enum InfoPage { PAGE_FIGURES, PAGE_ACHIEVEMENTS, PAGE_FANS, PAGE_BALANCE, PAGE_RECORDS, PAGE_END };

struct Figure : MenuRow {
  // Any other unit is a NumberGlyph.
  static constexpr int PLAIN = -1;
  static constexpr int HUNDREDTHS = -2;

  Figure(const char* caption, int amount, int sign) : title(caption), value(amount), unit(sign) {}

  const char* title;
  int value;
  int unit;
};

}  // namespace

int ShownRank() {
  // Each row is a rank after the first, so a resort that has reached them all stands one past the
  // last.
  const Table<Rank>& ranks = App().rankList_;
  if (!Resort().rank_) return ranks.Length() + 1;

  for (int row = 0; row < ranks.Length(); row++) {
    if (ranks[row].get() == Resort().rank_.get()) return row + 1;
  }
  return 1;
}

namespace {

ItemList Figures() {
  const Player& resort = Resort();
  const Map& map = *resort.GetCurrentMap();
  ItemList figures;
  const auto add = [&](const char* title, int value, int unit = Figure::PLAIN) {
    figures.push_back(std::make_shared<Figure>(title, value, unit));
  };

  add("排名", ShownRank());
  add("总来客数", resort.count_[Player::COUNT_TOTAL_GUEST], GLYPH_PERSONS);
  add("月间来客数", resort.count_[Player::COUNT_MONTH_GUEST], GLYPH_PERSONS);
  add("年间来客数", resort.count_[Player::COUNT_YEAR_GUEST], GLYPH_PERSONS);
  add(AppData::MANAGE_LIST[MANAGE_ICON_POPULAR][0], map.popular_);
  add(AppData::MANAGE_LIST[MANAGE_ICON_MOOD][0], map.mood_);
  add(AppData::MANAGE_LIST[MANAGE_ICON_PIONEER][0], map.developRatio_, GLYPH_PERCENT);
  add("赞助商同时签约数", resort.state_[Player::STATE_CONTRACT]);
  add("开拓员数", resort.state_[Player::STATE_WORKER_NUM]);
  add("缆车搭建上限", resort.state_[Player::STATE_LIFT_NUM]);
  add("研究数", EventData::alreadyInventionNum_);
  add("商品开发数", EventData::alreadyFoodFindNum_);
  add("客发现数", EventData::alreadyCustomerFindNum_);
  add("大赛夺冠数", EventData::alreadyRallyClearNum_);
  add("最高经验值倍率", std::max(resort.count_[Player::COUNT_MAX_EXP_MUL], ExpMulObj::DIV_RATE),
      Figure::HUNDREDTHS);
  return figures;
}

Shared<ScrollList> GetRaceRecordList() {
  ItemList tournaments;
  for (const auto& tournament : App().rallyDataList_) {
    if (tournament->IsFound()) tournaments.push_back(tournament.get());
  }
  return MakeShared<ScrollList>(std::move(tournaments), 7, 18);
}

void InitAllInfo(SubForm& menu) {
  menu.scrolls_ = {MakeShared<ScrollList>(Figures(), 8, 15), GetAchieveList(), nullptr, nullptr,
                   GetRaceRecordList()};
  menu.scrollList_ = menu.scrolls_[PAGE_FIGURES].get();
}

bool ProAllInfo(SubForm& menu) {
  menu.page_ = StepLeftRight(menu.page_, PAGE_END);
  menu.scrollList_ = menu.scrolls_[menu.page_].get();
  if (menu.scrollList_) menu.scrollList_->Update();

  if (menu.page_ == PAGE_BALANCE && (KeyRepeats(Keys::KEY_UP) || KeyRepeats(Keys::KEY_DOWN))) {
    SwitchBalancePeriod(menu);
  }

  // Select presses the rankings button as its key 1 does.
  if (KeyPressed(Keys::KEY_1 | Keys::KEY_SELECT)) {
    return menu.Push(CreateRanking(Ranking::TYPE_MONEY));
  }
  return BackPressed() ? menu.Pop() : true;
}

Size DrawAllInfoBox(Graphics& g, int x, int y, const Figure& figure) {
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, figure.title, x + 18, y + 3, 118);

  if (figure.unit == Figure::HUNDREDTHS) {
    ExpMulObj::DrawCommaNum(g, figure.value, x + 185, y + 6, ANCHOR_RIGHT, RESCOM_SEB_NUM_SMALL);
  } else if (figure.unit == Figure::PLAIN) {
    App().DrawNumImage(g, RESCOM_SEB_NUM_BLUE, figure.value, x + 185, y + 4, 0, ANCHOR_RIGHT);
  } else {
    const int drop = figure.unit == GLYPH_PERSONS ? 1 : 0;
    App().resCom_->DrawSeb(g, x + 176, y + 4 + drop, RESCOM_SEB_NUM_BLUE, figure.unit);
    App().DrawNumImage(g, RESCOM_SEB_NUM_BLUE, figure.value, x + 175, y + 4, 0, ANCHOR_RIGHT);
  }

  g.SetColor(200, 200, 200);
  g.FillRect(x + 2, y + 15, 207, 1);
  return {207, 14};
}

std::string PlayTimeText() {
  const Lib::TimeSplit time = Lib::GetTimeSplit(App().save_->ints[SAVEI_PLAY_TIME]);
  return fmt::format("{}:{:02}:{:02}", time.hours, time.minutes, time.seconds);
}

void DrawFigures(SubForm& menu, Graphics& g, sheet::Page page) {
  sheet::Draw(menu, g, LT("<0>的情报", Resort().saveName_), page);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, "启动", 14, 23, 44);
  g.DrawString(PlayTimeText(), 110, 23, ANCHOR_RIGHT);
  const bool hard = Resort().CheckEventFlag(FLAG_HARD);
  DrawFitted(g, hard ? "<co=255,0,0>困难模式</co>" : "<co=20,20,255>普通模式</co>", 214, 23, 96,
             ANCHOR_RIGHT);

  const auto drawRow = [](Graphics& target, int x, int y, const ListItem& row, auto...) {
    return DrawAllInfoBox(target, x, y, *row.As<Figure>());
  };
  AppData::DrawBox(g, 11, 38, 203, 127);
  menu.scrollList_->DrawScrollBar(g, 216, 38, 127, true, true);
  menu.scrollList_->DrawList(g, 13, 40, 13, 40, 199, 123, drawRow, false, false, true);
}

Size DrawAllInfoRaceRecordBox(Graphics& g, int x, int y, const RallyData& rally, bool selected) {
  if (selected) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(x, y, 199, 16);
    DrawRowCursor(g, x, y, {199, 16});
  }
  if (rally.IsWin()) App().DrawStateIcon(g, x + 2, y + 1, STATE_ICON_TROPHY);

  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, rally.name_, x + 22, y + 4, 112);
  if (rally.clearTime_ < 0) {
    DrawFitted(g, "无记录", x + 193, y + 4, 56, ANCHOR_RIGHT);
  } else {
    RaceForm::DrawTime(g, rally.clearTime_, x + 193, y + 4);
  }

  g.SetColor(COLOR_SEPARATOR);
  g.FillRect(x, y + 17, 199, 1);
  return {199, 16};
}

void DrawRaceRecords(SubForm& menu, Graphics& g, sheet::Page page) {
  sheet::Draw(menu, g, "赛道记录", page);
  g.SetColor(sheet::COLOR_HEADING);
  g.DrawString("名字", 17, 25);
  DrawFitted(g, "最快时间", 163, 25, 52);

  AppData::DrawBox(g, 10, 39, 203, 131);
  menu.scrollList_->DrawScrollBar(g, 215, 39, 131, true, true);
  if (menu.scrollList_->list_.empty()) {
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString("没有赛道记录", sheet::MIDDLE, 53, ANCHOR_CENTER);
    return;
  }

  const auto drawRow = [](Graphics& target, int x, int y, const ListItem& row, bool selected,
                          auto...) {
    return DrawAllInfoRaceRecordBox(target, x, y, *row.As<RallyData>(), selected);
  };
  menu.scrollList_->DrawList(g, 12, 41, 1, 41, 221, 129, drawRow, false, true, true);
}

void DrawAllInfo(SubForm& menu, Graphics& g) {
  constexpr FixedArray PAGES{DrawFigures, DrawAchievements, DrawFanChart, DrawBalanceTable,
                             DrawRaceRecords};
  PAGES[menu.page_](menu, g, {menu.page_, PAGE_END});
  menu.DrawDecideButton(g, "排行榜", sheet::MIDDLE, 177, true, true, true,
                        SubForm::Click(Keys::KEYID_1, 0, 1));
}

}  // namespace

SubForm::Process AllInfoMenu() {
  return {InitAllInfo, ProAllInfo, DrawAllInfo};
}

}  // namespace game
