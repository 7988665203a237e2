#pragma once

#include "framework/base/prelude.h"

namespace orvo::native {

// The device answers with lists of texts packed into one: items in quotes, separated by commas,
// with a backslash before each of , & @ and \. An empty item stands for none.
struct StringUtil {
  using Items = Array<std::optional<std::string>>;

  static std::string Pack(const Items& items);
  // None gives no items.
  static Items GetStrArray(const std::optional<std::string>& packed);

  static Array<std::string> Split(std::string_view packed, char separator);
  static std::optional<std::string> Unescape(std::string_view item);
};

}  // namespace orvo::native
