/*
 * Draws the visible part of a list and registers the touch areas that belong to it, so that what
 * can be tapped matches what is shown. DrawList registers the drag area, then draws the items one
 * by one and gives each a tap or an enter area of the size that the callback reports. Both kinds
 * pass through AddItemTouch, which adds nothing once the finger has started to drag. The scroll
 * bars take their position and length in rows, converted from items here.
 */
#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

constexpr int FULL_ROW_WIDTH = 208;
constexpr int BAR_WIDTH = 3;
constexpr Rect EVERYWHERE{-1000, -1000, 2000, 2000};

// A last row that is not full counts.
int CountRows(int items, int columns) {
  // With 3 columns, 7 items give (7 + 2) / 3 = 3 rows.
  return Div(items + columns - 1, columns);
}

// Only the part of a list that the view shows can be dragged; a list's clip may reach past it.
Rect InView(const Graphics& g, const Rect& area) {
  const GameView& view = GameView::GetInstance();
  // Areas are relative to the drawing origin, so the view's left edge lies at minus that origin.
  // With an origin of 20, an area from -30 to 70 is cut to start at -20.
  const int left = std::max(area.x, -g.GetOriginX());
  const int top = std::max(area.y, -g.GetOriginY());
  const int right = std::min(area.Right(), view.GetGameWidth() - g.GetOriginX());
  const int bottom = std::min(area.Bottom(), view.GetGameHeight() - g.GetOriginY());
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

bool IsDraggingCamera() {
  return GameView::GetInstance().CheckFirstTouch(GameView::ID_CAMERA);
}

}  // namespace

void ScrollList::DrawList(Graphics& g, int dx, int dy, int clipX, int clipY, int clipW, int clipH,
                          const DrawItem& draw, bool isMark, bool enter, bool touch) {
  // One row more than fits, which shows in part while the list scrolls.
  const int shown = showMax_ + div_;
  if (touch) AddTouchSlipScroll(g, clipX, clipY, clipW, clipH, STEP_Y, list_.Length(), shown, div_);

  g.SetClip(clipX, clipY, clipW, clipH);
  // Clears the clip even if the draw callback throws.
  const ScopeExit unclip([&] { g.ClearClip(); });

  for (int index = scrollValue_; index < std::min(list_.Length(), scrollValue_ + shown); index++) {
    const int x = dx + Mod(index, div_) * STEP_X;
    // The top row may start above the list: with rows of 20 and the camera at 50, row 2 is drawn
    // at dy - 10.
    const int y = dy + index / div_ * STEP_Y - ToInt(camY_);
    // IsSelectMarked builds the same value from `select_`, so the two must change together.
    const int value = index | GameView::VALUE_SCROLL_SELECT;
    const Size size =
        draw(g, x, y, GetSelectItem(index), index == select_, index, GameView::ID_DRUG_CLICK, value)
            .value_or(Size{STEP_X != 0 ? STEP_X : FULL_ROW_WIDTH, STEP_Y});

    if (touch && enter) {
      AddTouchSlipEnter(g, x, y, size.width, size.height, value);
    } else if (touch) {
      AddTouchSlipClick(g, x, y, size.width, size.height, value, isMark);
    }
  }
}

// Once it has begun on the list, a drag goes on anywhere on the screen.
void ScrollList::AddTouchSlipScroll(Graphics& g, int x, int y, int w, int h, int step, int num,
                                    int showMax, int div) {
  // showMax includes the extra row that shows in part while the list scrolls.
  const int hiddenRows = CountRows(num, div) - (Div(showMax, div) - 1);
  // With 10 items in 2 columns, rows of 20 and a showMax of 8, 5 - (4 - 1) leaves 2 hidden rows
  // and a range of 40.
  const int range = std::max(step * hiddenRows, 0);

  const bool dragging = IsDraggingCamera();
  const Rect area = dragging ? EVERYWHERE : InView(g, {x, y, w, h});
  GameView::AddTouch(g, GameView::ID_CAMERA, area.x, area.y, area.width, area.height, range,
                     TouchOption::Drag(1, 1, dragging ? TouchOption::FLAG_CANCEL_SCREEN_LIMIT : 0));
}

bool ScrollList::IsSelectMarked() const {
  return GameView::CheckMarker(GameView::ID_DRUG_CLICK, select_ | GameView::VALUE_SCROLL_SELECT);
}

void ScrollList::AddTouchSlipClick(Graphics& g, int x, int y, int w, int h, int value,
                                   bool isMark) {
  AddItemTouch(g, {x, y, w, h}, GameView::ID_DRUG_CLICK, value,
               isMark ? TouchOption::FLAG_MARKER : 0);
}

void ScrollList::AddTouchSlipEnter(Graphics& g, int x, int y, int w, int h, int value) {
  AddItemTouch(g, {x, y, w, h}, GameView::ID_ENTER, value, 0);
}

void ScrollList::AddItemTouch(Graphics& g, const Rect& area, int id, int value, int flags) const {
  if (touchCommandCnacel_ || GameView::GetInstance().CheckTouch(GameView::ID_VSCROLLBAR)) return;

  // An item outside the clip gets no area, and a partly hidden one only its visible part.
  if (const auto visible = Lib::ClipArea(g, area.x, area.y, area.width, area.height)) {
    GameView::AddTouch(g, id, visible->x, visible->y, visible->width, visible->height, value,
                       TouchOption::Create(flags | TouchOption::FLAG_THROUGH));
  }
}

void ScrollList::DrawScrollBar(Graphics& g, int x, int y, int h, bool drag, bool margin) {
  if (!drag) {
    DrawSlipScroll(g, x, y, h, list_.Length(), showMax_ + div_, select_, scrollValue_, div_);
    return;
  }

  const int rows = CountRows(list_.Length(), div_);
  // Leaves out the extra row that DrawList and the drawn bar count.
  const int visibleRows = showMax_ / div_;
  TouchOption option =
      TouchOption::Create(Array<int>{rows, visibleRows, GameView::VALUE_SCROLL_SELECT});
  option.Flag(visibleRows >= rows ? TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN : 0);

  GameView::scrollBarMargin = margin;
  GameView::AddTouch(g, GameView::ID_VSCROLLBAR2, x + 1, y, BAR_WIDTH, h,
                     GameView::VALUE_SCROLL_VALUE, std::move(option));
}

void ScrollList::DrawSlipScroll(Graphics& g, int x, int y, int h, int listSize, int showMax) {
  DrawSlipScroll(g, x, y, h, listSize, showMax, select_);
}

void ScrollList::DrawSlipScroll(Graphics& g, int x, int y, int h, int listSize, int showMax,
                                int focus) {
  // One column means that the bar counts items instead of rows.
  DrawSlipScroll(g, x, y, h, listSize, showMax, focus, scrollValue_, 1);
}

// Unlike the horizontal bar, this one looks the same whether or not it is touched.
void ScrollList::DrawSlipScroll(Graphics& g, int x, int y, int h, int listSize, int showMax,
                                int /*focus*/, int scroll, int div) {
  Lib::apdat_->DrawSlipScroll(g, x, y, h, Div(scroll, div), CountRows(listSize, div),
                              Div(showMax, div));
}

void ScrollList::DrawHorizontallScroll(Graphics& g, int x, int y, int w, int listSize, int showMax,
                                       int div) {
  DrawHorizontallScroll(g, x, y, w, listSize, showMax, select_, scrollValue_, div);
}

void ScrollList::DrawHorizontallScroll(Graphics& g, int x, int y, int w, int listSize, int showMax,
                                       int focus, int scroll, int div) {
  // The exchange must come first: it stores the new focus at every draw, whereas behind the || it
  // would be skipped during a drag. The empty value at the start differs from any focus, so the
  // first draw counts as touched.
  const bool touched = std::exchange(horizontalBarFocus_, focus) != focus || IsDraggingCamera();
  Lib::apdat_->DrawHorizontallScroll(g, x, y, w, Div(scroll, div), CountRows(listSize, div),
                                     Div(showMax, div), touched);
}

}  // namespace game
