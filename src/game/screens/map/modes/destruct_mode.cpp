// Removing facilities, lift lines and floors.

#include "framework/app/canvas.h"
#include "framework/locale/translate.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/interface/effect.h"
#include "game/ids/sound_ids.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"

namespace game {
namespace {

// The entrances that must be left on each side: when the player is asked, and at the very least.
constexpr int SPARE_ENTRANCES = 2;
constexpr int LAST_ENTRANCE = 1;

// These answer why something has to stay, or nothing when it may go.
std::string CheckEntrance(const Map& map, const Building& entrance, int needed) {
  // Leaves the entrance itself out. On a side of two that includes it, one other remains: too few
  // for the player's request, which needs 2, but enough for DestructChip, which needs 1.
  const auto countOthers = [&](const BuildingList& side) {
    return std::ranges::count_if(side, [&](const auto& other) { return other.get() != &entrance; });
  };

  if (countOthers(map.entranceHotel_) < needed) return LT("无法进入酒店");
  if (countOthers(map.entarncePiste_) < needed) return LT("无法前往滑雪场");
  return "";
}

// A room under construction serves nobody yet: it may go, but is no reason to let another go.
std::string CheckRequiredRoom(const Map& map, const ChipModel& model, const ChipList& leaving,
                              Ptr<const ChipModel> replacement) {
  // A replacement of the same room type makes up for the one that goes.
  const bool replaced = replacement && replacement->IsHotelBuild({model.buildHotelType_});
  // Rooms that leave in the same go don't count, so the last two rooms covered by one new building
  // can't vouch for each other.
  const bool anotherStays =
      std::ranges::any_of(map.GetRoomBuild(model.buildHotelType_), [&](const auto& room) {
        return std::ranges::none_of(
            leaving, [&](const MapChip* chip) { return chip->GetBuilding() == room.get(); });
      });
  return replaced || anotherStays ? "" : LT("<0>的<br>最后一个无法撤走", model.name_);
}

std::string CheckRemoval(const Map& map, const MapChip& chip, const ChipList& leaving,
                         Ptr<const ChipModel> replacement) {
  // Answered before the building is looked at, because any node stands for its whole lift, and the
  // last lift has to stay.
  if (chip.GetLiftNode()) return map.liftSet_.Length() == 1 ? LT("缆车的最后一个<br>无法撤走") : "";

  const Ptr<Building> building = chip.GetBuilding();
  if (!building) return "";

  const ChipModel& model = *building->GetModel();
  if (model.type_ == ChipModel::TYPE_ENTRANCE) {
    return CheckEntrance(map, *building, SPARE_ENTRANCES);
  }
  return model.IsRequiredRoomType() ? CheckRequiredRoom(map, model, leaving, replacement) : "";
}

// True when there was something to say.
bool Refuse(GameForm& screen, const std::string& reason) {
  if (!reason.empty()) screen.Push(SubForm::MakeDialog(reason));
  return !reason.empty();
}

// The order matters: riders are sent off while the cars still exist, then the nodes are torn down,
// and the lift is dropped from the map last. The reference must not be used after that.
void RemoveLift(GameForm& screen, Map& map, LiftSet& lift) {
  for (const auto& car : lift.lift_) {
    // Walks a copy, because sending a rider home may change the car's own list.
    for (const auto& rider : Array<Shared<HumanCustomer>>(car->humans_)) {
      rider->ForceGoHome(HumanCustomer::GO_HOME_TYPE_NORMAL);
    }
  }

  for (const auto& node : lift.node_) {
    // Comes before Destruct, as the smoke reads the building's area. The sound goes with the first
    // node only, not once per node.
    screen.AddDestructSmoke(*node->parent_, node == lift.node_.front());
    node->parent_->Destruct();
  }
  std::erase_if(map.liftSet_, [target = &lift](const auto& each) { return each.get() == target; });
}

void SelectForRemoval(GameForm& screen, MapChip& chip) {
  // An open corner goes first: the press then closes the rectangle, even on a cell with a
  // building. Otherwise a building goes before the floor beneath it, and a cell with neither is
  // left alone.
  if (screen.HasFloorCorner()) {
    screen.LayFloor(ChipModel::EMPTY_FLOOR_ID);
    Resort().UpdataMapInfo(MapTool::None, true);
  } else if (chip.building_) {
    screen.Demolish(chip);
  } else if (chip.GetCarpetID() != -1) {
    screen.SetFloorCorner(chip);
  }
}

}  // namespace

void GameForm::DestructMode(int destructNo) {
  ChangeState(STATE_DESTRUCT);
  buildNo_ = destructNo;
  ClearFloorCorner();
  Resort().UpdataMapInfo(MapTool::Destruct, false);
}

void GameForm::AreaDestruct(int destructNo) {
  ChangeState(STATE_AREA_DESTRUCT);
  buildNo_ = destructNo;
  ClearFloorCorner();
}

void GameForm::ProDestruct(Ptr<MapChip> chip) {
  // A second press on the cell just cleared would take the floor under it as well.
  if (!chip || chip->ax_ != buildEffectX_ || chip->ay_ != buildEffectY_) buildEffectWait_ = 0;

  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT) && chip) {
    // The press is ignored while the effect on this cell still counts; moving to another cell has
    // already set the wait to 0 above.
    if (buildEffectWait_ <= 0) SelectForRemoval(*this, *chip);
  } else if (AppData::IsPushSoftLabel(SOFT_MODORU)) {
    ChangeState(STATE_MAIN);
    Push(MakeShared<SubForm>(SubForm::TYPE_BUILD_2));
  } else if (canvas_->CheckKeyPulse(Canvas::KEY_ASTERISK)) {
    ChangeState(STATE_MAIN);
  }
}

void GameForm::Demolish(MapChip& chip) {
  // Applies the stricter rule for the player's own requests; DestructChip then repeats only the
  // entrance test, with its lower limit.
  if (!DestructCheck(chip)) return;

  GetMap().SaveOldScore();
  DestructChip(&chip, true, false);
  GetMap().CreateScoreEffect();
}

bool GameForm::DestructCheck(MapChip& chip) {
  return DestructCheck(ChipList{&chip}, nullptr);
}

// Each chip is judged against the whole list. The search stops at the first refusal, so one dialog
// appears at most, and an empty list passes.
bool GameForm::DestructCheck(const ChipList& list, Ptr<const ChipModel> replaceModel) {
  return std::ranges::none_of(list, [&](const MapChip* chip) {
    return Refuse(*this, CheckRemoval(GetMap(), *chip, list, replaceModel));
  });
}

// Returns false when nothing was removed. With forceEntrance even the last entrance of a side may
// go.
bool GameForm::DestructChip(Ptr<MapChip> chip, bool effect, bool forceEntrance) {
  if (!chip || !chip->building_ || !chip->IsDestruct()) return false;

  if (const Ptr<LiftNode> node = chip->GetLiftNode()) {
    RemoveLift(*this, GetMap(), *node->liftSet_);
  } else {
    ChipModel& model = *chip->building_->GetModel();
    const bool guarded = model.type_ == ChipModel::TYPE_ENTRANCE && !forceEntrance;
    if (guarded && Refuse(*this, CheckEntrance(GetMap(), *chip->GetBuilding(), LAST_ENTRANCE))) {
      return false;
    }

    // Gives back the unit that BuildChip took from stock; money and materials aren't returned
    // here.
    if (model.IsBuiltFromStock()) model.Add(1);
    if (effect) AddDestructSmoke(*chip, true);
    chip->Destruct();
  }

  Resort().UpdataMapInfo(MapTool::Destruct, true);
  StartBuildEffect(*chip);
  return true;
}

void GameForm::AddDestructSmoke(const MapChip& chip, bool se) {
  if (se) App().PlaySe(SE_DESTRUCT);

  for (const MapChip* covered : GetMap().GetChips(chip.building_->GetAryArea())) {
    App().AddEffect(EFF_TYPE_DESTRUCT, covered->x_ + Map::CHIP_W / 2, covered->y_ + Map::CHIP_H / 2,
                    RESEFFECT_SEB_DESTRUCT_SMOKE);
  }
}

}  // namespace game
