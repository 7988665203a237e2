/*
 * Draws the pieces that menus about goods have in common: counts and headings, levels, recipe
 * lines, seasons, highlights and text that unrolls. The functions keep no state between calls;
 * they read the food, model or material handed to them and draw at the coordinates given. A recipe
 * is drawn line by line, DrawIngredients taking the figures from the food and the model and
 * DrawRecipeLine placing them by a RecipeLayout. Font, clip and render changes are held in scope
 * objects, so they end with the function that made them.
 */
#include "game/menus/goods/goods_drawing.h"

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/page_layout.h"
#include "game/util/lib/lib.h"

namespace game {

int CountKnownGoods(const ItemList& goods) {
  return static_cast<int>(
      std::ranges::count_if(goods, [](const ListItem& item) { return item.As<Food>()->IsFind(); }));
}

std::string GoodsHeading(const ChipModel& model, const ItemList& goods) {
  const bool restaurant = model.buildHotelType_ == ChipModel::HOTEL_BUILD_TYPE_RESTAURANT;
  return LT(restaurant ? "菜单一览 <0>/<1>种" : "商品一览 <0>/<1>种", CountKnownGoods(goods),
            goods.Length());
}

void DrawGoodsLevel(Graphics& g, const Food& food, int x, int rowY) {
  if (food.lvo_.IsLvMax()) return App().resCom_->DrawSeb(g, x + 6, rowY + 11, RESCOM_SEB_LV_MAX, 0);

  App().resCom_->DrawSeb(g, x + 1, rowY + 9, RESCOM_SEB_LV);
  DrawFigure(g, RESCOM_SEB_NUM_SMALL, food.Lv(), x + 23, rowY + 10);
}

void DrawUnknownGoods(Graphics& g, const Food& food, int x, int iconY, int textY) {
  // The question marks are drawn before the render mode changes, so the silhouette setting touches
  // the icon alone.
  DrawCaption(g, "??????", x + 25, textY);
  RenderModeScope silhouette(g, Graphics::OP_REPL, 0, 0);
  food.DrawIcon(g, x + 7, iconY);
}

void DrawFoodExpInfo(Graphics& g, int y, const ChipModel& model, const Food& food,
                     Backdrop backdrop) {
  const std::string missing =
      model.CheckFoodFind(food) ? std::to_string(food.lvo_.GetNextExp()) : "????";
  const std::string text =
      food.lvo_.IsLvMax() ? LT("Lv最高了") : LT("还有<co=20,20,255><0>卖出</co>个后升级", missing);
  if (backdrop == Backdrop::Light) return DrawCenteredCaption(g, text, y);

  // On a dark backdrop the colour tags are stripped, so the blue figure does not appear and the
  // whole line is white.
  DrawCaption(g, Lib::GetEraseTagStr(text), PAGE_MIDDLE, y,
              {.anchor = ANCHOR_CENTER, .color = COLOR_FONT_WHITE});
}

void DrawRecipeLine(Graphics& g, const RecipeLayout& layout, int line, const Harvest& harvest,
                    int held, int needed, bool warn) {
  constexpr int COLOR_UNKNOWN = OpaqueColor(200, 200, 200);
  constexpr int MARK_X = 115;
  constexpr int ICON_WIDTH = 17;
  const int y = layout.y + layout.step * line;
  const int color = harvest.IsFound() ? COLOR_FONT_WHITE : COLOR_UNKNOWN;
  FontScope font(g, layout.fontSize);
  DrawCaption(g, LT("资源<0>: <1>", line + 1, harvest.name_), layout.nameX, y,
              {.room = MARK_X - layout.nameX - 1, .color = color});
  if (harvest.IsProcessed()) Harvest::DrawProcessIcon(g, MARK_X, y - 1);

  const int iconX = layout.countX + 5;
  const std::string counts = fmt::format("{}/{}", held, needed);
  DrawCaption(g, "(", layout.countX, y, {.color = color});
  harvest.DrawIcon(g, iconX, y - layout.iconRise, 1, false);
  DrawCaption(g, fmt::format("× {} )", warn ? "<co=255,122,0>" + counts + "</co>" : counts),
              iconX + ICON_WIDTH, y, {.room = 58, .color = color});
}

void DrawIngredients(Graphics& g, const ChipModel& model, const Food& food,
                     const RecipeLayout& layout) {
  for (int line = 0; line < food.script_.Length(); line++) {
    // A script entry holds the material's index in harvestList_ first and the amount needed
    // second.
    const Harvest& harvest = *App().harvestList_[food.script_[line][0]];
    DrawRecipeLine(g, layout, line, harvest, model.GetUseHarvestNum(harvest), food.script_[line][1],
                   false);
  }
}

void DrawSeasons(Graphics& g, int seasonFlags, int right, int y) {
  constexpr int PLACE = 14;
  constexpr FixedArray<const char*, SEASON_END> INITIALS{
      "<co=228,0,127>Sp</co>", "<co=0,44,138>Su</co>", "<co=232,56,13>Au</co>",
      "<co=35,24,21>Wi</co>"};
  // A season outside the flags leaves its place blank, so the others do not shift. With four
  // places of 14 the centres lie 49, 35, 21 and 7 pixels to the left of right.
  for (int season = 0; season < SEASON_END; season++) {
    if (!Lib::BitCheck(seasonFlags, AppData::SEASON_FLAG[season])) continue;

    DrawCaption(g, Language::Japanese() ? AppData::SEASON_LIST[season] : INITIALS[season],
                right - PLACE * (SEASON_END - season) + PLACE / 2, y + 6,
                {PLACE, ANCHOR_MIDPOINT, COLOR_FONT_BLACK, Language::Japanese() ? 12 : 9});
  }
}

void DrawChoiceHighlight(Graphics& g, int x, int y) {
  FillArea(g, COLOR_COMMAND_BG, {x, y, LIST_ROW.width, LIST_ROW.height});
  // The clip is 20 pixels wider than the row, so the cursor may reach past its right edge by that
  // much.
  ClipScope row(g, x, y, LIST_ROW.width + 20, LIST_ROW.height);
  DrawRowCursor(g, x, y);
}

void DrawUnrollingText(Graphics& g, const std::string& text, int y, int frame) {
  constexpr int SPEED = 3;
  const Rect area{12, y, 199, 44};
  // The visible height grows by 3 a frame, so the 44 pixels are complete at frame 15, where 45 is
  // cut to 44.
  ClipScope shown(g, area.x, area.y, area.width, std::min(SPEED * frame, area.height));
  DrawParagraph(g, text, area, g.GetFont().GetHeight(), 5);
}

}  // namespace game
