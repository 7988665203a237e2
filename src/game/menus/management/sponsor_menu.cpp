// The list of sponsors, and the page on which one is signed.
#include "game/data/goods/ski.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/flag_ids.h"
#include "game/map/map.h"
#include "game/menus/management/management_kinds.h"
#include "game/menus/management/sponsor_drawing.h"
#include "game/state/player.h"

namespace game {
namespace {

enum Step { SPONSOR_PRO_LIST, SPONSOR_PRO_DETAIL };

// Those who have nothing more to give come last.
void InitSponsor(SubForm& menu) {
  ItemList sponsors;
  for (const bool bestFriends : {false, true}) {
    for (const auto& sponsor : App().sponsorList_) {
      if (sponsor->IsFound() && sponsor->IsFriendPointMax() == bestFriends) {
        sponsors.push_back(sponsor.get());
      }
    }
  }
  menu.SetScrollList(sheet::MakeRowList(std::move(sponsors)));
}

bool CanSign(const Sponsor& sponsor) {
  return Resort().GetPossibleContractNum() > 0 && !sponsor.IsContract();
}

// All of the equipment is discovered; the first new piece stands for it.
Reward TakeEquipmentSample(const Array<int>& sample) {
  Reward shown;
  for (int place = 1; place < sample.Length(); place++) {
    Ski& equipment = *App().skiList_[sample[place]];
    if (equipment.IsFound()) continue;

    equipment.SetFound();
    if (shown.empty()) shown = Get::Equip(sample[place]);
  }
  return shown;
}

// Empty when the sample holds nothing new.
Reward TakeSample(const Array<int>& sample) {
  switch (sample[0]) {
    case Sponsor::SAMPLE_SKI: return TakeEquipmentSample(sample);
    case Sponsor::SAMPLE_ITEM: return Get::RallyItem(sample[1], sample[2]);
    case Sponsor::SAMPLE_HARVEST: return Get::Harvest(sample[1], sample[2]);
    default: return {};
  }
}

void PresentSamples(SubForm& menu, const Sponsor& sponsor) {
  bool announced = false;
  for (int row = sponsor.sample_.Length() - 1; row >= 0; row--) {
    Reward reward = TakeSample(sponsor.sample_[row]);
    if (reward.empty()) continue;

    if (!std::exchange(announced, true)) {
      App().eventList_[EV_PRESENT_SAMPLE]->ExeEvent(Talk::TYPE_EVENT_CHAR, sponsor.eventChar_,
                                                    sponsor.name_);
    }
    menu.Push(SubForm::CreateGetEvent(std::move(reward)));
  }
}

void Sign(SubForm& menu, Sponsor& sponsor) {
  Map& map = *Resort().GetCurrentMap();
  sponsor.ClearNewMark();
  map.SaveOldScore();
  sponsor.Contract();
  Resort().UpdateSponsorBonus();
  map.UpdataMapInfo();
  map.CreateScoreEffect();

  menu.Push(SubForm::MakeTalkForm(sponsor.contractTalk_, Talk::TYPE_EVENT_CHAR, sponsor.eventChar_,
                                  sponsor.name_));
  menu.Push(CreateContractEvent(sponsor));
  if (Resort().CheckEventFlag(FLAG_CHECK_OPEN_RALLY) && AppData::IsWinter()) {
    PresentSamples(menu, sponsor);
  }
}

void UpdateDetail(SubForm& menu) {
  ScrollList& list = *menu.scrollList_;
  list.select_ = StepLeftRight(list.select_, list.list_.Length());

  Sponsor& sponsor = *list.GetSelectItem<Sponsor>();
  const bool signs = SelectPressed() && CanSign(sponsor);
  if (signs) Sign(menu, sponsor);
  if (signs || BackPressed()) {
    list.ResetCamera();
    menu.processStep_ = SPONSOR_PRO_LIST;
  }
}

bool ProSponsor(SubForm& menu) {
  if (menu.scrollList_->list_.empty()) {
    menu.Push("没有赞助商");
    return menu.Pop();
  }
  if (SubForm::ExeEvent(EV_SPONSOR_OPEN)) return true;

  if (menu.processStep_ == SPONSOR_PRO_DETAIL) {
    UpdateDetail(menu);
    return true;
  }

  menu.scrollList_->Update();
  if (SelectPressed()) {
    menu.processStep_ = SPONSOR_PRO_DETAIL;
    return true;
  }
  return BackPressed() ? menu.Pop() : true;
}

std::string ContractsLeftText() {
  return LT("剩余可签约数 <0>", Resort().GetPossibleContractNum());
}

void DrawPeriod(Graphics& g, const Sponsor& sponsor) {
  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, "期间", 116, 46, 30);
  DrawFitted(g,
             sponsor.IsContract() ? sponsor.GetRemainingPeriod(true)
                                  : LT("<0>个月", sponsor.contractPeriod_),
             204, 46, 57, ANCHOR_RIGHT);
  g.FillRect(115, 58, 89, 1);
}

void DrawFriendship(Graphics& g, const Sponsor& sponsor) {
  App().DrawManageIcon(g, 62, 62, MANAGE_ICON_CHARM);
  const FontScope font(g, 8);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("友好度", 80, 66);

  g.SetColor(63, 63, 63);
  DrawSponsorMater(g, SPONSOR_METER_LEFT, 91, sponsor.GetFriendPointRatio(),
                   OpaqueColor(255, 241, 0));
  DrawGiftMarkers(g, sponsor, 92);
}

void DrawDetail(SubForm& menu, Graphics& g) {
  const ScrollList& list = *menu.scrollList_;
  const Sponsor& sponsor = *list.GetSelectItem<Sponsor>();

  sheet::Draw(menu, g, "赞助商", {list.select_, list.list_.Length()});
  DrawSponsorCard(g, sponsor, 128);
  DrawContractMark(g, 62, 45, sponsor.IsContract());
  DrawPeriod(g, sponsor);
  DrawFriendship(g, sponsor);
  {
    const FontScope font(g, 10);
    sheet::DrawBoardText(g, sponsor.explain_, DrawBoard(g, 14, 103, 0, 195));
  }

  DrawUnderBarText(g, LT("現在签约数 <0>", Resort().GetContractNum()), ContractsLeftText());
  menu.DrawDecideButton(g, sponsor.IsContract() ? "签约中" : "签约", sheet::MIDDLE, 152, true,
                        CanSign(sponsor), true);
}

void DrawSponsor(SubForm& menu, Graphics& g) {
  if (menu.processStep_ == SPONSOR_PRO_DETAIL) return DrawDetail(menu, g);

  sheet::Draw(menu, g, "赞助商");
  sheet::DrawHeadedList(menu, g, "◆与赞助商签约◆");
  DrawUnderBarText(g, ContractsLeftText());
}

}  // namespace

SubForm::Process SponsorMenu() {
  return {InitSponsor, ProSponsor, DrawSponsor};
}

}  // namespace game
