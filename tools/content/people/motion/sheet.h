#pragma once

#include <functional>
#include <map>
#include <vector>

#include "content/people/motion/pose.h"

namespace content::people {

// The first cell of a sheet is kept for the icon that menus show.
constexpr Box ICON_CELL{0, 0, 20, 20};

// Pictures that share one layout, so that a single record serves whichever of them the game puts
// in its layer: all the coats, say, or all the skis. A stance gets its cell when first asked for;
// a stance of the same pose, facing and height gets the same cell, whichever book the pose is from.
class Sheet {
 public:
  using Painter = std::function<Sprite(const Stance&)>;

  // Adding an index again gives the picture a further look.
  void AddPicture(int index, Painter painter, Bitmap icon = {});

  Record Place(int layerCode, const Stance& stance);
  void Publish(SpriteSet& sprites) const;
  // Only the pictures numbered from `first` up to `end`, counted from `first`.
  void Publish(SpriteSet& sprites, int first, int end) const;

 private:
  static constexpr int WIDTH = 256;

  // A stance by value: the pose that it points to may not outlive the sheet, and another pose may
  // later take its address.
  struct Placement {
    Pose pose;
    int facing = 0;
    bool fullHeight = false;

    auto operator<=>(const Placement&) const = default;
  };

  struct Picture {
    int index;
    Painter painter;
    std::vector<Sprite> cells;  // positioned on the sheet
  };

  Box Allocate(int width, int height);

  std::vector<Picture> pictures_;
  std::map<Placement, Record> placed_;
  Box shelf_ = ICON_CELL;  // the used part of the lowest row of cells
};

}  // namespace content::people
