#pragma once

namespace game {

// The resort's story flags (`Player::CheckEventFlag`).
enum StoryFlag : int {
  FLAG_CHAIN_SAW = 0,             // crews fell trees with the chain saw
  FLAG_ROCK_DRILL = 1,            // crews break rocks with the drill
  FLAG_OPEN_RANK = 2,             // resort ranks are open
  FLAG_ENDING = 3,                // the ending has been reached
  FLAG_CHECK_OPEN_RALLY = 4,      // the tournament menu has been announced
  FLAG_CHECK_OPEN_INVENTION = 5,  // the research menu has been announced
  FLAG_CHECK_OPEN_SPONSOR = 6,    // the sponsor menu has been announced
  FLAG_OPEN_DEVELOP = 7,          // land development is open
  FLAG_CHECK_OPEN_MATERIAL = 8,   // the processing menu has been announced
  FLAG_OPEN_SHOP_UPDATE = 9,      // goods development and strengthening are open
  FLAG_RANK_PAGE_OPEN = 10,       // the rank-up page has been opened once
  FLAG_OPEN_NIGHT = 11,           // the pistes stay open at night
  FLAG_HARD = 12,                 // hard mode
  FLAG_CHECK_OPEN_TUNE = 13,      // the tuning menu has been announced
  FLAG_CAPTURE = 14,              // a commemorative photo has been asked for
};

}  // namespace game
