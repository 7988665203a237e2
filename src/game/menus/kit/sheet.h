// The standard window of the management and records menus, and what they commonly put on it.
#pragma once

#include "framework/base/maths/geometry.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/menu_scrolling.h"
#include "game/util/lib/lib.h"

namespace game {

class Customer;

namespace sheet {

inline constexpr int WIDTH = 224;
inline constexpr int HEIGHT = 173;
inline constexpr int MIDDLE = WIDTH / 2;

inline constexpr int COLOR_HEADING = OpaqueColor(20, 20, 255);

// The page counter shows when there is more than one page.
struct Page {
  int index = 0;
  int count = 1;
};

// Moves the origin to the window's corner.
void Draw(SubForm& menu, Graphics& g, const std::string& title, Page page = {});
// White lines in the middle of a dark board.
void DrawBoardText(Graphics& g, const std::string& text, const Rect& board);
void DrawGoOnMark(Graphics& g, int x, int y);
// An amount to pay, right-aligned; a red negative one when the resort cannot afford it.
void DrawPrice(Graphics& g, int64_t price, int right, int y);
// The record of a scene that stands for a guest's head or body; any other draws nothing.
void DrawSceneGuest(Graphics& g, const Customer& kind, const SpriteRecord& record, Point at);

// The list of table rows that fills a window, four at a time.
Shared<ScrollList> MakeRowList(ItemList rows);
void DrawRowList(SubForm& menu, Graphics& g, int top);
// The same under a headline.
void DrawHeadedList(SubForm& menu, Graphics& g, const std::string& headline);

}  // namespace sheet
}  // namespace game
