/*
 * Draws the ranking screens, one for each state of the form. Each begins with DrawFrame, which
 * draws the window and then moves the origin, so the fixed coordinates that follow count from
 * there. Touch areas are registered along with the items they belong to. While a request runs, the
 * top screen, the period menu and the ranking show a notice in place of their controls, so these
 * cannot be touched either.
 */
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/com.h"
#include "game/online/screens/rank_form.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int HEADING = OpaqueColor(60, 100, 200);
constexpr int TEXT = OpaqueColor(0, 0, 60);
constexpr int SCORE = OpaqueColor(200, 100, 60);
constexpr int BRIGHT_BLUE = OpaqueColor(0, 90, 255);
constexpr int SELECTED_ENTRY = OpaqueColor(205, 235, 111);
constexpr int OWN_ROW = OpaqueColor(255, 187, 76);
constexpr int LAST_YEAR = 15;
enum { ARROW_UP, ARROW_DOWN };

void DrawConnecting(Graphics& g, int y) {
  g.SetColor(Graphics::BLACK);
  g.DrawString("通信中", 120, y, ANCHOR_CENTER);
}

// The text is centred on x = 120 and not on the area, so the area itself must lie around 120, as
// 62 + 117 / 2 and 72 + 97 / 2 do.
void DrawEntry(Graphics& g, const char* text, Rect area, bool selected) {
  g.SetColor(SELECTED_ENTRY);
  if (selected) g.FillRect(area.x, area.y, area.width, area.height);
  g.SetColor(TEXT);
  g.DrawString(text, 120, area.y + 1, ANCHOR_CENTER);
}

}  // namespace

void RankForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  // DrawFrame moves the origin and the screens return from several places. Without this, whatever
  // is drawn next would be shifted.
  ScopeExit resetOrigin([&] { g.SetOrigin(0, 0); });
  switch (state_) {
    case STATE_TOP: return DrawTop(g);
    case STATE_RANK_MENU: return DrawPeriodMenu(g);
    case STATE_RANK: return DrawRanking(g);
    case STATE_MY_RANK: return DrawMyRank(g);
  }
}

void RankForm::DrawFrame(Graphics& g, int height, const std::string& title) {
  DrawWindow(g, 180, height, title, 8, 8, 8, WNDFLAG_BOX);
  Lib::SetCenterOrigin(g);
}

// The given text serves only the score page. The money page has one caption of its own, whatever
// is passed.
std::string RankForm::Caption(const char* ofScore) const {
  return page_ == PAGE_SCORE ? LT(ofScore) : LT("<0>年为止的最高资金", LAST_YEAR);
}

std::string RankForm::ScoreText(int64_t score) const {
  return page_ == PAGE_SCORE ? LT("<0>P", Comma(score)) : YEN(score);
}

void RankForm::DrawTop(Graphics& g) {
  DrawFrame(g, 180, LT("网络排名"));
  g.SetColor(HEADING);
  g.DrawString(Caption("最高游戏分数"), 120, 68, ANCHOR_CENTER);
  g.DrawString("高分", 58, 118);
  g.SetColor(TEXT);
  // The name is marked as unregistered while the service's best is behind the local one: 500
  // registered against 800 here is marked, 800 against 800 is not.
  g.DrawString(LF("10, , +1"),
               RegisteredBest() < LocalBest() ? LT("<0>(未登录)", BestName()) : BestName(), 120, 94,
               ANCHOR_CENTER);
  g.SetColor(SCORE);
  g.DrawString(ScoreText(LocalBest()), 186, 118, ANCHOR_RIGHT);
  if (IsBusy()) return DrawConnecting(g, 166);

  AppData::DrawBoxOrignal(g, 57, 150, 184, 190);
  for (int i = 0; i < TOP_MENU.Length(); ++i) {
    const Rect area{62, 155 + 16 * i, 117, 14};
    // The index is combined with VALUE_SELECT, the kind that GetTouchValue and SetTouchValue look
    // for to reach the selected row.
    DrawEntry(g, TOP_MENU[i], area, i == topMenuSelect_);
    GameView::AddTouch(g, GameView::ID_DLGSEL, area.x, area.y, area.width, area.height,
                       GameView::VALUE_SELECT | i, TouchOption::Create().Margin(20, 20, 20, 20));
  }
}

void RankForm::DrawPeriodMenu(Graphics& g) {
  DrawFrame(g, 180, Caption("游戏分数"));
  g.SetColor(TEXT);
  g.DrawString(LF(",-20"), "要看什么时候的", 84, 90);
  g.DrawString(LF(",-20"), "排行榜呢？", 84, 106);
  if (IsBusy()) return DrawConnecting(g, 156);

  AppData::DrawBoxOrignal(g, 67, 142, 174, 184);
  for (int i = 0; i < RANK_MENU.Length(); ++i) {
    const Rect area{72, 147 + 18 * i, 97, 14};
    DrawEntry(g, RANK_MENU[i], area, i == rankMenuSelect_);
    GameView::AddTouch(g, GameView::ID_SLIST, area.x, area.y + 1, area.width, area.height,
                       GameView::VALUE_SELECT | i, TouchOption::Create().Margin(20, 20, 10, 10));
  }
}

void RankForm::DrawMyRank(Graphics& g) {
  DrawFrame(g, 180, Caption("游戏分数"));
  g.SetColor(Graphics::BLACK);
  g.DrawString("排名", 108, 66);
  g.SetColor(BRIGHT_BLUE);
  g.DrawLine(43, 84, 196, 84);

  // Reads one text per menu entry, so myRank_ must be filled before this state is entered.
  // ReadRegistration sets it just before it changes the state.
  for (int i = 0; i < RANK_MENU.Length(); ++i) {
    g.SetColor(BRIGHT_BLUE);
    g.DrawString(RANK_MENU[i], 94, 92 + 26 * i, ANCHOR_RIGHT);
    g.SetColor(Graphics::BLACK);
    g.DrawString(myRank_[i], 146, 92 + 26 * i, ANCHOR_CENTER);
  }
  // Sends the second soft key, where ShowSoftLabels puts SOFT_MODORU, so a touch leads back to the
  // top screen. The lowest priority lets other touch areas go first.
  GameView::AddTouch(GameView::ID_KEYCLICK, GameView::KEYID_SOFT2,
                     TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

// The bands above and below the ranking turn its pages. They span the view, wherever the ranking
// stands in it.
void RankForm::DrawPageArrows(Graphics& g) const {
  // Drawing is relative to the moved origin, so the view's left edge lies at minus its x: with the
  // origin at 40, the band starts at -40.
  const int viewLeft = -g.GetOriginX();
  const int width = view_->GetGameWidth();
  // The first page gets no upper arrow and no touch band, which matches the check in
  // UpdateRanking.
  if (rankPage_ > 0) {
    App().resCom_->DrawSeb(g, 117, 36, RESCOM_SEB_PAGE_ARROW, ARROW_UP);
    GameView::AddTouch(g, GameView::ID_KEYCLICK, viewLeft, 0, width, 66, GameView::KEYID_UP);
  }
  if (rankPageNext_ != NO_PAGE) {
    App().resCom_->DrawSeb(g, 117, 213, RESCOM_SEB_PAGE_ARROW, ARROW_DOWN);
    // The height left under y = 213 once the origin is taken off: a view of 320 with the origin at
    // 40 leaves 320 - 40 - 213 = 67.
    const int below = view_->GetGameHeight() - g.GetOriginY() - 213;
    GameView::AddTouch(g, GameView::ID_KEYCLICK, viewLeft, 213, width, below, GameView::KEYID_DOWN);
  }
}

void RankForm::DrawRanking(Graphics& g) {
  DrawFrame(g, 220, LT("<0>的排行榜", RANK_MENU[rankMenuSelect_]));
  if (IsBusy()) return DrawConnecting(g, 120);

  DrawPageArrows(g);
  int y = 52;
  for (const Row& row : rankData_) {
    g.SetColor(OWN_ROW);
    // Rows carry no player id, so they are matched by score: each row equal to the local best gets
    // the band.
    if (row.score == LocalBest()) g.FillRect(48, y - 1, 148, 13);

    const std::string place = LT("<0>名", row.place);
    g.SetColor(Graphics::RED);
    g.DrawString(place, 50, y);
    g.SetColor(BRIGHT_BLUE);
    // The name starts where the place ends, as measured in the current font, so longer places push
    // it right. Outside Jp() the width of a space is added.
    g.DrawString(row.name, 50 + g.StringWidth(Jp() ? place : place + " "), y);
    g.SetColor(Graphics::BLACK);
    g.DrawString(ScoreText(row.score), 190, y, ANCHOR_RIGHT);
    // The same 13 units as the height of the coloured band, so marked neighbours join without a
    // gap.
    y += 13;
  }
}

}  // namespace game
