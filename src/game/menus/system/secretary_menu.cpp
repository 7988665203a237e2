/*
 * Lets the player choose the secretary's outfit from a grid built over App().hisyoList_. Opening
 * puts the outfits into the window's scrollList_, which the update and drawing functions then use
 * without a check, so the opening must run first. A choice stores the outfit's id in the system
 * save data and closes the window, and the drawing shows the cells with the selected name on a
 * plate below.
 */
#include "framework/graphics/matrix.h"
#include "framework/io/property.h"
#include "framework/media/resource_manager.h"
#include "game/data/story/event_data.h"
#include "game/data/story/hisyo.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/system/system_kinds.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

constexpr int COLUMNS = 3;
constexpr Size CELL{62, 90};
constexpr Size CELL_PITCH{66, 105};

void InitHisyoSelect(SubForm& menu) {
  ItemList cells;
  for (const auto& outfit : App().hisyoList_) cells.push_back(outfit.get());
  // Five outfits leave 5 % 3 = 2 in the last row, so one empty item fills it; four leave 1 and get
  // none.
  if (cells.Length() % COLUMNS == COLUMNS - 1) cells.emplace_back();

  menu.SetScrollList(
      MakeShared<ScrollList>(cells, COLUMNS, CELL_PITCH.height, COLUMNS, CELL_PITCH.width));
}

bool ProHisyoSelect(SubForm& menu) {
  menu.scrollList_->Update();

  const Ptr<Hisyo> chosen = menu.scrollList_->GetSelectItem<Hisyo>();
  if (chosen && SelectPressed()) {
    // The exchange hands back the old id while storing the new one, so choosing the outfit already
    // worn closes the menu without the event.
    const int previous = std::exchange(App().sysSave_->ints[SYSSAVEI_HISYO_ID], chosen->id_);
    if (previous != chosen->id_) SubForm::ExeEvent(EV_HISYO_CHANGE_CLOTH);
    return menu.Pop();
  }
  return !BackPressed() || menu.Pop();
}

Size DrawCell(SubForm& menu, Graphics& g, int x, int y, const ListItem& item, bool selected, int,
              int, int) {
  {
    const MatrixScope half(g, Matrix::Scale(0.5f));
    App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_HISYO_CELL, selected ? 1 : 0);
  }

  const Ptr<Hisyo> outfit = item.As<Hisyo>();
  // A filler item has no outfit; it keeps its frame and its full size in the grid.
  if (!outfit) return CELL;
  {
    const MatrixScope twice(g, Matrix::Scale(2));
    Hisyo::DrawTalk(g, x + 35, y + 76, 0, true, true, outfit, 2);
  }

  outfit->SetListed();
  if (outfit->id_ != 0 && outfit->HasNewMark()) menu.DrawNewMark(g, x, y, true);
  // Compared by address: the mark depends on GetHisyo() returning the very object that hisyoList_
  // holds.
  if (outfit == &Hisyo::GetHisyo()) DrawMark(g, x + 11, y + 92, "装备中", true);
  return CELL;
}

void DrawHisyoSelect(SubForm& menu, Graphics& g) {
  const ResourceManager& windows = *App().resWindow_;
  ScrollList& list = *menu.scrollList_;

  Lib::SetCenterOrigin(g, 224, 143);
  Lib::DrawRepeatBox(g, windows, RESWINDOW_SEB_PANEL, 0, 0, 226, 116, 0.5f);
  if (list.list_.Length() > COLUMNS) list.DrawScrollBar(g, 215, 8, 90, true, true);
  list.DrawList(g, 15, 8, 15, 8, 196, 106, std::bind_front(DrawCell, std::ref(menu)), true, false,
                true);

  Lib::DrawRepeatBox(g, windows, RESWINDOW_SEB_HISYO_NAME_PLATE, 13, 117, 198, -1, 0.5f);
  if (const Ptr<Hisyo> selected = list.GetSelectItem<Hisyo>()) {
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(selected->name_, 112, 130, ANCHOR_MIDPOINT);
  }
}

}  // namespace

SubForm::Process SecretaryMenu() {
  return {InitHisyoSelect, ProHisyoSelect, DrawHisyoSelect};
}

}  // namespace game
