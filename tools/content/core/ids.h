#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/core/error.h"

namespace content {

struct Id {
  std::string name;
  int value = 0;
  Where where;
};

// The sprite, sound, event and flag numbers, read from the same headers that the game includes.
// Every line of the form `NAME = 12,` or `NAME = EARLIER_NAME,` counts.
class Ids {
 public:
  static Ids ReadFolder(const std::string& folder);
  void ReadHeader(const std::string& path, std::string_view text);

  std::optional<int> Find(std::string_view name) const;

  // Fails at `user` when no header has the name.
  int Get(std::string_view name, const Where& user) const;

  // In order of value.
  std::vector<Id> WithPrefix(std::string_view prefix) const;

 private:
  std::map<std::string, Id, std::less<>> ids_;
};

// "walk_left" -> "WALK_LEFT", the way sources name an id without its prefix.
std::string UpperCase(std::string_view text);

}  // namespace content
