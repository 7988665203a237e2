#pragma once

// The flat frames and bands of the online screens. Colours go from the outside in.

#include "game/prelude.h"

namespace game {

void DrawLine(Graphics& g, Point from, Point to, int color);
void DrawDotLine(Graphics& g, Point from, Point to, int color);

// An outline covers one unit more than the area's width and height.
void DrawRect(Graphics& g, Rect area, int color);
void DrawRect2(Graphics& g, Rect area, int outer, int inner);
void DrawRect3(Graphics& g, Rect area, int outer, int middle, int inner);

// These cover exactly the area.
void FillRect(Graphics& g, Rect area, int color);
void FillRect2(Graphics& g, Rect area, int outline, int fill);
void FillRect3(Graphics& g, Rect area, int outer, int inner, int fill);
void FillRect4(Graphics& g, Rect area, int outer, int middle, int inner, int fill);
void FillRectShadow(Graphics& g, Rect area, int outline, int shadow, int fill);

// Bands, edged only above and below.
void DrawObi(Graphics& g, Rect area, int edge, int fill);
void DrawBonusObi(Graphics& g, Rect area, int edge, int line, int fill);

// From top to bottom, in stripes of four units. `offset` is how far down a taller gradation the
// area begins.
void DrawGradation(Graphics& g, Rect area, int topColor, int bottomColor, int offset = 0);

}  // namespace game
