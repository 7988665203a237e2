// The whole resort as a small picture on a layer of its own, with its figures below.

#include "game/ids/interface/mini_map.h"
#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/progress/ranking.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/ids/row_ids.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Twice as wide as high, for the isometric grid; neighbouring cells lie 4 across and 2 down from
// one another.
constexpr Size TILE{8, 4};
// MiniMapRenderScreen puts the marks at twice the sum of this and the map's two dimensions, so a
// map of 40 by 40 cells has them at 2 * (100 + 80) = 360.
constexpr int TILE_DEPTH = 100;
constexpr int NIGHT_TINT = OpaqueColor(200, 200, 200);
constexpr int WARNING_MARK = 2;

// The order is that of the rows in the bar from the top down, and FIGURE_COUNT gives the length of
// miniMapInfo_.
enum Figure { FIGURE_PROFIT, FIGURE_GUESTS, FIGURE_FALLS, FIGURE_COUNT };
// Room for three rows of 13 that begin 3 below the top: the last one starts at 29 and ends at 42.
// The placement of the picture also reserves this height.
constexpr int BAR_HEIGHT = 44;
constexpr int BAR_ROW = 13;

int ToMini(int mapPixels) {
  return ToInt(static_cast<float>(mapPixels) * GameForm::MINI_SCALE);
}

Point ToMini(Point mapPoint) {
  return {ToMini(mapPoint.x), ToMini(mapPoint.y)};
}

// GetTile calls this after ruling out lifts, the two main kinds of building and cells without
// ground, so what is left is a matter of base type and ground.
MiniMapTile GetGroundTile(const MapChip& chip) {
  switch (chip.baseType_) {
    case MapChip::BASE_TYPE_NONE:
    case MapChip::BASE_TYPE_ALWAYS_HARVEST: return MINI_TILE_WOODS;
    case MapChip::BASE_TYPE_SUMMIT: return MINI_TILE_SNOW;
    case MapChip::BASE_TYPE_HOTEL: {
      if (chip.IsFloor()) return MINI_TILE_FLOOR;
      if (chip.groundID_ == FACILITY_ROAD) return MINI_TILE_ROAD;
      // In the hotel area, open ground or slope shows as snow, while a building of another kind or
      // any other ground falls back to woods.
      const bool bare = chip.groundID_ == FACILITY_GROUND || chip.groundID_ == FACILITY_SLOPE;
      return bare && !chip.building_ ? MINI_TILE_SNOW : MINI_TILE_WOODS;
    }
    default:
      // An obstacle hides what lies under it, so even a road shows as woods until develop_ is
      // gone.
      if (chip.develop_) return MINI_TILE_WOODS;
      return chip.groundID_ == FACILITY_ROAD ? MINI_TILE_ROAD : MINI_TILE_SNOW;
  }
}

// The first match wins: a lift node hides a building, and a building hides the ground. An empty
// result means that nothing is drawn for the cell.
std::optional<MiniMapTile> GetTile(const MapChip& chip) {
  if (chip.GetLiftNode()) return MINI_TILE_LIFT;

  const int type = chip.building_ ? chip.building_->GetModel()->type_ : -1;
  if (type == ChipModel::TYPE_HOTEL_BUILD) return MINI_TILE_HOTEL_BUILD;
  if (type == ChipModel::TYPE_PISTE_BUILD) return MINI_TILE_PISTE_BUILD;
  // Tested after the lift and the buildings, so those still appear on a cell that has no ground.
  if (chip.groundID_ < 0) return std::nullopt;
  return GetGroundTile(chip);
}

void DrawTile(Graphics& g, const MapChip& chip, const Rect& picture) {
  // Open slopes stand a pixel proud of the flats.
  const bool raised = chip.baseType_ == MapChip::BASE_TYPE_PISTE && chip.IsSlope() &&
                      !chip.building_ && !chip.develop_;
  // The position is in the picture's own coordinates, without the view offset, because
  // MiniMapRenderScreen moves the finished tiles as a whole.
  const Point at = MapBase::GetIsometric(chip.ax_, chip.ay_, TILE.width / 2, TILE.height / 2) -
                   Point{0, raised ? 1 : 0};

  const std::optional<MiniMapTile> tile = GetTile(chip);
  // Tiles wholly outside the picture are dropped here; the clip set by MiniMapStaticRender cuts
  // those on its edge.
  if (!tile || !OrvoMath::CheckHitRect(at.x, at.y, TILE.width, TILE.height, picture.x, picture.y,
                                       picture.width, picture.height)) {
    return;
  }

  // Held in an optional so that the blend starts for some cells only but, once started, lasts to
  // the end of the function and tints the lamp too.
  std::optional<BlendModeScope> night;
  if (chip.lightArea_ != 0 && tile != MINI_TILE_FLOOR && tile != MINI_TILE_HOTEL_BUILD) {
    night.emplace(g, Graphics::BLEND_LIGHT, NIGHT_TINT);
  }

  const ResourceManager& sprites = *App().resMiniMap_;
  sprites.DrawSeb(g, at.x, at.y, RESMINIMAP_SEB_TILE, *tile);
  // The lamp is a second frame from the same tile set, laid over the tile just drawn.
  if (const Ptr<Building> building = chip.GetAnchoredBuilding();
      building && building->GetModel()->GetPisteType() == ChipModel::PISTE_BUILD_TYPE_BREAK) {
    sprites.DrawSeb(g, at.x, at.y, RESMINIMAP_SEB_TILE, MINI_TILE_LAMP);
  }
}

void DrawWarning(Graphics& g, Point at) {
  App().resWindow_->DrawSeb(g, at.x - 4, at.y - 14, RESWINDOW_SEB_MARK, WARNING_MARK);
}

// Besides drawing the frame it stores the same rectangle in miniTouchArea_, so the touch area
// matches what was last shown. With a centre of 100, 80 and a size of 40 by 60, the frame starts
// at 80, 50.
void DrawViewMarker(Graphics& g, Point center) {
  const GameView& view = GameView::GetInstance();
  const Point size = ToMini({view.GetGameWidth(), view.GetGameHeight()});
  const Rect marker{center.x - size.x / 2, center.y - size.y / 2, size.x - 1, size.y - 1};
  GameForm::miniTouchArea_ = marker;

  g.SetColor(Graphics::BLUE);
  g.FillRect(center.x - 1, center.y - 1, 2, 2);
  g.DrawRect(marker.x, marker.y, marker.width, marker.height);
}

// The crews' icons come first, so the people's dots lie over them. There is no view test, as the
// picture shows the whole map.
void DrawPeople(Graphics& g, Point offset) {
  for (const auto& crew : Resort().workers_) {
    const Point at = offset + ToMini(crew->GetChip()->GetCellCenter());
    App().DrawManageIcon(g, at.x - 8, at.y - 16, MANAGE_ICON_PIONEER, true);
  }

  for (const auto& actors : App().humans_) {
    for (const auto& actor : actors) {
      // Moving back by one on both axes centres the 2 by 2 dot on the person's position.
      const Point dot = offset + ToMini(actor->GetPosition()) - Point{1, 1};
      g.SetColor(Graphics::BLACK);
      g.FillRect(dot.x, dot.y, 2, 2);

      const auto* guest = dynamic_cast<const HumanCustomer*>(actor.get());
      // The fall test needs a HumanCustomer, but the slow walk counts for any actor.
      if (actor->IsSlowWalk() || (guest && guest->IsFallDown())) DrawWarning(g, dot);
    }
  }
}

// A building gets one mark at most, and a harvest goes before trouble: a shop that is sold out but
// has something ripe shows the harvest mark.
void DrawFacilityMarks(Graphics& g, const Map& map, Point offset) {
  for (const auto& building : map.buildAll_) {
    const Point at = offset + ToMini(building->parent_->GetCellCenter());
    if (building->GetFirstHarvest()) {
      App().resCom_->DrawSeb(g, at.x, at.y - 2, RESCOM_SEB_HARVEST_MARK);
    } else if (!building->IsShopStockOk() || building->noWay_) {
      DrawWarning(g, at);
    }
  }
}

// The picture's vertical offset, centred in the game view's height below the top bar. One taller
// than the view scrolls with the camera, but never further from the centre than half of what
// overflows.
int PlaceInView(int height, int pictureHeight, int pictureTop, int following) {
  // Half of the overflow. With a height of 320, VIEW_Y at 24 and a picture of 400, the slack is
  // (400 + 24 - 320) / 2 = 52; a picture that fits has none, so the clamp below ignores the
  // camera.
  const int slack = height - GameForm::VIEW_Y < pictureHeight
                        ? (pictureHeight + GameForm::VIEW_Y - height) / 2
                        : 0;
  // The result is where the map's origin goes, not the picture's top edge, which is why pictureTop
  // is taken off. In the example above, with pictureTop at 0, the centre is -16 and the range runs
  // from -68 to 36.
  const int centred = GameForm::VIEW_Y + (height - pictureHeight) / 2 - pictureTop;
  return std::clamp(following, centred - slack, centred + slack);
}

// The same within the band between the top bar and the figure bar. A picture taller than the band
// scrolls no further than to show either end of it.
int PlaceAboveBar(int height, int pictureHeight, int pictureTop, int following) {
  // With a height of 320 and VIEW_Y at 24 the band is 320 - 24 - 44 = 252 high.
  const int room = height - GameForm::VIEW_Y - BAR_HEIGHT;
  const int top = GameForm::VIEW_Y - pictureTop;
  // This return also keeps the clamp below valid, since its lower bound stays under the upper one
  // only for a picture taller than the band.
  if (pictureHeight <= room) return top + (room - pictureHeight) / 2;
  // A picture of 400 in a band of 252 moves between -124 and 24 when pictureTop is 0. At 24 its
  // top meets the top bar; at -124 its bottom is at 276, just above the figure bar.
  return std::clamp(following, top + room - pictureHeight, top);
}

// Any figure that is neither guests nor falls counts as profit: the season's during the ski
// season, the month's otherwise.
int GetFigureValue(int figure) {
  Player& resort = Resort();
  if (figure == FIGURE_GUESTS) return resort.count_[Player::COUNT_MONTH_GUEST];
  if (figure == FIGURE_FALLS) return resort.count_[Player::COUNT_FALL_DOWN];
  return static_cast<int>(AppData::IsSkiSeason() ? resort.seasonInfo().moneyProfit_
                                                 : resort.GetMonthProfit());
}

// The profit label depends on the same season test as GetFigureValue and must change with it, or
// the text would describe the other amount.
std::string GetFigureLabel(int figure) {
  if (figure == FIGURE_GUESTS) return LT("整体来客数");
  if (figure == FIGURE_FALLS) return LT("摔倒次数");
  return AppData::IsSkiSeason() ? LT("季度营业额(预计:<0>)", GameForm::GetRankingRank())
                                : LT("整体利润");
}

}  // namespace

// Further calls do nothing once the layer exists. The two callbacks are bound to this form by
// plain pointer, so the layer must not render after the form is gone.
void GameForm::CreateMiniOffScreen() {
  if (miniOffScreen_) return;

  const auto getLayout = [] {
    const GameView& view = GameView::GetInstance();
    return Offscreen::Layout{view.GetGameWidth(), view.GetGameHeight(), Image::Format::ARGB32,
                             Image::Filter::Point};
  };
  miniOffScreen_ = Offscreen::CreateOffscreen(std::bind_front(&GameForm::MiniMapRenderScreen, this),
                                              std::bind_front(&GameForm::MiniMapStaticRender, this),
                                              getLayout, 0);
}

// The layer is drawn one to one, so the placement in the view can put the picture's lower part
// under the figure bar, and always does so with a picture taller than the view. Such a picture
// keeps to the band between the two bars instead.
Point GameForm::GetTouchOff() const {
  // The one offset serves the tiles, the view marker, the people and the facility marks, which
  // keeps them in line with each other.
  const Map& map = GetMap();
  const GameView& view = GameView::GetInstance();
  const int height = view.GetGameHeight();
  const int pictureHeight = ToMini(map.viewH_);
  const int pictureTop = ToMini(map.viewY_);
  // Keeps the camera's top edge at one place on the screen while the picture scrolls.
  const int following = ToMini(VIEW_Y - camY_) + pictureTop;

  // Sideways the picture is centred and does not follow the camera.
  const int x = (view.GetGameWidth() - ToMini(map.viewW_)) / 2 - ToMini(map.viewX_);
  const int y = PlaceInView(height, pictureHeight, pictureTop, following);
  // Adding pictureTop turns the offset back into the picture's real top edge, so this asks whether
  // its bottom stays clear of the figure bar.
  if (y + pictureTop + pictureHeight <= height - BAR_HEIGHT) return {x, y};
  return {x, PlaceAboveBar(height, pictureHeight, pictureTop, following)};
}

// Draws the tiles without any view offset. Scrolling therefore needs a new transform, not a new
// rendering.
bool GameForm::MiniMapStaticRender(Graphics& g, Offscreen& /*offscreen*/) {
  miniMapResetOffscreen_ = false;
  const Map& map = GetMap();
  const Rect picture{ToMini(map.viewX_), ToMini(map.viewY_), ToMini(map.viewW_),
                     ToMini(map.viewH_)};

  g.GetMeshManager().SetDepth(TILE_DEPTH);
  g.SetImageClip(picture.x, picture.y, picture.width, picture.height);
  // Lifts the clip on every exit, so it cannot cut what is drawn after the tiles.
  const ScopeExit unclip([&] { g.ClearImageClip(); });
  for (const MapChip& chip : map.mapchips_) DrawTile(g, chip, picture);
  return true;
}

bool GameForm::MiniMapRenderScreen(Graphics& g, Offscreen& offscreen) {
  // The layer is skipped while another state is shown, and a pending reset then stays pending
  // until the mini map opens.
  if (state_ != STATE_MINI_MAP) return false;

  const Map& map = GetMap();
  const Point offset = GetTouchOff();
  // The backdrop goes at depth 0, behind the tiles, whose depth starts from TILE_DEPTH.
  g.GetMeshManager().SetDepth(0);
  AppData::DrawSebScale(g, 0, VIEW_Y, *App().resMiniMap_->seb[RESMINIMAP_SEB_BACK], 0,
                        view_->GetGameWidth(), view_->GetGameHeight());

  offscreen.SetStaticsTransform(offset.x, offset.y, 0, 1, 1);
  // Comes after the transform is set. The flag is cleared by MiniMapStaticRender, so the tiles are
  // not redrawn until something raises it again.
  if (miniMapResetOffscreen_) offscreen.RenderStatics();

  // In front of every tile.
  g.GetMeshManager().SetDepth(2 * (TILE_DEPTH + map.GetWidthNum() + map.GetHeightNum()));
  DrawViewMarker(g, offset + ToMini(GetDrugPos()));
  DrawPeople(g, offset);
  DrawFacilityMarks(g, map, offset);
  return true;
}

// Every figure starts its digits' hop afresh, a zero as much as any other.
void GameForm::CreateMiniMapInfo() {
  // Has to run before the first update, which walks the array at whatever length it has and would
  // find nothing in an empty one.
  miniMapInfo_ = Array<MiniMapFigure>(FIGURE_COUNT);
  for (int figure = 0; figure < FIGURE_COUNT; figure++) {
    miniMapInfo_[figure] = {GetFigureValue(figure), 0};
  }
}

void GameForm::UpdateMiniMapInfo() {
  for (int figure = 0; figure < miniMapInfo_.Length(); figure++) {
    MiniMapFigure& shown = miniMapInfo_[figure];
    const int value = GetFigureValue(figure);
    // The frame counts the updates since the value last changed: with 12, 12, 13 it could run 5,
    // 6, 0, and the digits hop again at 13. The old value is read before the new pair replaces it.
    shown = {value, value == shown.value ? shown.frame + 1 : 0};
  }
}

void GameForm::DrawMiniMapInfoBar(Graphics& g) {
  const int width = view_->GetBottomWidth();
  // The board spans the full width, but the text and numbers keep to a block of 240 in its middle.
  const int left = (width - 240) / 2;
  // From here on, coordinates count from the bar's top left corner.
  const OriginScope origin(g, view_->GetSideSoftWidth(), view_->GetGameHeight() - BAR_HEIGHT);
  Lib::DrawWide(g, *App().resWindow_, RESWINDOW_SEB_BOARD, 0, 0, width);

  for (int figure = 0; figure < miniMapInfo_.Length(); figure++) {
    const MiniMapFigure& shown = miniMapInfo_[figure];
    // The rows start at 3, 16 and 29.
    const int y = 3 + BAR_ROW * figure;
    const bool isMoney = figure == FIGURE_PROFIT;
    // Falls are red even at zero, and the other figures turn red when negative.
    const int digits =
        figure == FIGURE_FALLS || shown.value < 0 ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_YELLOW_2;

    // -1 stands for no sign in front of the number.
    const int sign = shown.value < 0 ? GLYPH_MINUS : -1;
    // Drawn before the label because the returned rectangle tells how much room the digits leave.
    // The right end is fixed at left + 220, so longer numbers grow leftwards.
    const Rect number = Lib::DrawNumAnime(g, shown.value, left + 220, y + 1, ANCHOR_RIGHT, digits,
                                          sign, BuildCommand::NUM_ANIME_TABLE, shown.frame, 1);
    App().resCom_->DrawSeb(g, number.Right() + 2, number.y + (isMoney ? 0 : 1), digits,
                           isMoney ? GLYPH_MONEY : GLYPH_PERSONS);
    g.SetColor(Graphics::WHITE);
    // The label starts at left + 16, and this width ends it 2 short of the number's left edge,
    // however many digits there are.
    g.DrawText(GetFigureLabel(figure), left + 16, y, number.x - left - 18, ANCHOR_LEFT);
  }
}

// The place counts from zero, so 0 is shown as first. A place equal to the length of the ranking
// list lies beyond its last entry and is shown as unranked.
std::string GameForm::GetRankingRank() {
  const int place =
      Player::GetPlaceAmongRivals(Ranking::TYPE_MONEY, Resort().seasonInfo().moneyProfit_);
  return place == App().rankingList_.Length() ? LT("未进榜") : LT("<0>名", place + 1);
}

}  // namespace game
