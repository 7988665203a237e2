#pragma once

#include "game/online/install/install_manager.h"

namespace game {

// What the companion application grants.
struct BonusItem {
  static BonusItem Read(ByteView record);
  void ClampBonusValue(int max) { bonusValue_ = std::min(bonusValue_, max); }

  int gid_ = 0;
  int bonusValue_ = 0;
  int64_t receivedTimeMillis_ = 0;
  int state_ = InstallManager::STATE_NONE;
  int installDataGid_ = 0;
  Array<InstallManager::GameAppliState> gameAppliStateList_;
};

struct IbResult {
  enum Response {
    // From the companion application.
    RESPONSE_RESULT_OK = 0,
    RESPONSE_RESULT_USER_CANCELED = 1,
    RESPONSE_RESULT_ERROR = 2,
    RESPONSE_RESULT_BONUS_ALREADY_RECEIVED = 3,
    // From the way there and back.
    IBHELPER_BAD_RESPONSE = -1,
    IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION = -2,  // it is not installed
    IBHELPER_USER_CANCELLED = -3,
    IBHELPER_UNKNOWN_INSTALL_BONUS_RESPONSE = -4,
    IBHELPER_UNKNOWN_ERROR = -5,
  };

  bool IsSuccess() const { return response_ == RESPONSE_RESULT_OK; }

  int response_ = RESPONSE_RESULT_OK;
  std::string message_;
  std::optional<BonusItem> bonus_;
};

struct IbHelper {
  // What the device's plug-in and the companion application agree on.
  static constexpr const char* INTENT_ACTION_INSTALL_BONUS = "net.brantel.android.INSTALL_BONUS";
  static constexpr const char* INTENT_EXTRA_RESPONSE_CODE = "net.brantel.android.Response";
  static constexpr const char* INTENT_EXTRA_INSTALL_BONUS_DATA_VERSION =
      "net.brantel.android.InstallBonusDataVersion";
  static constexpr const char* INTENT_EXTRA_INSTALL_BONUS_DATA =
      "net.brantel.android.InstallBonusData";

  // Blocks until the companion application has answered. Fails when the device has no answer at
  // all.
  static IbResult LaunchBonusFlow(const std::string& data, int requestCode);
};

}  // namespace game
