#pragma once

#include <string_view>

namespace orvo {

// The name before its last ".", or all of it.
constexpr std::string_view WithoutExtension(std::string_view name) {
  return name.substr(0, name.rfind('.'));
}

// The name behind its last "/", or all of it.
constexpr std::string_view WithoutFolder(std::string_view name) {
  return name.substr(name.rfind('/') + 1);
}

// The name up to and including its last "/", or nothing.
constexpr std::string_view FolderOf(std::string_view name) {
  return name.substr(0, name.rfind('/') + 1);
}

}  // namespace orvo
