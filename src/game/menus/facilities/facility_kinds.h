/*
 * Ties the facility windows to the functions that run them. Each declared function returns the
 * Process of one window, and FacilityKinds gathers them into a table keyed by SubForm type. A
 * window's create function has to use the type under which its Process is entered here.
 */
#pragma once

#include "game/menus/menu_kinds.h"

namespace game {

SubForm::Process FacilityInfoWindow();
SubForm::Process HotelBuildingListWindow();
SubForm::Process ModelListWindow();
SubForm::Process PlacedListWindow();
SubForm::Process BuildingRankingWindow();
SubForm::Process HotelExtensionWindow();
SubForm::Process SpotDictionaryWindow();
SubForm::Process StrengtheningWindow();
SubForm::Process StrengtheningResultWindow();

inline MenuKinds FacilityKinds() {
  return {
      {SubForm::TYPE_CHIP_INFO, FacilityInfoWindow()},
      {SubForm::TYPE_BUILD_LIST, HotelBuildingListWindow()},
      {SubForm::TYPE_BUILD_LIST_2, ModelListWindow()},
      {SubForm::TYPE_BUILD_LIST_PAGE_2, PlacedListWindow()},
      {SubForm::TYPE_BUILD_RANK, BuildingRankingWindow()},
      {SubForm::TYPE_HOTEL_EXTENSION, HotelExtensionWindow()},
      {SubForm::TYPE_SPOT_DICTIONARY, SpotDictionaryWindow()},
      {SubForm::TYPE_CHIP_ADD_RESOURCE, StrengtheningWindow()},
      {SubForm::TYPE_CHIP_UPDATE_EVENT_2, StrengtheningResultWindow()},
  };
}

}  // namespace game
