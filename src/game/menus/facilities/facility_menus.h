// The menus about what stands on the map.
#pragma once

#include "game/menus/sub_form.h"

namespace game {

// In a list of materials to strengthen with, the id that stands for research points.
inline constexpr int RESEARCH_POINTS = -1;

// The facility's pages with a count of its kind, and without buttons.
Shared<SubForm> CreateChipDetail(MapChip& chip);
Shared<SubForm> CreateBuildRank(Shared<Building> building);
// The buildings or lines of a ChipModel or LiftModel. It leaves the chosen one in object_.
Shared<SubForm> CreateBuildListPage2(ListItem model);
Shared<SubForm> CreateSkiAddResource(Ski& ski);
// Works materials, already paid for, into a model.
Shared<SubForm> CreateChipUpdateEvent2(ChipModel& model, MaterialUses materials);

// Along the bottom of the view: how many there are in the hotel, or else on the slopes.
void DrawBuildNumBar(Graphics& g, bool hotel, int num);
// Over a page's box; the cost's label ends labelInset before the box does.
void DrawNameAndUpkeep(Graphics& g, const Rect& box, const std::string& name, int upkeep,
                       int labelInset);
// Queues a glide of the map's camera.
void GlideToCell(const MapChip& chip);

}  // namespace game
