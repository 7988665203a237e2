/*
 * Ties the name of each area to the function that tours it, in the order in which the list gives
 * them.
 */
#include "playtest/tour/tour.h"

namespace playtest {

// Defined in other files. A new area needs a declaration here and a row in Areas: without the row
// it is not listed, and without a matching definition the program does not link.
void TourStartup(Tour& tour);
void TourMap(Tour& tour);
void TourMenus(Tour& tour);
void TourFacilities(Tour& tour);
void TourPeople(Tour& tour);
void TourRooms(Tour& tour);
void TourResearch(Tour& tour);
void TourManagement(Tour& tour);
void TourRecords(Tour& tour);
void TourRace(Tour& tour);
void TourOnline(Tour& tour);
void TourDebug(Tour& tour);

orvo::Array<Area> Areas() {
  return {
      {"startup", TourStartup},        //
      {"map", TourMap},                //
      {"menus", TourMenus},            //
      {"facilities", TourFacilities},  //
      {"people", TourPeople},          //
      {"rooms", TourRooms},            //
      {"research", TourResearch},      //
      {"management", TourManagement},  //
      {"records", TourRecords},        //
      {"race", TourRace},              //
      {"online", TourOnline},          //
      {"debug", TourDebug},            //
  };
}

}  // namespace playtest
