// The top right of the map screen, where one notice at a time, or else the resort's status, shows.

#include <algorithm>
#include <array>
#include <optional>

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/land/develop_area.h"
#include "game/data/progress/achieve.h"
#include "game/ids/flag_ids.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/interface/window.h"
#include "game/map/map.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int SMALL_FONT = 10;
constexpr int BANNER_ROW = 18;
constexpr int SCORE_ROW = 15;
constexpr int CREW_ROW = 20;
// How far left of the right edge the status block's rows reach, and the height of its first.
constexpr int RESEARCH_REACH = 46;
constexpr int FEVER_REACH = 110;
constexpr int CREW_REACH = 80;
constexpr int STATUS_ROW = 22;
constexpr int RISE_COLOR = OpaqueColor(20, 20, 255);
// The crews' counters stand this far further in than the research points, whose digits end short
// of their anchor; the outline of a yellow digit reaches the anchor itself.
constexpr int CREW_COLUMN_INSET = 2;
constexpr int WARNING_TAG_INSET = 2;
// The replace warning's mark stands before its text; the text keeps this far off the plate's ends.
constexpr int CAUTION_MARK_WIDTH = 16;
constexpr int CAUTION_MARGIN = 4;

SpriteRecord GetFirstSprite(int gameSeb) {
  return *App().resGame_->seb[gameSeb]->GetSprite(0, 0);
}

// What the top right shows is only read. Its rows keep a click on them from reaching the map
// below, where it would pick whatever stands behind them.
void ShieldRow(Graphics& g, int left, int right, int top, int height) {
  GameView::AddTouch(g, GameView::ID_NOTES, left, top, right - left, height);
}

// Its two lines roll up through a window, one in each phase.
void DrawAchievement(Graphics& g, const Notice& banner, int right, int bottom) {
  AppData& app = App();
  const int width = app.resCom_->seb[RESCOM_SEB_TEXTBOARD]->GetBoundingRect().width;
  const int x = right - width;
  const int rolled =
      Graph::Easing(BANNER_ROW * banner.step, BANNER_ROW * (banner.step + 1), 10, banner.frame, 80);

  const ClipScope window(g, x, bottom - 91, width, 2 * BANNER_ROW);
  const FontScope font(g, SMALL_FONT);
  const auto drawLine = [&](int row, const std::string& text, int indent) {
    const int y = bottom - 53 - rolled + BANNER_ROW * row;
    app.resCom_->DrawSeb(g, x, y, RESCOM_SEB_TEXTBOARD);
    app.resWindow_->DrawSeb(g, x + 2, y - 1, RESWINDOW_SEB_TIPS_PERFORMANCE_ICON, 0);
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawText(text, x + indent, y + 1, width - indent - 2, ANCHOR_LEFT);
  };
  drawLine(0, LT("达成了成就"), 15);
  drawLine(1, app.achieveList_[banner.id]->GetName(), 19);
}

// Whether each warning tag shows, with its caption, in their order down the view.
std::array<std::pair<bool, const char*>, 3> GetWarnings() {
  const Player& resort = Resort();
  return {{{resort.IsLockerWarning(), "衣柜不足"},
           {resort.IsRoomWarning(), "客房不足"},
           {resort.CheckRankUp(), "可以升级"}}};
}

// False when there is nothing to warn of. Each tag is a whole box that stands a little in from
// the view's edge, so that none reads as running on past it.
bool DrawWarningTags(Graphics& g, int viewRight, int top) {
  const int right = viewRight - WARNING_TAG_INSET;
  const auto tags = GetWarnings();
  const SpriteRecord tag = GetFirstSprite(RESGAME_SEB_WARNING_TAG);
  const FontScope font(g, SMALL_FONT);

  int y = top;
  for (int kind = 0; kind < Count(tags); kind++) {
    if (!tags[kind].first) continue;
    ShieldRow(g, right - tag.w, viewRight, y, tag.h);
    App().resGame_->DrawSeb(g, right, y, RESGAME_SEB_WARNING_TAG, kind);
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawText(LT(tags[kind].second), right - tag.w + 23, y + 3, tag.w - 27, ANCHOR_LEFT);
    y += tag.h;
  }
  return y != top;
}

// Fevers on top of each other fill the gauge several times over.
void DrawFever(Graphics& g, int right, int top) {
  const ResourceManager& sprites = *App().resGame_;
  const int left = Resort().state_[Player::STATE_FEVER];
  const int level = left / Player::FEVER_MAX + 1;
  const Point at{right - 99, top + 2};
  Lib::DrawMater(g, sprites, RESGAME_FEVER_MATER, at.x, at.y,
                 Lib::GetRatio(left % Player::FEVER_MAX, Player::FEVER_MAX));

  const Rect gauge = sprites.seb[RESGAME_FEVER_MATER]->GetBoundingRect();
  const FontScope font(g, 12);
  g.SetColor(111, 0, 0);
  const Point label{at.x + gauge.width / 2 - (level > 1 ? 10 : 0), at.y + gauge.height / 2};
  g.DrawStringBold("fever", label.x, label.y, Graphics::WHITE, ANCHOR_CENTER | ANCHOR_MIDDLE);
  if (level > 1) {
    Lib::DrawSignNum(g, level, right - 67, top + 6, ANCHOR_LEFT, RESCOM_SEB_NUM_YELLOW_2,
                     GLYPH_TIMES);
  }
  sprites.DrawSeb(g, at.x, at.y, RESGAME_FEVER_MATER_KIRAKIRA);
}

void DrawFraction(Graphics& g, int part, int whole, int right, int y) {
  AppData& app = App();
  app.DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, part, right - 17, y, 0, ANCHOR_RIGHT);
  app.resCom_->DrawSeb(g, right - 17, y, RESCOM_SEB_NUM_YELLOW_2, GLYPH_SLASH);
  app.DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, whole, right - 1, y, 0, ANCHOR_RIGHT);
}

// A crew's row sits over the map, often over the very plot being cleared; a shade behind it keeps
// it from reading as a label of that plot, and keeps its white text legible over snow.
void DrawCrewShade(Graphics& g, int captionWidth, int right, int y) {
  constexpr int CAPTION_RIGHT = 29;
  constexpr int MARGIN = 3;
  const int left = right - CAPTION_RIGHT - captionWidth - MARGIN;
  Lib::FillAlphaForced(g, Graphics::BLACK, left, y - 15, right - left, CREW_ROW, 96);
}

void DrawCrewRow(Graphics& g, const WorkerManager& crew, int right, int y) {
  if (crew.workers_.empty()) return;

  {
    const FontScope font(g, SMALL_FONT);
    DrawCrewShade(g, g.StringWidth(LT("开拓中")), right, y);
  }
  const CrewWorker& worker = *crew.workers_.back();
  Lib::DrawMater(g, RESCOM_SEB_OSSAN_GAUGE, right - 42, y - 2,
                 100 - Lib::GetRatio(worker.life_, worker.GetChipModel()->GetLife()));
  DrawFraction(g, crew.GetDevChipNum(), crew.GetDevChipMaxNum(), right, y - 13);

  const FontScope font(g, SMALL_FONT);
  const std::string caption = LT("开拓中");
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(caption, right - 29, y - 12, ANCHOR_RIGHT);
  g.SetColor(Graphics::WHITE);
  g.DrawString(caption, right - 30, y - 13, ANCHOR_RIGHT);
}

// Where the status block's rows stand: the research points' shade, the idle crews' count when it
// shows, and for each crew the line of its row, with a shade while it is at work.
struct StatusLayout {
  struct Crew {
    int line = 0;
    std::optional<Rect> shade;
  };
  Rect research;
  std::optional<Rect> idleCrews;
  Array<Crew> crews;
};

StatusLayout LayOutStatus(int right, int top) {
  const Player& resort = Resort();
  const int reach = resort.IsFever() ? FEVER_REACH : RESEARCH_REACH;
  StatusLayout layout{.research = {right - reach, top, reach, STATUS_ROW}};
  const bool idle = resort.GetWorkerNum() > 0;
  if (idle && resort.CheckEventFlag(FLAG_OPEN_DEVELOP)) {
    layout.idleCrews = Rect{right - CREW_REACH, top + 22, CREW_REACH, CREW_ROW};
  }
  int y = top + 34 + (idle ? CREW_ROW : 0);
  for (const auto& crew : resort.workers_) {
    StatusLayout::Crew& row = layout.crews.emplace_back(StatusLayout::Crew{.line = y});
    if (!crew->workers_.empty()) row.shade = Rect{right - CREW_REACH, y - 15, CREW_REACH, CREW_ROW};
    y += CREW_ROW;
  }
  return layout;
}

void ShieldRow(Graphics& g, const Rect& row) {
  ShieldRow(g, row.x, row.Right(), row.y, row.height);
}

void DrawStatus(Graphics& g, int right, int top) {
  const Player& resort = Resort();
  const StatusLayout layout = LayOutStatus(right, top);
  ShieldRow(g, layout.research);
  Lib::DrawNumAnime(g, resort.GetResearchPoint(), right - 3, top + 4, ANCHOR_RIGHT,
                    RESCOM_SEB_NUM_GREEN, -1, BuildCommand::NUM_ANIME_TABLE,
                    resort.researchPointAnimeFrame_[Player::POINT_RESOURCES], 1);
  Player::DrawResearchIcon(g, right - 44, top + 1);
  if (resort.IsFever()) DrawFever(g, right, top);

  const int crewRight = right - CREW_COLUMN_INSET;
  if (const std::optional<Rect>& idle = layout.idleCrews) {
    ShieldRow(g, *idle);
    App().resGame_->DrawSeb(g, crewRight - 40, idle->y + 14, RESGAME_SEB_WORKER_HEAD);
    DrawFraction(g, resort.GetWorkerNum(), resort.state_[Player::STATE_WORKER_NUM], crewRight,
                 idle->y);
  }
  for (int i = 0; i < layout.crews.Length(); i++) {
    const StatusLayout::Crew& row = layout.crews[i];
    if (row.shade) ShieldRow(g, *row.shade);
    DrawCrewRow(g, *resort.workers_[i], crewRight, row.line);
  }
}

void DrawScoreLabel(Graphics& g, int left, int y, ManageIcon kind) {
  const std::string label = LT(AppData::MANAGE_LIST[kind][0]);
  const int indent = kind == MANAGE_ICON_PIONEER ? g.StringWidth("　") : 0;
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(label, left + 79, y + 4, ANCHOR_RIGHT);
  App().DrawManageIcon(g, left + 61 - g.StringWidth(label) - indent, y + 1, kind, true);
}

// First the change slides in; then the value counts from the old to the new.
void DrawScoreChange(Graphics& g, int left, int y, const GameForm::PisteScoreEffect& effect,
                     int old, int change) {
  g.SetColor(change > 0 ? RISE_COLOR : Graphics::RED);
  if (effect.phase == 0) {
    const ClipScope box(g, left + 83, y, 25, SCORE_ROW);
    g.DrawString(fmt::format("{:+}", change),
                 left + 108 + Graph::Easing(-25, 0, 10, effect.frame, 80), y + 4, ANCHOR_RIGHT);
  } else if (effect.phase == 1) {
    g.DrawString(old + Graph::Easing(0, change, 20, effect.frame, 80), left + 108, y + 4,
                 ANCHOR_RIGHT);
  }
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

Rect GetWarningTagsArea(int viewRight, int top) {
  const int tags = static_cast<int>(
      std::ranges::count_if(GetWarnings(), [](const auto& tag) { return tag.first; }));
  if (tags == 0) return {};
  const SpriteRecord tag = GetFirstSprite(RESGAME_SEB_WARNING_TAG);
  const int left = viewRight - WARNING_TAG_INSET - tag.w;
  return {left, top, viewRight - left, tags * tag.h};
}

// From the research points down to the last crew at work.
Rect GetStatusArea(int right, int top) {
  const StatusLayout layout = LayOutStatus(right, top);
  Rect area = Union(layout.research, layout.idleCrews.value_or(Rect{}));
  for (const StatusLayout::Crew& crew : layout.crews) {
    area = Union(area, crew.shade.value_or(Rect{}));
  }
  return area;
}

}  // namespace

Rect GameForm::GetInfoPanelArea(int raise) const {
  if (!IsMainState()) return {};

  const Player& resort = Resort();
  const int width = view_->GetGameWidth();
  if (const Rect notice = resort.GetNoticeArea(width, VIEW_Y); notice.width > 0) return notice;
  if (pisteScoreEffect_) {
    const int left = width + GetFirstSprite(RESGAME_SEB_CAUTION_PANEL).transX;
    return {left, VIEW_Y, width - left, 3 * SCORE_ROW + 4};
  }
  if (resort.monthlyReport_) return resort.GetMonthlyReportArea(width, VIEW_Y);
  if (!resort.achievePopup_.empty()) {
    const int boardWidth = App().resCom_->seb[RESCOM_SEB_TEXTBOARD]->GetBoundingRect().width;
    return {width - boardWidth, view_->GetGameHeight() + raise - 91, boardWidth, 2 * BANNER_ROW};
  }
  if (const Rect got = App().GetGetPopupArea(width, VIEW_Y); got.width > 0) return got;
  if (const Rect tags = GetWarningTagsArea(width, VIEW_Y); tags.width > 0) return tags;
  return GetStatusArea(width, VIEW_Y);
}

void GameForm::DrawInfoPanel(Graphics& g, int raise) {
  if (!IsMainState()) {
    DrawBuildCaution(g);
    return;
  }

  const Player& resort = Resort();
  const int width = view_->GetGameWidth();
  if (resort.DrawMenuOpen(g, width, VIEW_Y) || resort.DrawSponsorSupport(g, width, VIEW_Y)) return;

  if (pisteScoreEffect_) {
    DrawPisteScore(g);
  } else if (resort.monthlyReport_) {
    resort.DrawMonthlyReport(g, width, VIEW_Y);
  } else if (!resort.achievePopup_.empty()) {
    DrawAchievement(g, resort.achievePopup_.front(), width, view_->GetGameHeight() + raise);
  } else if (!App().DrawGetPopup(g, width, VIEW_Y) && !DrawWarningTags(g, width, VIEW_Y)) {
    DrawStatus(g, width, VIEW_Y);
  }
}

void GameForm::DrawBuildCaution(Graphics& g) {
  if (!IsBuildOverwrite()) return;

  const int width = view_->GetGameWidth();
  App().resGame_->DrawSeb(g, width, VIEW_Y, RESGAME_SEB_CAUTION_PANEL);

  const FontScope font(g, SMALL_FONT);
  const std::string text = LT("和下面的设施置换");
  const SpriteRecord plate = GetFirstSprite(RESGAME_SEB_CAUTION_PANEL);
  // The plate was laid out for the Chinese, with a little of it clear on either side; a longer
  // text is set smaller to keep that, since the plate ends at the very edge of the view.
  const int room = plate.w - CAUTION_MARK_WIDTH - 2 * CAUTION_MARGIN;
  const int textWidth = std::min(g.StringWidth(text), room);
  const int x = width + plate.transX + (plate.w - textWidth - CAUTION_MARK_WIDTH) / 2;
  if (loopCounter_ / 20 % 2 == 0) App().resWindow_->DrawSeb(g, x, VIEW_Y, RESWINDOW_SEB_WARNING);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, text, x + CAUTION_MARK_WIDTH, VIEW_Y + 4, room);
}

void GameForm::DrawPisteScore(Graphics& g) {
  const int width = GameView::GetInstance().GetGameWidth();
  const int left = width + GetFirstSprite(RESGAME_SEB_CAUTION_PANEL).transX;
  // Under the main menu a click beside its tabs closes it, here too.
  if (App().IsTopForm(this)) ShieldRow(g, left, width, VIEW_Y, 3 * SCORE_ROW + 4);
  App().resGame_->DrawSeb(g, width, VIEW_Y, RESGAME_SEB_SCORE_PANEL, 0);

  // Under a menu the panel shows plain values.
  const PisteScoreEffect effect =
      App().IsTopForm(this) ? pisteScoreEffect_.value_or(PisteScoreEffect{}) : PisteScoreEffect{};
  const FontScope font(g, SMALL_FONT);
  const auto drawRow = [&](int row, ManageIcon kind, const std::string& value, int old,
                           int change) {
    const int y = VIEW_Y + SCORE_ROW * row;
    DrawScoreLabel(g, left, y, kind);
    if (change != 0) {
      DrawScoreChange(g, left, y, effect, old, change);
    } else {
      g.DrawString(value, left + 108, y + 4, ANCHOR_RIGHT);
    }
  };

  const Map& map = GetMap();
  drawRow(0, MANAGE_ICON_MOOD, std::to_string(map.mood_), effect.oldMood, effect.moodChange);
  drawRow(1, MANAGE_ICON_POPULAR, std::to_string(map.popular_), effect.oldPopular,
          effect.popularChange);
  drawRow(2, MANAGE_ICON_PIONEER, fmt::format("{}%", map.GetDevelopRatio()), 0, 0);
}

}  // namespace game
