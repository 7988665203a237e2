/*
 * Forwards the banner calls to the device on the UI thread and draws the loading notice of a
 * full-screen ad. The banner lies in a static pointer, so AdMobView objects share it: constructing
 * another one replaces it, and Dispose clears it for them all. Start, IsStart and IsLoad
 * dereference that pointer and need a banner that exists, whereas GetAdHeight also copes with
 * none.
 */
#include "framework/platform/ads/ads.h"

#include "engine/window/screen.h"
#include "framework/base/display_metrics.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/platform/device/device_call.h"

namespace orvo {
namespace {

constexpr float BANNER_HEIGHT_POINTS = 50;

void DrawLoadingNotice(Graphics& g, float scale) {
  constexpr int FONT_SIZE = 10, DOT_MILLIS = 200, MOST_DOTS = 3;
  const FontScope font(g, FONT_SIZE);

  const std::string text = LT("广告读取中");
  // Measured with all three dots, so that the box and the left edge of the text stay still while
  // the number of dots changes.
  const int width = g.StringWidth(text + std::string(MOST_DOTS, '.'));
  const int height = g.GetFont().GetHeight();
  // The notice is centred to whole pixels.
  const int halfWidth = width / 2, halfHeight = height / 2;
  // The scale is in percent: a screen 1080 wide at scale 150 spans 720 units, its middle is 360,
  // and a text 101 wide starts at 360 - 50 = 310.
  const float x = engine::Screen::Width() * 100 / scale * 0.5f - halfWidth;
  const float y = engine::Screen::Height() * 100 / scale * 0.5f - halfHeight;

  g.SetColor(0, 0, 0, 128);
  g.FillRect(x - 12, y - 2, width + 24, height + 4);
  g.SetColor(Graphics::WHITE);
  g.DrawRect2(x - 13, y - 3, width + 26, height + 6);

  // One more dot every 200 ms, from none to three, then again from none: at 1500 ms, 1500 / 200 =
  // 7 and 7 % 4 = 3 dots.
  const int dots = JSystem::CurrentTimeMillis() / DOT_MILLIS % (MOST_DOTS + 1);
  g.DrawString(text + std::string(dots, '.'), x, y, ANCHOR_LEFT | ANCHOR_TOP);
}

}  // namespace

Shared<DeviceBanner> AdMobPlugin::CreateAdMobView(int adSize, const std::string& adUnitId) {
  Log::Info("AdMobPlugin CreateAdMobView(" + adUnitId + ")");
  return CallDevice(&DevicePlugin::CreateAdMobView, adSize, adUnitId);
}

void AdMobPlugin::RemoveAdMobView() {
  CallDevice(&DevicePlugin::RemoveAdMobView);
}

void AdMobPlugin::Start(DeviceBanner& banner) {
  // Capturing by reference is enough, because OnUiThread returns only after the work has run.
  OnUiThread([&] { banner.Start(); });
}

bool AdMobPlugin::IsStart(DeviceBanner& banner) {
  return OnUiThread([&] { return banner.IsStart(); });
}

bool AdMobPlugin::IsLoad(DeviceBanner& banner) {
  return OnUiThread([&] { return banner.IsLoad(); });
}

AdMobView::AdMobView(Shared<DeviceBanner> banner) {
  admob_ = std::move(banner);
}

void AdMobView::Start() {
  AdMobPlugin::Start(*admob_);
}

bool AdMobView::IsStart() const {
  return AdMobPlugin::IsStart(*admob_);
}

bool AdMobView::IsLoad() const {
  return AdMobPlugin::IsLoad(*admob_);
}

void AdMobView::Dispose() {
  AdMobPlugin::RemoveAdMobView();
  admob_.reset();
}

// A fixed banner needs no device call: at density 2 it is 100 device pixels high, which a
// resolution ratio of 50 percent turns into 50. An adaptive one is asked for its height, and
// without a banner that is 0.
int AdMobView::GetAdHeight() {
  if (Config::AD_SIZE != Config::AD_SIZE_ADAPTIVE) {
    return ScaledToResolution(ToInt(DisplayMetrics::Density() * BANNER_HEIGHT_POINTS));
  }
  return ScaledToResolution(OnUiThread([] { return admob_ ? admob_->GetAdHeight() : 0; }));
}

void InterstitialAd::DrawLoading(Graphics& g) {
  if (!showLoading_) return;

  const float scale = IApplication::GetCurrentApp()->GetScaleRatio(false);
  // Takes the old scale before the next line changes it, and puts it back on every way out, also
  // after an exception.
  ScopeExit restore([&g, before = g.GetScale()] { g.Scale(before); });
  g.Scale(scale);
  try {
    DrawLoadingNotice(g, scale);
  } catch (const std::exception& error) {
    Log::Info(error);  // a notice is not worth the frame
  }
}

}  // namespace orvo
