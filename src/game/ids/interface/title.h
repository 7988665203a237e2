#pragma once

// The "title" archive.

namespace game {

enum TitleSeb {
  RESTITLE_MENU_FRAME = 0,  // behind "start"
  RESTITLE_LAYOUT = 1,      // the opening scene; its last frame stays
  RESTITLE_LOADING_00 = 2,  // figures of the loading view
  RESTITLE_LOADING_01 = 3,
  RESTITLE_LOADING_02 = 4,
  RESTITLE_LOADING_03 = 5,
  RESTITLE_LOADING_BAR = 6,   // gauge
  RESTITLE_FLAG = 7,          // waving flag
  RESTITLE_LOGO = 8,          // drawn at half size
  RESTITLE_MENU_FRAME_2 = 9,  // behind "high score"
};

// Image indexes that mean something else in RESTITLE_LAYOUT.
enum TitleMarker {
  TITLE_MARKER_FLAG = 14,   // where the flag stands
  TITLE_MARKER_LOGO = -99,  // where the logo goes
};

}  // namespace game
