/*
 * Draws the parts that pages are built from: the window, captions, boards, paragraphs, a button
 * and lists of rows. Positions count from the window's corner, so a page draws its window first
 * and the rest after it. Captions go through DrawFitted, which shrinks a single line, while
 * paragraphs wrap and look for a font size by estimating their height. DrawHeadlinedList puts
 * several of these parts together, and its rows come from the caller's RowDrawer.
 */
#include "game/menus/kit/page_layout.h"

#include "framework/base/text/string_util.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/ids/interface/window.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/map_form_base.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

constexpr int COLOR_HEADLINE = OpaqueColor(0, 84, 255);
// ParagraphFont settles for this size without checking that the text fits.
constexpr int SMALLEST_PARAGRAPH_FONT = 7;
constexpr int PARAGRAPH_MARGIN = 4;

// Wrapping at spaces leaves part of each line empty, which this allows for.
int EstimateLines(const Graphics& g, const std::string& text, int width) {
  int lines = 0;
  for (const std::string& line : StringUtil::Split(text, "<br>")) {
    const int lineWidth = Lib::TagStringWidth(g, line);
    // Adds a tenth for the lost space and rounds up: 190 pixels of text in a width of 100 give 209
    // / 100 + 1 = 3 lines. The width must be above zero.
    lines += lineWidth <= width ? 1 : lineWidth * 11 / 10 / width + 1;
  }
  return lines;
}

int ParagraphFont(Graphics& g, const std::string& text, Size room, int size, int lineSpace) {
  for (; size > SMALLEST_PARAGRAPH_FONT; --size) {
    FontScope font(g, size);
    // The last line has no gap under it, so three lines at size 11 with a space of 2 need 3 * 13 -
    // 2 = 37 pixels. The font is set before measuring because text width depends on it.
    if (EstimateLines(g, text, room.width) * (size + lineSpace) - lineSpace <= room.height) break;
  }
  return size;
}

}  // namespace

void DrawCaption(Graphics& g, const std::string& text, int x, int y, const Caption& look) {
  // Declared outside the `if` so that the chosen font still holds when the text is drawn.
  std::optional<FontScope> font;
  if (look.size != Caption::CURRENT_FONT) font.emplace(g, look.size);
  g.SetColor(look.color);
  DrawFitted(g, text, x, y, look.room, look.anchor);
}

void DrawCenteredCaption(Graphics& g, const std::string& text, int y, int size) {
  DrawCaption(g, text, PAGE_MIDDLE, y, {.anchor = ANCHOR_CENTER, .size = size});
}

void DrawPictureLabel(Graphics& g, const std::string& text, int x, int y, int anchor) {
  g.SetColor(COLOR_COLUMN_HEAD);
  g.DrawStringBold(text, x, y, COLOR_FONT_WHITE, anchor);
}

void DrawFigure(Graphics& g, int digits, int64_t value, int x, int y) {
  App().DrawNumImage(g, digits, value, x, y, 0, ANCHOR_RIGHT);
}

void DrawPrice(Graphics& g, int64_t amount, int x, int y) {
  // Shows the amount as given; sheet::DrawPrice is the one that compares it with the resort's
  // money.
  Lib::DrawMoney(g, amount, x, y, ANCHOR_RIGHT, Lib::NO);
}

void FillArea(Graphics& g, int color, const Rect& area) {
  g.SetColor(color);
  g.FillRect(area.x, area.y, area.width, area.height);
}

void DrawPageWindow(SubForm& menu, Graphics& g, const std::string& title, int page, int pages) {
  sheet::Draw(menu, g, title, {page, pages});
}

void DrawRaisedPageWindow(SubForm& menu, Graphics& g, const std::string& title) {
  const int rise = GameView::GetInstance().IsSideMode() ? MapFormBase::VIEW_Y / 2 : 0;
  menu.DrawWindow(g, PAGE_SIZE.width, PAGE_SIZE.height, 0, SubForm::WINDOW_OFFSET_Y - rise, title);
}

void DrawPageButton(SubForm& menu, Graphics& g, const std::string& text, bool active) {
  menu.DrawDecideButton(g, text, PAGE_MIDDLE, PAGE_SIZE.height + 2, true, active, true);
}

void DrawBoxHeader(Graphics& g, const Rect& box, const std::string& title) {
  App().resWindow_->DrawSeb(g, box.x + 1, box.y + 1, RESWINDOW_SEB_HEADER_STRIP, 0);
  if (!title.empty()) DrawCenteredCaption(g, title, box.y + 3);
}

Rect DrawPageBoard(Graphics& g, int y) {
  // Lies two pixels inside the usual box on either side: 12 to 211 within 10 to 213.
  return DrawBoard(g, 12, y, 0, 199);
}

void DrawParagraph(Graphics& g, const std::string& text, const Rect& area, int size,
                   int lineSpace) {
  const Size room{area.width - 2 * PARAGRAPH_MARGIN, area.height - PARAGRAPH_MARGIN};
  // Translated before measuring, since the size has to suit the words that are really shown.
  const std::string translated = LT(text);
  FontScope font(g, ParagraphFont(g, translated, room, size, lineSpace));
  // Wraps at the same width that the font size was estimated for.
  TextLayout::Draw(g, translated, area.x + PARAGRAPH_MARGIN, area.y, room.width, area.height,
                   COLOR_FONT_WHITE, lineSpace, ANCHOR_MIDPOINT);
}

void DrawExplanationBoard(Graphics& g, int y, const std::string& text) {
  // The board is drawn while the arguments are worked out, so it is under the text.
  DrawParagraph(g, text, DrawPageBoard(g, y), 11, 2);
}

void DrawRows(Graphics& g, ScrollList& list, Point first, const Rect& clip, RowTouch touch,
              const RowDrawer& draw) {
  // The row drawer is not handed the Graphics and has to capture it. Choose is the case where both
  // touch flags are false.
  list.DrawList(
      g, first.x, first.y, clip.x, clip.y, clip.width, clip.height,
      [&](Graphics&, int x, int y, const ListItem& item, bool selected, int, int, int) {
        return draw(x, y, item, selected);
      },
      touch == RowTouch::Confirm, touch == RowTouch::SelectOnly, true);
}

void DrawHeadlinedList(Graphics& g, ScrollList& list, const std::string& headline,
                       const RowDrawer& draw) {
  DrawCaption(g, headline, PAGE_MIDDLE, 23,
              {.anchor = ANCHOR_CENTER, .color = COLOR_HEADLINE, .size = 11});
  AppData::DrawBox(g, 10, 36, 203, 131);
  list.DrawScrollBar(g, 215, 37, 130, true, true);
  // The clip starts at 1, left of the rows at 12, so that something drawn just beside a row is not
  // cut off.
  DrawRows(g, list, {12, 37}, {1, 37, 211, 129}, RowTouch::Confirm, draw);
}

}  // namespace game
