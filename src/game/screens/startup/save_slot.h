#pragma once

#include <string>

#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/prelude.h"

namespace game {

// One of the four game saves, as the system save sums it up for the title screen.
struct SaveSlot {
  static constexpr int EMPTY = -1;

  static SaveSlot OfRecord(int record) {
    return {(record - RSSYS_SAVE1) % 2, record >= RSSYS_AUTO1};
  }

  bool IsUsed() const { return Date() != EMPTY; }
  // Packed by AppData::GetSaveTime.
  int& Date() const {
    return App().sysSave_->ints[(automatic ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE) + game];
  }
  std::string& Name() const {
    return App().sysSave_->strs[(automatic ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME) + game];
  }
  // In decimal.
  std::string& Money() const {
    return App().sysSave_->strs[(automatic ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY) + game];
  }

  int game;  // 0 or 1
  bool automatic;
};

}  // namespace game
