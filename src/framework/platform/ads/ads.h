#pragma once

#include "framework/platform/device/device_plugin.h"

namespace orvo {

class Graphics;

// The device's banner calls, run on the UI thread. Off the device there is no banner.
struct AdMobPlugin {
  static Shared<DeviceBanner> CreateAdMobView(int adSize, const std::string& adUnitId);
  static void RemoveAdMobView();
  static void Start(DeviceBanner& banner);
  static bool IsStart(DeviceBanner& banner);
  static bool IsLoad(DeviceBanner& banner);
};

// The handle of the one banner.
class AdMobView {
 public:
  explicit AdMobView(Shared<DeviceBanner> banner);

  void Start();
  bool IsStart() const;
  bool IsLoad() const;
  void Dispose();

  // In screen pixels.
  static int GetAdHeight();

 private:
  static inline Shared<DeviceBanner> admob_;
};

struct InterstitialAd {
  // While `showLoading_` is set, a notice over the middle of the screen.
  static void DrawLoading(Graphics& g);

  static inline bool showLoading_ = false;
};

}  // namespace orvo
