/*
 * Keeps the screen size in atomics, so reading it does not query the screen each time; Update
 * refreshes both values.
 */
#include "framework/base/display_metrics.h"

#include <atomic>

#include "engine/window/screen.h"

namespace orvo {
namespace {

constexpr float DESKTOP_DENSITY = 1.6f;

std::atomic<int> widthPixels = 0;
std::atomic<int> heightPixels = 0;

}  // namespace

void DisplayMetrics::Update() {
  widthPixels = engine::Screen::Width();
  heightPixels = engine::Screen::Height();
}

float DisplayMetrics::Density() {
  return DESKTOP_DENSITY;
}

int DisplayMetrics::WidthPixels() {
  // Zero means not measured yet, so the first read fetches the size itself.
  if (widthPixels == 0) Update();
  return widthPixels;
}

int DisplayMetrics::HeightPixels() {
  if (heightPixels == 0) Update();
  return heightPixels;
}

}  // namespace orvo
