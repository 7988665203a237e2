// The balloons over what the command bar is open for.

#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/ids/interface/com.h"
#include "game/map/lifts/lift_set.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/screens/map/palette/develop_terms.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Distance between row tops in pixels. The tighter step below is for `DrawLobbyInfo`, which
// switches to it from three rows on.
constexpr int ROW_STEP = 16;
constexpr int TIGHT_ROW_STEP = 13;
// A page of rows stays up for this many frames. `DrawPageMark` fills its bar over the same span,
// so both follow one clock.
constexpr int PAGE_FRAMES = 40;
constexpr int BALLOON_OPACITY = 200;
constexpr int RULE_COLOR = OpaqueColor(200, 200, 200);
constexpr int BUTTONS_DROP = 30;  // from the bottom of the clearing balloon to its buttons

// A header, rows that are shown a page at a time, and perhaps a footer.
struct BigBalloon {
  // Where the balloon should point, in screen pixels. `DrawBigBalloon` may move it down when too
  // little room is left above it.
  Point tip;
  int width;
  int rowCount;
  int step = ROW_STEP;
  // The callbacks run before `DrawBigBalloon` returns, so they may capture the caller's locals by
  // reference. `header` and `row` are called without a check and must be set; `footer` may stay
  // empty, which also makes the balloon lower.
  std::function<void(const Rect& body)> header;
  // `y` is the top of the row.
  std::function<void(const Rect& body, int index, int y)> row;
  std::function<void(const Rect& body)> footer = {};
};

void DrawRule(Graphics& g, const Rect& body, int y) {
  g.SetColor(RULE_COLOR);
  g.FillRect(body.x + 4, y, body.width - 8, 1);
}

// `page` counts from zero and is printed from one. `frame` is the time spent on this page, from 0
// to PAGE_FRAMES - 1, not the running counter.
void DrawPageMark(Graphics& g, Point corner, int page, int pages, int frame) {
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(fmt::format("{}/{}", page + 1, pages), corner.x - 4, corner.y + 6, ANCHOR_RIGHT);

  // Integer steps towards 18 pixels: frame 2 still gives 0 and draws nothing, frame 3 gives 1,
  // frame 20 gives 9 and frame 39 gives 17, after which the page turns and the bar starts again.
  if (const int elapsed = frame * 100 / PAGE_FRAMES * 18 / 100; elapsed > 0) {
    g.SetColor(Graphics::LIME);
    g.FillRect(corner.x - 22, corner.y + 18, elapsed, 1);
  }
}

// Answers the balloon's body, which lies within `room` and off `keepClear`. The pages turn by
// themselves as `frame` runs on.
Rect DrawBigBalloon(Graphics& g, const BigBalloon& balloon, const Rect& room, const Rect& keepClear,
                    int frame) {
  const int pageSize = DevelopArea::ShowMax();
  const int shownRows = std::min(pageSize, balloon.rowCount);
  // One step more than the rows, for the header. Three rows at 16 pixels take 64 + 8, then 16 for
  // a footer or 4 without one: 88 or 76. The height follows the fullest page, so it does not
  // change as the pages turn.
  const int height = balloon.step * (shownRows + 1) + 8 + (balloon.footer ? balloon.step : 4);

  int tipY = balloon.tip.y;
  // The balloon stands above its tip, so a tip near the top of the view would push it out. With
  // three rows of 16 the limit is VIEW_Y + 83, and a tip above that moves to VIEW_Y + 93.
  const int lowestTip = GameForm::VIEW_Y + balloon.step * (shownRows + 2) + 3;
  if (tipY < lowestTip) tipY = lowestTip + 10;

  // The lambda bounds the opacity: it ends with `translucent`, before the header, rows and footer
  // are drawn.
  const Rect body = [&] {
    const AlphaScope translucent(g, BALLOON_OPACITY);
    return App().DrawBalloon(g, balloon.tip.x, tipY, balloon.width, height, room, keepClear);
  }();

  g.SetColor(COLOR_FONT_BLACK);
  balloon.header(body);
  DrawRule(g, body, body.y + 19);

  const int pages = Lib::GetPageMax(balloon.rowCount, pageSize);
  // Follows from the counter alone, with no state kept per balloon. With two pages, frame 50 shows
  // the second and frame 95 the first again. `pages` divides here, so it must not be zero.
  const int page = frame / PAGE_FRAMES % pages;
  // The last page may be short, hence the second condition. The colour is set again for each row
  // because a row callback is free to change it.
  for (int line = 0; line < pageSize && page * pageSize + line < balloon.rowCount; line++) {
    g.SetColor(COLOR_FONT_BLACK);
    balloon.row(body, page * pageSize + line, body.y + balloon.step * (line + 1));
  }
  // The corner is level with the top of the last row of a full page. A single page gets no mark.
  if (pages > 1) {
    DrawPageMark(g, {body.Right(), body.y + balloon.step * pageSize}, page, pages,
                 frame % PAGE_FRAMES);
  }

  if (balloon.footer) {
    DrawRule(g, body, body.Bottom() - 20);
    g.SetColor(COLOR_FONT_BLACK);
    balloon.footer(body);
  }
  return body;
}

// Owns the title, so a temporary string can be passed in, but keeps only a reference to `g` and
// must not outlive it.
auto CenteredTitle(Graphics& g, std::string title) {
  return [&g, title = std::move(title)](const Rect& body) {
    g.DrawString(title, body.Center().x, body.y + 4, ANCHOR_CENTER);
  };
}

// Pixels to add to y, with `scale` in percent: 0 at 100, 30 (downwards) at 50 and -60 (upwards) at
// 200.
int GetZoomLift(int scale) {
  return (6000 - 60 * scale) / 100;
}

// The screen point `steps` half cells above the middle of a cell.
Point GetTip(Point cell, int steps, Point offset, int scale) {
  // The offset is added before scaling, so it counts in unscaled map pixels and shrinks or grows
  // with the map.
  const Point point = GameForm::GetMap().GetCellCenter(cell.x, cell.y) + offset;
  return {scale * point.x / 100, scale * (point.y - steps * Map::STEP_Y) / 100};
}

// Takes the zoom lift only when it points up. At 200 percent the tip rises by 60 pixels, while at
// 50 percent the lift of 30 is cut to 0. The clearing balloon uses the lift both ways.
Point GetFacilityTip(Point cell, int steps, Point offset, int scale) {
  return GetTip(cell, steps, offset, scale) + Point{0, std::min(GetZoomLift(scale), 0)};
}

Point GetRoofTip(const BuildBase& object, Point offset, int scale) {
  return GetFacilityTip({object.ax_ - 1, object.ay_ - 1}, 2, offset, scale);
}

// Red means that the money does not cover the cost; having exactly the cost still shows it plain.
std::string GetPriceText(int cost) {
  const std::string money = Lib::CommaMoney(cost);
  return Resort().GetMoney() < cost ? "<co=255,0,0>" + money + "</co>" : money;
}

std::string GetDevelopFooter(const GameForm& screen, const MapChip& chip) {
  // Tested first: while reserving, the footer gives the total of the whole reservation, and what
  // hinders this one block is not shown. Otherwise a hindrance takes the place of the price.
  if (screen.state_ == GameForm::STATE_DEVELOP_RESERVE) {
    return LT("合计开拓费用   <0>", GetPriceText(screen.GetDevelopReserveCost()));
  }
  if (const char* hindrance = FindDevelopHindrance(chip)) return LT(hindrance);
  return LT("开拓费用   <0>", GetPriceText(chip.GetDevelopArea()->GetCost()));
}

void DrawHarvestRow(Graphics& g, const Building::HarvestTimer& timer, const Rect& body, int y) {
  AppData& app = App();
  const Harvest& harvest = *app.harvestList_[timer.harvestID];
  const int right = body.Right();
  harvest.DrawIcon(g, body.x + 4, y + 4);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(harvest.name_, body.x + 24, y + 7);

  // Out of season the row ends here, without a count or a gauge.
  if (!Lib::BitCheck(harvest.harvestSeason_, AppData::GetSeasonFlag())) {
    g.DrawString(LT("季节外"), right - 12, y + 7, ANCHOR_RIGHT);
    return;
  }

  // Both use the same x: the number is anchored to end there and the unit glyph starts there.
  app.DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, timer.units, right - 24, y + 7, 0, ANCHOR_RIGHT);
  app.resCom_->DrawSeb(g, right - 24, y + 7, RESCOM_SEB_NUM_YELLOW_2, GLYPH_PIECES);
  Lib::DrawMater(g, RESCOM_SEB_HARVEST_GAUGE, right - 32, y + 17,
                 Lib::GetRatio(timer.hours, harvest.harvestHour_));
}

// Returns where the figure begins on the left.
int DrawFigure(Graphics& g, const BuildCommand::BuildInfo& row, int right, int y) {
  AppData& app = App();
  const int value = row.value();

  // Drawn as value, slash, maximum. The maximum starts at a fixed x and the value grows leftwards
  // from right - 47, so the left edge depends on the digits of the value alone.
  if (row.unit == BuildCommand::UNIT_KO) {
    app.DrawNumImage(g, RESCOM_SEB_NUM_BLUE, row.maximum(), right - 34, y, 0, ANCHOR_LEFT);
    app.resCom_->DrawSeb(g, right - 44, y, RESCOM_SEB_NUM_BLUE, GLYPH_SLASH);
    app.DrawNumImage(g, RESCOM_SEB_NUM_BLUE, value, right - 47, y, 0, ANCHOR_RIGHT);
    const int digitWidth = app.resCom_->seb[RESCOM_SEB_NUM_BLUE]->GetSprite(0, 0)->w;
    return right - 47 - Lib::GetNumFigures(value) * digitWidth;
  }

  const bool people = row.unit == BuildCommand::UNIT_NINN;
  // UNIT_MINUS_G is a loss even when its value is positive. Head counts are never red, whatever
  // their sign.
  const bool loss = row.unit == BuildCommand::UNIT_MINUS_G || (!people && value < 0);
  const int digits = loss ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_YELLOW_2;
  // Red alone does not say loss to everybody: a negative amount also shows its minus.
  const int sign = value < 0 ? GLYPH_MINUS : -1;
  // `row.frame` drives the animation, so the returned rectangle, not a computed width, places the
  // glyph and gives the left edge.
  const Rect number = Lib::DrawNumAnime(g, value, right - 18, y, ANCHOR_RIGHT, digits, sign,
                                        BuildCommand::NUM_ANIME_TABLE, row.frame, 1);
  app.resCom_->DrawSeb(g, number.Right() + 4, number.y + (people ? 1 : 0), digits,
                       people ? GLYPH_PERSONS : GLYPH_MONEY);
  return number.x;
}

}  // namespace

void BuildCommand::DrawDevelopAreaInfo(Graphics& g, int ofsX, int ofsY, int scale) {
  const Ptr<MapChip> chip = GetChip();
  if (!chip || !chip->develop_ || IsHide()) return;

  const Array<Array<int>>& goods = chip->GetDevelopArea()->GetHarvestList();
  const Point middle{chip->GetDevelopAx() + 1, chip->GetDevelopAy() + 1};
  const auto drawGoods = [&](const Rect& body, int index, int y) {
    const Harvest& harvest = *App().harvestList_[goods[index][0]];
    g.DrawString(harvest.name_, body.x + 24, y + 6);
    harvest.DrawIcon(g, body.x + 4, y + 4);
  };
  const auto drawTerms = [&](const Rect& body) {
    const FontScope font(g, 11);
    g.DrawString2(GetDevelopFooter(*parent_, *chip), body.Center().x, body.Bottom() - 16,
                  ANCHOR_CENTER);
  };

  // The buttons hang under the balloon, which leaves room for them, and keeps them too off the
  // panel at the top right.
  const int buttonsHeight = BUTTONS_DROP + GetCenteredArea({0, 0}).Bottom();
  Rect room = GetRoom();
  // Shortening the room from below keeps the balloon high enough for the buttons to fit under it.
  room.height -= buttonsHeight;
  Rect keepClear = GetPanelArea();
  // Grows the panel's area upwards with its bottom unchanged: with buttons of 60, a panel from 10
  // to 50 is avoided from -50 to 50. A balloon just above that leaves the buttons clear of the
  // panel.
  keepClear.y -= buttonsHeight;
  keepClear.height += buttonsHeight;
  const Rect body =
      DrawBigBalloon(g,
                     {.tip = GetTip(middle, 1, {ofsX, ofsY}, scale) + Point{0, GetZoomLift(scale)},
                      .width = 140,
                      .rowCount = goods.Length(),
                      .header = CenteredTitle(g, LT("开拓获得")),
                      .row = drawGoods,
                      .footer = drawTerms},
                     room, keepClear, parent_->loopCounter_);
  Draw(g, body.Center().x, body.Bottom() + BUTTONS_DROP);
}

void BuildCommand::DrawHarvestInfo(Graphics& g, int ofsX, int ofsY, int scale) const {
  const Ptr<MapChip> chip = GetChip();
  if (!chip || !chip->IsHarvestChip(true) || IsHide()) return;

  const Building& farm = *chip->GetBuilding();
  const Rect area = farm.GetAryArea();
  // A farm with an area of at least 2 by 2 is pointed at inside that area; a narrower one falls
  // back to the roof of the building.
  const Point tip = area.width < 2 || area.height < 2
                        ? GetRoofTip(farm, {ofsX, ofsY}, scale)
                        : GetFacilityTip({area.x + 1, area.y + 1}, 1, {ofsX, ofsY}, scale);

  const auto drawTitle = [&](const Rect& body) {
    g.DrawString(LT("获得数"), body.Right() - 12, body.y + 4, ANCHOR_RIGHT);
  };
  const auto drawRow = [&](const Rect& body, int index, int y) {
    DrawHarvestRow(g, farm.harvestTime_[index], body, y);
  };
  const auto drawNote = [&](const Rect& body) {
    g.DrawString2(LT("第二个月自动回收"), body.Center().x, body.Bottom() - 17, ANCHOR_CENTER);
  };
  DrawBigBalloon(g, {tip, 160, farm.harvestTime_.Length(), ROW_STEP, drawTitle, drawRow, drawNote},
                 GetRoom(), GetPanelArea(), parent_->loopCounter_);
}

void BuildCommand::DrawLobbyInfo(Graphics& g, int ofsX, int ofsY, int scale) const {
  if (buildInfo_.empty() || !GetChip()->building_ || IsHide()) return;

  // A long label, or a loss with its sign, must not run under the figure.
  const auto drawRow = [&](const Rect& body, int index, int y) {
    // The figure goes first, since its left edge limits the label: 4 pixels of margin and a gap of
    // 3 make up the 7.
    const int figureLeft = DrawFigure(g, buildInfo_[index], body.Right(), y + 9);
    DrawFitted(g, buildInfo_[index].title, body.x + 4, y + 8, figureLeft - body.x - 7);
  };
  // The step keeps the balloon small as rows are added: two rows at 16 need 60 pixels in height,
  // three at 13 need 64 if one page holds them.
  DrawBigBalloon(g,
                 {.tip = GetRoofTip(*GetChip()->building_, {ofsX, ofsY}, scale),
                  .width = 120,
                  .rowCount = buildInfo_.Length(),
                  .step = buildInfo_.Length() < 3 ? ROW_STEP : TIGHT_ROW_STEP,
                  .header = CenteredTitle(g, LT("月间情报")),
                  .row = drawRow},
                 GetRoom(), GetPanelArea(), parent_->loopCounter_);
}

void BuildCommand::DrawLiftInfo(Graphics& g, int ofsX, int ofsY, int scale) const {
  const Ptr<LiftNode> station = GetChip() ? GetChip()->GetLiftNode() : nullptr;
  if (!station || station->IsTower() || IsHide()) return;

  // Labels on the left alternate with their values on the right.
  const LiftSet& line = *station->liftSet_;
  const Array<std::string> rows{LT("目标地"), line.GetGetOffNode()->parent_->GetElevationCaption(),
                                LT("速度"), line.GetSpeedStr()};
  const auto drawRow = [&](const Rect& body, int index, int y) {
    // `index` counts through all rows, not within the page, so labels stay even and values odd on
    // later pages too.
    const bool isValue = index % 2 == 1;
    g.DrawText(rows[index], body.x + 4, y + 8, body.width - 8,
               isValue ? ANCHOR_RIGHT : ANCHOR_LEFT);
  };
  DrawBigBalloon(g,
                 {.tip = GetRoofTip(*station, {ofsX, ofsY}, scale),
                  .width = 120,
                  .rowCount = rows.Length(),
                  .header = CenteredTitle(g, LT("缆车情报")),
                  .row = drawRow},
                 GetRoom(), GetPanelArea(), parent_->loopCounter_);
}

}  // namespace game
