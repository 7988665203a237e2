// Choosing and paying for the materials that go into a facility (chip_) or equipment (equip_).

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/ids/interface/com.h"
#include "game/map/buildings/building.h"
#include "game/map/map_chip.h"
#include "game/menus/facilities/facility_kinds.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/goods/goods_menus.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/tuning/tuning_menus.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// The list sets its rows at a pitch of ROW.height + 3 = 23, so five of them fill the 115 pixels
// given to the box and the scroll bar.
constexpr Size ROW{199, 20};
constexpr int KEY_ID_LESS = Keys::KEYID_2;
constexpr int KEY_ID_MORE = Keys::KEYID_3;
constexpr int KEY_ID_GOODS = Keys::KEYID_6;
constexpr int FOOT_Y = 155;
constexpr int BUTTON_Y = 175;

// One line of the list with the units set aside from it. Setting them aside changes no stock;
// TakeFromStock does that after payment.
struct Allotment : MenuRow {
  explicit Allotment(Ptr<Harvest> source) : harvest(source) {}

  int Supply() const { return harvest ? harvest->GetNum() : Resort().GetResearchPoint(); }

  Ptr<Harvest> harvest;  // null for research points
  int amount = 0;
};

struct Total {
  int64_t cost = 0;
  int amount = 0;
};

// Null when equipment is being tuned.
Ptr<ChipModel> Facility(const SubForm& menu) {
  return menu.chip_ ? menu.chip_->GetBuilding()->GetModel() : nullptr;
}

// chip_ is tested first because Facility gives null for equipment, which must not be dereferenced.
bool SellsGoods(const SubForm& menu) {
  return menu.chip_ && Facility(menu)->IsRestaurant();
}

// Research points have no harvest and cost nothing. For a material the price depends on the
// target, and a set chip_ means a facility.
int UnitCost(const SubForm& menu, const Allotment& row) {
  if (!row.harvest) return 0;
  return row.harvest->GetCost(menu.chip_ ? Harvest::Target::Facility : Harvest::Target::Equipment);
}

// Added up afresh from the rows, so the price drawn on the button and the price Commit takes come
// from the same sum. With 3 units at 200 and 2 at 50 it gives a cost of 700 and an amount of 5.
Total SumUp(const SubForm& menu) {
  Total total;
  for (const ListItem& item : menu.scrollList_->list_) {
    const Allotment& row = *item.As<Allotment>();
    // One factor is widened before the multiplication, so the product is formed in 64 bits and not
    // in int.
    total.cost += int64_t{row.amount} * UnitCost(menu, row);
    total.amount += row.amount;
  }
  return total;
}

// Rows are made once, when the window starts. The free research points come first and are offered
// for equipment alone; a material needs to be found, fit for facilities and in stock.
void InitChipAddResource(SubForm& menu) {
  ItemList rows;
  if (menu.equip_ && Resort().GetResearchPoint() > 0)
    rows.push_back(std::make_shared<Allotment>(nullptr));
  for (const Shared<Harvest>& harvest : App().harvestList_) {
    if (harvest->IsFound() && harvest->StrengthensFacilities() && harvest->GetNum() > 0) {
      rows.push_back(std::make_shared<Allotment>(harvest));
    }
  }
  menu.SetScrollList(MakeShared<ScrollList>(std::move(rows), 5, ROW.height + 3));
}

// Opened from the map, it offers the way to the facility's pages.
bool IsOverOverview(const SubForm& menu) {
  for (int index = 0; index < menu.formMan_->GetFormsNum(); index++) {
    const Shared<SubForm> below = DynamicCast<SubForm>(menu.formMan_->GetForm(index));
    if (below &&
        (below->type_ == SubForm::TYPE_CHIP_INFO || below->type_ == SubForm::TYPE_TUNE_LIST))
      return true;
  }
  return false;
}

// Deducts what is allotted and returns it as ids with amounts for the window that shows the
// result. Rows left at 0 add no entry.
MaterialUses TakeFromStock(const ItemList& rows) {
  MaterialUses taken;
  for (const ListItem& item : rows) {
    Allotment& row = *item.As<Allotment>();
    // Reading and clearing go together, so the same allotment is not spent twice: afterwards SumUp
    // finds 0 and Commit returns null.
    const int amount = std::exchange(row.amount, 0);
    if (amount == 0) continue;

    if (row.harvest) {
      row.harvest->Add(-amount);
    } else {
      Resort().AddResearchPoint(-amount);
    }
    taken.push_back({row.harvest ? row.harvest->id_ : RESEARCH_POINTS, amount});
  }
  return taken;
}

// The window that follows, or null when nothing is allotted.
Shared<SubForm> Commit(SubForm& menu) {
  // The sum has to come before TakeFromStock, which sets the amounts it is made of to 0.
  const Total total = SumUp(menu);
  if (total.amount < 1) return nullptr;
  // A cost equal to the money still goes through. On refusal neither stock nor rows have been
  // touched, so the player finds the allotment as it was.
  if (Resort().GetMoney() < total.cost) return Player::CreateLowMoneyDialog();

  Resort().AddMoney(Player::MONEY_TYPE_OTHER, -total.cost);
  const MaterialUses materials = TakeFromStock(menu.scrollList_->list_);
  return menu.chip_ ? CreateChipUpdateEvent2(*Facility(menu), materials)
                    : CreateTuneEvent(*menu.equip_, materials);
}

// The goods list is kept in dialog_ so that ProChipAddResource notices its return. The windows
// from Commit are not, so the low-money dialog leaves the amounts alone.
Shared<SubForm> ChooseNextMenu(SubForm& menu) {
  if (SellsGoods(menu) && KeyPressed(Keys::KeyMask(KEY_ID_GOODS))) {
    return menu.dialog_ = CreateGoodsList({Facility(menu)}, 0);
  }
  return SelectPressed() ? Commit(menu) : nullptr;
}

// One frame of input. The list moves first, then the selected amount is stepped, and then a window
// may open, so a confirmation in the same frame pays for the amount just set.
bool ProChipAddResource(SubForm& menu) {
  ScrollList& list = *menu.scrollList_;
  // Developing goods may have used up what was allotted.
  if (std::exchange(menu.dialog_, nullptr)) {
    for (const ListItem& item : list.list_) item.As<Allotment>()->amount = 0;
  }
  const bool offersDetails = menu.chip_ && !IsOverOverview(menu);
  menu.SetSoftLabel(offersDetails ? SOFT_SYOUSAI : SOFT_NONE, SOFT_MODORU);

  list.Update();
  // Up and down choose the row; the left and right keys work its arrows as 2 and 3 do.
  if (const Ptr<Allotment> row = list.GetSelectItem<Allotment>()) {
    // The limit passed is Supply() + 1 because 0 and the whole supply are both choices: 5 in stock
    // make 6 values, 0 to 5.
    row->amount =
        StepByKeys(row->amount, row->Supply() + 1, Keys::KEY_LEFT | Keys::KeyMask(KEY_ID_LESS),
                   Keys::KEY_RIGHT | Keys::KeyMask(KEY_ID_MORE));
  }

  if (const Shared<SubForm> next = ChooseNextMenu(menu)) {
    menu.Push(next);
  } else if (BackPressed()) {
    menu.Pop();
  } else if (offersDetails && AppData::IsPushSoftLabel(SOFT_SYOUSAI)) {
    // This page is closed before the other opens, so the facility's details take its place and do
    // not lie on top of it.
    menu.Pop();
    menu.Push(SubForm::CreateMapChipInfo(*menu.chip_));
  }
  return true;
}

// It shows once the material has been tried.
const char* CompatibilityMark(const SubForm& menu, const Harvest& harvest) {
  const Ptr<ChipModel> model = Facility(menu);
  if ((model ? model->GetUseHarvestNum(harvest) : menu.equip_->GetUseHarvestNum(harvest)) < 1)
    return "??";
  if (model) return ChipModel::HARVEST_COMPATI_LIST[model->GetUseHarvestCompati(harvest)];

  const bool suits = menu.equip_->GetUseHarvestCompati(harvest);
  return ChipModel::HARVEST_COMPATI_LIST[suits ? ChipModel::COMPATI_GOOD : ChipModel::COMPATI_NONE];
}

Size DrawBuildUpdateBox(SubForm& menu, Graphics& g, int x, int y, const ListItem& item,
                        bool selected) {
  const Allotment& row = *item.As<Allotment>();
  if (row.amount > 0) FillArea(g, COLOR_MARKED_ROW, {x + 2, y - 1, ROW.width - 4, ROW.height});

  if (row.harvest) {
    row.harvest->DrawIcon(g, x + 4, y + 2, 1, false);
    DrawCaption(g, CompatibilityMark(menu, *row.harvest), x + 185, y + 4,
                {.anchor = ANCHOR_CENTER});
  } else {
    Player::DrawResearchIcon(g, x + 4, y + 2);
  }

  // Rows stay in the list after their stock is gone, for instance when goods development used it
  // up, and turn grey then.
  const int color = row.Supply() < 1 ? COLOR_FONT_GRAY : COLOR_FONT_BLACK;
  const std::string name =
      row.harvest ? row.harvest->name_ : Player::GetPointName(Player::POINT_RESOURCES);
  DrawCaption(g, name, x + 24, y + 4, {.room = 72, .color = color});
  DrawCaption(g, fmt::format("{}/{}", row.amount, row.Supply()), x + 137, y + 5,
              {44, ANCHOR_CENTER, color});
  if (selected) menu.DrawLRPanel(g, x + 111, y + 2, 49, KEY_ID_LESS, KEY_ID_MORE, 0);
  FillArea(g, COLOR_SEPARATOR, {x, y + ROW.height, ROW.width, 1});
  return ROW;
}

void DrawFacilityEffects(Graphics& g, const Harvest& harvest) {
  constexpr int COLOR_EFFECT = OpaqueColor(255, 126, 0);
  const ResourceManager& common = *App().resCom_;
  {
    FontScope font(g, SubForm::En() ? 9 : g.GetFont().GetHeight());
    g.SetColor(COLOR_EFFECT);
    g.DrawStringBold("效果", 14, FOOT_Y + 6, COLOR_FONT_WHITE, ANCHOR_LEFT | ANCHOR_MIDDLE);
  }

  int x = 42;
  if (harvest.buildFee_ > 0) {
    common.DrawSeb(g, x, FOOT_Y, RESCOM_SEB_MONEY_ICON);
    common.DrawSeb(g, x + 14, FOOT_Y + 4, RESCOM_SEB_NUM_BLUE, GLYPH_PLUS);
    // Popularity moves right when the fee icon is there: it starts at 66 then and at 42 otherwise.
    x += 24;
  }
  if (harvest.buildPopular_ > 0) {
    App().DrawManageIcon(g, x, FOOT_Y - 2, MANAGE_ICON_POPULAR);
    common.DrawSeb(g, x + 12, FOOT_Y + 4, RESCOM_SEB_NUM_BLUE, GLYPH_PLUS);
  }
}

void DrawRowInfo(const SubForm& menu, Graphics& g, const Allotment& row) {
  if (!row.harvest) {
    const std::string points = Player::GetPointName(Player::POINT_RESOURCES);
    return DrawCenteredCaption(g, LT("<0>使用这个<co=20,20,255>無料</co>强化", points), FOOT_Y);
  }
  if (menu.chip_) DrawFacilityEffects(g, *row.harvest);

  const int unitCost = UnitCost(menu, row);
  // Tests one unit more on top of what is already allotted. With 500 in hand, 400 allotted and a
  // unit price of 150, 550 is too much and the price turns red.
  const bool affordsMore = Resort().GetMoney() >= SumUp(menu).cost + unitCost;
  const char* line = affordsMore ? "强化价格 <0>" : "强化价格 <co=255,0,0><0></co>";
  DrawCaption(g, LT(line, Lib::CommaMoney(unitCost)), 205, FOOT_Y, {112, ANCHOR_RIGHT});
}

void DrawButtons(SubForm& menu, Graphics& g) {
  const Total total = SumUp(menu);
  // The same two conditions that Commit checks, so the button looks ready when a press would go
  // through.
  const bool ready = total.amount > 0 && Resort().GetMoney() >= total.cost;
  if (!SellsGoods(menu)) {
    if (total.amount > 0) DrawPageButton(menu, g, Lib::CommaMoney(total.cost), ready);
    return;
  }

  const ChipModel& model = *Facility(menu);
  menu.DrawDecideButton(g, "商品一览", 62, BUTTON_Y, true, true, true,
                        SubForm::Click(KEY_ID_GOODS, 0, 1));
  menu.DrawCreateAndNewMark(g, 21, BUTTON_Y - 2, model.CheckCreateFood(), model.CheckNewFood(),
                            false);
  menu.DrawDecideButton(g, Lib::CommaMoney(total.cost), 162, BUTTON_Y, true, ready, true);
}

std::string Title(const SubForm& menu) {
  if (menu.equip_) return LT("调整<0>", menu.equip_->name_);
  return SellsGoods(menu) ? "商品开发・设施强化" : "设施强化";
}

void DrawChipAddResource(SubForm& menu, Graphics& g) {
  ScrollList& list = *menu.scrollList_;
  DrawPageWindow(menu, g, Title(menu));
  AppData::DrawBox(g, 10, 36, 203, 115);
  DrawCaption(g, "名字", 34, 23, {.room = 80, .color = COLOR_COLUMN_HEAD});
  DrawCaption(g, "投入个数", 169, 23, {52, ANCHOR_RIGHT, COLOR_COLUMN_HEAD});
  DrawCaption(g, "相性", 205, 23, {32, ANCHOR_RIGHT, COLOR_COLUMN_HEAD});
  if (list.list_.empty()) return DrawCenteredCaption(g, "没有资源", 46);

  list.DrawScrollBar(g, 215, 36, 115, true, true);
  DrawRows(g, list, {10, 37}, {10, 37, 203, 111}, RowTouch::SelectOnly,
           std::bind_front(DrawBuildUpdateBox, std::ref(menu), std::ref(g)));
  if (const Ptr<Allotment> row = list.GetSelectItem<Allotment>()) DrawRowInfo(menu, g, *row);
  DrawButtons(menu, g);
}

}  // namespace

SubForm::Process StrengtheningWindow() {
  return {InitChipAddResource, ProChipAddResource, DrawChipAddResource};
}

// Setting equip_ and leaving chip_ alone is what turns the whole window to equipment, since the
// functions above choose by those two. The menu refers to the caller's object and makes no copy.
Shared<SubForm> CreateSkiAddResource(Ski& ski) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_CHIP_ADD_RESOURCE);
  menu->equip_ = &ski;
  return menu;
}

}  // namespace game
