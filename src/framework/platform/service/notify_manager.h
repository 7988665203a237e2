#pragma once

#include "framework/base/prelude.h"

namespace orvo {

enum class FilterLevel { None, Important, Middle, All };

// Switches local notifications as the game is left and resumed, and keeps the values that they
// delivered across restarts. The game derives its own and registers it.
class NotifyManager {
 public:
  NotifyManager();
  virtual ~NotifyManager();

  // Null until the game has made one.
  static Ptr<NotifyManager> GetInstance() { return instance_.load(); }

  bool IsPushEnable() const { return pushEnable_; }
  int GetValuesNum() const { return values_.Size(); }
  std::optional<std::string> GetValue(int index) const;
  void RemoveValues(const Array<int>& indices);
  void SaveValues() const;
  void UpdateValues();

  void DoCancel();
  void DoNotify();

  static inline std::atomic<NotifyManager*> instance_ = nullptr;

 protected:
  // Schedules the game's notifications.
  virtual void OnNotify() {}
  virtual void OnReceiveValue() {}

  Vector<std::string> values_;  // oldest first
  bool pushEnable_ = false;
  FilterLevel filterLevel_ = FilterLevel::All;
};

// The maker's companion application.
struct OrvoClub {
  static std::string PackageName();
  static std::string ClassName() { return PackageName() + ".Main"; }
  static std::string LobiClassName() { return PackageName() + ".LobiMain"; }
  static std::string SiteUrl();
  static bool FinishActivity();
};

}  // namespace orvo
