// What the follower makes of what the game says to it. A talk binds it from the moment its event
// has run; a tip binds it while its achievement is open. A row with no jobs is still watched, and
// the follower logs the minute at which its event runs.
//
// Whoever changes a talk or a hint changes its row here: the follower fails to start when a row
// names an event or achievement that the content no longer has, and logs each tip that it reads
// and finds no row for.
#include "playtest/follower/follower.h"

namespace playtest {

const orvo::Array<Saying>& Sayings() {
  using enum Saying::Kind;
  using enum Builder::Job;
  static const orvo::Array<Saying> sayings{
      // The first year, as it opens one thing after another.
      {Event, "first_talk", "build something for our guests", {Rooms}},
      {Event, "menu_open", "start with Build", {Rooms}},
      {Event, "first_open_build", "a curry house or a cafe first", {Rooms}},
      {Event, "piste_advice", "put up a few snowmen", {Piste}},
      {Event, "adverts_advice", "run an advert", {Advert}},
      {Event, "research_opens", "research what the guests wish for", {Research}},
      {Event, "development_opens", "clear the forest", {ClearLand}},
      {Event, "more_wishes", "more wishes and a school visit", {Research, Advert}},
      {Event, "ranks_open", "climb the ranks", {RankUp}},
      {Event, "sponsors_open", "a sponsor offers a hand", {Sponsor}},
      {Event, "first_play_end", "the first season is over", {}},
      {Event, "goods_open", "give a shop materials", {Goods}},
      {Event, "summer_plans", "get ready for next season", {Research, Advert}},
      {Event, "second_lift", "a permit for a second lift", {NewLift}},

      // Advice that the resort's state calls for.
      {Event, "first_develop", "pick a plot beside the piste", {ClearLand}},
      {Event, "advert_open", "repeat an advert", {Advert}},
      {Event, "first_open_research", "two projects at once", {Research}},
      {Event, "reserve_guest", "do not run out of beds", {Rooms}},
      {Event, "first_fall_down", "feed them and net off the hazards", {Rooms, Piste}},
      {Event, "first_sold_out", "a second shop would help", {Rooms}},
      {Event, "get_atm", "guests' wallets are empty", {Research}},
      {Event, "build_congestion", "lockers are running short", {Rooms}},
      {Event, "cold_room", "a few more stoves", {Rooms}},
      {Event, "open_night", "light the upper slopes", {Piste}},
      {Event, "sponsor_open", "signing costs nothing", {Sponsor}},
      {Event, "tournaments_open", "pick a regular to race", {Tournament}},

      // The menu's tips.
      {Tip, "first_win", "win a tournament", {Tournament}},
      {Tip, "ten_sites", "turn forest into piste", {ClearLand}},
      {Tip, "five_projects", "research", {Research}},
      {Tip, "twelve_kinds", "adverts bring new faces", {Advert}},
      {Tip, "three_goods", "give materials to a shop", {Goods}},
      {Tip, "first_spot", "build matching rooms together", {Rooms}},
      {Tip, "nest_egg", "build up some savings", {}},
      {Tip, "good_friend", "fill a sponsor's friendship", {Sponsor}},
      {Tip, "five_wins", "win five tournaments", {Tournament}},
      {Tip, "busy_year", "more fans, more guests", {Advert}},
      {Tip, "forty_sites", "push on up the mountain", {ClearLand}},
      {Tip, "many_projects", "keep the workshop busy", {Research}},
      {Tip, "gourmet", "invent goods", {Goods}},
  };
  return sayings;
}

}  // namespace playtest
