#pragma once

#include <string>

#include "framework/base/prelude.h"

namespace orvo {

enum class AppEventType { Hidden = 0, Sleep = 1, Browser = 2, Exit = 3, Resume = 4 };

// Something that happened to the whole application, offered to the screens from the top down.
struct AppEvent {
  AppEventType Type;
  Array<std::string> Args;  // Browser: the link
};

}  // namespace orvo
