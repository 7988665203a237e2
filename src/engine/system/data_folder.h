#pragma once

#include <string>

namespace engine {

// Where the player's own files live. Set once, before the application starts.
class DataFolder {
 public:
  static void Set(std::string path) { path_ = std::move(path); }
  static const std::string& Path() { return path_; }

 private:
  static inline std::string path_ = ".";
};

}  // namespace engine
