/*
 * Answers what a key of the virtual pad looks like and how far its touch area reaches. ShapeOf
 * turns a key id into margins and picture ids, TextureOf turns a picture id into a cut from a
 * sheet, and Pictures holds the sheets themselves. The pictures before TEX_0 come from a table,
 * while digits, colon and battery are computed from their regular spacing.
 */
#include "game/ui/surfaces/pad_layout.h"

#include "framework/base/config.h"
#include "framework/platform/device/orvo_plugin.h"
#include "game/ui/game_pad.h"

namespace game::pad {
namespace {

// Indices into the list in Pictures(), so both must keep the same order.
enum PictureFile { KEYS, FRAMES, STATUS };

// Rows follow the picture ids from TEX_BG_SHOW to TEX_PM; a new id needs its row at the same
// place.
constexpr FixedArray<Texture, TEX_0> TEXTURES{{
    {KEYS, 0, 0, 0, 0, 320, 160},     {FRAMES, 0, 0, 0, 0, 320, 65},
    {FRAMES, 0, 0, 0, 67, 320, 50},   {FRAMES, 0, 0, 0, 118, 320, 90},
    {KEYS, 0, 0, 1, 161, 73, 37},     {KEYS, -5, -7, 75, 161, 81, 47},
    {KEYS, -1, 1, 237, 161, 73, 34},  {KEYS, 0, 0, 0, 198, 75, 20},
    {KEYS, -5, -2, 320, 230, 82, 22}, {KEYS, -1, 0, 237, 196, 73, 17},
    {KEYS, 0, 0, 322, 1, 109, 57},    {KEYS, 0, 0, 322, 59, 109, 57},
    {KEYS, 0, 0, 322, 117, 56, 109},  {KEYS, 0, 0, 379, 117, 56, 109},
    {KEYS, 0, 0, 157, 161, 78, 78},   {KEYS, 0, 0, 436, 0, 20, 20},
    {KEYS, 0, 0, 460, 0, 20, 20},     {KEYS, 0, 0, 0, 240, 64, 10},
    {KEYS, 0, 0, 70, 240, 64, 10},    {KEYS, 0, 0, 432, 65, 22, 12},
    {KEYS, 0, 0, 453, 65, 22, 12},    {FRAMES, -1, 0, 320, 0, 85, 46},
    {FRAMES, 1, 0, 320, 46, 85, 46},  {STATUS, 0, 0, 106, 1, 10, 5},
    {STATUS, 0, 0, 106, 7, 10, 5},
}};

KeyShape SoftKey(int left, int right) {
  return {{left, right, 10, 10}, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
}

// The plain picture of these is part of the background.
KeyShape PadKey(TouchMargin margin, int lit) {
  // Giving the lit picture twice tells DrawKey to paint nothing until the key is held.
  return {margin, lit, lit, TEX_NONE};
}

// Release 3 of the platform has controls of its own at the screen's sides.
int SideReach() {
  return OrvoPlugin::GetReleaseNumber().starts_with('3') ? 0 : 30;
}

}  // namespace

PictureSet& Pictures() {
  static PictureSet& pictures = *new PictureSet{{"keypad01.png", 512, nullptr},
                                                {"keypad02.png", 512, nullptr},
                                                {"battery.png", 128, nullptr}};
  return pictures;
}

Texture TextureOf(int imgId) {
  // Tested first, since battery ids also satisfy the check for TEX_0.
  if (imgId >= TEX_BATTERY0) {
    const int level = imgId - TEX_BATTERY0;
    // Five pictures to a row: level 7 is column 2 of row 1, cut at (42, 27).
    return {STATUS, 0, 0, 21 * (level % 5), 15 + 12 * (level / 5), 21, 11};
  }
  if (imgId >= TEX_0) {
    return {STATUS, 0, 0, 2 + 10 * (imgId - TEX_0), 1, imgId == TEX_COLON ? 3 : 8, 10};
  }

  // Seven debug buttons have to fit in a row.
  Texture texture = TEXTURES[imgId];
  if (Config::DEBUG && imgId >= TEX_SBUTTON && imgId <= TEX_SBUTTON_H) {
    // Rounds up, so 75 becomes 38. The width is also that of the cut, so the picture loses its
    // right half and is not squeezed.
    texture.w = (texture.w + 1) / 2;
  }
  return texture;
}

KeyShape ShapeOf(int keyId) {
  switch (keyId) {
    case GamePad::ID_SOFT1:
    case GamePad::ID_SOFT3:
    case GamePad::ID_WEB: return SoftKey(10, -7);
    case GamePad::ID_SOFT2:
    case GamePad::ID_SOFT4: return SoftKey(-6, 10);
    case GamePad::ID_SOFTM: return SoftKey(10, 10);
    case GamePad::ID_UP: return PadKey({25, 29, 0, -9}, TEX_UP_L);
    case GamePad::ID_DOWN: return PadKey({27, 27, -5, 20}, TEX_DOWN_L);
    case GamePad::ID_LEFT: return PadKey({SideReach(), -8, 27, 27}, TEX_LEFT_L);
    case GamePad::ID_RIGHT: return PadKey({-7, SideReach(), 25, 26}, TEX_RIGHT_L);
    case GamePad::ID_SELECT: return PadKey({-16, -15, -16, -15}, TEX_SELECT_L);
    default: return {{1, 1, 0, 0}, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H};
  }
}

}  // namespace game::pad
