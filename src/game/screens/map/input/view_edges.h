#pragma once

#include "game/screens/map/map_form_base.h"
#include "game/ui/game_view.h"

namespace game {

// The bar along the bottom of the map view.
inline constexpr int BOTTOM_BAND_HEIGHT = 22;

struct Sides {
  bool Any() const { return up || right || down || left; }

  bool up = false;
  bool right = false;
  bool down = false;
  bool left = false;
};

// The edges of the map view that the finger is near. Dragging a placement there scrolls the map.
inline Sides GetTouchedEdges() {
  constexpr int REACH = 24;
  const GameView& view = GameView::GetInstance();
  const int x = view.lastTouchX - MapFormBase::VIEW_X;
  const int y = view.lastTouchY - MapFormBase::VIEW_Y;

  Sides edges;
  edges.up = y < REACH;
  edges.right = x > MapFormBase::VIEW_W - REACH;
  edges.down = y > MapFormBase::VIEW_H - BOTTOM_BAND_HEIGHT - REACH;
  edges.left = x < REACH;
  return edges;
}

}  // namespace game
