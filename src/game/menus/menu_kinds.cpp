#include "game/menus/menu_kinds.h"

#include "game/menus/build_menu/build_menu_kinds.h"
#include "game/menus/dialogs/dialog_kinds.h"
#include "game/menus/facilities/facility_kinds.h"
#include "game/menus/goods/goods_kinds.h"
#include "game/menus/lifts/lift_kinds.h"
#include "game/menus/main_menu/main_menu_kinds.h"
#include "game/menus/management/management_kinds.h"
#include "game/menus/records/record_kinds.h"
#include "game/menus/research/research_kinds.h"
#include "game/menus/rewards/reward_kinds.h"
#include "game/menus/story/story_kinds.h"
#include "game/menus/system/system_kinds.h"
#include "game/menus/tuning/tuning_kinds.h"
#include "game/race/menus/race_kinds.h"

namespace game {
namespace {

MenuKinds CollectKinds() {
  const Array<MenuKinds> folders{
      BuildMenuKinds(),   //
      DialogKinds(),      //
      FacilityKinds(),    //
      GoodsKinds(),       //
      LiftKinds(),        //
      MainMenuKinds(),    //
      ManagementKinds(),  //
      RaceKinds(),        //
      RecordKinds(),      //
      ResearchKinds(),    //
      RewardKinds(),      //
      StoryKinds(),       //
      SystemKinds(),      //
      TuningKinds(),      //
  };

  MenuKinds all;
  for (const MenuKinds& kinds : folders) all.insert(all.end(), kinds.begin(), kinds.end());
  return all;
}

}  // namespace

const MenuKinds& AllMenuKinds() {
  static const MenuKinds all = CollectKinds();
  return all;
}

std::optional<SubForm::Process> FindMenuKind(int type) {
  const auto kind = std::ranges::find(AllMenuKinds(), type, &MenuKind::type);
  if (kind == AllMenuKinds().end()) return std::nullopt;
  return kind->process;
}

}  // namespace game
