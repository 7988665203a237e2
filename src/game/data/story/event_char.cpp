/*
 * Loads a story character and draws its cell of the portrait sheet, chosen by facing and season.
 * DrawHead reuses Draw behind a clip to show just the upper part.
 */
#include "game/data/story/event_char.h"

#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"
#include "game/ids/interface/window.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {

void EventChar::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  iconU_ = row.GetInt();
  iconV_ = row.GetInt();
}

void EventChar::Draw(Graphics& g, float x, float y, bool left) const {
  const int summer =
      left ? RESWINDOW_SEB_EVENT_CHAR_LEFT_SUMMER : RESWINDOW_SEB_EVENT_CHAR_RIGHT_SUMMER;
  const int winter =
      left ? RESWINDOW_SEB_EVENT_CHAR_LEFT_WINTER : RESWINDOW_SEB_EVENT_CHAR_RIGHT_WINTER;
  Lib::DrawSebUV(g, *App().resWindow_, AppData::IsWinter() ? winter : summer, x, y, iconU_, iconV_);
}

void EventChar::DrawHead(Graphics& g, int x, int y, bool left) const {
  // The portrait is drawn 11 pixels lower, so this window of 31 rows shows the part from 43 to 12
  // pixels above its anchor.
  const ClipScope clip(g, x - 20, y - 32, 40, 31);
  Draw(g, x, y + 11, left);
}

}  // namespace game
