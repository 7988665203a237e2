/*
 * Builds the rows of the debug menu and holds the actions behind them. Plain functions change the
 * running game, and the row makers wrap such a function, a viewer or a screen type in a closure
 * that captures the form. The rows therefore must not outlive the form, which keeps them in a
 * member of its own. An adjust function is called in every frame while its row has the focus and
 * looks at the keys itself.
 */
#include <ranges>

#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/tournaments/race_tables.h"
#include "game/debug/debug_form.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/state/player.h"

namespace game {
namespace {

constexpr int MONEY_STEP = 500000;
constexpr int EXPERIENCE_STEP = 100000;

void AdjustMoney() {
  if (const int step = GetHorizontalStep()) {
    Resort().AddMoney(Player::MONEY_TYPE_DEBUG, step * MONEY_STEP);
  }
}

// Returns a reference so that one function serves both as the row's value and as the place
// AdjustLiftAllowance writes to.
int& LiftAllowance() {
  return Resort().state_[Player::STATE_LIFT_NUM];
}

void AdjustLiftAllowance() {
  // At 1 a step to the left gives max(0, 1) = 1, so the allowance stays at least 1.
  LiftAllowance() = std::max(LiftAllowance() + GetHorizontalStep(), 1);
}

void AddTournamentItems() {
  for (const Ptr<RallyItem> item : SelectRows(App().rallyItemList_)) item->Add(2);
}

void AddHarvests() {
  for (const Ptr<Harvest> harvest : SelectRows(App().harvestList_)) harvest->Add(20);
}

void RemoveDevelopmentSites() {
  Map& map = *Resort().GetCurrentMap();
  // A copy, so the loop stays valid whatever RemoveDevelopData does to the map's own list.
  const Array<Map::DevelopData> sites = map.developData_;
  for (const Map::DevelopData& site : sites | std::views::reverse) {
    MapChip& cell = map.ChipAt(site.ax_, site.ay_);
    if (cell.baseType_ != MapChip::BASE_TYPE_ALWAYS_HARVEST) map.RemoveDevelopData(cell);
  }

  // The whole list of workers is emptied, even when some sites were kept above. The map's
  // information is brought up to date once, after the last removal.
  Resort().workers_.clear();
  map.UpdataMapInfo();
}

void FillInterest() {
  // Selected without a test, so kinds out of play are filled as well.
  for (const Ptr<Customer> kind : SelectRows(App().customerList_)) {
    kind->interest_ = kind->maxInterest_;
  }
}

// Every kind in play is found, and every kind out of play is marked unfound.
void FindAllGuests() {
  for (const Ptr<Customer> kind : SelectRows(App().customerList_)) {
    // find_ runs backwards: 0 is found and 1 is not.
    kind->find_ = kind->IsInUse() ? 0 : 1;
  }
}

// Only kinds that have been found arrive, so this chooses the guests. Kinds out of play keep
// their flag.
void FindOnly(bool (*wanted)(const Customer& kind)) {
  for (const Ptr<Customer> kind : SelectRows(App().customerList_, &Customer::IsInUse)) {
    // A kind in play that fails the test loses its found flag; FindAllGuests gives it back.
    kind->find_ = wanted(*kind) ? 0 : 1;
  }
}

void FindSpecialBathers() {
  FindOnly([](const Customer& kind) { return kind.spImgNude_ != -1; });
}

void FindAgedGuests() {
  FindOnly([](const Customer& kind) { return kind.age_ == Customer::AGE_AGED; });
}

// Ends only when IsLvMax holds, so the counter must be able to reach its maximum by gaining
// experience.
void RaiseToMaximum(LvupObject& counter) {
  while (!counter.IsLvMax()) counter.AddExp(EXPERIENCE_STEP);
}

void RaiseAllLevels() {
  for (const Ptr<Customer> kind : SelectRows(App().customerList_, &Customer::IsInUse)) {
    std::ranges::for_each(kind->lvo_, RaiseToMaximum);
  }
  for (const Ptr<Ski> item : SelectRows(App().skiList_, &Ski::IsInUse)) RaiseToMaximum(item->lvo_);
}

}  // namespace

DebugForm::Row DebugForm::ViewerRow(std::string label, ViewerPtr (*open)()) {
  // The viewer is made anew at each selection, so it opens with fresh rows and its focus at the
  // start.
  return {std::move(label), [=, this] { viewer_ = open(); }};
}

DebugForm::Row DebugForm::CheatRow(std::string label, void (*cheat)(), std::string message) {
  // The cheat has already run when its message is pushed.
  return {std::move(label), [cheat, message = std::move(message), this] {
            cheat();
            Push(message);
          }};
}

DebugForm::Row DebugForm::MenuRow(std::string label, int type) {
  return {std::move(label), [=, this] { Push(MakeShared<SubForm>(type)); }};
}

Array<DebugForm::Row> DebugForm::MakeRows() {
  // This action and the next also call Pop, with which Update closes the menu; rows made by
  // CheatRow do not.
  const auto startFever = [this] {
    Push("开始FEVER");
    Resort().StartFever();
    Pop();
  };
  const auto showClearScore = [this] {
    Pop();
    Push(MakeShared<SubForm>(SubForm::TYPE_CLEAR_POINT));
  };

  // Braces fill label, select, adjust and value in that order, and a null entry leaves that part
  // out. The order here is the order on the page. FindRow returns the first match, so labels
  // should stay unique.
  return {
      {"钱", nullptr, AdjustMoney, [] { return Resort().GetMoney(); }},
      ViewerRow("客確認1(ウェア)", ViewSkiWear),
      ViewerRow("客確認3(私服)", ViewEverydayClothes),
      ViewerRow("照明", ViewLighting),
      ViewerRow("大赛", ViewTournaments),
      ViewerRow("发明", ViewInventions),
      ViewerRow("滑雪用具", ViewEquipment),
      CheatRow("大赛道具+2", AddTournamentItems, "所有到噻道具+2"),
      {"对话", [this] { Push(SubForm::MakeTalkForm(talk_)); },
       [this] { ChangeKeyArrayIndex(App().talkList_, talk_); }, [this] { return talk_; }},
      ViewerRow("赞助商", ViewSponsors),
      CheatRow("收获物+20", AddHarvests, "所有收获物+20"),
      ViewerRow("缆车", ViewLiftModels),
      ViewerRow("棋子", ViewEventFlags),
      ViewerRow("建筑", ViewOwnedFacilities),
      ViewerRow("步行节点", ViewWalkingNodes),
      ViewerRow("事件", ViewEvents),
      CheatRow("撤走所有开拓区域", RemoveDevelopmentSites, "全部撤走了"),
      ViewerRow("客人", ViewGuestKinds),
      ViewerRow("墙门", ViewFirstWallDoors),
      ViewerRow("广告", ViewAdverts),
      ViewerRow("地点", ViewSpots),
      ViewerRow("南瓜商品", ViewMerchantLineups),
      MenuRow("パンプキン呼出し", SubForm::TYPE_PUMPKIN),
      ViewerRow("マップチップ境界", ViewModelBounds),
      ViewerRow("滑雪场设施情报", ViewPisteMarkers),
      {"可以搭建缆车数", nullptr, AdjustLiftAllowance, LiftAllowance},
      ViewerRow("资源加工", ViewRecipes),
      ViewerRow("建筑后・未建筑时间", ViewBuildEventTimes),
      ViewerRow("建筑经过时间", ViewBuildTotalTimes),
      ViewerRow("ボックス表示テスト", ViewBoxIcons),
      ViewerRow("报纸", ViewNews),
      ViewerRow("排名", ViewRanks),
      {"FEVER", startFever},
      {"结局", showClearScore},
      CheatRow("所有客人兴趣MAX", FillInterest, "所有客人的兴趣最大化"),
      CheatRow("发现所有客人", FindAllGuests, "发现所有客人"),
      ViewerRow("发现个别客人", ViewSingleGuestKinds),
      ViewerRow("秘書コス", ViewSecretaries),
      MenuRow("秘术选择", SubForm::TYPE_HISYO_SELECT),
      ViewerRow("壁扉チェック", ViewWallDoorStyles),
      CheatRow("特殊裸キャラのみ来客", FindSpecialBathers, "设定完毕"),
      CheatRow("老人のみ来客", FindAgedGuests, "设定完毕"),
      CheatRow("客・スキーLvMax", RaiseAllLevels, "Max了"),
  };
}

}  // namespace game
