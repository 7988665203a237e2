// The shop of the visiting merchant, one offer to a page.
#include "framework/graphics/matrix.h"
#include "framework/media/seb.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/goods/ski.h"
#include "game/data/tournaments/race_tables.h"
#include "game/ids/event_ids.h"
#include "game/ids/people/ski.h"
#include "game/menus/management/management.h"
#include "game/menus/management/management_kinds.h"
#include "game/state/player.h"

namespace game {
namespace {

using Offer = Pumpkin::Offer;

// Sells the merchant's offers one at a time. The initialiser gathers the line-ups into one list in
// Visit; the update greets, then lets the player leaf through the list and buy, and says goodbye
// in a last step. focus_ is shared by update and drawing and must be a valid index whenever an
// offer is drawn. Reward, name, stock and picture are each chosen by the offer's kind, whose index
// points into a different list for each kind.
enum Step { GREET, SHOP, FAREWELL };

constexpr int PURCHASES_PER_VISIT = 5;
constexpr Rect PICTURE{20, 41, 90, 63};
constexpr int ICON_SIZE = 16;

// The menu's focus_ is the offer shown.
struct Visit {
  Array<Offer> offers;
  int purchases = 0;
};

// Both the display and the purchase take the price from here, so they agree. Halving rounds down:
// 75 becomes 37.
int PriceOf(const Offer& offer) {
  return IsHalfDay() ? offer.price / 2 : offer.price;
}

// Any kind without a case counts as a spot, here as well as in NameOf and DrawPicture, so a new
// kind needs handling in each of them.
Reward RewardOf(const Offer& offer) {
  switch (offer.kind) {
    case Pumpkin::LIST_HARVEST: return Get::Harvest(offer.index, offer.amount);
    case Pumpkin::LIST_RALLY_ITEM: return Get::RallyItem(offer.index, offer.amount);
    case Pumpkin::LIST_CHIP: return Get::MapChip(offer.index, offer.amount);
    case Pumpkin::LIST_EQUIP: return Get::Equip(offer.index);
    default: return Get::Spot(offer.index);
  }
}

// Null for equipment and spots, which do not come in numbers.
Ptr<const BaseDataExt> GoodsOf(const Offer& offer) {
  switch (offer.kind) {
    case Pumpkin::LIST_HARVEST: return App().harvestList_[offer.index].get();
    case Pumpkin::LIST_RALLY_ITEM: return App().rallyItemList_[offer.index].get();
    case Pumpkin::LIST_CHIP: return App().chipModelList_[offer.index].get();
    default: return nullptr;
  }
}

std::string NameOf(const Offer& offer) {
  if (const auto goods = GoodsOf(offer)) return goods->GetName();
  if (offer.kind == Pumpkin::LIST_EQUIP) return App().skiList_[offer.index]->name_;
  return App().spotList_[offer.index]->name_;
}

void InitPumpkin(SubForm& menu) {
  for (const auto& lineUp : App().pumpkinList_) {
    for (const Offer& offer : lineUp->GetLineupList()) menu.State<Visit>().offers.push_back(offer);
  }
}

bool Buy(SubForm& menu, Visit& visit) {
  // A copy, so it does not depend on the list entry that is erased below.
  const Offer offer = visit.offers[menu.focus_];
  // Checked before anything changes: without enough money the offer stays and no purchase is
  // counted.
  if (Resort().GetMoney() < PriceOf(offer)) return menu.Push(Player::CreateLowMoneyDialog());

  Resort().AddMoney(Player::MONEY_TYPE_OTHER, -PriceOf(offer));
  Get::Add(RewardOf(offer));

  visit.offers.erase(visit.offers.begin() + menu.focus_);
  // Removing the last of 3 offers moves focus_ from 2 to 1; removing an earlier one leaves it on
  // the offer that followed. When the list runs empty it becomes -1, which is why the step then
  // changes to FAREWELL and the drawing checks for an empty list.
  menu.focus_ = std::min(menu.focus_, visit.offers.Length() - 1);
  if (++visit.purchases >= PURCHASES_PER_VISIT || visit.offers.empty()) {
    menu.processStep_ = FAREWELL;
  }
  SubForm::ExeEvent(EV_PUMPKIN_BUY);
  return true;
}

bool Shop(SubForm& menu) {
  Visit& visit = menu.State<Visit>();
  const int count = visit.offers.Length();
  // Also keeps the remainders below from dividing by zero. The window closes here without the
  // farewell event.
  if (count == 0) {
    menu.processStep_ = FAREWELL;
    return menu.Pop();
  }

  // Only the right key repeats.
  if (KeyPressed(Keys::KEY_LEFT)) menu.focus_ = (menu.focus_ + count - 1) % count;
  if (KeyRepeats(Keys::KEY_RIGHT)) menu.focus_ = (menu.focus_ + 1) % count;

  if (SelectPressed()) return Buy(menu, visit);
  // The window does not close yet; the next update plays the farewell event and pops it.
  if (BackPressed()) menu.processStep_ = FAREWELL;
  return true;
}

bool ProPumpkin(SubForm& menu) {
  switch (menu.processStep_) {
    case GREET:
      menu.processStep_ = SHOP;
      SubForm::ExeEvent(IsHalfDay() ? EV_PUMPKIN_SPECIAL_GREETING : EV_PUMPKIN_GREETING);
      return true;

    case SHOP: return Shop(menu);

    default: SubForm::ExeEvent(EV_PUMPKIN_END); return menu.Pop();
  }
}

void DrawEnlarged(Graphics& g, Size size, float largest, const Lib::DrawScaleCenterRender& draw) {
  const float scale =
      std::min({largest, float(PICTURE.width) / size.width, float(PICTURE.height) / size.height});
  Lib::DrawScaleCenter(g, PICTURE.x, PICTURE.y, PICTURE.width, PICTURE.height, size.width,
                       size.height, scale, draw);
}

// A tower shows its top rather than its middle.
void DrawFacility(Graphics& g, const ChipModel& model) {
  const Rect inside{PICTURE.x + 1, PICTURE.y + 1, PICTURE.width - 2, PICTURE.height - 2};
  const ClipScope clip(g, inside.x, inside.y, inside.width, inside.height);

  const ChipModel::SampleLook look;
  const Rect bounds = model.GetBoundingRect(look.dir);
  if (bounds.height > bounds.width && bounds.height > PICTURE.height) {
    // Lines up the centres across and the top edges down; the clip cuts off whatever hangs below
    // the frame.
    model.DrawSample(g, inside.Center().x - bounds.Center().x, inside.y - bounds.y, look);
  } else {
    model.DrawCenter(g, inside.x, inside.y, inside.width, inside.height);
  }
}

void DrawPictureBack(Graphics& g, const Offer& offer) {
  // Declared outside the branches so that the tint lasts until the background has been drawn.
  std::optional<BlendModeScope> tint;
  if (offer.kind == Pumpkin::LIST_HARVEST) {
    tint.emplace(g, Graphics::BLEND_LIGHT, OpaqueColor(145, 227, 248));
  } else if (offer.kind == Pumpkin::LIST_RALLY_ITEM) {
    tint.emplace(g, Graphics::BLEND_LIGHT, OpaqueColor(125, 236, 151));
  }
  App().resWindow_->DrawSeb(g, PICTURE.x, PICTURE.y, RESWINDOW_SEB_THUMBNAIL_BACK);
}

void DrawPicture(Graphics& g, const Offer& offer) {
  DrawPictureBack(g, offer);
  switch (offer.kind) {
    case Pumpkin::LIST_HARVEST:
      return DrawEnlarged(g, {ICON_SIZE, ICON_SIZE}, 3, [&](float x, float y) {
        App().harvestList_[offer.index]->DrawIcon(g, x, y, 1, false);
      });

    case Pumpkin::LIST_RALLY_ITEM:
      return DrawEnlarged(g, {ICON_SIZE, ICON_SIZE}, 3,
                          [&](float x, float y) { GoodsOf(offer)->DrawIcon(g, x, y); });

    case Pumpkin::LIST_CHIP: return DrawFacility(g, *App().chipModelList_[offer.index]);

    case Pumpkin::LIST_EQUIP: {
      const Ski& equipment = *App().skiList_[offer.index];
      const SpriteRecord icon = *App().resSki_->seb[RESSKI_SEB_ICON]->GetSprite(equipment.type_, 1);
      // The offset is counted on both sides, so the icon is centred with equal margins: a width of
      // 20 with an offset of 3 makes 26.
      return DrawEnlarged(g, {icon.w + 2 * icon.transX, icon.h + 2 * icon.transY}, 2,
                          [&](float x, float y) { equipment.DrawIcon(g, x, y); });
    }

    default: {
      const Rect scroll = App().resWindow_->seb[RESWINDOW_SEB_ANCIENT_PAPER]->GetBoundingRect();
      return DrawEnlarged(g, {scroll.width, scroll.height}, 2, [&](float x, float y) {
        App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_ANCIENT_PAPER);
      });
    }
  }
}

void DrawFigures(Graphics& g, const Offer& offer) {
  g.SetColor(28, 48, 170);
  DrawFitted(g, "价格", 116, 48, 90);
  sheet::DrawPrice(g, PriceOf(offer), 206, 63);

  const auto goods = GoodsOf(offer);
  // The kind is tested first because index refers to the chip list only for chips. Chips not built
  // from stock show no count.
  const bool unlimited =
      offer.kind == Pumpkin::LIST_CHIP && !App().chipModelList_[offer.index]->IsBuiltFromStock();
  if (!goods || unlimited) return;

  g.SetColor(28, 48, 170);
  DrawFitted(g, "所有", 116, 86, 44);
  App().DrawNumImage(g, RESCOM_SEB_NUM_GREEN, goods->GetNum(), 188, 87, 0, ANCHOR_RIGHT);
  DrawFitted(g, "个", 190, 86, 20);
}

void DrawPumpkin(SubForm& menu, Graphics& g) {
  const Array<Offer>& offers = menu.State<Visit>().offers;
  // Nothing is drawn during the greeting and farewell. The test for an empty list protects the
  // access with focus_ below.
  if (menu.processStep_ != SHOP || offers.empty()) return;
  const Offer& offer = offers[menu.focus_];
  const std::string name = NameOf(offer);

  sheet::Draw(menu, g, "购买道具", {menu.focus_, offers.Length()});
  AppData::DrawBox(g, 10, 22, 203, 145);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, GoodsOf(offer) ? LT("<0>×<1>", name, offer.amount) : name, sheet::MIDDLE, 26, 195,
             ANCHOR_CENTER);
  DrawPicture(g, offer);
  if (IsHalfDay()) App().resCom_->DrawSeb(g, PICTURE.x - 9, PICTURE.y - 4, RESCOM_SEB_HALF_PRICE);
  DrawFigures(g, offer);
  {
    const FontScope font(g, 10);
    const std::string text = LT(offer.explain, Lib::GetEraseTagStr(LT(name)), offer.amount);
    sheet::DrawBoardText(g, text, DrawBoard(g, 14, 108, 1, 195));
  }

  // This only sets the look of the button; Buy makes its own check and answers a lack of money
  // with a dialog.
  const bool affordable = PriceOf(offer) > 0 && Resort().GetMoney() >= PriceOf(offer);
  menu.DrawDecideButton(g, "购买", sheet::MIDDLE, 175, affordable, affordable, true);
}

}  // namespace

SubForm::Process MerchantShop() {
  return {InitPumpkin, ProPumpkin, DrawPumpkin};
}

bool IsHalfDay() {
  // Zero means half price and any other value the full price.
  return Resort().state_[Player::STATE_PUMPKIN_HALF] == 0;
}

}  // namespace game
