#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// One of the maker's applications.
struct GameAppli {
  static constexpr int NOT_RELEASED = -1;

  bool IsReleaseAndroid() const { return AndDate != NOT_RELEASED; }
  bool IsReleaseIOS() const { return IOSDate != NOT_RELEASED; }

  int Pid = 0;
  std::string Language;  // "ja", "en", or empty for all
  std::string Name;
  std::string AndPkg;
  int AndPrice = 0;
  int AndDate = NOT_RELEASED;
  std::string IOSPkg;
  std::string IOSId;
  int IOSPrice = 0;
  int IOSDate = NOT_RELEASED;
};

struct AppList {
  // An int date, then a string: a line of column ids and a line per application.
  static AppList Parse(ByteView data);

  int date = 0;
  Array<GameAppli> apps;
};

}  // namespace orvo
