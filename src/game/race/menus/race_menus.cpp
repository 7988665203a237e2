/*
 * Holds what the race menus share: factories that open a menu with its context filled in, rules
 * about clothing and cold, and drawing helpers. A factory only stores the tournament, the racer
 * and the slot in a SubForm, where the menu's own functions read them later. EquipCheck changes
 * the customer that it is given, while the cold functions only compute, one giving the percentage
 * that the other puts into words. Item slots are read from the resort at the moment of use, so a
 * drawn button follows each change.
 */
#include "game/race/menus/race_menus.h"

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/rank.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/race/menus/equip_grid.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// By each 20 percent of protection.
constexpr FixedArray COLD_COMMENT{"太冷了！！", "挺冷的……", "冷……", "一般般", "没问题", "完美！！"};

// The menu keeps the pointers that it is given, so the rally and the customer must outlive it.
// Both values start at the same slot, so a menu that compares them sees no change of slot at
// first.
Shared<SubForm> CreateMenu(int type, Ptr<RallyData> rally, Ptr<Customer> customer, int slot = 0) {
  Shared<SubForm> menu = MakeShared<SubForm>(type);
  menu->rally_ = rally;
  menu->customer_ = customer;
  menu->value1_ = menu->value2_ = slot;
  return menu;
}

void WearSomething(Customer& customer, int type) {
  // A piece already worn is kept, even if a different one would suit as well.
  if (customer.GetEquip(type)) return;

  for (const Shared<Ski>& item : App().skiList_) {
    // The first piece in list order that passes is taken, with no search for the best. Entries of
    // the list may be null. If none passes, the slot stays empty, so callers cannot count on a
    // piece being there.
    if (item && item->IsFound() && item->type_ == type && customer.CheckEquip(*item, true)) {
      return customer.SetEquip(*item);
    }
  }
}

}  // namespace

Shared<SubForm> CreateStyleSelect(RallyData& rally) {
  return CreateMenu(SubForm::TYPE_STYLE_SELECT, &rally, nullptr);
}

Shared<SubForm> CreateRaceEntrant(RallyData& rally, Ptr<Customer> select) {
  return CreateMenu(SubForm::TYPR_RACE_ENTRANT, &rally, select);
}

Shared<SubForm> CreateEquipList(RallyData& rally, Customer& customer, int slot) {
  return CreateMenu(SubForm::TYPE_EQUIP_LIST, &rally, &customer, slot);
}

Shared<SubForm> CreateRallyItemSelect(int slot) {
  return CreateMenu(SubForm::TYPE_RALLY_ITEM_SELECT, nullptr, nullptr, slot);
}

// Foot gear that is put on becomes the style, so of two missing styles the second wins.
void EquipCheck(const RallyData& rally, Customer& customer) {
  if (rally.genre_ == RallyData::GENRE_FREE) {
    for (const int style : customer.GetGenre()) WearSomething(customer, style);
  } else {
    WearSomething(customer, rally.genre_);
    // Needed when the gear was already worn, as WearSomething then returns without putting
    // anything on. If no gear was found either, the old style stays.
    if (customer.GetEquip(rally.genre_)) customer.style_ = rally.genre_;
  }
  WearSomething(customer, Ski::TYPE_WEAR);
}

int GetColdProtection(const RallyData& rally, const Customer& customer, int extraGuard) {
  const int damage = rally.GetColdDamage(customer.GetSkillValue(RallySkill::TYPE_COLD_GUARD));
  // A damage below 1 counts as full protection, which also keeps zero out of the division.
  // Otherwise a guard of 30 against a damage of 60 gives 50 percent.
  return damage < 1 ? 100 : Lib::GetRatio(customer.GetColdGuard() + extraGuard, damage);
}

std::string GetColdComment(int protection) {
  // 50 / 20 = 2 picks the third comment, and 100 / 20 = 5 the sixth and last, so the percentage
  // has to stay below 120. The comment is translated by itself before it goes into the sentence.
  return LT("防寒对策:<0>", LT(COLD_COMMENT[protection / 20]));
}

Ptr<RallyItem> GetCarriedItem(int slot) {
  // A slot stores the item's id_, which serves here as an index, so rallyItemList_ has to be in
  // the order of the ids. A negative id means an empty slot.
  const int id = Resort().rallyItem_[slot];
  return id < 0 ? nullptr : App().rallyItemList_[id].get();
}

void CloseForLackOfEntrants(SubForm& menu) {
  menu.Push("没有可参加的选手");
  menu.Pop();
}

void DrawRaceButton(SubForm& menu, Graphics& g, const std::string& text, bool active,
                    const TouchCommand& command) {
  menu.DrawDecideButton(g, text, PAGE_MIDDLE, PAGE_SIZE.height + 2, true, active, true, command);
}

void DrawBoardText(Graphics& g, const std::string& text, const Rect& board, int anchor) {
  constexpr int MARGIN_X = 7;
  constexpr int MARGIN_Y = 3;
  // The margin comes off both sides: a board 100 wide leaves 86 for the text. Callers choose only
  // the horizontal anchor, as the vertical middle is added here.
  TextLayout::Draw(g, text, board.x + MARGIN_X, board.y + MARGIN_Y, board.width - 2 * MARGIN_X,
                   board.height - 2 * MARGIN_Y, COLOR_FONT_WHITE, 1, anchor | ANCHOR_MIDDLE);
}

std::string GetRankRequirement(const RallyData& rally) {
  return Rank::RequirementText(rally.rank_);
}

void DrawGridBox(SubForm& menu, Graphics& g, const std::string& name,
                 const ScrollList::DrawItem& drawCell, bool confirmBySecondTap) {
  ScrollList& list = *menu.scrollList_;
  AppData::DrawBox(g, 87, 24, 125, 132);
  list.DrawScrollBar(g, 215, 25, 130, true, true);
  list.DrawList(g, 95, 42, 89, 40, 122, 115, drawCell, confirmBySecondTap, false, true);

  // Drawn before the name because its width limits the name's room: a plate 30 wide leaves 117 -
  // 30 = 87 pixels.
  const int plateWidth = DrawEquipSponsor(g, list.GetSelectItem(), 210, 25);
  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, name, 91, 27, 117 - plateWidth);
}

void DrawItemSlot(SubForm& menu, Graphics& g, int slot, int x, int y, const TouchCommand& command) {
  MyFormBase::Button button(menu);
  button.SetArea(
      [](int) { return App().resWindow_->seb[RESWINDOW_SEB_ITEM_BUTTON]->GetBoundingRect(); });
  // The slot is captured by value and its item looked up at each drawing. An empty slot gets the
  // bare button and no contract mark.
  button.SetRender([slot](Graphics& target, float left, float top, int) {
    const Ptr<RallyItem> item = GetCarriedItem(slot);
    if (!item) return App().resWindow_->DrawSeb(target, left, top, RESWINDOW_SEB_ITEM_BUTTON, 0);

    item->DrawButton(target, left, top);
    if (item->IsContractSponsor())
      App().resCom_->DrawSeb(target, left, top, RESCOM_SEB_CONTRACT_MARK);
  });
  button.Draw(g, x, y, command);
}

}  // namespace game
