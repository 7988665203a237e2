#pragma once

#include "game/prelude.h"

namespace game {

// Hands a text, a link and perhaps a picture to the device's share sheet.
struct SNSShareUtil {
  using OnCaptureCompleted = std::function<void()>;

  static void ShareText(const std::string& text, const std::string& url);
  // Returns at once. `completed` runs on the capture thread, before anything is shared.
  static void ShareScreenshot(const std::string& text, const std::string& url,
                              OnCaptureCompleted completed);
  // Without a picture, the path is empty.
  static void Share(const std::string& text, const std::string& url,
                    const std::string& picturePath);

  static Array<std::string> GetCaptureTables();
};

}  // namespace game
