// The menus of research and of the materials that it takes.
#pragma once

#include "game/core/app_data.h"
#include "game/menus/sub_form.h"

namespace game {

// The research menu with the project selected.
Shared<SubForm> CreateInvention(Invention& invention);
// The talks of a project's start.
Shared<SubForm> CreateStartInvention(Invention& invention);
// Grants the project's rewards and shows them.
Shared<SubForm> CreateInventionComplete(Invention& invention);

// What clearing the area yields.
Shared<SubForm> CreateHarvestInfo(DevelopArea& area);
// The processing menu, with the materials of the {harvest id, amount} entries first.
Shared<SubForm> CreateHarvestProcess(const Array<Array<int>>& wanted);
Shared<SubForm> CreateHarvestProcessEvent(int id, int num);

// Offers processing on the left soft key while anything can be processed; true when it is pressed.
bool ProcessingPressed(SubForm& menu);
// One update of a window whose text unrolls to a fanfare. A first press shows all of it.
bool IsAnnouncementRead(SubForm& menu);
// Under a window of that height.
void DrawHarvestExplainBox(Graphics& g, const Harvest& harvest, int height);

// The rows that a menu has shown are new no longer.
template <class Row>
void ClearSeenMarks(const Table<Row>& table) {
  for (const Shared<Row>& row : table) {
    if (std::exchange(row->newDelete_, 1) == 0) row->ClearNewMark();
  }
}

}  // namespace game
