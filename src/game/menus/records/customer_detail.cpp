// One guest's state and rented equipment. The menu's select_ is the page and its value1_ the row
// that is explained.
#include "game/actors/human_customer.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/ids/people/body.h"
#include "game/map/map.h"
#include "game/menus/records/record_kinds.h"
#include "game/menus/records/records.h"

namespace game {
namespace {

// PAGE_END is the page count given to ScrollControl and DrawScroll, so a new page goes before it.
enum DetailPage { PAGE_STATUS, PAGE_EQUIPMENT, PAGE_END };
// The order matters: SKILL to SATISFACTION index CUSTOMER_PARAM_EXP_LIST, and DrawNeed and
// DrawFeeling compute a row's y from its distance to MONEY or INTEREST. PORTRAIT has no entry in
// that list, so it stays behind the eight topics that have one.
enum Topic {
  SKILL,
  CHARM,
  MONEY,
  STRENGTH,
  HUNGER,
  THIRST,
  INTEREST,
  SATISFACTION,
  PORTRAIT,
  TOPIC_END
};

// By Topic; the portrait has the kind's own text.
constexpr FixedArray CUSTOMER_PARAM_EXP_LIST{
    "影响体力的维持和滑雪的速度", "影响商店的购买数",
    "使用设施后会减少",           "滑雪跳跃的时候会减少",
    "消耗空腹槽回复体力",         "消耗水分槽回复体力",
    "高的话能提升技巧和魅力",     "使用设施后提升。全满的话所持金提升"};

bool ProCustomerDetail(SubForm& menu) {
  ScrollControl(PAGE_END, 1, menu.select_, menu.scrollValue_);
  StepCustomerTopic(menu);
  return BackPressed() ? menu.Pop() : true;
}

// A row can be picked in two ways that meet in value1_: the touch area carries the topic combined
// with VALUE_1, and StepCustomerTopic counts value1_ up. The marker goes to the row that value1_
// names at the time of drawing.
void AddTopic(SubForm& menu, Graphics& g, Topic topic, const Rect& area, Point marker) {
  const bool selected = menu.value1_ == topic;
  menu.AddTouch(g, area, SubForm::Drug(GameView::VALUE_1 | topic, selected ? 1 : 0, 1));
  if (selected) App().resWindow_->DrawSeb(g, marker.x, marker.y, RESWINDOW_SEB_ROW_MARKER);
}

void DrawLabel(Graphics& g, const std::string& text, int x, int y, int width) {
  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, text, x, y, width);
}

void DrawPortrait(SubForm& menu, Graphics& g, const Customer& kind) {
  App().resWindow_->DrawSeb(g, 18, 43, RESWINDOW_SEB_GENDER_BACK, kind.gender_);
  kind.DrawBody(g, 58, 72, RESBODY_SEB_PORTRAIT, 0);
  AddTopic(menu, g, PORTRAIT, {18, 43, 80, 30}, {18, 58});
}

void DrawAbility(SubForm& menu, Graphics& g, Topic topic, int param, int y) {
  Customer::DrawParamIcon(g, param, 17, y + 1);
  DrawLabel(g, Ski::PARAM_LIST[param], 36, y + 2, 34);
  // This figure belongs to the guest in human_, while the level bars in DrawLevels read the kind's
  // lvo_.
  App().DrawNumImage(g, RESCOM_SEB_NUM_BLUE, menu.human_->GetParam(param), 98, y + 2, 0,
                     ANCHOR_RIGHT);
  AddTopic(menu, g, topic, {16, y, 84, 16}, {2, y + 2});
}

// Returns where the row's value belongs.
int DrawNeed(SubForm& menu, Graphics& g, Topic topic, StateIcon icon, const char* label) {
  // The rows are 17 apart: MONEY 42, STRENGTH 59, HUNGER 76, THIRST 93. The last two line up with
  // the ability rows, which DrawStatus puts at 76 and 93.
  const int y = 42 + 17 * (topic - MONEY);
  App().DrawStateIcon(g, 107, y + 1, icon);
  // Strength gets a narrower label, ending at 151, because its current value grows leftwards from
  // 177 with the slash and the maximum behind it.
  DrawLabel(g, label, 124, y + 3, topic == STRENGTH ? 27 : 33);
  AddTopic(menu, g, topic, {109, y, 102, 16}, {97, y + 2});
  return y + 3;
}

// Adds one point to a base of 100 for each full 250: 0 and 249 show as 100, 250 as 101, 25000 as
// 200. The current value and the maximum both pass through here so that they stay comparable.
int ShownStrength(int physical) {
  return physical / 250 + 100;
}

void DrawNeeds(SubForm& menu, Graphics& g) {
  const HumanCustomer& guest = *menu.human_;
  int y = DrawNeed(menu, g, MONEY, STATE_ICON_MEDAL, "所持金");
  Lib::DrawMoney(g, guest.money_, 206, y, ANCHOR_RIGHT, Lib::NO);

  y = DrawNeed(menu, g, STRENGTH, STATE_ICON_PHYSICAL, "体力");
  App().DrawNumImage(g, RESCOM_SEB_NUM_BLUE, ShownStrength(guest.physical_), 177, y, 0,
                     ANCHOR_RIGHT);
  App().resCom_->DrawSeb(g, 177, y, RESCOM_SEB_NUM_BLUE, GLYPH_SLASH);
  App().DrawNumImage(g, RESCOM_SEB_NUM_BLUE, ShownStrength(guest.GetPhysicalMax()), 183, y);

  y = DrawNeed(menu, g, HUNGER, STATE_ICON_FOOD, "空腹");
  Lib::DrawMater(g, RESCOM_SEB_GAUGE, 160, y, guest.GetHungryRatio());
  y = DrawNeed(menu, g, THIRST, STATE_ICON_WATER, "水分");
  Lib::DrawMater(g, RESCOM_SEB_GAUGE, 160, y, guest.GetWaterRatio());
}

void DrawFeeling(SubForm& menu, Graphics& g, Topic topic, const char* label, int ratio, int color) {
  const int y = 114 + 21 * (topic - INTEREST);
  DrawLabel(g, label, 16, y + 2, 46);
  Customer::DrawMater(g, 64, y + 2, ratio, 142, color, true);
  AddTopic(menu, g, topic, {13, y, 196, 16}, {1, y + 2});
}

void DrawStatus(SubForm& menu, Graphics& g) {
  const Customer& kind = *menu.human_->GetModel();
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, kind.name_, 22, 28, 112);
  DrawFitted(g, Map::ELEVATION_LIST[menu.human_->GetClassLevel()], 201, 28, 64, ANCHOR_RIGHT);

  DrawPortrait(menu, g, kind);
  DrawAbility(menu, g, SKILL, Ski::PARAM_SKILL, 76);
  DrawAbility(menu, g, CHARM, Ski::PARAM_CHARM, 93);
  DrawNeeds(menu, g);
  // Interest and satisfaction are read from the kind, not from the guest, so two guests of one
  // kind show the same bars.
  DrawFeeling(menu, g, INTEREST, "滑雪兴趣", kind.GetInterestRatio(), OpaqueColor(0, 126, 255));
  DrawFeeling(menu, g, SATISFACTION, "满意", kind.GetSatisfactionRatio(), OpaqueColor(255, 126, 0));

  g.SetColor(COLOR_FONT_BLACK);
  // PORTRAIT is 8, one past the last of the eight texts, so it is tested before value1_ serves as
  // an index.
  DrawFitted(g, menu.value1_ == PORTRAIT ? kind.explain_ : CUSTOMER_PARAM_EXP_LIST[menu.value1_],
             sheet::MIDDLE, 158, 210, ANCHOR_CENTER);
}

// The row of the equipment table, or -1.
int WornIn(const HumanCustomer& guest, int slot) {
  if (!guest.IsWearingEquip()) return -1;
  // Outside the style slot, the kind decides which equipment type fills a slot, so the same slot
  // can read different entries of equip_ for different kinds.
  if (slot != Customer::EQUIP_STYLE) return guest.equip_[guest.GetModel()->GetEquipType(slot)];

  // The style slot stands for several types. The first one in STYLE_LIST order that holds
  // something wins; when all of them are -1, the slot counts as empty.
  for (const int type : Ski::STYLE_LIST) {
    if (guest.equip_[type] != -1) return guest.equip_[type];
  }
  return -1;
}

void DrawEquipment(Graphics& g, const HumanCustomer& guest) {
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("租借中的装备", sheet::MIDDLE, 28, ANCHOR_CENTER);

  for (int slot = 0; slot < Customer::EQUIP_END; slot++) {
    const int y = 47 + 22 * slot;
    const int worn = WornIn(guest, slot);
    // Here and for the name below, -1 has to be caught before it indexes skiList_; an empty slot
    // gets dashes and no icon.
    if (worn != -1) App().skiList_[worn]->DrawIcon(g, 60, y - 4);

    g.SetColor(COLOR_FONT_BLACK);
    DrawFitted(g, Customer::EQUIP_LIST[slot], 40, y, 38, ANCHOR_CENTER);
    DrawFitted(g, worn != -1 ? App().skiList_[worn]->name_ : "------", 88, y, 120);
  }

  const std::string& shop = App().chipModelList_[ChipModel::RENTAL_SHOP_ID]->name_;
  DrawFitted(g, LT("<0>的商品造成变化", shop), sheet::MIDDLE, 158, 210, ANCHOR_CENTER);
}

void DrawLevel(Graphics& g, int x, int param, const LvupObject& level) {
  const ResourceManager& common = *App().resCom_;
  Customer::DrawParamIcon(g, param, x - 32, 4);
  common.DrawSeb(g, x - 16, 8, RESCOM_SEB_LV);
  if (level.IsLvMax()) {
    common.DrawSeb(g, x, 10, RESCOM_SEB_LV_MAX);
  } else {
    App().DrawNumImage(g, RESCOM_SEB_NUM_BLUE, level.lv_, x + 16, 6, 0, ANCHOR_RIGHT);
  }

  g.SetColor(Graphics::BLACK);
  g.FillRect(x - 30, 18, 45, 3);
  g.SetColor(Graphics::LIME);
  // The ratio is scaled from 100 down to the bar's 45 pixels, rounding down: 50 gives 22, and 2
  // gives 0, which leaves just the black bar.
  if (const int width = level.GetNextExpRatio() * 45 / 100; width > 0)
    g.FillRect(x - 30, 18, width, 3);
}

void DrawLevels(Graphics& g, const Customer& kind) {
  DrawUnderBarText(g, "");

  const GameView& view = *SubForm::view_;
  // From here on x and y count from a point 26 above the bottom of the game area, which is why
  // DrawLevel uses small y values such as 4 and 18.
  const OriginScope bar(g, view.GetSideSoftWidth(), view.GetGameHeight() - 26);
  // The 32 makes up for DrawLevel placing its icon at x - 32. With a bottom width of 240, left is
  // 67, the first icon stands at 35 and the next at 95.
  const int left = (view.GetBottomWidth() - 170) / 2 + 32;
  for (int param = 0; param < Ski::PARAM_END; param++) {
    DrawLevel(g, left + 60 * param, param, kind.lvo_[param]);
  }
}

}  // namespace

// There is no init step, so whoever opens this menu must have set human_ before the first draw,
// which dereferences it on both pages.
SubForm::Process CustomerDetail() {
  return {.update_ = ProCustomerDetail,
          .draw_ = [](SubForm& menu, Graphics& g) { DrawCustomerDetail(menu, g, {}); }};
}

void StepCustomerTopic(SubForm& menu) {
  // The equipment page has no rows to explain, so there the key leaves value1_ alone. On the
  // status page the step after PORTRAIT wraps round to SKILL.
  if (menu.select_ == PAGE_STATUS && KeyRepeats(Keys::KEY_SOFT1)) {
    menu.value1_ = (menu.value1_ + 1) % TOPIC_END;
  }
}

void DrawCustomerDetail(SubForm& menu, Graphics& g, sheet::Page page) {
  sheet::Draw(menu, g, "顾客情报", page);
  AppData::DrawBox(g, 10, 24, 203, 131);
  App().resWindow_->DrawSeb(g, 11, 25, RESWINDOW_SEB_NAME_STRIP);
  // A caller that leafs through several kinds passes their number as the count, and then the
  // scroll bar for the two detail pages is left out.
  if (page.count == 1) {
    DrawScroll(g, 217, 24, 131, PAGE_END, 1, GameView::VALUE_SELECT, GameView::VALUE_SCROLL);
  }

  if (menu.select_ == PAGE_STATUS) {
    DrawStatus(menu, g);
  } else {
    DrawEquipment(g, *menu.human_);
  }
  DrawLevels(g, *menu.human_->GetModel());
}

}  // namespace game
