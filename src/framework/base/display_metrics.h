#pragma once

namespace orvo {

struct DisplayMetrics {
  // UI thread.
  static void Update();

  // 1.0 is 160 dots per inch.
  static float Density();
  // At the current rendering resolution.
  static int WidthPixels();
  static int HeightPixels();
};

}  // namespace orvo
