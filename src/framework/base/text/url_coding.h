#pragma once

#include "framework/base/prelude.h"

namespace orvo {

struct URLEncoder {
  // The service's form: a blank is "+", and all but "*-._" is escaped, letters and digits too.
  static std::string Encode(std::string_view text, std::string_view encoding = "UTF-8");
  // The usual form: letters, digits and "-._" stay, the other UTF-8 bytes are escaped.
  static std::string EscapeData(std::string_view text);
};

struct URLDecoder {
  static std::string Decode(std::string_view text, std::string_view encoding = "UTF-8");
};

}  // namespace orvo
