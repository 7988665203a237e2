#pragma once

#include "game/core/app_data.h"
#include "game/data/land/develop_area.h"
#include "game/ids/flag_ids.h"
#include "game/map/map.h"
#include "game/state/player.h"

namespace game {

// What, money and idle crews aside, keeps a block of land from being cleared now: an untranslated
// caption, or null for nothing.
inline const char* FindDevelopHindrance(const MapChip& chip) {
  const Player& resort = Resort();
  if (!resort.WorkerCheck(chip)) return "<co=255,0,0>开拓中</co>";
  if (!chip.map_->CheckDevelop(chip)) return "开拓<co=255,0,0>周围</co>";

  const int tool = chip.GetDevelopArea()->developItem_;
  if (tool == DevelopArea::ITEM_WOOD && !resort.CheckEventFlag(FLAG_CHAIN_SAW)) {
    return "需要<co=255,0,0>电锯</co>";
  }
  if (tool == DevelopArea::ITEM_ROCK && !resort.CheckEventFlag(FLAG_ROCK_DRILL)) {
    return "需要<co=255,0,0>碎岩机</co>";
  }
  return nullptr;
}

}  // namespace game
