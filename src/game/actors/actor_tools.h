#pragma once

// Small questions that all of the actors' code asks.

#include <ranges>

#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/util/lib/lib.h"

namespace game {

// The draw runs from 0 to 100, so even 100 percent fails once in a while.
inline bool Chance(int percent) {
  return Lib::Random(101) < percent;
}

inline int FrameCount(const Shared<ResourceManager>& sprites, int seb) {
  return sprites->seb[seb]->GetMaxFrame();
}

// Animations tell the guests' logic when to act through the picture number of their first layer.
inline int MarkerAt(const Shared<ResourceManager>& sprites, int seb, int frame) {
  return sprites->seb[seb]->GetSprite(frame, 0)->texId;
}

// Steps a looping animation on; true when it has come round to its first frame.
inline bool CycleFrame(int& frame, int frameCount) {
  frame = Mod(frame + 1, frameCount);
  return frame == 0;
}

// The guest list without a copy, for the scans that run at every step.
inline auto Guests() {
  return App().humans_[HUMAN_CUSTOMER] |
         std::views::transform([](const Shared<HumanBase>& actor) -> HumanCustomer& {
           return static_cast<HumanCustomer&>(*actor);
         });
}

// The entry of a table that has one for skis, one for boards and one for sleds.
inline int ByStyle(int style, const FixedArray<int, 3>& table, int withoutGear = -1) {
  return style == HumanCustomer::STYLE_NONE ? withoutGear : table[style];
}

}  // namespace game
