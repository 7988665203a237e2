/*
 * Draws the standard window and its usual contents, and makes the row list that fills it. Draw
 * comes first, because the fixed positions in the list functions count from the window's corner.
 * The list functions use the menu's scrollList_, which must be set before they are called.
 */
#include "game/menus/kit/sheet.h"

#include "framework/media/sprite_record.h"
#include "framework/media/text_layout.h"
#include "game/data/people/customer.h"
#include "game/ids/interface/event_scene.h"
#include "game/state/player.h"

namespace game::sheet {

void Draw(SubForm& menu, Graphics& g, const std::string& title, Page page) {
  menu.DrawWindow(g, WIDTH, HEIGHT, 0, SubForm::WINDOW_OFFSET_Y, title, page.index, page.count);
}

void DrawBoardText(Graphics& g, const std::string& text, const Rect& board) {
  // The text keeps the current font size; DrawParagraph is the one that shrinks it to fit.
  TextLayout::Draw(g, text, board.x + 4, board.y + 2, board.width - 8, board.height - 4,
                   COLOR_FONT_WHITE, 2, ANCHOR_CENTER | ANCHOR_MIDDLE);
}

void DrawGoOnMark(Graphics& g, int x, int y) {
  App().resCom_->DrawSeb(g, x, y, RESCOM_SEB_PUSH_BLINK);
}

void DrawPrice(Graphics& g, int64_t price, int right, int y) {
  // Having exactly the price is enough. With 300 in hand, a price of 500 is passed on as -500.
  const bool affordable = Resort().GetMoney() >= price;
  Lib::DrawMoney(g, affordable ? price : -price, right, y, ANCHOR_RIGHT, Lib::NO);
}

void DrawSceneGuest(Graphics& g, const Customer& kind, const SpriteRecord& record, Point at) {
  if (record.texId == EVENT_IMG_GUEST_BODY) {
    Lib::DrawSprite(g, App().resBody_->img[kind.GetBodyImgID()], record, at.x, at.y);
  } else if (record.texId == EVENT_IMG_GUEST_HEAD) {
    // A head is shifted by an offset that depends on the record's frame, its mirroring and the
    // guest's age; a body is drawn at `at` itself.
    const Point offset = Customer::GetHeadOffset(record.u, record.w, record.reversU, kind.age_);
    Lib::DrawSprite(g, App().resHead_->img[kind.imgHead_], record, at.x + offset.x,
                    at.y + offset.y);
  }
}

Shared<ScrollList> MakeRowList(ItemList rows) {
  return MakeShared<ScrollList>(std::move(rows), 4, 32);
}

void DrawRowList(SubForm& menu, Graphics& g, int top) {
  menu.scrollList_->DrawScrollBar(g, 215, 37, 130, true, true);
  // The same touch flags as RowTouch::Confirm: one tap selects, a second presses select.
  menu.scrollList_->DrawList(g, 12, top, 1, top, 221, 129, ListBoxDrawer(menu), true, false, true);
}

void DrawHeadedList(SubForm& menu, Graphics& g, const std::string& headline) {
  g.SetColor(0, 84, 255);
  DrawFitted(g, headline, MIDDLE, 23, 204, ANCHOR_CENTER);
  AppData::DrawBox(g, 10, 36, 203, 131);
  DrawRowList(menu, g, 37);
}

}  // namespace game::sheet
