// The choice of the equipment to tune.

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/sponsor.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/management/sponsor_drawing.h"
#include "game/menus/tuning/tuning_kinds.h"
#include "game/menus/tuning/tuning_menus.h"
#include "game/race/menus/equip_grid.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

void InitTuneList(SubForm& menu) {
  ResetEquipList(menu, EquipGrid::TUNING);
}

bool ProTuneList(SubForm& menu) {
  // The arrows move about the grid, so the unlabelled left soft key steps on to the next tab.
  if (KeyRepeats(Keys::KEY_SOFT1)) menu.value1_ = (menu.value1_ + 1) % Customer::EQUIP_END;
  // Follows the tab after the key has changed it and before the list is updated, so the selection
  // read below belongs to the new tab.
  FollowEquipTab(menu, EquipGrid::TUNING);
  menu.scrollList_->Update();
  // A tab without equipment has no selected item, and pressing select there does nothing.
  if (const Ptr<Ski> ski = menu.scrollList_->GetSelectItem<Ski>(); SelectPressed() && ski) {
    return menu.Push(ski->lvo_.IsLvMax() ? SubForm::MakeDialog("不能再调整了")
                                         : CreateSkiAddResource(*ski));
  }
  return BackPressed() ? menu.Pop() : true;
}

void DrawStatistics(Graphics& g, const Ski& ski) {
  App().resWindow_->DrawSeb(g, 10, 157, RESWINDOW_SEB_BOOST_ICON);
  DrawFigure(g, RESCOM_SEB_NUM_GREEN, ski.GetBoostPoint(), 41, 159);
  // Columns are 56 apart: parameter 1 has its icon at 49 + 56 = 105 and its number at 150.
  for (int param = 0; param < Ski::PARAM_END; param++) {
    const int x = 49 + 56 * param;
    const int value = ski.GetParam(param);
    Customer::DrawParamIcon(g, param, x, 157);
    // Negative values go in red with a minus glyph; zero counts as a normal value and is drawn in
    // blue.
    if (value < 0) {
      Lib::DrawSignNum(g, value, x + 45, 159, ANCHOR_RIGHT, RESCOM_SEB_NUM_RED, GLYPH_MINUS);
    } else {
      DrawFigure(g, RESCOM_SEB_NUM_BLUE, value, x + 45, 159);
    }
  }
}

void DrawTuneList(SubForm& menu, Graphics& g) {
  ScrollList& list = *menu.scrollList_;
  DrawPageWindow(menu, g, "选择调整");
  DrawEquipTabs(menu, g, 6, 26);
  AppData::DrawBox(g, 58, 24, 154, 132);
  list.DrawScrollBar(g, 215, 25, 130, true, true);
  list.DrawList(g, 61, 41, 60, 38, 154, 115, EquipBoxDrawer(menu, EquipGrid::TUNING), false, true,
                true);

  const Ptr<Ski> ski = list.GetSelectItem<Ski>();
  // Drawn before the caption because the width it returns decides the room left for the name: a
  // plate of 40 leaves 144 - 40 = 104.
  const int plateWidth = DrawEquipSponsor(g, ski, 208, 25);
  DrawCaption(g, ski ? ski->name_ : "没有", 62, 27, {.room = 144 - plateWidth, .size = 10});
  // With nothing selected, the page ends here, without figures or the button for strengthening.
  if (!ski) return;

  DrawStatistics(g, *ski);
  DrawPageButton(menu, g, "用资源强化");
}

}  // namespace

SubForm::Process TuningListWindow() {
  return {InitTuneList, ProTuneList, DrawTuneList};
}

// Coordinates start at the window's corner, so height + 2 puts the strip just below it. Without a
// sponsor nothing is drawn.
void DrawContractSponsor(Graphics& g, Ptr<const Sponsor> sponsor, int width, int height) {
  if (!sponsor) return;

  Lib::DrawWide(g, *App().resWindow_, RESWINDOW_SEB_MINI_BOX, 0, height + 2, width);
  if (sponsor->IsContract()) DrawContractMark(g, 8, height + 4, true);
  // The text ends at width - 8 and may take width - 64, so it stays right of 56 and clear of the
  // contract mark. A width of 200 gives it 56 to 192.
  DrawCaption(g, LT("<0>制", sponsor->name_), width - 8, height + 6, {width - 64, ANCHOR_RIGHT});
}

}  // namespace game
