#pragma once

#include "framework/platform/service/notify_manager.h"
#include "game/prelude.h"

namespace game {

// This game schedules no notifications and discards the values that any deliver.
class MyNotify : public NotifyManager {
 public:
  // Also makes it the one that NotifyManager::GetInstance gives.
  static MyNotify& GetInstance();

 protected:
  void OnReceiveValue() override;
};

}  // namespace game
