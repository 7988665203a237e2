// What the sponsor menu and the contract windows both draw.
#pragma once

#include "game/menus/management/management.h"

namespace game {

inline constexpr int SPONSOR_METER_LEFT = 23;

// Also drawn by the list of equipment to tune.
void DrawContractMark(Graphics& g, float x, float y, bool contract);
// The frame takes the current colour; `ratio` is a percentage.
void DrawSponsorMater(Graphics& g, int x, int y, int ratio, int barColor);
// Where a percentage lies on a meter at SPONSOR_METER_LEFT.
int SponsorMeterX(int ratio);
// A gift on the friendship meter for each thing that the friendship unlocks.
void DrawGiftMarkers(Graphics& g, const Sponsor& sponsor, int y);
// The light box with the sponsor's name and portrait.
void DrawSponsorCard(Graphics& g, const Sponsor& sponsor, int height);

}  // namespace game
