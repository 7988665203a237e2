// What the racer wears, with the difference that the selected piece would make.

#include "framework/media/resource_manager.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/race/menus/equip_grid.h"
#include "game/race/menus/race_kinds.h"
#include "game/race/menus/race_menus.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// A total and its difference with this many digits between them need the narrow digits.
constexpr int CROWDED_DIGITS = 5;
// Used twice in DrawColdRow: as the length of the bar, and to place it so that it ends 4 pixels
// short of the right edge of the page.
constexpr int METER_WIDTH = 98;

// The piece worn in the slot on show against the one selected; either may be missing.
struct Comparison {
  // With nothing selected (select_ below 0), the selected piece is taken to be the worn one, so
  // every difference comes out as zero. A selected entry that holds no piece gives null instead,
  // and the differences then show what taking the worn piece off would cost.
  explicit Comparison(const SubForm& menu)
      : worn(menu.customer_->GetEquip(menu.customer_->GetEquipType(menu.value2_))),
        selected(menu.scrollList_->select_ < 0 ? worn : menu.scrollList_->GetSelectItem<Ski>()) {}

  // A missing piece counts as zero: with a worn boost of 3 and the empty entry selected, the
  // result is 0 - 3 = -3.
  int GetBoostChange() const {
    return (selected ? selected->GetBoostPoint() : 0) - (worn ? worn->GetBoostPoint() : 0);
  }
  int GetParamChange(int param) const {
    return (selected ? selected->GetParam(param) : 0) - (worn ? worn->GetParam(param) : 0);
  }

  // Must stay declared before selected: members are initialized in the order of declaration, and
  // selected may be copied from worn.
  Ptr<Ski> worn;
  Ptr<Ski> selected;
};

void InitEquiList(SubForm& menu) {
  ResetEquipList(menu, EquipGrid::RACE);
}

// An entry without a piece empties the slot, but only for tabs above EQUIP_WEAR. On the tabs up to
// and including that one nothing happens, so those pieces can be replaced here but not taken off.
void Wear(SubForm& menu) {
  Customer& kind = *menu.customer_;
  if (const Ptr<Ski> item = menu.scrollList_->GetSelectItem<Ski>()) {
    kind.SetEquip(*item);
  } else if (menu.value1_ > Customer::EQUIP_WEAR) {
    // -1 marks an empty slot.
    kind.equip_[kind.GetEquipType(menu.value1_)] = -1;
  }
}

bool ProEquipList(SubForm& menu) {
  // The arrows move about the grid, so the unlabelled left soft key steps on to the next tab.
  if (KeyRepeats(Keys::KEY_SOFT1)) menu.value1_ = (menu.value1_ + 1) % Customer::EQUIP_END;
  // Comes after the tab key and before the list's own input, so that a change of tab is passed on
  // before Update and Wear work with the list.
  FollowEquipTab(menu, EquipGrid::RACE);
  menu.scrollList_->Update();

  if (SelectPressed()) {
    // The menu stays open after a piece is put on; only the soft key below closes it.
    Wear(menu);
  } else if (AppData::IsPushSoftLabel(SOFT_KETTEI)) {
    menu.Pop();
  }
  return true;
}

void DrawTotal(Graphics& g, int digits, int total, int change, int x, int y) {
  // The drawn width of the total is what places the difference, which starts right behind the last
  // digit.
  const int width = App().DrawNumImage(g, digits, std::to_string(total), x, y, 0, ANCHOR_MIDDLE);
  if (change != 0) Lib::DrawMiniNum(g, change, x + width, y, ANCHOR_MIDDLE, true);
}

void DrawComparison(Graphics& g, const Customer& kind, const Comparison& pieces, int y) {
  App().resWindow_->DrawSeb(g, 7, y, RESWINDOW_SEB_BOOST_ICON);
  DrawTotal(g, RESCOM_SEB_NUM_GREEN, kind.GetBoostPoint(nullptr), pieces.GetBoostChange(), 20,
            y + 7);

  for (int param = 0; param < Ski::PARAM_END; param++) {
    const int x = 45 + 58 * param;
    const int total = kind.GetEquipParam(param, nullptr);
    const int change = pieces.GetParamChange(param);
    // A total of 120 with a change of 15 makes 3 + 2 = 5 digits and gets the narrow ones; with a
    // change of 5 it makes 4 and keeps the blue ones. An unchanged total is counted alone, since
    // no difference is drawn.
    const int digits = Lib::GetNumFigures(total) + (change != 0 ? Lib::GetNumFigures(change) : 0);

    Customer::DrawParamIcon(g, param, x, y);
    DrawTotal(g, digits >= CROWDED_DIGITS ? RESCOM_SEB_NUM_SMALL : RESCOM_SEB_NUM_BLUE, total,
              change, x + 15, y + 7);
  }
}

// The longer bar is drawn first, so that the difference shows.
void DrawColdRow(Graphics& g, const SubForm& menu, const Comparison& pieces, int y) {
  const int now = GetColdProtection(*menu.rally_, *menu.customer_);
  const int then =
      GetColdProtection(*menu.rally_, *menu.customer_, pieces.GetParamChange(Ski::PARAM_PHYSICAL));

  const FontScope font(g, 10);
  g.SetColor(20, 20, 255);
  g.DrawStringBold(GetColdComment(then), 6, y, COLOR_FONT_WHITE);

  const auto bar = [&](int ratio, int color, bool withFrame) {
    Customer::DrawMater(g, PAGE_SIZE.width - 4 - METER_WIDTH, y, ratio, METER_WIDTH, color,
                        withFrame);
  };
  // The shorter bar is laid over the longer one. Going from 40 to 60, a blue 60 is covered by an
  // orange 40, which leaves the gain in blue; going from 60 to 40, an orange 60 is covered by a
  // blue 40, which leaves the loss in orange. Without a change there is a single orange bar.
  bar(std::max(now, then), then > now ? COLOR_METER_BLUE : COLOR_METER_ORANGE, true);
  if (then != now)
    bar(std::min(now, then), then > now ? COLOR_METER_ORANGE : COLOR_METER_BLUE, false);
}

std::string GetSelectedName(const ScrollList& list) {
  // A null item can mean the entry that takes the piece off, or no selection at all. The index and
  // the length of the list tell the two apart, so only the first gets a label.
  if (const Ptr<Ski> item = list.GetSelectItem<Ski>()) return item->name_;
  return list.select_ >= 0 && !list.list_.empty() ? "卸下" : "";
}

void DrawEquipList(SubForm& menu, Graphics& g) {
  DrawPageWindow(menu, g, "装备选择");
  DrawEquipTabs(menu, g, 35, 26);
  DrawGridBox(menu, g, GetSelectedName(*menu.scrollList_), EquipBoxDrawer(menu, EquipGrid::RACE),
              true);

  // Built anew for each drawing, so the figures follow the selection and the worn pieces without
  // being kept up to date elsewhere.
  const Comparison pieces(menu);
  DrawComparison(g, *menu.customer_, pieces, 157);
  DrawColdRow(g, menu, pieces, PAGE_SIZE.height + 3);
}

}  // namespace

SubForm::Process EquipMenu() {
  return {InitEquiList, ProEquipList, DrawEquipList};
}

}  // namespace game
