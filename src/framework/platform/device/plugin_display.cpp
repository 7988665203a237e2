/*
 * Answers questions about the device and the display, and converts device pixels to the rendering
 * resolution. Facts that stay the same are asked once and kept in `facts`, which Init empties
 * before it starts the plug-in. The canvas size comes from the engine's screen; the app size comes
 * from the plug-in on the device and from the screen elsewhere. The scale ratio builds on the app
 * size, so a new app size leads to a new ratio.
 */
#include <mutex>

#include "engine/window/screen.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_ex.h"
#include "framework/media/fep_panel.h"
#include "framework/platform/device/device_call.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

using engine::Screen;

// From 540 on, the engine paces the frames itself.
constexpr int ENGINE_VERSION = 560;

// The last ratio, in percent, with the two sizes it was computed from. It is reused only while
// both are unchanged.
struct ScaleRatio {
  Size request;
  Size appSize;
  float ratio = 0;
};

// Answers that are asked once. The UI thread alone touches the canvas size and the scale ratio;
// the others are read from any thread under the lock.
struct DisplayFacts {
  std::optional<std::string> release;
  std::optional<std::string> packageName;
  std::optional<bool> isTablet;
  std::optional<int> systemBarHeight;
  std::optional<int> statusBarPosition;
  std::optional<Size> appSize;  // until the resolution changes
  // The size last seen without a text panel; CanvasSize keeps returning it while one is open.
  Size lastCanvasSize;
  std::optional<ScaleRatio> scale;
};

DisplayFacts facts;
std::mutex factsMutex;

// A known answer costs a worker no wait for the UI thread. No lock is held across the hop, so two
// threads that ask at once may both ask the device; they store the same answer.
template <class Value, class Query>
Value Cached(std::optional<Value>& answer, Query ask) {
  // The guard lives to the end of this statement, so the answer is copied under the lock and the
  // lock is free again before the hop below. Held any longer, it could deadlock: the UI thread
  // takes the same lock in GetScaleRatio, by way of AppSize, while this thread waits for it.
  if (std::lock_guard lock(factsMutex); answer) return *answer;

  const Value asked = OnUiThread(ask);
  std::lock_guard lock(factsMutex);
  // The first answer stored stays, and a second thread that asked meanwhile returns that one.
  if (!answer) answer = asked;
  return *answer;
}

float ResolutionRatio() {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  // In percent, so 100 without an application leaves sizes as they are.
  return app ? app->GetResolutionScaleRatio() : 100;
}

Size ScreenSize() {
  return {Screen::Width(), Screen::Height()};
}

// The keyboard of a text panel shrinks the screen; the layout must not follow.
Size CanvasSize() {
  return OnUiThread([] {
    if (!FepPanel::Current()) facts.lastCanvasSize = ScreenSize();
    return facts.lastCanvasSize;
  });
}

Size AppSize() {
  // Off the device the size is read anew by each call and never enters the cache.
  if (!Config::OnDevice()) return OnUiThread(ScreenSize);

  // The size is kept after conversion, so it is out of date once the resolution ratio changes;
  // ResetResolution then has to drop it.
  return Cached(facts.appSize, [] {
    const Size size = DevicePlugin::Current().GetAppSize();
    return Size{ScaledToResolution(size.width), ScaledToResolution(size.height)};
  });
}

float ComputeScaleRatio(Size request, Size appSize) {
  if (Config::OnDevice()) {
    // Both factors are percentages: 150 from the device at a resolution ratio of 50 gives 75.
    return DevicePlugin::Current().GetScaleRatio(request.width, request.height) *
           ResolutionRatio() / 100;
  }
  // The smaller ratio lets the whole request fit: 480 x 640 in an app area of 1080 x 1920 gives
  // 225 and 300, so 225.
  return std::min(appSize.width * 100.0f / request.width, appSize.height * 100.0f / request.height);
}

}  // namespace

int ScaledToResolution(int devicePixels) {
  // The 0.01 lifts a product that float rounding left just below a whole number, such as 99.999,
  // so that no pixel is lost. 1080 at 50 percent becomes 540.01 and then 540.
  return ToInt(devicePixels * ResolutionRatio() / 100 + 0.01f);
}

void OrvoPlugin::Init(int language, bool log) {
  {
    // The block releases the lock before the call below, which may wait for the UI thread.
    std::lock_guard lock(factsMutex);
    facts = {};
  }
  CallDevice(&DevicePlugin::Init, language, log);
}

void OrvoPlugin::Finish() {
  CallDevice(&DevicePlugin::Finish);
}

std::string OrvoPlugin::GetRelease() {
  if (!Config::OnDevice()) return "5.0";
  return Cached(facts.release, [] { return CallDevice(&DevicePlugin::GetRelease); });
}

std::string OrvoPlugin::GetReleaseNumber() {
  std::string number = GetRelease();
  // Keeps digits and dots only: "4.4W" becomes "4.4", and a release without either, such as "REL",
  // falls back to "7.0".
  std::erase_if(number,
                [](char letter) { return letter != '.' && (letter < '0' || letter > '9'); });
  return number.empty() ? "7.0" : number;
}

std::string OrvoPlugin::GetPackageName() {
  if (!Config::OnDevice()) return Config::ZUNO_EDITOR ? Settings::Current().packageName : "";
  return Cached(facts.packageName, [] { return CallDevice(&DevicePlugin::GetPackageName); });
}

int OrvoPlugin::GetZunoVarsion() {
  return ENGINE_VERSION;
}

bool OrvoPlugin::IsTablet() {
  return Cached(facts.isTablet, [] { return CallDevice(&DevicePlugin::IsTablet); });
}

bool OrvoPlugin::SupportsDepth24() {
  // The list is lowered to match the lower-case name, as the plug-in's default spells it
  // "GL_OES_depth24".
  return !Config::OnDevice() ||
         Contains(StringEx::ToLowerCase(CallDevice(&DevicePlugin::GetGlExtensions)),
                  "gl_oes_depth24");
}

BatteryInfo OrvoPlugin::GetBatteryInfo() {
  // Off the device this is a default BatteryInfo, with state and level 0.
  return CallDevice(&DevicePlugin::GetBatteryInfo);
}

bool OrvoPlugin::IsNetworkReachable() {
  return !Config::OnDevice() || CallDevice(&DevicePlugin::IsNetworkReachable);
}

int OrvoPlugin::GetSystemBarHeight() {
  return Cached(facts.systemBarHeight,
                [] { return ScaledToResolution(CallDevice(&DevicePlugin::GetSystemBarHeight)); });
}

int OrvoPlugin::GetStatusBarHeight() {
  // A negative height from the device counts as no bar.
  return std::max(0, ScaledToResolution(CallDevice(&DevicePlugin::GetStatusBarHeight)));
}

int OrvoPlugin::GetStatusBarPosition() {
  // Off the device this is 0 and not the plug-in's default of 1, but the height of the status bar
  // is 0 there as well.
  return Cached(facts.statusBarPosition,
                [] { return CallDevice(&DevicePlugin::GetStatusBarPosition); });
}

void OrvoPlugin::Fullscreen(bool enable) {
  // With this setting the mode is fixed, and neither the engine nor the device is told.
  if (Config::FULLSCREEN) return;
  OnUiThread([&] { Screen::SetFullScreen(enable); });
  CallDevice(&DevicePlugin::Fullscreen, enable);
}

bool OrvoPlugin::IsFullscreen() {
  return OnUiThread(Screen::IsFullScreen);
}

int OrvoPlugin::GetWidth() {
  return CanvasSize().width;
}

int OrvoPlugin::GetHeight() {
  return CanvasSize().height;
}

int OrvoPlugin::GetAppWidth() {
  return AppSize().width;
}

int OrvoPlugin::GetAppHeight() {
  return AppSize().height;
}

void OrvoPlugin::UpdateAppSize() {
  const auto isPortrait = [](Size size) { return size.width < size.height; };
  std::lock_guard lock(factsMutex);
  // Swaps the sides instead of asking the device again: a cached 1080 x 1920 becomes 1920 x 1080
  // once the screen is wider than high. A square counts as not portrait. With nothing cached, the
  // next AppSize asks anyway.
  if (facts.appSize && isPortrait(*facts.appSize) != isPortrait(ScreenSize())) {
    std::swap(facts.appSize->width, facts.appSize->height);
  }
}

void OrvoPlugin::ResetResolution() {
  std::lock_guard lock(factsMutex);
  facts.appSize.reset();
}

float OrvoPlugin::GetScaleRatio(int width, int height) {
  // All of it runs on the UI thread, which is why the stored ratio needs no lock.
  return OnUiThread([&] {
    const Size request{width, height}, appSize = AppSize();
    std::optional<ScaleRatio>& last = facts.scale;
    // Only the latest request is remembered, so callers that alternate between two sizes miss it
    // each time.
    if (last && last->request == request && last->appSize == appSize) return last->ratio;

    if (last && last->ratio > 0 && FepPanel::Current()) {
      return width * 100 / (last->request.width * 100 / last->ratio);
    }
    last = {request, appSize, ComputeScaleRatio(request, appSize)};
    return last->ratio;
  });
}

}  // namespace orvo
