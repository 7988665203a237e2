/*
 * Pictures the project, material and goods menus, from their lists to the windows that announce a
 * result. Where a menu needs it, a stop first puts state into the game, such as found projects,
 * stocked materials or a placed restaurant, and then drives the menu by key and tap. Windows may
 * stay open at the end of a stop, as Tour::ReturnToMap drops them before the next one.
 */
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/land/develop_area.h"
#include "game/data/progress/invention.h"
#include "game/menus/goods/goods_menus.h"
#include "game/menus/research/research_menus.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "playtest/tour/tour.h"
#include "support/game/game_showroom.h"

namespace playtest {
namespace {

using namespace game;
using namespace support;

// One star opens the iterator and the other the shared pointer. At least one harvest must be
// processed, because the end iterator would otherwise be dereferenced.
Harvest& FirstRecipe() {
  return **std::ranges::find_if(App().harvestList_, &Harvest::IsProcessed);
}

void TourProjects(Tour& tour) {
  GameDriver& driver = tour.driver;
  tour.Stop("projects", [&] {
    for (const auto& project : App().inventionList_) project->SetFound();
    OpenMenu(driver, SubForm::TYPE_INVENTION);
    tour.Picture("list");
    // The first tap on a row only marks it.
    driver.Tap(GameView::ID_DRUG_CLICK, GameView::VALUE_SCROLL_SELECT | 0);
    tour.Picture("marked");
    driver.Press(Keys::KEYID_SELECT);
    ReadUntil(driver, SubForm::TYPE_INVENTION);
    tour.Picture("affordable");
    driver.Press(Keys::KEYID_LEFT);
    ReadUntil(driver, SubForm::TYPE_INVENTION);
  });
  tour.Stop("project_end", [&] {
    driver.Open(SubForm::CreateInventionEnd(*App().inventionList_[0]), 16);
    tour.Picture("done");
    driver.Press(Keys::KEYID_SELECT);
    driver.Step(20);
  });
  tour.Show("project_found",
            [] { return SubForm::CreateFindInvention(*App().inventionList_[1], 0, 0); });
  tour.Stop("two_found", [&] {
    driver.Open(SubForm::CreateMultiFindInvention(2, 3));
    ReadUntil(driver, SubForm::TYPE_EVENT);
    driver.Step(40);
  });
}

void TourMaterials(Tour& tour) {
  GameDriver& driver = tour.driver;
  tour.Show("materials", [] { return MakeShared<SubForm>(SubForm::TYPE_HARVEST_LIST); });
  tour.Stop("yield", [&] {
    OpenMenu(driver, CreateHarvestInfo(*App().developArea_[0]));
    tour.Picture("season");
    driver.Press(Keys::KEYID_RIGHT);
  });
  // Stop is used instead of Show because this window gets 80 frames, where Show gives 20.
  tour.Stop("new_recipe",
            [&] { driver.Open(SubForm::CreateFindProcessSkill(FirstRecipe().id_), 80); });
  tour.Stop("processing", [&] {
    StockMaterials(12);
    // Set here because the stop filter can leave out new_recipe, so this stop cannot count on what
    // another one did.
    FirstRecipe().createOk_ = true;
    OpenMenu(driver, SubForm::TYPE_HARVEST_PROCESS);
    tour.Picture("list");
    // The first tap on a row only marks it.
    driver.Tap(GameView::ID_DRUG_CLICK, GameView::VALUE_SCROLL_SELECT | 0);
    tour.Picture("marked");
    driver.Press(Keys::KEYID_SELECT);
    driver.Press(Keys::KEYID_3);
    tour.Picture("amount");
    driver.Press(Keys::KEYID_SELECT);
    driver.Step(8);
    tour.Picture("scene");
    driver.Step(90);
  });
}

void TourGoods(Tour& tour) {
  GameDriver& driver = tour.driver;
  tour.Stop("goods", [&] {
    StockMaterials(12);
    OpenMenu(driver, SubForm::TYPE_CREATE_FOOD);
    tour.Picture("shops");
    driver.Press(Keys::KEYID_SELECT);
    tour.Picture("on_sale");
    driver.Press(Keys::KEYID_UP);
    tour.Picture("recipe");
    ReadUntil(driver, SubForm::TYPE_NEW_MENU);
    driver.Step(20);
  });
  tour.Stop("goods_experience", [&] {
    ChipModel& shop = *PlaceHotelFacility(ChipModel::HOTEL_BUILD_TYPE_RESTAURANT).GetModel();
    driver.Open(CreateFoodAddExp(shop, 400), 30);
    // Each picture is taken before its press, so "amount" shows the window as opened. The state
    // after the third press and its 32 frames goes into the closing picture that Tour::Visit
    // takes.
    for (const char* step : {"amount", "counted", "level_up"}) {
      tour.Picture(step);
      driver.Press(Keys::KEYID_SELECT);
      driver.Step(32);
    }
  });
}

}  // namespace

void TourResearch(Tour& tour) {
  TourProjects(tour);
  TourMaterials(tour);
  TourGoods(tour);
}

}  // namespace playtest
