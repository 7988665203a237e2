// The racer as it will start, with buttons to change it, its equipment and its items.

#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/wear.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/race/menus/race_kinds.h"
#include "game/race/menus/race_menus.h"
#include "game/race/race_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The values of value1_.
enum SheetButton { BUTTON_RACER, BUTTON_EQUIPMENT, BUTTON_FIRST_ITEM, BUTTON_START = 5 };
// Buttons 0 and 1 are the two at the top, 2 to 4 the item slots and 5 the start.
constexpr int BUTTON_COUNT = BUTTON_START + 1;

constexpr Point TOP_BUTTON{137, 42};
constexpr int TOP_BUTTON_STEP = 28;
constexpr Point FIRST_SLOT{36, 124};
constexpr int SLOT_STEP = 59;

// The sheet's buttons all get their tap command from here. It carries the button's number for
// `value1_`, where Press reads it.
TouchCommand Choose(int button) {
  return MyFormBase::Drug_sel(GameView::VALUE_1 | button, 1);
}

// Both ways of getting a racer, the default and the chosen one, pass through here, so that
// EquipCheck runs for each new racer with this rally.
void SetRacer(SubForm& menu, Customer& kind) {
  menu.customer_ = &kind;
  EquipCheck(*menu.rally_, kind);
}

void InitStyleSelect(SubForm& menu) {
  Resort().CheckRallyItem();
  const Array<Ptr<Customer>> entrants = menu.rally_->GetEntrant(true);
  // The first entrant is the default. With none, no racer is set, and a null `customer_` makes the
  // update close the menu and the drawing do nothing.
  if (!entrants.empty()) SetRacer(menu, *entrants.front());
}

void Press(SubForm& menu) {
  RallyData& rally = *menu.rally_;
  if (menu.value1_ == BUTTON_RACER) {
    // Kept in `dialog_` as well, so that ProStyleSelect can read the choice from it later.
    menu.dialog_ = CreateRaceEntrant(rally, menu.customer_);
    menu.Push(menu.dialog_);
  } else if (menu.value1_ == BUTTON_EQUIPMENT) {
    menu.Push(CreateEquipList(rally, *menu.customer_, Customer::EQUIP_STYLE));
  } else if (menu.value1_ < BUTTON_START) {
    // Turns the button into a slot: 2 becomes slot 0 and 4 becomes slot 2.
    menu.Push(CreateRallyItemSelect(menu.value1_ - BUTTON_FIRST_ITEM));
  } else {
    rally.entrantWait_ = 0;
    menu.formMan_->ChangeCurrentForm(MakeShared<RaceForm>(rally.id_, *menu.customer_));
  }
}

// A tap focuses a button and presses it; the arrow keys move the focus, so that the keys alone
// reach every button.
void MoveFocus(SubForm& menu) {
  // Up and down go first, and left and right are asked only when they changed nothing, so the two
  // moves do not add up in one update. Both run through the same six buttons.
  const int focus = StepUpDown(menu.value1_, BUTTON_COUNT);
  menu.value1_ = focus != menu.value1_ ? focus : StepLeftRight(menu.value1_, BUTTON_COUNT);
}

bool ProStyleSelect(SubForm& menu) {
  // Has to come before Press, which dereferences `customer_` without a test.
  if (!menu.customer_) {
    CloseForLackOfEntrants(menu);
    return true;
  }
  if (SubForm::ExeEvent(EV_FIRST_RALLY_SELECT)) return true;

  // Takes the dialog out and clears `dialog_` in one go, so its choice is applied once. A null
  // `customer_` in it means the player backed out, and the racer stays. The update ends there
  // without reading keys.
  if (const Shared<SubForm> choice = std::exchange(menu.dialog_, nullptr)) {
    if (choice->customer_) SetRacer(menu, *choice->customer_);
    return true;
  }

  MoveFocus(menu);
  // The rank test covers all buttons, not just the start: with too low a rank select does nothing,
  // while moving the focus and going back still work.
  if (SelectPressed() && menu.rally_->CheckRank()) {
    Press(menu);
  } else if (BackPressed()) {
    menu.Pop();
  }
  return true;
}

void DrawRacer(Graphics& g, const RallyData& rally, const Customer& kind) {
  App().resWindow_->DrawSeb(g, 28, 46, RESWINDOW_SEB_GENDER_BACK, kind.gender_);
  App().resWindow_->DrawSeb(g, 28, 46, RESWINDOW_SEB_ENTRANT_STAGE);
  // A negative value stands for no waiting pose, and the racing pose is used instead.
  const int waiting = kind.GetRallyWaitSeb();
  kind.DrawRallyEquip(g, 68, 72, waiting >= 0 ? waiting : int{RESWEAR_SEB_BIKE_RACE}, 0, 0);

  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, kind.GetSkillName(), 15, 77, 119);
  DrawFitted(g, GetColdComment(GetColdProtection(rally, kind)), 15, 88, 119);
}

void DrawTopButtons(SubForm& menu, Graphics& g) {
  const Rect area = App().resWindow_->seb[RESWINDOW_SEB_ENTRY_BUTTON]->GetBoundingRect(0);

  MyFormBase::Button button(menu);
  button.SetArea([&](int) { return area; });
  button.SetRender([&](Graphics& target, float x, float y, int which) {
    App().resWindow_->DrawSeb(target, x, y, RESWINDOW_SEB_ENTRY_BUTTON);
    target.SetColor(COLOR_FONT_BLACK);
    const Point half{area.width / 2, area.height / 2};  // whole pixels
    DrawFitted(target, which == BUTTON_RACER ? "变更选手" : "变更装备", x + half.x, y + half.y,
               area.width - 6, ANCHOR_MIDPOINT);
  });
  // The button's number is also its row, giving heights 42 and 70. DrawFocus repeats this sum, so
  // the two must change together.
  for (const int which : {BUTTON_RACER, BUTTON_EQUIPMENT}) {
    button.Draw(g, TOP_BUTTON.x, TOP_BUTTON.y + TOP_BUTTON_STEP * which, Choose(which), which);
  }
}

void DrawParameters(Graphics& g, const Customer& kind, int y) {
  App().resWindow_->DrawSeb(g, 16, y, RESWINDOW_SEB_BOOST_ICON);
  App().DrawNumImage(g, RESCOM_SEB_NUM_GREEN, kind.GetBoostPoint(nullptr), 31, y + 2);

  for (int param = 0; param < Ski::PARAM_END; param++) {
    const int x = 54 + 52 * param;
    Customer::DrawParamIcon(g, param, x, y);
    App().DrawNumImage(g, RESCOM_SEB_NUM_BLUE, kind.GetEquipParam(param, nullptr), x + 16, y + 2);
  }
}

void DrawItems(SubForm& menu, Graphics& g) {
  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("携带道具", 15, 113);

  const int lineStart = 18 + g.StringWidth("携带道具");
  g.SetColor(COLOR_FRAME_BLUE);
  g.FillRect(lineStart, 118, 210 - lineStart, 1);

  // Slots take the button numbers from 2 upwards and BUTTON_START is 5, so there is room for
  // three; a fourth slot would share the start button's number.
  for (int slot = 0; slot < Resort().rallyItem_.Length(); slot++) {
    DrawItemSlot(menu, g, slot, FIRST_SLOT.x + SLOT_STEP * slot, FIRST_SLOT.y,
                 Choose(BUTTON_FIRST_ITEM + slot));
  }
}

// The frame behind the button that select presses.
void DrawFocus(Graphics& g, int button) {
  const ResourceManager& windows = *App().resWindow_;
  if (button < BUTTON_FIRST_ITEM) {
    const Rect area = windows.seb[RESWINDOW_SEB_ENTRY_BUTTON]->GetBoundingRect(0);
    const int y = TOP_BUTTON.y + TOP_BUTTON_STEP * button;
    return DrawSelectBox(g, TOP_BUTTON.x + area.x, y + area.y, area.width, area.height);
  }
  if (button < BUTTON_START) {
    const int x = FIRST_SLOT.x + SLOT_STEP * (button - BUTTON_FIRST_ITEM);
    return DrawSelectBox(g, x - 1, FIRST_SLOT.y - 1, 36, 37);
  }

  const Seb& plate = *windows.seb[RESWINDOW_SEB_SUB_MENU_TAB];
  // The area is relative to the plate's own origin, so the plate is first centred on the page: one
  // 60 wide starts 30 left of PAGE_MIDDLE.
  const Rect area = plate.GetBoundingRect();
  const int left = PAGE_MIDDLE - plate.GetSprite(0, 0)->w / 2;
  DrawSelectBox(g, left + area.x, PAGE_SIZE.height + 2 + area.y, area.width, area.height);
}

void DrawStyleSelect(SubForm& menu, Graphics& g) {
  if (!menu.customer_) return;

  const RallyData& rally = *menu.rally_;
  DrawPageWindow(menu, g, "大赛出场");
  AppData::DrawBox(g, 10, 31, 203, 131);
  Lib::DrawBox(g, 10, 25, 123, 19, {COLOR_FRAME_BLUE, COLOR_FONT_WHITE});
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, "装备与道具", 71, 34, 117, ANCHOR_MIDPOINT);

  // Drawn ahead of the buttons and slots, so that they lie on top of the frame.
  DrawFocus(g, menu.value1_);
  DrawRacer(g, rally, *menu.customer_);
  DrawTopButtons(menu, g);
  DrawParameters(g, *menu.customer_, 99);
  DrawItems(menu, g);
  DrawRaceButton(menu, g, rally.CheckRank() ? "出发！" : GetRankRequirement(rally),
                 rally.CheckRank(), Choose(BUTTON_START));
}

}  // namespace

SubForm::Process EntrySheet() {
  return {InitStyleSelect, ProStyleSelect, DrawStyleSelect};
}

}  // namespace game
