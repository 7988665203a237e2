// The layout that the pages about facilities, research and goods have in common.
#pragma once

#include <functional>

#include "game/menus/kit/sheet.h"
#include "game/util/list_item.h"

namespace game {

inline constexpr Size PAGE_SIZE{sheet::WIDTH, sheet::HEIGHT};
inline constexpr int PAGE_MIDDLE = sheet::MIDDLE;
inline constexpr int BOX_TEXT_ROOM = 195;  // inside a page's box or board

inline constexpr int COLOR_COLUMN_HEAD = sheet::COLOR_HEADING;
inline constexpr int COLOR_MARKED_ROW = OpaqueColor(200, 255, 200);

// A line of text, set smaller when it is wider than its room.
struct Caption {
  static constexpr int CURRENT_FONT = 0;

  int room = BOX_TEXT_ROOM;
  int anchor = ANCHOR_DEFAULT;
  int color = COLOR_FONT_BLACK;
  int size = CURRENT_FONT;
};
void DrawCaption(Graphics& g, const std::string& text, int x, int y, const Caption& look = {});
void DrawCenteredCaption(Graphics& g, const std::string& text, int y,
                         int size = Caption::CURRENT_FONT);
// Blue with a white outline, for use over a picture.
void DrawPictureLabel(Graphics& g, const std::string& text, int x, int y,
                      int anchor = ANCHOR_DEFAULT);
// Sprite digits that end at x.
void DrawFigure(Graphics& g, int digits, int64_t value, int x, int y);
// An amount without a sign that ends at x.
void DrawPrice(Graphics& g, int64_t amount, int x, int y);
void FillArea(Graphics& g, int color, const Rect& area);

// The usual window; drawing goes on from its corner.
void DrawPageWindow(SubForm& menu, Graphics& g, const std::string& title, int page = 0,
                    int pages = 0);
// The same where something hangs below it: in landscape it moves up to make room.
void DrawRaisedPageWindow(SubForm& menu, Graphics& g, const std::string& title);
// Centred under the usual window; it presses select.
void DrawPageButton(SubForm& menu, Graphics& g, const std::string& text, bool active = true);
// The strip along the top of a box, with a title unless that is empty.
void DrawBoxHeader(Graphics& g, const Rect& box, const std::string& title = "");
// The dark board across a page.
Rect DrawPageBoard(Graphics& g, int y);
// White text in the middle of an area, wrapped and set smaller until it fits.
void DrawParagraph(Graphics& g, const std::string& text, const Rect& area, int size, int lineSpace);
void DrawExplanationBoard(Graphics& g, int y, const std::string& text);

enum class RowTouch {
  Choose,   // a tap selects the row and presses select
  Confirm,  // the first tap selects it, the second presses select
  SelectOnly,
};
// Draws a row at (x, y) and gives the size of its touch area.
using RowDrawer = std::function<Size(int x, int y, const ListItem& item, bool selected)>;
void DrawRows(Graphics& g, ScrollList& list, Point first, const Rect& clip, RowTouch touch,
              const RowDrawer& draw);
// A whole page: a headline over four rows of LIST_ROW with their scroll bar.
void DrawHeadlinedList(Graphics& g, ScrollList& list, const std::string& headline,
                       const RowDrawer& draw);

}  // namespace game
