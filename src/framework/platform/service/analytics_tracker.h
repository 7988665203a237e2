#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// Page views, queued across restarts and sent one by one in the background. Nothing is queued
// before Setup, or while the settings name no collector.
struct AnalyticsTracker {
  static constexpr const char* REFERRER_PROPERTY_ID = "XQ-61940513-5";
  static constexpr const char* LANGUAGE_PROPERTY_ID = "XQ-61940513-47";

  static void Setup();
  // Back to the state of a new process.
  static void Reset();

  // The page is the parts joined with "/", behind the package name if asked.
  static void TrackPageView(bool packageName, std::string_view id, const Array<std::string>& parts);
  static void DispatchPageView();
};

// The same under the game's own property.
namespace analytics {

struct AnalyticsTracker {
  static constexpr const char* PROPERTY_ID = "XQ-61940513-2";

  static void TrackPageView(bool packageName, const Array<std::string>& parts) {
    TrackPageViewId(packageName, PROPERTY_ID, parts);
  }
  static void TrackPageViewId(bool packageName, std::string_view id,
                              const Array<std::string>& parts) {
    orvo::AnalyticsTracker::TrackPageView(packageName, id, parts);
  }
};

}  // namespace analytics
}  // namespace orvo
