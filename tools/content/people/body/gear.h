#pragma once

#include <string>
#include <vector>

#include "content/people/motion/sheet.h"

namespace content::people {

// Where the icon of a hat, goggles or earmuffs is: after the views of the head.
constexpr Box HEAD_GEAR_ICON_CELL{240, 0, 20, 20};

// The "ski" archive: everything worn on the feet or the head.
class GearRack {
 public:
  explicit GearRack(Build& build);

  // The layer that shows foot gear of a kind: "ski", "board", "sled" or "bike".
  Record Place(const std::string& kind, const Stance& stance);
  void Publish();

 private:
  void AddFootGear(const std::string& kind, const Entry& item);
  void AddHeadGear(const Entry& item);

  SpriteSet& sprites_;
  Source gear_;
  Source heads_;
  std::map<std::string, Sheet> sheets_;
};

}  // namespace content::people
