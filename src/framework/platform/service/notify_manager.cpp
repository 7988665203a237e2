#include "framework/platform/service/notify_manager.h"

#include "engine/system/preferences.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/language.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/service/orvo_base.h"

namespace orvo {
namespace {

constexpr const char* VALUES_KEY = "_notification_data";

}  // namespace

NotifyManager::NotifyManager()
    : filterLevel_(static_cast<FilterLevel>(OrvoPlugin::GetNotificationFilter())) {
  const std::string stored = engine::Preferences::GetString(VALUES_KEY).value_or("");
  for (const std::string& value : StringUtil::Split(stored, "\n", SPLIT_SKIP_EMPTY)) {
    values_.Add(value);
  }
}

NotifyManager::~NotifyManager() {
  NotifyManager* self = this;
  instance_.compare_exchange_strong(self, nullptr);
}

std::optional<std::string> NotifyManager::GetValue(int index) const {
  if (!values_.HasIndex(index)) return std::nullopt;
  return values_[index];
}

void NotifyManager::RemoveValues(const Array<int>& indices) {
  for (int i = values_.Size() - 1; i >= 0; --i) {
    if (indices.Contains(i)) values_.RemoveElementAt(i);
  }
  SaveValues();
}

void NotifyManager::SaveValues() const {
  try {
    engine::Preferences::SetString(VALUES_KEY, StringUtil::Join(values_, "\n"));
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

void NotifyManager::UpdateValues() {
  if (!OrvoBase::GetInstance().IsStart()) return;

  try {
    const Array<std::string> delivered = OrvoPlugin::GetNotificationData();
    if (delivered.empty()) return;

    values_.insert(values_.end(), delivered.begin(), delivered.end());
    SaveValues();
    OrvoPlugin::RemoveNotificationData();
    OnReceiveValue();
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

void NotifyManager::DoCancel() {
  OrvoPlugin::CancelNotifications(true, OrvoBase::GetInstance().IsGamePlaying());
}

void NotifyManager::DoNotify() {
  if (!OrvoBase::GetInstance().IsGamePlaying()) return;
  OrvoPlugin::CancelNotifications(false, true);
  OnNotify();
}

std::string OrvoClub::PackageName() {
  return Settings::Current().clubPackageName;
}

std::string OrvoClub::SiteUrl() {
  const Settings& settings = Settings::Current();
  return Language::Japanese() ? settings.clubGuideUrl : settings.clubGuideUrlEnglish;
}

bool OrvoClub::FinishActivity() {
  return OrvoPlugin::CloseOrvoClub();
}

}  // namespace orvo
