// Turning materials into others: the list of recipes, and the page on which the amount is chosen.

#include "framework/locale/translate.h"
#include "game/data/goods/harvest.h"
#include "game/menus/goods/goods_drawing.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/research/research_kinds.h"
#include "game/menus/research/research_menus.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// On the amount page value1_ is the amount.
enum Step { STEP_LIST, STEP_AMOUNT };

// The same two ids go into the key masks in ProAmount and into DrawLRPanel, so the arrows drawn
// and the keys read stay in step.
constexpr int KEY_ID_LESS = Keys::KEYID_2;
constexpr int KEY_ID_MORE = Keys::KEYID_3;
constexpr const char* TITLE = "资源加工";

// May be null, which ProList and DrawList test for. The amount page dereferences it untested,
// because ProList enters that page only with a product selected.
Ptr<Harvest> Selected(const SubForm& menu) {
  return menu.scrollList_->GetSelectItem<Harvest>();
}

// The known recipes, those asked for first, and then the next one to be unlocked.
void InitHarvestProcess(SubForm& menu) {
  Array<Ptr<Harvest>> recipes;
  Array<Ptr<Harvest>> locked;
  for (const Shared<Harvest>& harvest : App().harvestList_) {
    if (harvest->IsCreateOk()) {
      recipes.push_back(harvest);
    } else if (harvest->IsProcessed() && harvest->createExp_ > 0) {
      locked.push_back(harvest);
    }
  }
  // Stable, so that both the wanted and the other recipes keep the order of the harvest table. It
  // runs before the locked row is appended, which therefore stays last even if it was asked for.
  std::ranges::stable_partition(
      recipes, [&](Ptr<Harvest> harvest) { return menu.harvestList_.Contains(harvest); });
  Lib::Sort(false, locked, [](Ptr<Harvest> harvest) { return harvest->createExp_; });
  if (!locked.empty()) recipes.push_back(locked[0]);
  menu.SetScrollList(sheet::MakeRowList(ToItemList(recipes)));
}

// Zero means that not even one can be made. The amount page relies on this: it leaves the amount
// at 0 while CreateMaxNum gives nothing.
void ResetAmount(SubForm& menu) {
  menu.value1_ = Selected(menu)->CheckCreate(1) ? 1 : 0;
}

bool ProList(SubForm& menu) {
  menu.scrollList_->Update();
  // The list may hold a locked recipe as its last row; it can be selected, but the IsCreateOk test
  // keeps it from opening the amount page.
  if (const Ptr<Harvest> product = Selected(menu);
      SelectPressed() && product && product->IsCreateOk()) {
    ResetAmount(menu);
    menu.processStep_ = STEP_AMOUNT;
    return false;
  }
  if (!BackPressed()) return true;

  // DrawRecipeRow sets createNewDelete_ to 0 on a known recipe that it draws. On leaving the menu
  // such a row gets createNew_ = 1, which ends its mark, and the flag goes back to 1 until the row
  // is drawn again.
  for (const ListItem& item : menu.scrollList_->list_) {
    Harvest& harvest = *item.As<Harvest>();
    if (std::exchange(harvest.createNewDelete_, 1) == 0) harvest.createNew_ = 1;
  }
  return menu.Pop();
}

// Each entry of create_ is {harvest id, amount for one product}: with an entry of 2 and an amount
// of 3, 6 are taken. Stocks are not checked here, so the caller must keep the amount within
// CreateMaxNum. createCount_ grows by one for a batch, whatever its size.
void Make(Harvest& product, int amount) {
  for (const Array<int>& ingredient : product.create_)
    App().harvestList_[ingredient[0]]->Add(-ingredient[1] * amount);
  product.Add(amount);
  product.createCount_++;
}

// The amount page changes select_ without the list's own Update, so the camera is reset before the
// list is shown again.
void ReturnToList(SubForm& menu) {
  menu.scrollList_->ResetCamera();
  menu.processStep_ = STEP_LIST;
}

bool ProAmount(SubForm& menu) {
  ScrollList& list = *menu.scrollList_;
  const int select = StepLeftRight(list.select_, list.list_.Length());
  // The amount is reset only when the selection really moved; otherwise each update would throw
  // away the amount chosen so far.
  if (std::exchange(list.select_, select) != select) ResetAmount(menu);

  Harvest& product = *Selected(menu);
  // StepByKeys is given a position counted from 0, while amounts run from 1, hence the shift by
  // one both ways: amount 3 goes in as 2, a step up makes it 3, and 4 is stored. With nothing to
  // make, neither the arrows nor the select key act.
  if (const int most = product.CreateMaxNum(); most > 0) {
    // Left and right choose the product, so down and up work the amount's arrows as 2 and 3 do.
    menu.value1_ = StepByKeys(menu.value1_ - 1, most, Keys::KEY_DOWN | Keys::KeyMask(KEY_ID_LESS),
                              Keys::KEY_UP | Keys::KeyMask(KEY_ID_MORE)) +
                   1;
    if (SelectPressed()) {
      // The goods are exchanged before the scene is pushed, so the scene merely shows what has
      // already happened. The step is set back as well, so the list is what the player finds after
      // it.
      Make(product, menu.value1_);
      ReturnToList(menu);
      return menu.Push(CreateHarvestProcessEvent(product.id_, menu.value1_));
    }
  }
  if (!BackPressed()) return true;

  ReturnToList(menu);
  return false;
}

bool ProHarvestProcess(SubForm& menu) {
  return menu.processStep_ == STEP_LIST ? ProList(menu) : ProAmount(menu);
}

Size DrawRecipeRow(SubForm& menu, Graphics& g, int x, int y, const ListItem& item, bool selected) {
  Harvest& product = *item.As<Harvest>();
  if (selected) DrawChoiceHighlight(g, x, y);
  product.DrawIcon(g, x + 5, y + 1);
  if (product.CheckCreate(1)) {
    DrawRowCreateMark(g, x, y, selected && menu.scrollList_->IsSelectMarked());
  }

  if (product.IsCreateOk()) {
    // Being drawn is what counts as being seen; ProList evaluates this when the menu is left.
    product.createNewDelete_ = 0;
    DrawCaption(g, product.name_, x + 44, y + 9, {.room = 88});
    DrawCaption(g, LT("<0>个", product.GetNum()), 179, y + 9, {.anchor = ANCHOR_RIGHT});
    // Here 0 means still new, and 1 that the mark is gone.
    if (product.createNew_ == 0) menu.DrawNewMark(g, x + 36, y + 1, true);
  } else {
    DrawCaption(g, product.name_, x + 44, y + 2, {.room = 140});
    // Shows the points still missing: a recipe at 50 with 30 gathered shows 20.
    DrawCaption(g, LT("开发力还需<0>点解锁", product.createExp_ - Resort().processMaterialExp_),
                199, y + 16, {143, ANCHOR_RIGHT});
  }
  DrawRowSeparator(g, x, y);
  return LIST_ROW;
}

void DrawList(SubForm& menu, Graphics& g) {
  DrawRaisedPageWindow(menu, g, TITLE);
  // bind_front would copy its arguments, so the menu and the graphics are passed by std::ref.
  DrawHeadlinedList(g, *menu.scrollList_, "◆加工资源以得到新资源◆",
                    std::bind_front(DrawRecipeRow, std::ref(menu), std::ref(g)));

  const Ptr<Harvest> product = Selected(menu);
  if (product && product->IsCreateOk()) return DrawHarvestExplainBox(g, *product, PAGE_SIZE.height);
  DrawUnderBarText(g, "以研究・商品开发提升开发力");
}

void DrawIngredient(Graphics& g, const Harvest& ingredient, int needed, int y) {
  ingredient.DrawIcon(g, 16, y - 3, 1, false);
  DrawCaption(g, ingredient.name_, 36, y, {.room = 116});

  const char* counts = ingredient.GetNum() < needed ? "<co=255,0,0><0>/<1></co>个" : "<0>/<1>个";
  DrawCaption(g, LT(counts, ingredient.GetNum(), needed), 184, y - 1, {54, ANCHOR_CENTER});
}

const char* MakeCaption(const Harvest& product) {
  // Tested first, so that a full stock is not reported as a lack of materials.
  if (product.IsMaxNum()) return "所持极限";
  return product.CheckCreate(1) ? "生成" : "资源不足";
}

void DrawAmountPage(SubForm& menu, Graphics& g) {
  constexpr int LINE = 21;
  const ScrollList& list = *menu.scrollList_;
  const Harvest& product = *Selected(menu);
  menu.DrawWindow(g, PAGE_SIZE.width, 137, 0, SubForm::WINDOW_OFFSET_Y, TITLE, list.select_,
                  list.list_.Length());
  const Rect box = AppData::DrawBox(g, 11, 27, 202, 88);
  for (int line = 1; line <= 3; line++)
    FillArea(g, COLOR_SEPARATOR, {box.x + 2, box.y + 1 + LINE * line, box.width - 4, 1});

  DrawCenteredCaption(g, LT("<0>的生成(<1>个所持)", product.name_, product.GetNum()), 32);
  // Ingredient lines stand at 56 and 77, and the product's own line follows at about 98, so the
  // box has room for two ingredients.
  int y = 56;
  for (const Array<int>& ingredient : product.create_) {
    // With an amount of 0 the needs for one product are shown, so that the player sees what is
    // lacking.
    DrawIngredient(g, *App().harvestList_[ingredient[0]], ingredient[1] * std::max(menu.value1_, 1),
                   y);
    y += LINE;
  }

  product.DrawIcon(g, 96, 96, 1, false);
  DrawCaption(g, std::to_string(menu.value1_), 114, 98, {.room = 20});
  menu.DrawLRPanel(g, 87, 96, 50, KEY_ID_LESS, KEY_ID_MORE, 0);
  DrawCenteredCaption(g, product.createExplain_, 120);
  menu.DrawDecideButton(g, MakeCaption(product), PAGE_MIDDLE, 141, true, product.CheckCreate(1),
                        true);
}

void DrawHarvestProcess(SubForm& menu, Graphics& g) {
  menu.processStep_ == STEP_LIST ? DrawList(menu, g) : DrawAmountPage(menu, g);
}

}  // namespace

SubForm::Process ProcessingWindow() {
  return {InitHarvestProcess, ProHarvestProcess, DrawHarvestProcess};
}

Shared<SubForm> CreateHarvestProcess(const Array<Array<int>>& wanted) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_HARVEST_PROCESS);
  // Just the id of each entry is used. InitHarvestProcess reads this list to move those recipes to
  // the top, so it has to be filled before the window is set up.
  for (const Array<int>& material : wanted)
    menu->harvestList_.push_back(App().harvestList_[material[0]]);
  return menu;
}

}  // namespace game
