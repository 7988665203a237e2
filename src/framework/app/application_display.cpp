/*
 * Ties the application's size, scale and orientation to the engine's screen and the platform
 * plugin. A new resolution takes two steps: SetResolutionScaleRatio records the wanted size and
 * asks the engine for it, and UpdateResolution takes the ratio over once the screen reports
 * exactly that size. Until then resolutionScaleRatio_ keeps describing the old surface, so sizes
 * derived from it stay consistent. The remaining methods translate orientation values or pass
 * device queries on.
 */
#include "engine/window/screen.h"
#include "framework/app/application.h"
#include "framework/base/display_metrics.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

using engine::Screen;
using engine::ScreenOrientation;

constexpr int DESIGN_SIZE = 240;
constexpr int PASSES_TO_SETTLE = 10;

// Takes enum values and angles in one switch: 1 and 90 both mean landscape right, and 0 is
// portrait either way. ORIENTATION_AUTO has no case and falls to the default.
ScreenOrientation ToEngineOrientation(int orientation) {
  switch (orientation) {
    case IApplication::ORIENTATION_PORTRAIT: return ScreenOrientation::Portrait;
    case IApplication::ORIENTATION_LANDSCAPE_RIGHT:
    case 90: return ScreenOrientation::LandscapeRight;
    case IApplication::ORIENTATION_UPSIDE_DOWN:
    case 180: return ScreenOrientation::PortraitUpsideDown;
    case IApplication::ORIENTATION_LANDSCAPE_LEFT:
    case 270: return ScreenOrientation::LandscapeLeft;
    default: return ScreenOrientation::Auto;
  }
}

}  // namespace

int IApplication::GetWidth() const {
  return OrvoPlugin::GetAppWidth();
}

int IApplication::GetHeight() const {
  return OrvoPlugin::GetAppHeight();
}

int IApplication::GetWidth2() const {
  // Undoes the resolution scale: 540 pixels at 50 percent give 1080. The 0.01 makes up for a
  // quotient that lands just below a whole number.
  return ToInt(GetWidth() * 100.0 / resolutionScaleRatio_ + 0.01);
}

int IApplication::GetHeight2() const {
  return ToInt(GetHeight() * 100.0 / resolutionScaleRatio_ + 0.01);
}

void IApplication::SetResolutionScaleRatio(float scaleRatio) {
  // This overload waits for the work, which is why the parameter can be captured by reference.
  RunOnUiThread([&] {
    scaleRatio = std::min(scaleRatio, resolutionScaleMax_.value_or(scaleRatio));
    const float applied = resolutionScaleRatio_;
    // A pending request counts before the applied ratio, so repeating it does nothing, while
    // asking for the applied ratio again still replaces it.
    if (scaleRatio == (changeResolution_ ? changeResolution_->scaleRatio : applied)) return;

    // From the full size: scaling a rounded size back up would lose pixels at every change.
    const auto scaled = [&](int pixels) { return ToInt(pixels * scaleRatio / 100 + 0.01f); };
    const Size size{scaled(Screen::FullWidth()), scaled(Screen::FullHeight())};
    changeResolution_ = ResolutionChange{size, scaleRatio};
    Screen::SetResolution(size.width, size.height);
    // Needs changeResolution_ set first. If the screen already has the size, the change is
    // completed here; otherwise it stays pending for a later call.
    UpdateResolution();
  });
}

// The shorter side becomes the first multiple of the design size that is at least half of it.
float IApplication::GetHalfResolutionScaleRatio() const {
  const int shorter = std::min(GetWidth2(), GetHeight2());
  const int hundredths = shorter * 100 / (2 * DESIGN_SIZE);
  const int multiple = (hundredths + 99) / 100;
  // For a shorter side of 1080, hundredths is 225 and multiple is 3, so the target is 720 pixels
  // and the ratio about 66.7. A side of 200 would give 120, hence the cap at 100.
  const float ratio =
      static_cast<float>(multiple * DESIGN_SIZE * 100) / static_cast<float>(shorter);
  return std::min(ratio, 100.0f);
}

void IApplication::UpdateResolution() {
  OrvoPlugin::UpdateAppSize();
  if (!changeResolution_ || changeResolution_->size != Size{Screen::Width(), Screen::Height()}) {
    return;
  }

  resolutionScaleRatio_ = changeResolution_->scaleRatio;
  changeResolution_.reset();
  ScreenResized();
  resolutionChangedWait_ = PASSES_TO_SETTLE;
}

void IApplication::ScreenResized() {
  DisplayMetrics::Update();
  OrvoPlugin::ResetResolution();
}

float IApplication::GetScaleRatio(bool forceAuto) const {
  if (forceAuto || std::isnan(fixedScaleRatio_)) {
    return OrvoPlugin::GetScaleRatio(DESIGN_SIZE, DESIGN_SIZE);
  }
  // A fixed ratio is meant for full resolution and shrinks with the surface: 200 at a resolution
  // of 50 percent gives 100.
  return fixedScaleRatio_ * resolutionScaleRatio_ / 100;
}

int IApplication::GetOrientation() const {
  switch (Screen::Orientation()) {
    case ScreenOrientation::LandscapeRight: return ORIENTATION_LANDSCAPE_RIGHT;
    case ScreenOrientation::PortraitUpsideDown: return ORIENTATION_UPSIDE_DOWN;
    case ScreenOrientation::LandscapeLeft: return ORIENTATION_LANDSCAPE_LEFT;
    default: return ORIENTATION_PORTRAIT;
  }
}

void IApplication::SetOrientation(int orientation) {
  Screen::RequestOrientation(ToEngineOrientation(orientation));
}

void IApplication::ResetOrientation() {
  SetOrientation(defaultOrientation_);
}

bool IApplication::IsAutoOrientation() const {
  return Screen::AutoRotatesToPortrait();
}

bool IApplication::IsSide() const {
  const int orientation = GetOrientation();
  return orientation == ORIENTATION_LANDSCAPE_LEFT || orientation == ORIENTATION_LANDSCAPE_RIGHT;
}

bool IApplication::IsTablet() const {
  return OrvoPlugin::IsTablet();
}

int IApplication::GetSystemBarHeight() const {
  return OrvoPlugin::GetSystemBarHeight();
}

int IApplication::GetBattery() const {
  return OrvoPlugin::GetBatteryInfo().level;
}

bool IApplication::IsBatteryCharging() const {
  return OrvoPlugin::GetBatteryInfo().state == BatteryInfo::CHARGING;
}

std::string IApplication::GetPackageName() const {
  return OrvoPlugin::GetPackageName();
}

}  // namespace orvo
