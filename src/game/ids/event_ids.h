#pragma once

namespace game {

// Rows of the event table that the code starts or tests by number. In content/tables the row
// carries the name without its prefix, in lower case: `EV_FIRST_TALK` is `first_talk`.
enum EventId : int {
  EV_FIRST_TALK = 0,                   // the opening; offered in every frame
  EV_RALLY_ENTRY_GUIDE = 1,            // the entrant list is first shown
  EV_CONTRACT_END = 2,                 // a sponsor's contract has run out
  EV_PRESENT_SAMPLE = 3,               // a sponsor hands over samples
  EV_NOT_INTEREST_GUEST = 4,           // a guest arrives who does not care for skiing
  EV_INTEREST_50_OVER = 5,             // a guest kind takes to skiing
  EV_RESERVE_GUEST = 7,                // the lobby's telephone rings
  EV_FIRST_GUEST = 9,                  // a guest enters the hotel
  EV_FIRST_FALL_DOWN = 10,             // many guests have fallen this month
  EV_MENU_OPEN = 12,                   // the main menu is first opened
  EV_SPONSOR_OPEN = 13,                // the sponsor menu is first opened
  EV_ADVERT_OPEN = 14,                 // the advert menu is first opened
  EV_TOUCH_TUNE_SHOP = 15,             // a tune-up room is selected
  EV_TOUCH_RENTAL_SHOP = 16,           // a rental shop is selected
  EV_TOUCH_GOODS_SHOP = 17,            // a goods shop is selected
  EV_TOUCH_FOOD_SHOP = 18,             // a restaurant is selected
  EV_TOUCH_BUILD = 19,                 // another facility is selected
  EV_TOUCH_LIFT_LANDING = 20,          // a lift station is selected
  EV_SUMMER_SKI = 21,                  // a month without snow begins
  EV_FIRST_GET_BORD = 22,              // snowboards are in stock
  EV_FIRST_GET_SLED = 23,              // a better sled is in stock
  EV_RALLY_RESULT = 24,                // place, prize, gift and its count
  EV_RALLY_VICTORY = 25,               // a tournament is won
  EV_RALLY_WIN = 26,                   // a place on the podium
  EV_RALLY_LOSE = 27,                  // a place off the podium
  EV_BUILD_CONGESTION = 28,            // advice on queues
  EV_COLD_ROOM = 29,                   // advice on heating
  EV_MOVE_BUILD_COMPATI = 30,          // a facility has been moved
  EV_NEXT_SPONSOR = 31,                // the first contract is over
  EV_FIRST_PLAY_END = 32,              // the first season is over
  EV_FIRST_OPEN_BUILD = 33,            // the build menu is first opened
  EV_GET_ATM = 34,                     // many guests have run out of money
  EV_FIRST_RALLY_SELECT = 35,          // the tournament list is first opened
  EV_FIRST_RALLY_START = 36,           // the first race is about to start
  EV_NEXT_SPONSOR_2 = 37,              // a later contract is over
  EV_PUMPKIN_GREETING = 38,            // the merchant opens shop
  EV_PUMPKIN_SPECIAL_GREETING = 39,    // the merchant opens shop at half price
  EV_PUMPKIN_BUY = 40,                 // the merchant has sold something
  EV_PUMPKIN_END = 41,                 // the merchant leaves
  EV_FIRST_BUILD_LIFT = 42,            // a lift is first laid out
  EV_FIRST_SOLD_OUT = 43,              // a shop has sold out
  EV_FIRST_DEVELOP = 44,               // the development tool is first used
  EV_FIRST_PROCESS_MATERIAL_ADD = 46,  // the first processing recipe
  EV_PROCESS_MATERIAL_ADD = 47,        // a further processing recipe
  EV_OPEN_NIGHT = 48,                  // night falls on a lit piste
  EV_FIRST_OPEN_RESEARCH = 49,         // the research menu is first opened
  EV_ENDING_TALK = 50,                 // before the clear score
  EV_ENDING_HIGH_SCORE = 51,           // the clear score is a record
  EV_ENDING_LOW_SCORE = 52,            // the clear score is no record
  EV_HISYO_CHANGE_CLOTH = 63,          // the secretary has changed her outfit
};

// Rows of the event-message table that the code shows by number.
enum EventMessageId : int {
  MESSAGE_INVENTION = 0,            // "<0>": one or two research projects
  MESSAGE_CONTRACT = 1,             // "<0>": the sponsor
  MESSAGE_CUSTOMER = 2,             // "<0>": the guest kind or group
  MESSAGE_FIND_SPONSOR = 14,        // "<0>": the sponsor
  MESSAGE_FIND_RALLY = 16,          // "<0>": the tournament
  MESSAGE_INVENTION_2 = 19,         // "<0>": the research project
  MESSAGE_FEVER = 20,               // a fever begins
  MESSAGE_FIND_PROCESS_SKILL = 21,  // "<0>": the processed material
};

}  // namespace game
