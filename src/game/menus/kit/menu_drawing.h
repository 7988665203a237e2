// Small pictures that the menus share. Each draws at once and leaves its last colour set.
#pragma once

#include "framework/graphics/graphics.h"
#include "game/core/game_constants.h"
#include "game/ui/touch_command.h"

namespace game {

class SubForm;

inline constexpr int ANCHOR_MIDPOINT = ANCHOR_CENTER | ANCHOR_MIDDLE;
inline constexpr int COLOR_SEPARATOR = OpaqueColor(62, 67, 75);
// Of the rows that SubForm::DrawListBox draws.
inline constexpr Size LIST_ROW{199, 30};

// The size of a sprite of the window set.
Size WindowSpriteSize(int seb);

// A line with mark-up, in a smaller font when it would be wider than `room`. Most texts are longer
// in English than the windows were laid out for.
void DrawFitted(Graphics& g, const std::string& text, float x, float y, int room,
                int anchor = ANCHOR_DEFAULT);

struct MoveWindowStyle {
  enum Colors { BLUE, GREEN };

  int frame = 1;  // it is open from maxFrame on
  int maxFrame = 1;
  bool alpha = false;
  Colors color = BLUE;
};

// A window that opens sideways from the middle of the view. Returns its top left corner.
Point DrawMoveWindow(Graphics& g, const std::string& title, int ofY, int width, int height,
                     const MoveWindowStyle& style = {});

// A small tag with a caption.
void DrawMark(Graphics& g, float x, float y, const std::string& text, bool red);
// A dark strip of one of two heights; returns its area.
Rect DrawBoard(Graphics& g, int x, int y, int type, int w);
void DrawTipsTitle(Graphics& g, const std::string& name, float x, float y);
// Along the bottom of the view: one text in the middle, or one at each end.
void DrawUnderBarText(Graphics& g, const std::string& text,
                      const std::optional<std::string>& text2 = {});
// At the foot of a window of that size.
void DrawBottomText(Graphics& g, const std::string& text, int width, int height);
// Goes under a selected item of that size.
void DrawSelectBox(Graphics& g, float x, float y, int w, int h);
// The line under a list row.
void DrawRowSeparator(Graphics& g, int x, int y, Size row = LIST_ROW);
// The pointing hand at a row's right end, drawn over everything else.
void DrawRowCursor(Graphics& g, int x, int y, Size row = LIST_ROW);
// The hand that points from the left at a selected row whose left end is at x.
void DrawRowFinger(Graphics& g, int x, int y);
// The "can be made" badge on a row's top left corner. The frame round a row marked for its second
// tap is painted over every screen and would hide the badge's top, so a marked row's badge is
// painted once more above that frame.
void DrawRowCreateMark(Graphics& g, int x, int y, bool marked);
void RaiseRowCreateMark(Graphics& g, int x, int y);
// Covers the view while a request is under way.
void DrawConnect(Graphics& g, const std::string& text, int frame);
void DrawReceivedNews(Graphics& g, int x, int y, int frame, bool blink);

// Figures (menu_figures.cpp).
void DrawCross(Graphics& g, int cx, int cy);
// The corners are the four frames of a window sprite.
void DrawCornerBox(Graphics& g, const Rect& box, int seb, int outer, int inner, int fill);
void DrawWindowSubFrame(Graphics& g, const Rect& box);
void DrawExBox(Graphics& g, const Rect& box);
// Over ten frames, to black or from it.
void FadeEffect(Graphics& g, bool toBlack, int frame);

// A line of text that can be highlighted and touched. All return its touch area.
struct TextCommand {
  int anchor = 0;
  bool active = false;
  bool cursor = false;
  std::optional<int> margin = {};  // by default 4 for a command and 1 for a selection
  int color = COLOR_COMMAND_TEXT;
};
Rect DrawCommand(SubForm& menu, Graphics& g, const std::string& text, int x, int y,
                 const TextCommand& look, const TouchCommand& touch);
Rect DrawSelect(SubForm& menu, Graphics& g, const std::string& text, int x, int y, TextCommand look,
                const TouchCommand& touch);
// In a cell of width w.
Rect DrawCommand(SubForm& menu, Graphics& g, const std::string& text, int x, int y, int w,
                 const TextCommand& look, const TouchCommand& touch);

}  // namespace game
