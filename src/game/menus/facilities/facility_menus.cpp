/*
 * Draws the count bar and the name-and-upkeep row for the facility menus, and queues a ten-frame
 * camera move to a cell.
 */
#include "game/menus/facilities/facility_menus.h"

#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/map/map_chip.h"
#include "game/menus/kit/page_layout.h"
#include "game/screens/map/game_form.h"

namespace game {

void DrawBuildNumBar(Graphics& g, bool hotel, int num) {
  // Below one, a sentence without a number is drawn instead.
  if (num < 1) return DrawUnderBarText(g, hotel ? "酒店内没有" : "滑雪场上没有");

  DrawUnderBarText(g, hotel ? LT("酒店内有<co=20,20,255><0></co>个", num)
                            : LT("滑雪场上有<co=20,20,255><0></co>个", num));
}

void DrawNameAndUpkeep(Graphics& g, const Rect& box, const std::string& name, int upkeep,
                       int labelInset) {
  constexpr int LABEL_ROOM = 40;
  const int y = box.y - 13;
  // The name gets what the label leaves, less 4 units on either side of it. In a box 200 wide with
  // an inset of 40 the room is 112, so the name ends by 116 and the label's room starts at 120.
  DrawCaption(g, name, box.x + 4, y, {.room = box.width - labelInset - LABEL_ROOM - 8});
  DrawCaption(g, "维护费", box.Right() - labelInset, y,
              {LABEL_ROOM, ANCHOR_RIGHT, COLOR_FONT_BLUE});
  DrawPrice(g, upkeep, box.Right() - 4, y);
}

void GlideToCell(const MapChip& chip) {
  constexpr int GLIDE_FRAMES = 10;
  const Point center = chip.GetCellCenter();
  App().frmGame_->AddCommandCamera(center.x, center.y, GLIDE_FRAMES);
}

}  // namespace game
