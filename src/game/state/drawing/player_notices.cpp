// The boxes that slide in at the top right of the map, and the resort's small status panels.

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_char.h"
#include "game/data/story/hisyo.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

enum NoticeStep { STEP_SLIDE_IN, STEP_TITLE, STEP_OPEN };

constexpr int INTRO_FRAMES = 20;  // of each of the first two steps
constexpr int MENU_OPEN_FRAMES = 80;
constexpr int REPORT_FRAMES = 100;

constexpr int BOX_WIDTH = 120;
constexpr int TITLE_HEIGHT = 20;
constexpr int LINE_HEIGHT = 18;
// The lines under each notice's title.
constexpr int MENU_OPEN_LINES = 2;
constexpr int SPONSOR_LINES = 3;
constexpr int REPORT_LINES = 3;
constexpr int SPONSOR_OUTLINE = OpaqueColor(111, 159, 63);
constexpr int SECRETARY_OUTLINE = OpaqueColor(255, 168, 168);

// False once it has been open for more than `openFrames`.
bool Advance(Notice& notice, int openFrames) {
  // Each intro step lasts INTRO_FRAMES calls, then the open step counts its own frames afresh.
  // With openFrames at 100, calls 1 to 40 cover the intro, calls 41 to 140 answer true and call
  // 141 answers false.
  notice.frame++;
  if (notice.step >= STEP_OPEN) return notice.frame <= openFrames;

  // Naming only id and step sets the rest back to its defaults, so frame starts over for the next
  // step; id has to be carried across by hand.
  if (notice.frame >= INTRO_FRAMES) notice = {.id = notice.id, .step = notice.step + 1};
  return true;
}

// The closure owns its lines but holds g by reference, so it must be called while g is still
// alive.
Player::DrawReportMain CenteredLines(Graphics& g, Array<std::string> lines) {
  return [&g, lines = std::move(lines)](int boxX, int boxY, int boxW, int /*boxH*/) {
    g.SetColor(COLOR_FONT_BLACK);
    for (int i = 0; i < lines.Length(); i++) {
      g.DrawText(lines[i], boxX + 2, boxY + TITLE_HEIGHT + LINE_HEIGHT * i, boxW - 4,
                 ANCHOR_CENTER);
    }
  };
}

std::string InColor(const std::string& text, bool bad) {
  return fmt::format("<co={}>{}</co>", bad ? "255,0,0" : "20,20,255", text);
}

// Where a notice box of that many lines lies at that point of its showing.
Rect GetReportBox(int itemNum, int step, int frame, int width, int viewY) {
  // For three lines the full height is 20 + 3 * 18 = 74. In a view 400 wide the box starts at x =
  // 400, just outside, eases to 280 with only its title showing, and then grows from 20 to 74 over
  // 3 * 3 = 9 frames.
  const int fullHeight = TITLE_HEIGHT + itemNum * LINE_HEIGHT;
  int x = width - BOX_WIDTH;
  int height = step < STEP_OPEN ? TITLE_HEIGHT : fullHeight;
  if (step == STEP_SLIDE_IN) x += Graph::Easing(BOX_WIDTH, 0, INTRO_FRAMES, frame, 80);
  if (step == STEP_OPEN) height = Graph::Easing(TITLE_HEIGHT, fullHeight, itemNum * 3, frame, 80);
  return {x, viewY, BOX_WIDTH, height};
}

}  // namespace

// AddMenuOpen's type is the index into this list, so the order of the entries matters and a type
// must lie from 0 to 7.
const FixedArray<const char*, 8> Player::MENU_OPEN_LIST{
    "菜单中<co=20,20,255>大赛</co>",     "开发中<co=20,20,255>研究</co>",
    "开发中<co=20,20,255>商品开发</co>", "开发中<co=20,20,255>资源加工</co>",
    "开发中<co=20,20,255>装备强化</co>", "运营中<co=20,20,255>升级</co>",
    "运营中<co=20,20,255>赞助商</co>",   "建筑中<co=20,20,255>开拓</co>"};

// The id is a row of sponsorList_. The reward waits in the queue with its notice and is granted by
// ProSponsorSupport when that notice closes.
void Player::AddSponsorSupport(int id, const Reward& get) {
  sponsorSupport_.push_back({{.id = id}, get});
}

// Only the front notice advances, so queued ones wait their turn. The answer is true even on the
// call that removes the last notice; false comes on the next one.
bool Player::ProSponsorSupport() {
  if (sponsorSupport_.empty()) return false;

  if (!Advance(sponsorSupport_.front().notice, REPORT_FRAMES)) {
    // The reward lives in the entry, so it has to be granted before the erase.
    Get::Add(sponsorSupport_.front().reward);
    sponsorSupport_.erase(sponsorSupport_.begin());
  }
  return true;
}

bool Player::DrawSponsorSupport(Graphics& g, int width, int viewY) const {
  if (sponsorSupport_.empty()) return false;

  const auto& [notice, reward] = sponsorSupport_.front();
  const Sponsor& sponsor = *App().sponsorList_[notice.id];
  // With draw false, DrawIcon paints nothing and only supplies the caption.
  const DrawReportMain lines = CenteredLines(
      g, {LT("<0>从这里", sponsor.shortNameA_), Get::DrawIcon(g, 0, 0, reward, false), LT("入手")});

  const auto drawBody = [&](int boxX, int boxY, int boxW, int boxH) {
    const FontScope font(g, 11);
    lines(boxX, boxY, boxW, boxH);
  };
  const auto drawSpeaker = [&](int boxX, int boxY, int /*boxW*/, int /*boxH*/) {
    App().eventCharList_[sponsor.eventChar_]->DrawHead(g, boxX + 10, boxY + 18, false);
  };
  DrawReport(g, LT("赞助商支援"), SPONSOR_LINES, notice.step, notice.frame, width, viewY,
             SPONSOR_OUTLINE, drawBody, drawSpeaker);
  return true;
}

void Player::AddMenuOpen(int type) {
  menuOpenInfo_.push_back({.id = type});
}

bool Player::ProMenuOpen() {
  if (menuOpenInfo_.empty()) return false;

  if (!Advance(menuOpenInfo_.front(), MENU_OPEN_FRAMES)) menuOpenInfo_.erase(menuOpenInfo_.begin());
  return true;
}

bool Player::DrawMenuOpen(Graphics& g, int width, int viewY) const {
  if (menuOpenInfo_.empty()) return false;

  const Notice& notice = menuOpenInfo_.front();
  DrawReport(g, LT("通知"), MENU_OPEN_LINES, notice.step, notice.frame, width, viewY,
             SECRETARY_OUTLINE, CenteredLines(g, {LT(MENU_OPEN_LIST[notice.id]), LT("追加")}),
             nullptr);
  return true;
}

// There is a single slot: a new report replaces one still on show and starts sliding in from the
// beginning.
void Player::CreateMonthlyReport(int64_t money, int oldGuest, int guest, int cost) {
  monthlyReport_ = MonthlyReport{{}, money, oldGuest, guest, cost};
}

void Player::ProMonthlyReport() {
  if (monthlyReport_ && !Advance(monthlyReport_->notice, REPORT_FRAMES)) monthlyReport_.reset();
}

void Player::DrawMonthlyReport(Graphics& g, int width, int viewY) const {
  if (!monthlyReport_) return;

  const MonthlyReport& report = *monthlyReport_;
  // The guest count turns red only when it fell: 50 after 50 stays blue, as does a profit of 0.
  // The cost is red whatever its value.
  const std::pair<std::string, std::string> rows[] = {
      {LT("利润"), InColor(Lib::CommaMoney(report.profit), report.profit < 0)},
      {LT("来客数"), LT(report.guest < report.oldGuest ? "<0>人→<co=255,0,0><1>人</co>"
                                                       : "<0>人→<co=20,20,255><1>人</co>",
                        report.oldGuest, report.guest)},
      {LT("维护费"), InColor(Lib::CommaMoney(report.cost), true)}};

  const auto drawRows = [&](int boxX, int boxY, int boxW, int /*boxH*/) {
    int y = boxY + TITLE_HEIGHT;
    for (const auto& [label, value] : rows) {
      g.SetColor(COLOR_FONT_BLACK);
      g.DrawString2(label, boxX + 4, y);
      g.DrawString2(value, boxX + boxW - 4, y, ANCHOR_RIGHT);
      y += LINE_HEIGHT;
    }
  };
  // REPORT_LINES sets the box height here and in GetMonthlyReportArea, so a row added without
  // raising it would be clipped away.
  static_assert(Count(rows) == REPORT_LINES);
  DrawReport(g, LT("月间报告"), REPORT_LINES, report.notice.step, report.notice.frame, width, viewY,
             SECRETARY_OUTLINE, drawRows, nullptr);
}

// Built from the same step and frame as the drawing, so the area follows the box as it moves. A
// menu notice takes precedence when both queues hold one, and with neither the area is empty.
Rect Player::GetNoticeArea(int width, int viewY) const {
  if (!menuOpenInfo_.empty()) {
    const Notice& notice = menuOpenInfo_.front();
    return GetReportBox(MENU_OPEN_LINES, notice.step, notice.frame, width, viewY);
  }
  if (!sponsorSupport_.empty()) {
    const Notice& notice = sponsorSupport_.front().notice;
    return GetReportBox(SPONSOR_LINES, notice.step, notice.frame, width, viewY);
  }
  return {};
}

Rect Player::GetMonthlyReportArea(int width, int viewY) const {
  if (!monthlyReport_) return {};
  return GetReportBox(REPORT_LINES, monthlyReport_->notice.step, monthlyReport_->notice.frame,
                      width, viewY);
}

void Player::DrawReport(Graphics& g, const std::string& title, int itemNum, int step, int frame,
                        int width, int viewY, int rectColor, const DrawReportMain& main,
                        const DrawReportMain& chara) {
  const Rect box = GetReportBox(itemNum, step, frame, width, viewY);
  const int x = box.x;
  const int height = box.height;

  // A notice is read, not used: a click on it must not reach the map below. While it slides in,
  // only the part already in the view can be clicked.
  GameView::AddTouch(g, GameView::ID_NOTES, x, viewY, std::min(BOX_WIDTH, width - x), height);
  Lib::FillAlphaForced(g, Lib::GetColorOfRGB(240, 240, 240), x, viewY, BOX_WIDTH, height, 220);
  g.SetColor(rectColor);
  g.DrawRect(x + 1, viewY + 1, BOX_WIDTH - 3, height - 3);

  // A caller with no speaker of its own passes nullptr and gets the head from Hisyo.
  if (chara) {
    chara(x, viewY, BOX_WIDTH, height);
  } else {
    Hisyo::DrawHead(g, x + 10, viewY + 18);
  }
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(title, x + 68, viewY + 4, ANCHOR_CENTER);

  // The body is laid out at full height every time, and the clip lets it appear as the box grows.
  // At title height the clip ends at viewY + 18, above the first line at viewY + 20. The head and
  // title come before it so that they aren't cut.
  const ClipScope inside(g, x + 2, viewY + 2, BOX_WIDTH - 4, height - 4);
  main(x, viewY, BOX_WIDTH, height);
}

void Player::DrawWaitInfo(Graphics& g, int num, int bx, int by) {
  AppData& app = App();
  Lib::DrawWide(g, *app.resGame_, RESGAME_SEB_WAIT_BADGE, bx, by, 49);
  app.resCom_->DrawSeb(g, bx + 38, by + 2, RESCOM_SEB_NUM_BLUE, GLYPH_PERSONS);
  app.DrawNumImage(g, RESCOM_SEB_NUM_BLUE, num, bx + 37, by + 1, 0, ANCHOR_RIGHT);
}

void Player::DrawReserveInfo(Graphics& g, int ofsX, int ofsY) const {
  // ofsX is the panel's right side: the origin moves 90 to the left and everything below uses
  // panel coordinates.
  const OriginScope origin(g, ofsX - 90, ofsY);
  g.SetColor(96, 96, 96);
  g.DrawRect(0, 0, 89, 39);
  g.SetColor(Graphics::WHITE);
  g.FillRect(0, 0, 89, 39);

  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(LT("客室状況"), 45, 2, ANCHOR_CENTER);
  g.DrawString(LT("接待人数/空床ﾞ"), 45, 14, ANCHOR_CENTER);

  const int freeBeds = guestRoomMax_ - guestRoomNum_;
  // Red means more reserved guests than beds left: with 20 beds and 15 taken, 5 reservations stay
  // black and 6 turn red.
  if (freeBeds < reserveHumanNum_) g.SetColor(Graphics::RED);
  g.DrawString(fmt::format("{} / {}", reserveHumanNum_, freeBeds), 45, 26, ANCHOR_CENTER);
}

}  // namespace game
