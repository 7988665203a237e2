/*
 * Tests figures against a box standing on their feet, and searches the actors before the lift
 * cars, so an actor wins where both overlap.
 */
#include "game/screens/map/input/figure_picking.h"

#include "framework/base/maths/geometry.h"
#include "game/core/app_data.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"

namespace game {

Point GetFootPoint(const HumanBase& figure) {
  return figure.GetDrawPos() - Point{0, figure.GetHeight()};
}

bool HitsFigure(const HumanBase& figure, Point point, Size box) {
  const Point foot = GetFootPoint(figure);
  // The foot is the middle of the box's bottom side. For a foot at (100, 200) and a 20 by 30 box,
  // the box starts at (90, 170).
  return OrvoMath::CheckHitPointRect(point.x, point.y, foot.x - box.width / 2, foot.y - box.height,
                                     box.width, box.height);
}

Shared<HumanBase> PickFigure(Point point, Size box, bool (HumanBase::*test)() const) {
  for (const auto& actors : App().humans_) {
    for (const auto& actor : actors) {
      if (HitsFigure(*actor, point, box) && std::invoke(test, *actor)) return actor;
    }
  }

  for (const auto& lift : GameForm::GetMap().liftSet_) {
    for (const auto& car : lift->lift_) {
      // Lift cars skip `test`, which decides for actors only.
      if (HitsFigure(*car, point, box)) return car;
    }
  }
  return nullptr;
}

}  // namespace game
