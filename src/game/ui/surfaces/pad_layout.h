#pragma once

#include "framework/app/touch/touch_option.h"
#include "game/ui/surfaces/picture_set.h"

// The virtual pad's pictures and the shapes of its keys.
namespace game::pad {

enum : int {
  TEX_NONE = -1,
  TEX_BG_SHOW,
  TEX_BG_HIDE1,
  TEX_BG_HIDE2_TOP,
  TEX_BG_HIDE2_BOTTOM,
  TEX_BUTTON,
  TEX_BUTTON_L,  // _L: lit, while held
  TEX_BUTTON_H,  // _H: disabled
  TEX_SBUTTON,
  TEX_SBUTTON_L,
  TEX_SBUTTON_H,
  TEX_UP_L,
  TEX_DOWN_L,
  TEX_LEFT_L,
  TEX_RIGHT_L,
  TEX_SELECT_L,
  TEX_ORVO1,
  TEX_ORVO2,
  TEX_COPYLIGHT,
  TEX_COPYLIGHT_EN,
  TEX_PAD_ON,
  TEX_PAD_OFF,
  TEX_SOFT1_FRAME,
  TEX_SOFT2_FRAME,
  TEX_AM,
  TEX_PM,
  TEX_0,
  TEX_COLON = TEX_0 + 10,
  TEX_BATTERY0,
  TEX_BATTERY_CHARGE = TEX_BATTERY0 + 14,
};

struct KeyShape {
  TouchMargin margin;  // round the lit picture
  int plain;
  int lit;
  int disabled;
};

PictureSet& Pictures();
Texture TextureOf(int imgId);
KeyShape ShapeOf(int keyId);

}  // namespace game::pad
