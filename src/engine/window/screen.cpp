/*
 * Holds the render size as two ratios to the window's drawable size, not in pixels, so a resize
 * carries over with no further call. SetResolution sets the ratios, and Width and Height apply
 * them to the window's present size. The other settings are plain values; sleep and vertical sync
 * are also passed to SDL.
 */
#include "engine/window/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/window/window.h"

namespace engine {
namespace {

constexpr float NOMINAL_DPI = 96;

// Render pixels per window pixel.
double scaleX = 1;
double scaleY = 1;
bool fullScreen = false;
// Matches the swap interval of 0 that Window sets; SetVerticalSync skips a value equal to this
// one.
bool verticalSync = false;
int targetFrameRate = 60;
ScreenOrientation requestedOrientation = ScreenOrientation::Auto;

// Rounds to the nearest pixel, with 1 as the least.
int Scaled(int size, double scale) {
  return std::max(1, static_cast<int>(std::lround(size * scale)));
}

}  // namespace

int Screen::Width() {
  return Scaled(FullWidth(), scaleX);
}

int Screen::Height() {
  return Scaled(FullHeight(), scaleY);
}

int Screen::FullWidth() {
  return Window::Current() ? Window::Current()->Width() : WindowOptions().width;
}

int Screen::FullHeight() {
  return Window::Current() ? Window::Current()->Height() : WindowOptions().height;
}

void Screen::SetResolution(int width, int height) {
  // In a 1280 by 720 window, 640 by 360 gives 0.5 twice; resized to 1600 by 900, it renders 800 by
  // 450.
  scaleX = static_cast<double>(width) / FullWidth();
  scaleY = static_cast<double>(height) / FullHeight();
}

float Screen::Dpi() {
  return NOMINAL_DPI;
}

bool Screen::IsFullScreen() {
  return fullScreen;
}

void Screen::SetFullScreen(bool enable) {
  fullScreen = enable;
}

ScreenOrientation Screen::Orientation() {
  // A square counts as portrait.
  return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::RequestOrientation(ScreenOrientation orientation) {
  requestedOrientation = orientation;
}

bool Screen::AutoRotatesToPortrait() {
  return requestedOrientation == ScreenOrientation::Auto;
}

void Screen::SetSleepAllowed(bool allowed) {
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

void Screen::SetVerticalSync(bool enable) {
  if (enable == verticalSync) return;
  verticalSync = enable;
  SDL_GL_SetSwapInterval(enable ? 1 : 0);
}

int Screen::TargetFrameRate() {
  return targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = framesPerSecond;
}

}  // namespace engine
