/*
 * Draws the two windows of MatchForm, the list of inns to visit and the ranking, and lays the
 * connecting window over them while a worker runs. Drawing also registers the touch areas of rows
 * and commands; their values reach select_ and command_, which the same code reads to mark the
 * selection. During a request these areas are left out. Names from other players go through
 * DrawInColumn, which keeps them from running into their neighbours.
 */
#include "engine/core/utf.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/com.h"
#include "game/online/screens/connect_form.h"
#include "game/online/screens/match_form.h"
#include "game/online/screens/panel_drawing.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

using Edges = MyFormBase::Edges;
using UserRecord = MatchForm::UserRecord;

constexpr int HEADING = OpaqueColor(60, 100, 200);
constexpr int COUNTRY = OpaqueColor(60, 200, 100);
constexpr int WOOD = OpaqueColor(131, 68, 55);
constexpr int EMPTY_FIELD = OpaqueColor(238, 206, 149);
constexpr int FILLED_FIELD = OpaqueColor(254, 242, 222);
constexpr int RULE = OpaqueColor(206, 187, 153);
constexpr int INN_ROW_HEIGHT = 51;
constexpr int WINDOW_WIDTH = 226;
constexpr int WINDOW_HEIGHT = 220;

constexpr int SMALL_FONT = 11;
constexpr int COLUMN_GAP = 4;
constexpr const char* ELLIPSIS = "…";

// As much of the text as fits `room` units with an ellipsis after it.
std::string Shortened(const Graphics& g, std::string_view text, int room) {
  // Grows the text by whole characters: the bytes that TakeCharacter removed from `rest` are the
  // next piece, so a character of several bytes is never split. Each trial is measured with the
  // ellipsis. If not even one character fits, the ellipsis alone is returned.
  std::string kept;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view before = rest;
    engine::TakeCharacter(rest);
    std::string longer = kept + std::string(before.substr(0, before.size() - rest.size()));
    if (g.StringWidth(longer + ELLIPSIS) > room) break;
    kept = std::move(longer);
  }
  return kept + ELLIPSIS;
}

// Other players' names and numbers may be of any length. One is kept between `left` and `right`:
// in the small font when the usual one is too wide, shortened beyond that, and moved inwards from
// where `x` and `anchor` would put it. Returns the width that it takes.
int DrawInColumn(Graphics& g, std::string text, int x, int y, int anchor, int left, int right) {
  // A neighbour may take so much that `right` falls left of `left`; the room is then zero rather
  // than negative.
  const int room = std::max(right - left, 0);
  // Marks inside the text are removed before measuring, so the only one is the mark appended when
  // drawing.
  std::erase(text, Language::NO_TRANSLATION_MARK);
  // Held in an optional so that the small font, once chosen, lasts to the end of the function and
  // the later measuring and drawing agree.
  std::optional<FontScope> smaller;
  if (g.StringWidth(text) > room) smaller.emplace(g, SMALL_FONT);
  if (g.StringWidth(text) > room) text = Shortened(g, text, room);

  const int width = g.StringWidth(text);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. With left 60, right 100 and width 30, a wished start of 80 becomes 70; a text that
  // is too wide starts at left.
  const int start =
      std::clamp(x - AnchorShiftX(anchor, width), left, std::max(left, right - width));
  // Their words, which are never translated.
  g.DrawString(text + Language::NO_TRANSLATION_MARK, start, smaller ? y + 1 : y);
  return width;
}

void DrawInnFrames(Graphics& g, const Edges& box, int y, bool filled) {
  // A square for the picture and a field for the text: the square ends at left + 52 and the field
  // begins at left + 53, one unit further.
  FillRect2(g, {box.left + 2, y - 19, 50, 50}, WOOD, EMPTY_FIELD);
  FillRect2(g, {box.left + 53, y - 19, box.right - box.left - 55, 50}, WOOD,
            filled ? FILLED_FIELD : EMPTY_FIELD);
}

void DrawInn(Graphics& g, const Edges& box, int y, const UserRecord& inn) {
  // The owner's column ends 15 units before the country's right edge, which leaves the code its
  // place.
  const int left = box.left + 63, right = box.right - 14, ownerRight = box.right - 29;
  g.DrawImage(inn.image_, box.left + 3, y - 18);

  // The country is a short code. The owner's name, to its left, takes at most half the line.
  g.SetColor(COUNTRY);
  g.DrawString(inn.country_, right, y - 16, ANCHOR_RIGHT);
  g.SetColor(COLOR_FONT_BLACK);
  // Drawn before the inn's name, because the width it takes decides where that name must end. With
  // left 63 and ownerRight 200, the owner may start at 131 at the earliest; if the name takes 40,
  // the inn's name ends at 156.
  const int ownerWidth = DrawInColumn(g, inn.name_, ownerRight, y - 16, ANCHOR_RIGHT,
                                      (left + ownerRight) / 2, ownerRight);
  g.SetColor(HEADING);
  DrawInColumn(g, inn.innName_, left, y - 16, ANCHOR_LEFT, left,
               ownerRight - ownerWidth - COLUMN_GAP);
  g.DrawString("访问者", left, y + 16);

  g.SetColor(COLOR_FONT_BLACK);
  // Year and month are counted from zero, so 0 and 0 are shown as year 1, month 1.
  g.DrawString(
      LT("<0>年<1>月", Formatting::Format(inn.year_ + 1, 2), Formatting::Format(inn.month_ + 1, 2)),
      left, y);
  g.DrawString(Formatting::YEN(inn.money_), right, y, ANCHOR_RIGHT);
  g.DrawString(LT("<0> 人", inn.visitor_), right, y + 16, ANCHOR_RIGHT);
}

// Rank, inn and owner each keep to a column; the visitors take what they need at the right.
void DrawRankedInn(Graphics& g, const Edges& box, int y, const UserRecord& inn, bool withRank) {
  // Offsets from the left edge of the box.
  constexpr int RANK_RIGHT = 38, INN_CENTER = 76, INN_RIGHT = 112, OWNER_CENTER = 143;
  g.SetColor(COLOR_FONT_BLACK);
  const std::string visitors = LT("<0>人", inn.visitor_);
  // Measured first, since the owner's column reaches up to where the visitors begin.
  const int visitorsLeft = box.right - 10 - g.StringWidth(visitors);
  g.DrawString(visitors, box.right - 10, y, ANCHOR_RIGHT);
  // The left bound mirrors the right one about the centre: 2 * 76 - 112 = 40, so the column runs
  // from 40 to 112 and begins just after the rank's, which ends at 38.
  DrawInColumn(g, inn.innName_, box.left + INN_CENTER, y, ANCHOR_CENTER,
               box.left + 2 * INN_CENTER - INN_RIGHT, box.left + INN_RIGHT);

  g.SetColor(HEADING);
  if (withRank) {
    DrawInColumn(g, LT("<0>名", inn.rank_), box.left + 10, y, ANCHOR_LEFT, box.left + 10,
                 box.left + RANK_RIGHT);
  }
  DrawInColumn(g, inn.name_, box.left + OWNER_CENTER, y, ANCHOR_CENTER,
               box.left + INN_RIGHT + COLUMN_GAP, visitorsLeft - COLUMN_GAP);
}

}  // namespace

void MatchForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  // Nothing is drawn until the first Update clears the flag, nor while another form lies on top.
  if (untilActiveHide_ || !App().IsTopForm(this)) return;

  ScopeExit resetOrigin([&] { g.SetOrigin(0, 0); });
  windowAddY_ = WindowDrop();
  // Latches at the first draw without a worker. During the first request there is no list behind
  // the connecting window; during later ones the old list stays visible.
  listDrawn_ = listDrawn_ || !IsBusy();
  if (listDrawn_) type_ == TYPE_MATCHING ? DrawMatching(g) : DrawRanking(g);
  if (IsBusy()) ConnectForm::DrawConnect(g);
}

// Over the map the window goes lower, to leave its top bar in sight, as far as the view has room
// below it.
int MatchForm::WindowDrop() const {
  constexpr int BELOW_MAP_BAR = 13;
  const bool isOverMap =
      formMan_->GetFormsNum() > 0 && formMan_->GetForm(0)->GetId() == FORMID_GAME;
  if (!isOverMap) return 0;
  // A view 240 high gives (240 - 220) / 2 = 10; one of 260 would give 20 and is held to 13; one
  // lower than the window gives 0.
  return std::clamp((view_->GetGameHeight() - WINDOW_HEIGHT) / 2, 0, BELOW_MAP_BAR);
}

void MatchForm::DrawMatching(Graphics& g) {
  const auto [window, box] = DrawWindow(g, WINDOW_WIDTH, WINDOW_HEIGHT, "全国的旅馆", 8, 24, 21, 0);
  g.SetColor(HEADING);
  g.DrawString("选择想要访问的旅馆", 120, GetBoxHeaderY(box.top), ANCHOR_CENTER);
  FillRect3(g, {box.left, box.top + 2, box.width, USER_MAX * INN_ROW_HEIGHT + 3},
            OpaqueColor(51, 25, 18), OpaqueColor(108, 57, 46), OpaqueColor(168, 95, 80));

  // All rows are drawn and can be selected, even those without an inn; UpdateMatching ignores a
  // choice of an empty one.
  for (int row = 0; row < USER_MAX; ++row) {
    const int y = box.top + 23 + INN_ROW_HEIGHT * row;
    DrawInnFrames(g, box, y, userList_.HasIndex(row));
    if (userList_.HasIndex(row)) DrawInn(g, box, y, userList_[row]);
    if (IsBusy()) continue;

    GameView::AddTouch(g, GameView::ID_LIST, box.left, y - 21, box.width, 54,
                       GameView::VALUE_SELECT | row, TouchOption::Create(TouchOption::FLAG_MARKER));
    if (row == select_) App().resCom_->DrawSeb(g, window.right - 12, y - 11, RESCOM_SEB_FINGER_L);
  }
  DrawCommandRow(g, GetBoxFooterY(box.bottom));
}

void MatchForm::DrawCommandRow(Graphics& g, int y) {
  const auto draw = [&](Command command, const char* text, int x) {
    // Both commands share the position USER_MAX in select_, and command_ tells them apart.
    const bool active = select_ == USER_MAX && command_ == command && !IsBusy();
    g.SetColor(Graphics::BLACK);
    const Rect area = DrawCommand(g, text, {x, y}, {ANCHOR_CENTER, active, 10, active});
    if (IsBusy()) return;
    // One touch has to set two fields: select_ to the command row and, through the extended value,
    // command_ to this command.
    GameView::AddTouch(g, GameView::ID_DLGCMD, area.x, area.y, area.width, area.height,
                       GameView::VALUE_SELECT | USER_MAX,
                       TouchOption::Create().ExtendValues(GameView::VALUE_SELMENU | command));
  };
  draw(COMMAND_REFRESH, "更新列表", 65);
  draw(COMMAND_RANKING, "排行榜", 175);
}

void MatchForm::DrawRanking(Graphics& g) {
  const Edges box =
      DrawWindow(g, WINDOW_WIDTH, WINDOW_HEIGHT, "访问者排行榜", 8, 24, 21, WNDFLAG_BOX).box;
  const int headerY = GetBoxHeaderY(box.top);
  g.SetColor(HEADING);
  g.DrawString(LT("人气旅馆TOP<0>", TOPRANK_MAX), box.left + 10, headerY);
  g.DrawString("老板娘", box.left + 143, headerY, ANCHOR_CENTER);
  g.DrawString("访问者", box.right - 5, headerY, ANCHOR_RIGHT);

  for (int row = 0; row < TOPRANK_MAX; ++row) {
    const int y = box.top + 11 + 21 * row;
    // Rules are drawn for the full table, so a short ranking still shows its empty lines.
    DrawLine(g, {box.left + 9, y + 14}, {box.right - 10, y + 14}, RULE);
    if (!topInns_.HasIndex(row)) continue;
    // A rank equal to the one above is left out: 1, 2, 2, 4 reads 1, 2, blank, 4. Row 0 is tested
    // first because it has no row above it.
    DrawRankedInn(g, box, y, topInns_[row],
                  row == 0 || topInns_[row].rank_ != topInns_[row - 1].rank_);
  }

  // Without a record of the player's own inn the footer stays empty.
  if (!ownInn_) return;
  g.SetColor(Graphics::BLACK);
  g.DrawString2(LT("您的旅馆有 <co=60,100,200><0>人</co>到访 <co=60,100,200><1>名</co>",
                   Comma(ownInn_->visitor_), ownInn_->rank_),
                120, GetBoxFooterY(box.bottom), ANCHOR_CENTER);
}

}  // namespace game
