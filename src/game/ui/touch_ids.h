#pragma once

#include "framework/app/keys.h"
#include "game/prelude.h"

namespace game {

// The numbers that screens and the game view agree on, reached as `GameView::ID_DLGSEL`.
struct TouchIds : Keys {
  // Kinds of touch component. A component's value is a key id or a typed value.
  enum : int {
    ID_TITLEMENU = 0,
    ID_DLGPAGE = 1,  // page arrow
    ID_DLGCMD = 2,   // dialog button
    ID_DLGSEL = 3,   // row: sliding onto it sets the value, lifting also presses select
    ID_KEYCLICK = 4,
    ID_KEYPRESS = 5,  // holds its key down under the finger
    ID_KEYDOWN = 6,
    ID_KEYUP = 7,
    ID_MAINMENU = 8,
    ID_SUBMENU = 9,
    ID_LIST = 10,
    ID_SLIST = 11,        // row of a scrolling list
    ID_VSCROLLBAR = 12,   // args: {total, visible, selection kind}
    ID_VSCROLLBTN = 13,   // the areas above and below a list
    ID_VSCROLLBAR2 = 14,  // moves the screen's ScrollList
    ID_VSCROLLBAR3 = 15,  // draws nothing
    ID_UNMARKER = 16,
    ID_CAMERA = 17,
    ID_ARROW = 18,
    ID_TRACKBAR = 19,  // needs drag cells
    ID_PLUS = 20,
    ID_MINUS = 21,
    ID_OVER = 22,
    ID_ARROWPRESS = 23,
    ID_NOTES = 24,
    ID_ARROW_UD = 25,
    ID_ARROW_UD_PRESS = 26,
    ID_SIDE_KEY = 27,
    ID_SIDE_PAD_OPEN = 28,
    ID_ENTER = 29,  // sets the value without pressing select
    ID_EXT_BUTTON = 30,
    ID_DRUG_CLICK = 31,  // a tap on an area that can also be dragged
    ID_UP = 32,
    ID_DRUG_SEL = 33,
    ID_SLIDER = 34,  // args: {maximum, margin}
    ID_PLUS_PRESS = 35,
    ID_MINUS_PRESS = 36,
    ID_TOPPING = 37,
    ID_CHOICE = 38,
    ID_DRUG_CAMERA = 39,
    ID_ARROWPRESS_2 = 40,
    ID_ARROWPRESS_3 = 41,
    ID_SET_AND_CLICK = 42,
    ID_RECT = 43,
    ID_SUGOROKU = 44,
    ID_ENTER_TAB = 45,
    ID_END,
  };

  // A typed value has its kind in the high 16 bits and a signed index in the low 16.
  static constexpr int VALUE_KEY = 1 << 16;
  static constexpr int VALUE_SELECT = 2 << 16;
  static constexpr int VALUE_SELMENU = 3 << 16;
  static constexpr int VALUE_SCROLL = 4 << 16;
  static constexpr int VALUE_BUILDCATEGORY = 5 << 16;
  static constexpr int VALUE_QUALITY = 6 << 16;
  static constexpr int VALUE_GAMESPEED = 7 << 16;
  static constexpr int VALUE_BGM_VOLUME = 8 << 16;
  static constexpr int VALUE_SE_VOLUME = 9 << 16;
  static constexpr int VALUE_CURRENCY = 10 << 16;  // asks for every screen to be redrawn
  static constexpr int VALUE_ORIENTATION = 11 << 16;
  static constexpr int VALUE_SELECT_X = 12 << 16;
  static constexpr int VALUE_SELECT_Y = 13 << 16;
  static constexpr int VALUE_1 = 14 << 16;
  static constexpr int VALUE_2 = 15 << 16;
  static constexpr int VALUE_3 = 16 << 16;
  static constexpr int VALUE_4 = 17 << 16;
  static constexpr int VALUE_5 = 18 << 16;
  static constexpr int VALUE_6 = 19 << 16;
  static constexpr int VALUE_7 = 20 << 16;
  static constexpr int VALUE_8 = 21 << 16;
  static constexpr int VALUE_9 = 22 << 16;
  static constexpr int VALUE_RESLUT = 23 << 16;
  static constexpr int VALUE_FOCUS = 24 << 16;
  static constexpr int VALUE_MODE = 25 << 16;
  static constexpr int VALUE_TAB = 26 << 16;
  static constexpr int VALUE_PAGE = 27 << 16;
  static constexpr int VALUE_SAVE_SLOT = 28 << 16;
  static constexpr int VALUE_CHIP_PAGE_SCROLL = 29 << 16;
  static constexpr int VALUE_SCROLL_SELECT = 30 << 16;
  static constexpr int VALUE_SCROLL_VALUE = 31 << 16;
  static constexpr int VALUE_CHANGE_STATE = 32 << 16;

  static constexpr int KEYID_APP = 23;

  static constexpr int KindOf(int value) { return value & ~0xFFFF; }
  static constexpr int IndexOf(int value) { return static_cast<int16_t>(value); }
  static constexpr int UnsignedIndexOf(int value) { return value & 0xFFFF; }
  static constexpr bool IsTyped(int value) { return KindOf(value) != 0; }
};

}  // namespace game
