#pragma once

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, Auto };

// What the game renders to. It has the window's size until SetResolution lowers it; the picture is
// then stretched over the window. UI thread only.
class Screen {
 public:
  static int Width();
  static int Height();
  // The size at full resolution, which is the window's.
  static int FullWidth();
  static int FullHeight();
  // Takes effect at once and exactly. When the window is resized the proportion to it is kept.
  static void SetResolution(int width, int height);
  static float Dpi();

  // Only a flag: the game raises it for every landscape layout, which must not take over a desktop.
  static bool IsFullScreen();
  static void SetFullScreen(bool enable);

  // A window cannot be turned: the orientation is its shape, and a request is only remembered.
  static ScreenOrientation Orientation();
  static void RequestOrientation(ScreenOrientation orientation);
  static bool AutoRotatesToPortrait();

  static void SetSleepAllowed(bool allowed);
  static void SetVerticalSync(bool enable);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static int AntiAliasing() { return 0; }
};

}  // namespace engine
