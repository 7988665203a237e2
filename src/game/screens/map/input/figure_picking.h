// Finds the guest or lift car under a point of the map.
#pragma once

#include "game/actors/human_base.h"

namespace game {

// Where the figure's feet are drawn, in map pixels.
Point GetFootPoint(const HumanBase& figure);

// `box` stands on the foot point; its edges do not count.
bool HitsFigure(const HumanBase& figure, Point point, Size box);

// The first actor that is hit and passes `test`, else the first lift car that is hit.
Shared<HumanBase> PickFigure(Point point, Size box, bool (HumanBase::*test)() const);

}  // namespace game
