#pragma once

#include <climits>

#include "content/core/sprites/sprite_archive.h"

namespace content {

struct SheetOptions {
  int first = 0;  // the range of indexes to show
  int last = INT_MAX;
  int look = 0;
  int scale = 2;
  int width = 1600;     // of the finished sheet, in pixels
  bool images = false;  // the whole images in place of the animations
};

// Paints one frame with its origin at (x, y), as the game would, except that every blend is drawn
// translucent.
void DrawFrame(Bitmap& target, const SpriteSet& set, const Animation& animation, int frame, int x,
               int y, int look = 0);

// Every distinct frame of every animation under its number, with markers as magenta dots.
Bitmap MakeContactSheet(const Archive& archive, const SheetOptions& options);

}  // namespace content
