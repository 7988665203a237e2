// What neighbours do for each other: facility combinations, spots and linked lift lines.

#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/map/buildings/build_combo.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"

namespace game {
namespace {

constexpr int COMBO_REACH = 2;

// Entries of Spot::chips_.
constexpr int SPOT_MODEL = 0;
constexpr int SPOT_COUNT = 1;

using Neighbors = Array<Ptr<Building>>;

// The element type is taken from the list alone, so a plain pointer can be passed and converts to
// what the list holds.
template <class T>
void AddOnce(Array<T>& list, const std::type_identity_t<T>& item) {
  if (!list.Contains(item)) list.push_back(item);
}

// The cells round a footprint, row by row.
ChipList GetRing(const Map& map, const Rect& footprint, int reach) {
  // Takes the enlarged area and then drops the footprint itself, so a building is never found as
  // its own neighbour.
  ChipList ring = map.GetChips(grid::Grow(footprint, reach));
  std::erase_if(
      ring, [&](const MapChip* chip) { return grid::Contains(footprint, chip->ax_, chip->ay_); });
  return ring;
}

// Each giving model counts once, for the first row that pairs it with the receiver.
Array<Building::ReceivedCombo> MatchCombos(const ChipModel& receiver, const ChipList& givers) {
  Array<Building::ReceivedCombo> combos;
  Array<Ptr<ChipModel>> taken;

  for (const auto& combo : App().buildComboList_) {
    for (const MapChip* giver : givers) {
      const Ptr<ChipModel> model = giver->building_->GetModel();
      // Compares models, not buildings: two neighbours of the same model give one combination, and
      // later rows for that model are passed over.
      if (!combo->Check(receiver, *model) || taken.Contains(model)) continue;
      taken.push_back(model);
      combos.push_back({combo, model});
    }
  }

  // Rows that judge the givers as a group are added apart from the pairs and do not consult the
  // taken list, so a model may appear again here.
  for (const auto& combo : App().buildComboList_) {
    if (const Ptr<ChipModel> model = combo->CheckArea(givers)) combos.push_back({combo, model});
  }
  return combos;
}

bool IsInSet(const Spot& spot, const Building& building) {
  return std::ranges::any_of(
      spot.chips_, [&](const Array<int>& entry) { return entry[SPOT_MODEL] == building.modelID_; });
}

bool IsComplete(const Spot& spot, const Neighbors& group) {
  return std::ranges::all_of(spot.chips_, [&](const Array<int>& entry) {
    // An entry of model 12 with count 2 needs two such buildings. The group holds each building
    // once, so a large one does not count double.
    return std::ranges::count(group, entry[SPOT_MODEL], &Building::modelID_) >= entry[SPOT_COUNT];
  });
}

void ActivateSpot(Spot& spot, const Neighbors& group) {
  for (Building* building : group) {
    // Only members of the set get the spot as parent, while every building in the group is given
    // the spot itself. Each member may activate the same spot in turn, hence no duplicates.
    if (IsInSet(spot, *building)) AddOnce(building->spotParent_, spot.id_);
    AddOnce(building->buildSpot_, &spot);
  }

  spot.active_ = true;
  // The popup appears on the first discovery only; later rebuilds merely set the spot active
  // again.
  if (spot.IsFound()) return;

  spot.SetFound();
  App().ShowPopupNow(LT("<co=20,20,255>景点</co><0>发现", spot.name_));
}

}  // namespace

void Map::SetBuildCombo(Building& build) {
  const ChipModel& receiver = *build.GetModel();
  Neighbors group;
  ChipList givers;

  for (const MapChip* chip : GetRing(*this, build.GetAryArea(), COMBO_REACH)) {
    const Ptr<Building> neighbor = chip->GetBuilding();
    if (!neighbor) continue;

    const ChipModel& model = *neighbor->GetModel();
    if (neighbor->IsFinished() && model.type_ == ChipModel::TYPE_HOTEL_BUILD) {
      AddOnce(group, neighbor);
    }
    if (receiver.ReceiveBuildComboChip() && model.GiveBuildComboChip()) {
      // Stores the anchor, so a wide neighbour met on several cells of the ring gives once. Unlike
      // the group above, givers need not be finished.
      AddOnce(givers, neighbor->parent_);
    }
  }

  if (build.IsFinished()) {
    // The ring leaves out the building's own cells, so it has to join the group by hand before the
    // sets are counted.
    group.push_back(&build);
    for (const auto& spot : App().spotList_) {
      if (IsInSet(*spot, build) && IsComplete(*spot, group)) ActivateSpot(*spot, group);
    }
  }

  build.SetBuildCombo(MatchCombos(receiver, givers), givers);
}

// Entry 0 holds the lifts that start near this line's top, entry 1 those that end near its base.
FixedArray<Array<Ptr<LiftSet>>, 2> Map::GetLiftLink(const LiftSet& set) const {
  return {GetLiftsNear(set.GetGetOffNode()->GetAryArea(), false),
          GetLiftsNear(set.GetGetOnNode()->GetAryArea(), true)};
}

Array<Ptr<LiftSet>> Map::GetLiftsNear(const Rect& footprint, bool endStations) const {
  Array<Ptr<LiftSet>> lifts;
  for (const MapChip* chip : GetRing(*this, footprint, LIFT_LINK_LENGTH)) {
    const Ptr<LiftNode> node = chip->GetLiftNode();
    if (node && (endStations ? node->IsTypeEnd() : node->type_ == LiftNode::TYPE_START)) {
      AddOnce(lifts, node->liftSet_);
    }
  }
  return lifts;
}

int Map::GetLiftMood() const {
  // Without lifts the mood is 0. Otherwise the search starts at the lowest value so that negative
  // moods survive: -5 and -2 give -2, not 0.
  int best = liftSet_.empty() ? 0 : INT_MIN;
  for (const auto& lift : liftSet_) best = std::max(best, lift->GetMood());
  return best;
}

}  // namespace game
