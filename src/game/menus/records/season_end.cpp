// The result of a ski season: the resort's three places, revealed one after another.
#include "game/data/progress/ranking.h"
#include "game/menus/records/record_kinds.h"
#include "game/menus/records/records.h"
#include "game/screens/map/map_form_base.h"
#include "game/screens/map/palette/build_command.h"
#include "game/state/player.h"

namespace game {
namespace {

// The opening steps are advanced with ++, so their order is the order of play. FADE_IN is -1 so
// that the first increment leads to UNFOLD at 0.
enum Step { FADE_IN = -1, UNFOLD, REVEAL, WAIT };

constexpr int WIDTH = 232;
constexpr int CENTER_X = WIDTH / 2;
constexpr int PANEL_TOP = 26;
constexpr int PANEL_HEIGHT = 139;
constexpr int OPENING_FRAMES = 16;
constexpr int COUNT_FRAMES = 10;
constexpr int COLOR_NAVY = OpaqueColor(0, 50, 132);

// The key that a tap on each row sends.
constexpr FixedArray ROW_KEYS{Keys::KEYID_6, Keys::KEYID_7, Keys::KEYID_8};

// The reveal state of one ranking type. DrawPlace compares phases with >=, so their order must
// follow the course of the animation.
struct Row {
  enum Phase { COUNTING, HOPPING, RESTING, DONE };

  void Advance() {
    // Counting lasts one update more than COUNT_FRAMES so that counter also takes the value 10, at
    // which the easing in DrawValues is complete. For hopping the limit is the table's length,
    // which keeps counter a valid index into it.
    const int frames = phase == HOPPING ? BuildCommand::NUM_ANIME_TABLE.Length() : COUNT_FRAMES + 1;
    if (++counter < frames) return;
    phase++;
    counter = 0;
  }

  int phase = COUNTING;
  int counter = 0;
};

using Rows = FixedArray<Row, Ranking::TYPE_END>;

void InitSeasonEnd(SubForm& menu) {
  // Starting 4 lower holds the fade-in for four more updates.
  menu.frame_ -= 4;
  menu.processStep_ = FADE_IN;
  // The places have to be worked out before the first row is drawn, as DrawPlace reads them from
  // the season info.
  Resort().UpdateRanking();
}

void Reveal(SubForm& menu) {
  for (Row& row : menu.State<Rows>()) {
    // Advances the first unfinished row and stops there, so a row starts counting after the one
    // above it is done. When no such row is left, the window begins to take input.
    if (row.phase != Row::DONE) return row.Advance();
  }
  menu.processStep_ = WAIT;
}

bool Wait(SubForm& menu) {
  menu.frame_++;
  // The keys are tested from the last row up, so if several are pressed at once the lowest row on
  // the screen opens its ranking.
  for (int type = Ranking::TYPE_END - 1; type >= 0; type--) {
    if (KeyPressed(Keys::KeyMask(ROW_KEYS[type]))) return menu.Push(CreateRanking(type));
  }
  return SelectPressed() ? menu.Pop() : true;
}

bool ProSeasonEnd(SubForm& menu) {
  if (menu.processStep_ == WAIT) return Wait(menu);

  if (menu.processStep_ == REVEAL) {
    // frame_ was set to 0 on entering REVEAL and stands still during it, so Wait starts counting
    // from 0 and DrawChoices can time its hint by it.
    Reveal(menu);
  } else if (++menu.frame_ > OPENING_FRAMES) {
    menu.frame_ = 0;
    menu.processStep_++;
  }
  return true;
}

// Behind every rival a resort has no place.
bool IsRanked(int place) {
  // With 20 rivals the places 0 to 19 count as ranked, while 20, behind all of them, does not.
  return place >= 0 && place < App().rankingList_.Length();
}

std::string UnitOf(int type) {
  return type == Ranking::TYPE_MONEY ? "G" : "pt";
}

// The largest size up to the current one at which the text, with its outline, fits in `room`.
int FittingSize(Graphics& g, const std::string& text, int room) {
  constexpr int SMALLEST_FONT = 6;
  constexpr int OUTLINE = 2;
  int size = g.GetFont().GetHeight();
  // Each size is set as the current font before measuring. The loop ends at size 6 without a test,
  // so a very long text may still be wider than the room.
  for (; size > SMALLEST_FONT; size--) {
    const FontScope font(g, size);
    if (g.StringWidth(LT(text)) + OUTLINE <= room) break;
  }
  return size;
}

// White with an outline, centred at x, and smaller when it would be wider than `room`.
void DrawOutlined(Graphics& g, const std::string& text, int x, int y, int room, int outline) {
  const int fullSize = g.GetFont().GetHeight();
  const int size = FittingSize(g, text, room);
  const FontScope font(g, size);
  g.SetColor(Graphics::WHITE);
  // Moves smaller text down by half the difference to keep it centred on the line: shrunk from 14
  // to 10, it starts 2 lower.
  const int top = y + (fullSize - size) / 2;
  g.DrawStringBold(text, x, top, outline, ANCHOR_CENTER);
}

void DrawSeasonString(Graphics& g, const std::string& text, int x, int y, int width) {
  const FontScope font(g, 14);
  DrawOutlined(g, text, x, y, width, COLOR_NAVY);
}

void DrawPlace(Graphics& g, int x, int y, int type, const Row& row) {
  const int place = Resort().seasonInfo().GetRanking(type);
  // The counter is an index into the hop table in this phase alone; in the others it counts up to
  // other limits.
  const int hop = row.phase == Row::HOPPING ? BuildCommand::NUM_ANIME_TABLE[row.counter] : 0;
  const int line = y + 14 + hop;

  // The change against the old rank appears once the place has landed. A negative value means no
  // sign is drawn; otherwise the value itself picks the frame.
  if (const int change = Resort().GetSubOldRank(type); row.phase >= Row::RESTING && change >= 0) {
    App().resWindow_->DrawSeb(g, x + 20, y + 25, RESWINDOW_SEB_RANK_CHANGE, change);
  }
  // While the row is still counting, an unranked resort shows the same question marks as a ranked
  // one, so the result is not given away early.
  if (row.phase != Row::COUNTING && !IsRanked(place)) {
    DrawSeasonString(g, "未进榜", x + 70, line + 4, 40);
    return;
  }
  DrawSeasonString(g, row.phase == Row::COUNTING ? "??" : std::to_string(place + 1), x + 66, line,
                   30);
  DrawSeasonString(g, "名", x + 81, y + 23, 16);
}

std::string LastSeasonText(int type) {
  const Ptr<const SeasonInfo> last = Resort().GetOldSeasonInfo();
  // In the first season there is no earlier result, so dashes take the place of the value and no
  // rank is given.
  if (!last) return LT("上次<0>", "--" + UnitOf(type));

  const int place = last->GetRanking(type);
  return LT("上次<0> <1>", AppData::CommaSeparate(last->GetValue(type)) + UnitOf(type),
            IsRanked(place) ? LT("<0>名", place + 1) : "未进榜");
}

void DrawValues(Graphics& g, int x, int y, int type, const Row& row) {
  int64_t value = Resort().seasonInfo().GetValue(type);
  if (row.phase == Row::COUNTING) {
    // Counts up from 0 to the value over 10 frames. The arguments are all int64_t so that they
    // agree in type with the money value.
    value = Graph::Easing(int64_t{0}, value, int64_t{COUNT_FRAMES}, int64_t{row.counter}, 80);
  }
  {
    // The block ends the larger font before the smaller one is set for last season's line.
    const FontScope font(g, 13);
    g.SetColor(COLOR_NAVY);
    g.DrawString(AppData::CommaSeparate(value) + UnitOf(type), x + 208, y + 24, ANCHOR_RIGHT);
  }

  const FontScope font(g, 10);
  g.SetColor(0, 48, 255);
  DrawFitted(g, LastSeasonText(type), x + 208, y + 9, 116, ANCHOR_RIGHT);
}

int RowTop(int type) {
  // The three rows start at 28, 72 and 116.
  return PANEL_TOP + 2 + 44 * type;
}

void DrawRow(Graphics& g, int x, int type, const Row& row) {
  const int y = RowTop(type);
  App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_SEASON_ROW);
  // Inside the red tag, which is 46 wide, with a margin at each end.
  DrawOutlined(g, Ranking::TYPE_SHORT_LIST[type], x + 25, y + 7, 40, OpaqueColor(123, 37, 37));
  DrawPlace(g, x, y, type, row);
  DrawValues(g, x, y, type, row);
}

void DrawFrame(Graphics& g, int panelHeight) {
  App().resWindow_->DrawSeb(g, 0, 0, RESWINDOW_SEB_SEASON_TITLE, 0);
  g.SetColor(Graphics::BLACK);
  g.DrawString("季度结果排行榜", CENTER_X, 7, ANCHOR_CENTER);
  g.SetColor(246, 255, 242);
  g.DrawString("季度结果排行榜", CENTER_X, 6, ANCHOR_CENTER);
  App().resWindow_->DrawSeb(g, 2, PANEL_TOP + panelHeight, RESWINDOW_SEB_SEASON_TITLE, 1);
}

void DrawPanel(SubForm& menu, Graphics& g) {
  const bool unfolding = menu.processStep_ == UNFOLD;
  const int height = unfolding ? Graph::Easing(0, PANEL_HEIGHT, 10, menu.frame_, 80) : PANEL_HEIGHT;
  DrawFrame(g, height);
  if (height <= 0) return;

  Lib::FillAlphaForced(g, Graphics::WHITE, 2, PANEL_TOP, 228, height);
  const ClipScope panel(g, 2, PANEL_TOP, 228, height);
  for (int type = 0; type < Ranking::TYPE_END; type++) {
    // Each row slides in from the left 3 frames after the one above. The third starts at frame 6
    // and needs 10, so it arrives at frame 16, the last one that UNFOLD shows.
    const int slide = unfolding ? Graph::Easing(-WIDTH, 0, 10, menu.frame_ - 3 * type, 80) : 0;
    DrawRow(g, 2 + slide, type, menu.State<Rows>()[type]);
  }
}

void DrawChoices(SubForm& menu, Graphics& g) {
  for (int type = 0; type < Ranking::TYPE_END; type++) {
    // A tap on a row is turned into its key from ROW_KEYS, which Wait looks for, so taps and keys
    // share one path.
    menu.AddTouch(g, 2, RowTop(type), 226, 46, SubForm::Click(ROW_KEYS[type], 1, 1));
  }

  const std::string hint = LT("点击排名来确认排行榜");
  const int width = g.StringWidth(hint);
  const int left = (WIDTH - width) / 2;
  // The hint moves during the first four frames of waiting; after that the cap on frame_ holds it
  // in place.
  const int dip = Lib::Bezier(0, 10, 0, std::min(menu.frame_, 4) * 1365);
  g.SetColor(sheet::COLOR_HEADING);
  g.DrawStringBold(hint, CENTER_X, 170 + dip, Graphics::WHITE, ANCHOR_CENTER);
  App().resWindow_->DrawSeb(g, left - 10, 161 + dip, RESWINDOW_SEB_HINT_ARROW, 0);
  App().resWindow_->DrawSeb(g, left + width + 10, 161 + dip, RESWINDOW_SEB_HINT_ARROW, 1);

  menu.DrawDecideButton(g, "结束", CENTER_X, 196, true, true, true);
}

void DrawSeasonEnd(SubForm& menu, Graphics& g) {
  Lib::SetCenterOrigin(g, WIDTH, 180);
  if (SubForm::view_->IsSideMode()) {
    g.SetOrigin(g.GetOriginX(), g.GetOriginY() - MapFormBase::VIEW_Y / 2);
  }

  if (menu.processStep_ == FADE_IN) {
    const AlphaScope fade(g, Graph::Easing(0, 255, OPENING_FRAMES, menu.frame_, 0));
    // With a panel height of 0 the lower edge sits directly at PANEL_TOP, where UNFOLD then picks
    // it up and moves it down.
    DrawFrame(g, 0);
    return;
  }
  DrawPanel(menu, g);
  if (menu.processStep_ == WAIT) DrawChoices(menu, g);
}

}  // namespace

SubForm::Process SeasonEndWindow() {
  return {InitSeasonEnd, ProSeasonEnd, DrawSeasonEnd};
}

}  // namespace game
