// The list of adverts. Choosing one pays for it and runs it.
#include "game/data/progress/advert.h"
#include "game/ids/event_ids.h"
#include "game/menus/management/management.h"
#include "game/menus/management/management_kinds.h"
#include "game/screens/map/map_form_base.h"
#include "game/state/player.h"

namespace game {
namespace {

void InitAdvert(SubForm& menu) {
  ItemList adverts;
  for (const auto& advert : App().advertList_) {
    if (advert->IsFound()) adverts.push_back(advert.get());
  }
  menu.SetScrollList(sheet::MakeRowList(std::move(adverts)));
}

// Having exactly the cost is enough: 500 pays for an advert of 500 and leaves 0. When money is
// short only the dialog is pushed, and neither the money nor the count changes.
bool RunAdvert(SubForm& menu, Advert& advert) {
  if (Resort().GetMoney() < advert.cost_) return menu.Push(Player::CreateLowMoneyDialog());

  Resort().AddMoney(Player::MONEY_TYPE_ADVERT, -advert.cost_);
  advert.exeNum_++;
  menu.Push(SubForm::MakeTalkForm(advert.talk_));
  return menu.Push(CreateAdvertEffect(advert));
}

bool ProAdvert(SubForm& menu) {
  // True means that the event has taken this update, so the list must not read the same input.
  if (SubForm::ExeEvent(EV_ADVERT_OPEN)) return true;

  menu.scrollList_->Update();
  if (SelectPressed()) {
    const Ptr<Advert> advert = menu.scrollList_->GetSelectItem<Advert>();
    // With no advert selected, as in an empty list, the press is ignored and the menu stays open.
    return advert ? RunAdvert(menu, *advert) : true;
  }
  return BackPressed() ? menu.Pop() : true;
}

void DrawWeather(Graphics& g) {
  // The icon is placed on the screen and not within the sheet, so the origin is zero for the
  // length of this scope.
  const OriginScope screen(g, 0, 0);
  App().resCom_->DrawSeb(g, 4, MapFormBase::VIEW_Y + 3, RESCOM_SEB_ICON_WEATHER, Resort().weather_);
}

void DrawAdvert(SubForm& menu, Graphics& g) {
  sheet::Draw(menu, g, "广告");
  sheet::DrawHeadedList(menu, g, "◆打广告吸引顾客◆");
  DrawWeather(g);

  const Ptr<Advert> advert = menu.scrollList_->GetSelectItem<Advert>();
  DrawUnderBarText(g, advert ? LT("广告次数 <0>次", advert->exeNum_) : "",
                   LT("距离FEVER还有 <0>", FansUntilFever()));
}

}  // namespace

SubForm::Process AdvertMenu() {
  return {InitAdvert, ProAdvert, DrawAdvert};
}

}  // namespace game
