#pragma once

// The "event" archive holds one set of pictures for each event-message type.

namespace game {

enum EventSeb {
  RESEVENT_SEB_SCENE = 0,  // the only animation of a set
};

// Image indexes that the windows replace with pictures of their own.
enum EventSceneImage {
  EVENT_IMG_MATERIAL = 1,    // the processed material that was found
  EVENT_IMG_GUEST_HEAD = 2,  // contract and new-guest scenes
  EVENT_IMG_GUEST_BODY = 3,
  EVENT_IMG_BALLOON = 4,    // a record 5 wide marks where the headline or greeting goes
  EVENT_IMG_SECRETARY = 5,  // her jump picture
};

enum EventSceneMarker {
  EVENT_MARKER_CUE = -99,      // the scene's high point
  EVENT_MARKER_REWARD = -100,  // where the reward or the ingredients are shown
  EVENT_MARKER_PRODUCT = -101,
  EVENT_MARKER_FLASH = -102,  // whitens the whole view
};

}  // namespace game
