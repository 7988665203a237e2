/*
 * Lists the gear of one slot as a scrolling grid and draws its cells, its tabs and the sponsor's
 * plate. ResetEquipList has to run first, since it makes the list that the cell drawer is used
 * with. A tap on a tab changes only `value1_`; FollowEquipTab then sees that `value2_` differs and
 * has the list made again. The race grid reads the menu's rally and customer, while the tuning
 * grid works without them.
 */
#include "game/race/menus/equip_grid.h"

#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int TAB_PITCH = 26;
constexpr int CHILD_USE_MARK = 2;
constexpr int PLATE_HEIGHT = 14;

struct CellColors {
  int border;
  int fill;
};
constexpr CellColors FOCUSED{OpaqueColor(237, 99, 0), OpaqueColor(244, 201, 126)};
constexpr CellColors UNFOCUSED{OpaqueColor(91, 138, 204), OpaqueColor(187, 232, 247)};
constexpr CellColors REMOVE{OpaqueColor(196, 196, 196), OpaqueColor(153, 153, 153)};

int SlotOf(const Ski& item) {
  // Gear for the feet shares one slot whatever its type. For the rest, types and slots must keep
  // the same order: the type after TYPE_WEAR lands in the slot after EQUIP_WEAR.
  return item.IsFootParts() ? int{Customer::EQUIP_STYLE}
                            : item.type_ - Ski::TYPE_WEAR + Customer::EQUIP_WEAR;
}

bool SuitsRace(const SubForm& menu, const Ski& item) {
  const int style = menu.rally_->genre_;
  // Only foot gear is tied to the race's style, and a free race bars none of it. An item type is
  // compared with a rally genre here, so the two must be numbered alike.
  const bool isBarred = item.IsFootParts() && style != RallyData::GENRE_FREE && item.type_ != style;
  return !isBarred && menu.customer_->CheckEquip(item, true);
}

// Foot gear and wear cannot be taken off.
ItemList ListEquipment(const SubForm& menu, EquipGrid grid) {
  const bool forRace = grid == EquipGrid::RACE;
  ItemList items;
  // The empty item becomes the first cell, which EquipBoxDrawer draws as the one that takes gear
  // off.
  if (forRace && menu.value1_ > Customer::EQUIP_WEAR) items.emplace_back();

  for (const Shared<Ski>& item : App().skiList_) {
    if (!item || !item->IsFound() || !item->IsInUse() || SlotOf(*item) != menu.value1_) continue;
    // For the tuning grid SuitsRace is not called, so that menu needs neither a rally nor a
    // customer here.
    if (!forRace || SuitsRace(menu, *item)) items.emplace_back(item.get());
  }
  return items;
}

void DrawCell(Graphics& g, int x, int y, const CellColors& colors) {
  Lib::DrawBox(g, x, y, GRID_CELL_SIZE, GRID_CELL_SIZE, {colors.border, colors.fill});
}

void DrawUseMarkAndLevel(Graphics& g, const Ski& item, float x, float y) {
  // A child's mark takes the place of the gender; a negative gender means no mark.
  const int mark = item.UseAge() == Ski::USE_AGE_CHILD ? CHILD_USE_MARK : item.UseGender();
  if (mark >= 0) App().resWindow_->DrawSeb(g, x + GRID_CELL_SIZE, y, RESWINDOW_SEB_USE_MARK, mark);

  if (item.lvo_.IsLvMax()) return App().resCom_->DrawSeb(g, x + 17, y + 27, RESCOM_SEB_LV_MAX);
  App().resCom_->DrawSeb(g, x + 10, y + 26, RESCOM_SEB_LV);
  App().DrawNumImage(g, RESCOM_SEB_NUM_SMALL, item.Lv(), x + 33, y + 26, 0, ANCHOR_RIGHT);
}

void DrawEquipCell(Graphics& g, const Ski& item, int x, int y, bool focused) {
  DrawGridCell(g, x, y, focused);
  item.DrawIcon(g, x + 7, y + 7);
  if (item.IsContractSponsor()) App().resCom_->DrawSeb(g, x, y, RESCOM_SEB_CONTRACT_MARK);

  // These reach over the cell's edge, so they wait for its neighbours.
  const auto marks = [&item](Graphics& later, float left, float top) {
    DrawUseMarkAndLevel(later, item, left, top);
  };
  // The marks hold `item` by reference until the buffer is painted, so it has to outlive this
  // call.
  GameView::GetInstance().AddDelayPaintBuffer(g, marks, x, y);
}

Ptr<Sponsor> SponsorOf(const ListItem& item) {
  if (const Ptr<Ski> equipment = item.As<Ski>()) return equipment->GetContractSponsor();
  if (const Ptr<RallyItem> raceItem = item.As<RallyItem>()) return raceItem->GetContractSponsor();
  return nullptr;
}

}  // namespace

void ResetEquipList(SubForm& menu, EquipGrid grid) {
  const int columns = grid == EquipGrid::RACE ? 3 : 4;
  ScrollList& list = menu.SetScrollList(MakeGrid(ListEquipment(menu, grid), columns));
  // The tuning grid has no wearer, so there is no worn item to put the selection on.
  if (grid == EquipGrid::TUNING) return;

  const Customer& customer = *menu.customer_;
  list.select_ = list.list_.IndexOf(customer.GetEquip(customer.GetEquipType(menu.value1_)));
  list.ResetCamera();
}

void FollowEquipTab(SubForm& menu, EquipGrid grid) {
  // The exchange stores the new tab and hands back the old one. With `value1_` 3 and `value2_` 1
  // it compares 1 with 3 and remakes the list; in the next update both are 3 and the selection is
  // left alone.
  if (std::exchange(menu.value2_, menu.value1_) != menu.value1_) ResetEquipList(menu, grid);
}

Shared<ScrollList> MakeGrid(ItemList items, int columns) {
  // The view holds 9 cells with three columns and 12 with four.
  return MakeShared<ScrollList>(std::move(items), 3 * columns, 39, columns, 38);
}

void DrawEquipTabs(SubForm& menu, Graphics& g, int x, int y) {
  const Rect area = App().resWindow_->seb[RESWINDOW_SEB_TAB]->GetBoundingRect();

  MyFormBase::Button tab(menu);
  tab.SetArea([&](int) { return area; });
  tab.SetRender([&](Graphics& target, float left, float top, int slot) {
    const bool shown = slot == menu.value1_;
    App().resWindow_->DrawSeb(target, left, top, RESWINDOW_SEB_TAB, shown);

    const FontScope font(target, 11);
    target.SetColor(shown ? COLOR_FONT_BLACK : COLOR_FONT_WHITE);
    const Point half{area.width / 2, area.height / 2};  // whole pixels
    DrawFitted(target, Customer::EQUIP_LIST[slot], left + half.x, top + half.y, area.width - 4,
               ANCHOR_MIDPOINT);
  });

  for (int slot = 0; slot < Customer::EQUIP_END; slot++) {
    const int top = y + TAB_PITCH * slot;
    tab.Draw(g, x, top, MyFormBase::Enter(GameView::VALUE_1 | slot), slot);
    if (!menu.customer_) continue;

    const Ptr<Ski> worn = menu.customer_->GetEquip(menu.customer_->GetEquipType(slot));
    if (worn) worn->DrawIcon(g, x - 24, top + 1);
  }
}

ScrollList::DrawItem EquipBoxDrawer(SubForm& menu, EquipGrid grid) {
  // The drawer keeps a reference to the menu, so the menu must outlive it.
  return
      [&menu, grid](Graphics& g, int x, int y, const ListItem& entry, bool focused, int, int, int) {
        if (const Ptr<Ski> item = entry.As<Ski>(); !item) {
          DrawRemoveCell(g, x, y, focused);
        } else {
          // Uses `value2_`, the tab the list was built for, since `value1_` may already name
          // another tab while the old cells are still drawn. The grid is tested first, so that
          // tuning does not touch `customer_`.
          const bool isWorn =
              grid == EquipGrid::RACE &&
              menu.customer_->GetEquip(menu.customer_->GetEquipType(menu.value2_)) == item;
          if (isWorn) DrawSelectBox(g, x, y, GRID_CELL_SIZE, GRID_CELL_SIZE);
          DrawEquipCell(g, *item, x, y, focused);
        }
        return Size{GRID_CELL_SIZE, GRID_CELL_SIZE};
      };
}

// The plate is the right end of the header strip.
int DrawEquipSponsor(Graphics& g, const ListItem& item, int x, int y) {
  const Ptr<Sponsor> sponsor = SponsorOf(item);
  if (!sponsor || sponsor->shortNameB_.empty()) return 0;

  const FontScope font(g, 10);
  const ResourceManager& windows = *App().resWindow_;
  const SpriteRecord strip = *windows.seb[RESWINDOW_SEB_HEADER_STRIP]->GetSprite(0, 0);
  // Leaves two pixels on each side: a name 46 wide makes a plate of 50, cut from the last 50
  // columns of the strip and drawn from x - 50 to x.
  const int width = g.StringWidth(sponsor->shortNameB_) + 4;
  g.DrawImage(windows.img[strip.texId], x - width, y, strip.u + strip.w - width, strip.v, width,
              PLATE_HEIGHT);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(sponsor->shortNameB_, x - width + 2, y + 2);

  if (sponsor->IsContract()) {
    Lib::DrawWide(g, windows, RESWINDOW_SEB_CONTRACT_STRIP, x - width, y - 13, width);
    g.SetColor(COLOR_FONT_WHITE);
    const int halfWidth = width / 2;  // whole pixels
    DrawFitted(g, "签约中", x - halfWidth, y - 7, width - 2, ANCHOR_MIDPOINT);
  }
  return width;
}

void DrawGridCell(Graphics& g, int x, int y, bool focused) {
  DrawCell(g, x, y, focused ? FOCUSED : UNFOCUSED);
}

void DrawRemoveCell(Graphics& g, int x, int y, bool focused) {
  // Focus changes just the border; the grey fill stays, which keeps this cell apart from those
  // with gear.
  DrawCell(g, x, y, {focused ? FOCUSED.border : REMOVE.border, REMOVE.fill});
  App().resCom_->DrawSeb(g, x + 6, y + 6, RESCOM_SEB_REMOVE_ICON);
}

}  // namespace game
