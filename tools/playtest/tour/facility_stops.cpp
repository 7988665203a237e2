/*
 * Brings the menus for facilities, lifts and strengthening to the screen. A stop first sets up
 * what its menu needs, such as a placed building, stocked materials or entries marked as found,
 * then opens the menu and walks through it by key presses. Views on the way are pictured by name,
 * and the last one is left standing for the stop itself. The helpers rely on this, so a key
 * pressed after them changes what the stop ends on.
 */
#include <ranges>

#include "game/core/app_data.h"
#include "game/data/facilities/spot.h"
#include "game/data/goods/ski.h"
#include "game/data/progress/invention.h"
#include "game/ids/flag_ids.h"
#include "game/map/buildings/build_combo.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/lifts/lift_menus.h"
#include "game/state/player.h"
#include "playtest/tour/tour.h"
#include "support/game/game_showroom.h"

namespace playtest {
namespace {

using namespace game;
using namespace support;

void PictureEachPage(Tour& tour, const Shared<SubForm>& menu) {
  OpenMenu(tour.driver, menu);
  // With three pages this takes "1" and "2" and leaves the third on the screen; a single page gets
  // no picture here.
  for (int page = 1; page < menu->chipPage_.Length(); page++) {
    tour.Picture(std::to_string(page));
    tour.driver.Press(Keys::KEYID_RIGHT);
  }
}

void TourInformation(Tour& tour) {
  // The placing function is a parameter, so hotel and piste facilities share these steps. The
  // inner lambda refers to the parameters of this call, so Stop has to run it before returning.
  const auto stop = [&](const std::string& name, Building& (*place)(int), int type) {
    tour.Stop(name,
              [&] { PictureEachPage(tour, SubForm::CreateMapChipInfo(*place(type).parent_)); });
  };

  tour.Stop("spot_member", [&] {
    Resort().EventFlagOn(FLAG_OPEN_SHOP_UPDATE);
    StockMaterials(9);
    Ptr<MapChip> cell;
    // Placed in reverse, so that cell ends as the first member's, with the others already standing
    // when its menu opens.
    for (const Array<int>& member : App().spotList_[0]->chips_ | std::views::reverse) {
      cell = PlaceFacility(*App().chipModelList_[member[0]]).parent_;
    }
    PictureEachPage(tour, SubForm::CreateMapChipInfo(*cell));
    // The last page, which PictureEachPage leaves without a picture, is taken here before the keys
    // move off it.
    tour.Picture("influences");
    tour.driver.Press(Keys::KEYID_LEFT);
    tour.driver.Press(Keys::KEYID_DOWN);
  });
  tour.Stop("combination", [&] {
    const BuildCombo& combo = *App().buildComboList_[0];
    Building& receiver = PlaceFacility(*App().chipModelList_[combo.targetA_[0]]);
    // The pair is entered directly, so the second facility need not be placed.
    receiver.buildCombo_ = {{App().buildComboList_[0], App().chipModelList_[combo.targetB_[0]]}};
    OpenMenu(tour.driver, SubForm::CreateMapChipInfo(*receiver.parent_));
    tour.driver.Press(Keys::KEYID_LEFT);
    tour.driver.Press(Keys::KEYID_UP);
  });
  stop("ticket_gate", PlaceHotelFacility, ChipModel::HOTEL_BUILD_TYPE_TICKET);
  stop("rental", PlaceHotelFacility, ChipModel::HOTEL_BUILD_TYPE_RENTAL);
  stop("scenery", PlaceHotelFacility, ChipModel::HOTEL_BUILD_TYPE_ENVIRONMENT);
  stop("planter", PlaceHotelFacility, ChipModel::HOTEL_BUILD_TYPE_HARVEST);
  stop("field", PlacePisteFacility, ChipModel::PISTE_BUILD_TYPE_HARVEST);
  tour.Show("detail", [] { return CreateChipDetail(*Resort().map_->entrance_[0]->parent_); });
}

void TourLists(Tour& tour) {
  tour.Stop("models", [&] {
    OpenMenu(tour.driver, SubForm::TYPE_BUILD_LIST_2);
    tour.Picture("all");
    tour.driver.Press(Keys::KEYID_LEFT);
    tour.driver.Press(Keys::KEYID_SELECT);
  });
  tour.Show("placed", [] { return CreateBuildListPage2(App().spotList_[0]->GetModel(0)); });
  tour.Show("hotel_list", [] { return MakeShared<SubForm>(SubForm::TYPE_BUILD_LIST); });
  tour.Stop("ranking", [&] {
    OpenMenu(tour.driver, CreateBuildRank(Resort().map_->hotelBuild_[1]));
    tour.Picture("sales");
    for (int page = 0; page < 2; page++) tour.driver.Press(Keys::KEYID_RIGHT);
  });
  tour.Stop("spots", [&] {
    // Marked before the menu opens, so that it opens on found spots and projects.
    for (const auto& spot : App().spotList_) spot->SetFound();
    for (const auto& project : App().inventionList_) project->SetFound();
    OpenMenu(tour.driver, SubForm::TYPE_SPOT_DICTIONARY);
    tour.Picture("first");
    tour.driver.Press(Keys::KEYID_LEFT);
  });
}

void TourLifts(Tour& tour) {
  tour.Stop("lift", [&] {
    for (const auto& model : App().liftModelList_) model->SetFound();
    // Uses the first lift already on the map; none is built here.
    OpenMenu(tour.driver, SubForm::CreateLiftInfo(*Resort().map_->liftSet_[0]->GetParent()));
    tour.Picture("info");
    tour.driver.Press(Keys::KEYID_SELECT);
  });
  tour.Show("lift_model", [] { return CreateLiftDetail(0); });
}

// From the menu in which materials are allotted to the end of its scene.
void PictureStrengthening(Tour& tour) {
  // Key 3 acts twice on the row in focus and once on the row below, so the two can differ in the
  // picture.
  for (const int key : {Keys::KEYID_3, Keys::KEYID_3, Keys::KEYID_DOWN, Keys::KEYID_3})
    tour.driver.Press(key);
  tour.Picture("allotted");
  tour.driver.Press(Keys::KEYID_SELECT);
  // The steps asked for add up to 18 at "early", 36 at "late" and 116 once the scene has run out.
  for (const char* moment : {"early", "late"}) {
    tour.driver.Step(18);
    tour.Picture(moment);
  }
  tour.driver.Step(80);
}

void TourStrengthening(Tour& tour) {
  tour.Stop("strengthen", [&] {
    // Stocked before the menu opens, so that there is something to allot.
    StockMaterials(12);
    MapChip& cell = *PlaceHotelFacility(ChipModel::HOTEL_BUILD_TYPE_RESTAURANT).parent_;
    OpenMenu(tour.driver, SubForm::CreateChipAddResource(cell));
    PictureStrengthening(tour);
  });
  tour.Stop("tune", [&] {
    StockMaterials(12);
    for (const auto& ski : App().skiList_) {
      // The list can have empty places.
      if (ski) ski->SetFound();
    }
    OpenMenu(tour.driver, SubForm::TYPE_TUNE_LIST);
    tour.Picture("list");
    // Goes from the list to the menu for the ski in focus, where PictureStrengthening has to
    // begin.
    tour.driver.Press(Keys::KEYID_SELECT);
    PictureStrengthening(tour);
  });
  tour.Stop("extension", [&] {
    const auto menu = MakeShared<SubForm>(SubForm::TYPE_HOTEL_EXTENSION);
    tour.driver.Open(menu, 48);
    tour.Picture("smoke");
    // The menu is kept for this comparison: the stop ends once another form is on top, so the
    // length of the smoke scene need not be known.
    tour.driver.StepUntil("the extension", [&] { return tour.driver.Top() != menu; });
  });
}

}  // namespace

void TourFacilities(Tour& tour) {
  TourInformation(tour);
  TourLists(tour);
  TourLifts(tour);
  TourStrengthening(tour);
}

}  // namespace playtest
