#pragma once

#include "content/models/shot.h"

namespace content {

// The photo studio's figures are drawn from their heads, where their balloons go.
constexpr int STUDIO_FIGURE_HEIGHT = 28;

// How one of a room's two sprite sets lies on the map.
struct RoomLayout {
  int width = 1;  // in cells
  int height = 1;
  bool turned = false;
  bool mirrored = false;  // the game will take it for the mirror image of the other
};

// Appends the records that tell the game where people and fittings belong.
void AddRoomMarkers(Layers& layers, const Shot& shot, const RoomLayout& layout, SpriteSet& sprites);

}  // namespace content
