// How goods and materials appear in several menus.
#pragma once

#include "game/util/list_item.h"

namespace game {

class ChipModel;
class Food;
class Harvest;

int CountKnownGoods(const ItemList& goods);
// "Menu 3/5"
std::string GoodsHeading(const ChipModel& model, const ItemList& goods);

// Both are for a list row at x.
void DrawGoodsLevel(Graphics& g, const Food& food, int x, int rowY);
void DrawUnknownGoods(Graphics& g, const Food& food, int x, int iconY, int textY);

enum class Backdrop { Light, Dark };
// How many sales the next level takes, across the page.
void DrawFoodExpInfo(Graphics& g, int y, const ChipModel& model, const Food& food,
                     Backdrop backdrop);

// Where the lines of a recipe go on a board.
struct RecipeLayout {
  int nameX;
  int countX;
  int y;
  int step;
  int iconRise;
  int fontSize = 10;
};
// "Item 1: Wood (icon × 2/5)". With `warn` the counts stand out.
void DrawRecipeLine(Graphics& g, const RecipeLayout& layout, int line, const Harvest& harvest,
                    int held, int needed, bool warn);
// What the item takes, against what the model has been given.
void DrawIngredients(Graphics& g, const ChipModel& model, const Food& food,
                     const RecipeLayout& layout);

// The seasons among the flags, each in a place of its own, ending at `right`.
void DrawSeasons(Graphics& g, int seasonFlags, int right, int y);

// Behind a selected row of LIST_ROW.
void DrawChoiceHighlight(Graphics& g, int x, int y);

// A text on a board that appears from the top as `frame` grows.
void DrawUnrollingText(Graphics& g, const std::string& text, int y, int frame);

}  // namespace game
