#pragma once

#include "game/prelude.h"

namespace game {

class LvupObject;

// Experience on its way into a level, with the numbers and the tag that show it.
class LevelGains {
 public:
  static constexpr int LIFE = 20;  // frames

  // With `boosted` the number is drawn in the colour of a good match.
  void Add(int exp, bool boosted) { gains_.push_back({exp, boosted}); }
  // One frame. Each gain flows in during the first half of its life.
  void Update(LvupObject& level);
  bool IsIdle() const { return gains_.empty() && !levelUpFrame_; }

  // The numbers rise by `rise` from `start`; the tag slides in to `tag`.
  void Draw(Graphics& g, Point start, int rise, Point tag) const;
  // Solid during the first half of a life, then fading.
  static int AlphaAt(int frame);

 private:
  struct Gain {
    int exp;
    bool boosted;
    int frame = 0;
  };

  Array<Gain> gains_;
  std::optional<int> levelUpFrame_;
};

// "Lv" and the level, or "MAX", in the 30 units that end at `right`.
void DrawLevelTag(Graphics& g, const LvupObject& level, int right, int y);

}  // namespace game
