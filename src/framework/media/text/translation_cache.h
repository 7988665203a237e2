#pragma once

#include <string>
#include <string_view>

namespace orvo {

// Translates a text that is drawn or measured in every frame, without allocating each time. The
// result is valid until the next call on the same thread.
const std::string& TranslateForDisplay(std::string_view text);

}  // namespace orvo
