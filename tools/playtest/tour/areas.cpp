#include "playtest/tour/tour.h"

namespace playtest {

void TourDebug(Tour& tour);
void TourFacilities(Tour& tour);
void TourResearch(Tour& tour);
void TourMap(Tour& tour);
void TourStartup(Tour& tour);
void TourMenus(Tour& tour);
void TourManagement(Tour& tour);
void TourRecords(Tour& tour);
void TourRace(Tour& tour);
void TourOnline(Tour& tour);

orvo::Array<Area> Areas() {
  return {
      {"startup", TourStartup},        //
      {"menus", TourMenus},            //
      {"management", TourManagement},  //
      {"records", TourRecords},        //
      {"debug", TourDebug},            //
      {"race", TourRace},              //
      {"facilities", TourFacilities},  //
      {"research", TourResearch},      //
      {"online", TourOnline},          //
      {"startup", TourStartup},
      {"menus", TourMenus},
      {"map", TourMap},
      {"management", TourManagement},
      {"records", TourRecords},
      {"debug", TourDebug},
      {"race", TourRace},
      {"startup", TourStartup},       {"facilities", TourFacilities}, {"research", TourResearch},
      {"management", TourManagement}, {"records", TourRecords},       {"debug", TourDebug},
  };
}

}  // namespace playtest
