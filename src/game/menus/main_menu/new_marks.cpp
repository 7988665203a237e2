/*
 * Works out which menus the player can use and which of them deserve a mark for something new or
 * something that can be done. The constructor scans the game's tables and keeps the results as
 * flags, which IsNew, IsOk and the sums for whole tabs read later. CheckFindItem asks the tables
 * and event flags afresh at each call, and the constructor uses it to hold back the marks of menus
 * that are still closed. Whether a rise in rank is new or possible is also asked afresh.
 */
#include "game/menus/main_menu/new_marks.h"

#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/flag_ids.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/state/player.h"

namespace game {
namespace {

// std::invoke lets the test be a plain function or a member function such as &Invention::IsFound.
// Empty entries are skipped, so a test never meets a null row, and an empty table gives false.
template <class Row, class Test>
bool AnyRow(const Table<Row>& table, Test test) {
  return std::ranges::any_of(
      table, [&](const Shared<Row>& row) { return row && std::invoke(test, *row); });
}

bool IsUnseenFind(const BaseData& row) {
  return row.IsFound() && row.HasNewMark();
}

bool IsUnseenRecipe(const Harvest& material) {
  return material.createOk_ && material.createNew_ == 0;
}

bool IsUnseenGoods(const Food& food) {
  return food.HasNewMark() && food.IsCreateFind();
}

bool CanStart(const Invention& project) {
  return project.CheckExe() && !project.IsExe();
}

bool CanCreateGoods(const ChipModel& model) {
  return model.IsFound() && model.IsRestaurant() && !model.foodList_.empty() &&
         model.CheckCreateFood();
}

bool CanProcess(const Harvest& material) {
  return material.CheckCreate(1);
}

}  // namespace

NewMarks::NewMarks() {
  const AppData& app = App();
  // These two gate the flags below. Without them a closed menu could light the development tab
  // through IsResearchNew or IsResearceCreate with no row there to explain it.
  const bool processing = CheckFindItem(SubForm::TYPE_HARVEST_PROCESS);
  const bool goods = CheckFindItem(SubForm::TYPE_CREATE_FOOD);

  // No gate is needed here: an unseen find is a found one, and one found invention is enough to
  // open its menu.
  inventionNew_ = AnyRow(app.inventionList_, IsUnseenFind);
  adNew_ = AnyRow(app.advertList_, IsUnseenFind);
  sponsorNew_ = AnyRow(app.sponsorList_, IsUnseenFind);
  // Ground and lift parts are found too, but no menu lists them to take their mark away.
  buildNew_ = AnyRow(app.chipModelList_, [](const ChipModel& model) {
    return model.GetBuildTab() != ChipModel::TAB_NONE && IsUnseenFind(model);
  });
  harvestNew_ = processing && AnyRow(app.harvestList_, IsUnseenRecipe);
  foodNew_ = goods && AnyRow(app.foodList_, IsUnseenGoods);

  // Nothing can be started while every lab is busy, whatever the projects would allow.
  createInventionOk_ =
      Resort().GetPossibleResearchNum() > 0 && AnyRow(app.inventionList_, CanStart);
  createFoodOk_ = goods && AnyRow(app.chipModelList_, CanCreateGoods);
  createHarvestOk_ = processing && AnyRow(app.harvestList_, CanProcess);
}

bool NewMarks::CheckFindItem(int type) {
  const AppData& app = App();
  switch (type) {
    case SubForm::TYPE_INVENTION: return AnyRow(app.inventionList_, &Invention::IsFound);
    case SubForm::TYPE_RACE:
      return AppData::IsWinter() && AnyRow(app.rallyDataList_, &RallyData::IsLineup);
    case SubForm::TYPE_SPONSOR: return AnyRow(app.sponsorList_, &Sponsor::IsFound);
    case SubForm::TYPE_TUNE_LIST:
      return !Resort().GetCurrentMap()->GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_TUNEUP).empty();
    case SubForm::TYPE_RANK_UP: return Resort().CheckEventFlag(FLAG_OPEN_RANK);
    case SubForm::TYPE_HARVEST_PROCESS: return AnyRow(app.harvestList_, &Harvest::IsCreateOk);
    case SubForm::TYPE_CREATE_FOOD:
      return Resort().CheckEventFlag(FLAG_OPEN_SHOP_UPDATE) &&
             AnyRow(app.foodList_, &Food::IsCreateFind);
    // Menus without a condition end up here, and so do the negative actions that rows may carry.
    default: return true;
  }
}

bool NewMarks::CheckOpenCreateMenu() {
  // These must be the same four types as the rows of the development tab in AllTabs, or the tab
  // could be missing while a row is due, or open with no rows.
  return CheckFindItem(SubForm::TYPE_INVENTION) || CheckFindItem(SubForm::TYPE_HARVEST_PROCESS) ||
         CheckFindItem(SubForm::TYPE_CREATE_FOOD) || CheckFindItem(SubForm::TYPE_TUNE_LIST);
}

bool NewMarks::IsManageNew() const {
  // IsNew only asks whether the rank page has been opened, which is also not so before the row
  // exists, hence the check in front.
  return adNew_ || sponsorNew_ ||
         (CheckFindItem(SubForm::TYPE_RANK_UP) && IsNew(SubForm::TYPE_RANK_UP));
}

bool NewMarks::IsManageOk() {
  return CheckFindItem(SubForm::TYPE_RANK_UP) && Resort().CheckRankUp();
}

bool NewMarks::IsNew(int type) const {
  switch (type) {
    case SubForm::TYPE_INVENTION: return inventionNew_;
    case SubForm::TYPE_ADVERT: return adNew_;
    case SubForm::TYPE_SPONSOR: return sponsorNew_;
    case SubForm::TYPE_RANK_UP: return !Resort().CheckEventFlag(FLAG_RANK_PAGE_OPEN);
    case SubForm::TYPE_HARVEST_PROCESS: return harvestNew_;
    case SubForm::TYPE_CREATE_FOOD: return foodNew_;
    // Tournaments come here too; their new mark is shown on the main menu's hint button.
    default: return false;
  }
}

bool NewMarks::IsOk(int type) const {
  switch (type) {
    case SubForm::TYPE_INVENTION: return createInventionOk_;
    case SubForm::TYPE_RANK_UP: return IsManageOk();
    case SubForm::TYPE_HARVEST_PROCESS: return createHarvestOk_;
    case SubForm::TYPE_CREATE_FOOD: return createFoodOk_;
    default: return false;
  }
}

}  // namespace game
