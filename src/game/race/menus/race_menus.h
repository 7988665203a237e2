// What the menus between the tournament list and the race have in common.
#pragma once

#include "game/core/game_constants.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/sub_form.h"
#include "game/util/scroll_list.h"

namespace game {

class RallyItem;

Shared<SubForm> CreateStyleSelect(RallyData& rally);
// Leaves the chosen kind in its customer_, or null for no change.
Shared<SubForm> CreateRaceEntrant(RallyData& rally, Ptr<Customer> select);
// slot is a Customer::Slot.
Shared<SubForm> CreateEquipList(RallyData& rally, Customer& customer, int slot);
Shared<SubForm> CreateRallyItemSelect(int slot);

// Puts on the foot gear and the wear that the kind lacks for the tournament, and sets its style.
void EquipCheck(const RallyData& rally, Customer& customer);
// How much of the tournament's cold the kind's clothes keep out, in percent, with `extraGuard`
// more.
int GetColdProtection(const RallyData& rally, const Customer& customer, int extraGuard = 0);
std::string GetColdComment(int protection);
// Null for an empty slot.
Ptr<RallyItem> GetCarriedItem(int slot);

// When the game is left during the ceremony, before the player's prize has been handed over: pays
// it, so that the saved resort does not hold a won tournament without its prize.
void SettleRallyCeremony(SubForm& ceremony);

// Tells the player that nobody can enter, and closes the menu.
void CloseForLackOfEntrants(SubForm& menu);

inline constexpr int COLOR_FRAME_BLUE = OpaqueColor(91, 138, 204);
inline constexpr int COLOR_METER_BLUE = OpaqueColor(0, 126, 255);
inline constexpr int COLOR_METER_ORANGE = OpaqueColor(255, 126, 0);

// The button below the window. Without a command it presses select.
void DrawRaceButton(SubForm& menu, Graphics& g, const std::string& text, bool active = true,
                    const TouchCommand& command = {});
// Chalk writing in the middle of a blackboard.
void DrawBoardText(Graphics& g, const std::string& text, const Rect& board, int anchor);
std::string GetRankRequirement(const RallyData& rally);

// The box with the grid of equipment or of items, headed by the selected entry's name and sponsor.
void DrawGridBox(SubForm& menu, Graphics& g, const std::string& name,
                 const ScrollList::DrawItem& drawCell, bool confirmBySecondTap);
// The button of an item slot, which sets value1_ as `command` says.
void DrawItemSlot(SubForm& menu, Graphics& g, int slot, int x, int y, const TouchCommand& command);

}  // namespace game
