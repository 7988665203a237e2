#pragma once

#include "game/data/base_data.h"

namespace game {

// A character of the story, with a cell of the portrait sheet.
class EventChar : public BaseData {
 public:
  void DataLoad(StringArrayStream& row) override;

  void Draw(Graphics& g, float x, float y, bool left) const;
  void DrawHead(Graphics& g, int x, int y, bool left) const;

  std::string name_;
  int iconU_ = 0;
  int iconV_ = 0;
};

}  // namespace game
