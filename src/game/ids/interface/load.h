#pragma once

// "load.dat", the boot screen's own archive.

namespace game {

enum LoadSeb {
  RESLOAD_BG = 0,           // background; the boot ends with its last frame
  RESLOAD_LOADING_BAR = 1,  // gauge
  RESLOAD_HISYO = 2,        // the secretary
  RESLOAD_SNOW = 3,         // a frame for each flake size
};

}  // namespace game
