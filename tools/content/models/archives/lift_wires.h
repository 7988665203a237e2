#pragma once

#include "content/models/shot.h"

namespace content {

// What happens to a car at a point of a station's path.
enum Timing { TIMING_NONE, TIMING_CALL, TIMING_BOARD, TIMING_GET_OFF };

// A station's `mark wire` points run from the far cable round the wheel to the near one. A car on
// a plain line comes up on the far cable, and on the near one when its start faces the other way.
enum class WirePath { START, END, CROSSED_END };

// The sprite set from which the game builds the cars' loop. Fails when nobody could get on or off.
Animation AnimateWirePath(const ModelLibrary& library, const Model& station, WirePath path,
                          bool reversed);

// The dark and the light strand of the right-hand cable, then those of the left-hand one.
void AddCablePoints(Layers& layers, Spot right, Spot left);

}  // namespace content
