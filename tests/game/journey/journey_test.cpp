// A new player's first sitting, from the title screen to continuing the saved game.

#include <gmock/gmock.h>

#include "framework/io/property.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/flag_ids.h"
#include "game/ids/row_ids.h"
#include "game/journey/controls.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/menus/build_menu/build_menu.h"
#include "game/menus/main_menu/main_menu.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/title_form.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "support/game/game_test.h"

namespace game {
namespace {

constexpr int LEFT_KEY = Keys::KEYID_SOFT1;
constexpr int RIGHT_KEY = Keys::KEYID_SOFT2;
constexpr int FACING = 1;  // of a facility that has not been turned
constexpr Size LANDSCAPE{426, 240};
constexpr Size PORTRAIT{240, 400};

// One run of the journey: its name in the reports, the factory for its controls and the window it
// is played in.
struct Way {
  const char* name;
  std::unique_ptr<Controls> (*controls)(support::GameDriver&);
  Size window;
};

// GoogleTest finds this by its name and signature, and would otherwise print the parameter as raw
// bytes.
void PrintTo(const Way& way, std::ostream* out) {
  *out << way.name;
}

Map& Land() {
  return GameForm::GetMap();
}

// The list has empty places, hence the test of the pointer. It throws when nothing fits, so
// callers may dereference the result at once.
Ptr<ChipModel> FirstBuildable(int type) {
  for (const Shared<ChipModel>& model : App().chipModelList_) {
    if (model && model->type_ == type && model->IsFound() && !model->IsRequiredRoomType() &&
        model->GetBuildTab() != ChipModel::TAB_NONE &&
        model->GetNoBuildReason() == ChipModel::BUILD_OK) {
      return model;
    }
  }
  throw support::GameError("a new game offers nothing of that type");
}

// Stricter than the game's own check: the two lists must come back empty as well.
bool IsFreeFor(const ChipModel& model, const MapChip& cell) {
  return Land().CheckBuild(model, cell.ax_, cell.ay_, FACING) &&
         Land().BuildArea(model, cell.ax_, cell.ay_, FACING).empty() &&
         Land().GetNoWayChips(model, cell.ax_, cell.ay_, FACING, nullptr).empty();
}

// Room for two stations and the one tower between them.
bool SuitsShortLift(MapChip& cell) {
  // An empty lift set stands for one not yet begun, so the positions are those that would follow a
  // first station on this cell. The far station is then tried three cells on from the first tower
  // position, which is read only if there is one.
  const LiftSet unbuilt;
  const ChipList tower = GameForm::GetLiftSetPos(Land(), &cell, &unbuilt, false, false, true);
  return !tower.empty() && Land().CheckBuildLift(*App().chipModelList_[FACILITY_LIFT_END],
                                                 tower[0]->ax_ - 3, tower[0]->ay_);
}

bool SomeoneSkis() {
  return std::ranges::any_of(App().humans_[HUMAN_CUSTOMER], [](const auto& guest) {
    return guest->state_ == HumanCustomer::STATE_PLAY_SKI;
  });
}

class Journey : public support::TitleTest, public testing::WithParamInterface<Way> {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    driver.Resize(GetParam().window);
  }
  void TearDown() override {
    // Taken before the window is resized, so that the picture shows the layout that failed.
    if (HasFailure()) driver.Screenshot(testing::TempDir() + GetParam().name + ".png");
    driver.Resize(LANDSCAPE);
  }

  // Measures from the cursor, so the result depends on where the last action left it. At least one
  // cell has to suit.
  MapChip& NearestCell(const std::function<bool(MapChip&)>& suits) const {
    Ptr<MapChip> nearest;
    const auto distance = [this](const MapChip& cell) {
      const Point gap = cell.GetCellCenter() - driver.Map().GetCursor();
      // The square is enough for comparing: (3, 4) gives 25 and beats (0, 6) with 36.
      return gap.x * gap.x + gap.y * gap.y;
    };
    for (MapChip& cell : Land().mapchips_) {
      // The distance is tested first, which spares the costlier check for cells that could not
      // win. On a tie the earlier cell stays.
      if ((!nearest || distance(cell) < distance(*nearest)) && suits(cell)) nearest = &cell;
    }
    return *nearest;
  }

  // A guest who stands on the cell is selected in its place, so it may take a while.
  void OpenCommandBar(const MapChip& cell) {
    const auto isOpen = [&] {
      // The bar must belong to this very cell; one opened for something else does not count.
      return driver.Map().buildCommand_ && driver.Map().buildCommand_->CheckObject(cell);
    };
    for (int attempt = 0; attempt < 10 && !isOpen(); ++attempt) player->Select(cell);
  }

  void BackToTheMap() {
    // Being on the map is not enough, since placing goes on there after a build. Only the main
    // state ends the loop.
    for (int presses = 0; !driver.IsOnMap() || !driver.Map().IsMainState(); ++presses) {
      if (presses == 10) throw support::GameError("no way back from " + driver.Describe());
      player->SoftKey(RIGHT_KEY);
      player->ReadOn();
    }
  }

  // The same choices begin a game in the empty slot and continue the saved one, so the test uses
  // this for both.
  void OpenTheSlot() {
    player->Choose(GameView::VALUE_SELMENU, TitleForm::MENU_START);
    player->Choose(GameView::VALUE_SELECT, TitleForm::CARD_MANUAL);
    driver.SkipUntil("the map", [] { return App().resTitle_ == nullptr; });
    driver.Step(30);
    player->ReadOn();
  }

  MapChip& BuildRoom(ChipModel& room) {
    player->ChooseFromBuildMenu(&room);
    MapChip& site = NearestCell([&](MapChip& cell) { return IsFreeFor(room, cell); });
    // Read before the site is confirmed, as the cost is taken at that moment.
    const int64_t money = Resort().GetMoney();
    player->Select(site);
    EXPECT_EQ(Deref(site.GetBuilding()).GetModel(), &room);
    EXPECT_EQ(Resort().GetMoney(), money - room.buildCost_);
    BackToTheMap();
    return site;
  }

  MapChip& MoveRoom(const ChipModel& room, MapChip& from) {
    OpenCommandBar(from);
    player->Command(BuildCommand::TYPE_MOVE);
    MapChip& to = NearestCell([&](MapChip& cell) { return IsFreeFor(room, cell); });
    player->Select(to);
    EXPECT_FALSE(from.GetBuilding());
    EXPECT_TRUE(to.GetBuilding());
    return to;
  }

  void RemoveRoom(MapChip& site) {
    OpenCommandBar(site);
    player->Command(BuildCommand::TYPE_DESTRUCT);
    EXPECT_FALSE(site.GetBuilding());
  }

  void LayPath() {
    ChipModel& floor = *FirstBuildable(ChipModel::TYPE_FLOOR);
    player->ChooseFromBuildMenu(&floor);
    MapChip& cell = NearestCell([&](MapChip& each) {
      // Cells that already have this floor are passed over; on one of them the check at the end
      // would hold without anything being laid.
      return each.CheckBuildFloor() && each.groundID_ != floor.id_ && !each.building_;
    });
    player->Select(cell);
    // When the first selection only sets a corner, selecting the same cell again closes an area of
    // a single cell.
    if (driver.Map().HasFloorCorner()) player->Select(cell);
    EXPECT_EQ(cell.groundID_, floor.id_);
    BackToTheMap();
  }

  void BuildLift() {
    const int lifts = Land().liftSet_.Length();
    player->ChooseFromBuildMenu(App().liftModelList_[0].get());
    player->Select(NearestCell(SuitsShortLift));
    // The positions on offer depend on what has been set so far, so they are asked for anew at
    // each step. The first station is followed by the tower, and after the change of mode by the
    // far station.
    player->Select(*driver.Map().GetLiftSetPos(true)[0]);
    player->Command(BuildCommand::TYPE_MODE_CHANGE);
    player->Select(*driver.Map().GetLiftSetPos(true)[0]);
    EXPECT_EQ(Land().liftSet_.Length(), lifts + 1);
  }

  void ClearLand() {
    player->ChooseFromBuildMenu(TOOL_DEVELOP);
    // The area to be cleared is looked up only once the tool has been chosen. The cell must lie
    // inside it for the command to apply.
    OpenCommandBar(
        NearestCell([this](MapChip& cell) { return driver.Map().developArea_.Contains(&cell); }));
    player->Command(BuildCommand::TYPE_DEVELOP);
    EXPECT_EQ(Resort().workers_.Length(), 1);
  }

  void OpenSystemMenu(int row) {
    player->ReadOn();
    player->SoftKey(RIGHT_KEY);
    // The system tab is the last one, so its index comes from the number of tabs: 5 if there are
    // six.
    player->Choose(GameView::VALUE_SELECT,
                   SubForm::Top()->State<MainMenuState>().tabs.Length() - 1);
    player->Choose(GameView::VALUE_FOCUS, row);
  }

  void ChangeSettings() {
    OpenSystemMenu(0);
    player->SetFastSpeed();
    player->SoftKey(RIGHT_KEY);
    BackToTheMap();
  }

  void Save() {
    // Any talk is read first, since it would take the key in the map's place.
    player->ReadOn();
    player->SoftKey(LEFT_KEY);
    player->ReadOn();
  }

  // Initialised after the base class, whose driver it needs.
  const std::unique_ptr<Controls> player = GetParam().controls(driver);
};

TEST_P(Journey, BuildSaveAndContinue) {
  driver.Device().typedTexts = {"雪山"};
  OpenTheSlot();

  ChipModel& room = *FirstBuildable(ChipModel::TYPE_HOTEL_BUILD);
  // Reads from the inside out: the room is built, moved and then removed, each step handing its
  // cell to the next. The room that is to be saved is built separately below.
  RemoveRoom(MoveRoom(room, BuildRoom(room)));
  LayPath();
  const MapChip& site = BuildRoom(room);
  // Kept as coordinates, because the cell is looked up again in the map that is loaded later.
  const Point kept{site.ax_, site.ay_};

  // The story grants these two a few months in.
  Resort().state_[Player::STATE_LIFT_NUM]++;
  Resort().EventFlagOn(FLAG_OPEN_DEVELOP);
  BuildLift();
  ClearLand();
  ChangeSettings();

  // Guests need time to arrive and reach a slope, so the wait ends with the first skier or after
  // 5000 frames.
  for (int frame = 0; frame < 5000 && !SomeoneSkis(); ++frame) driver.Play(1);
  ASSERT_TRUE(SomeoneSkis());
  driver.Step();
  Save();

  driver.GoToTitle();
  OpenTheSlot();
  EXPECT_THAT(Resort().saveName_, testing::StartsWith("雪山"));
  EXPECT_EQ(App().save_->ints[SAVEI_GAME_SPEED], 1);
  // One lift was there from the start, and BuildLift added the other.
  EXPECT_EQ(Land().liftSet_.Length(), 2);
  EXPECT_EQ(Deref(Land().ChipAt(kept.x, kept.y).GetBuilding()).GetModel(), &room);
  EXPECT_FALSE(App().humans_[HUMAN_CUSTOMER].empty());
}

// The name becomes part of the test's name, where GoogleTest allows no spaces or hyphens, and also
// names the screenshot of a failure.
INSTANTIATE_TEST_SUITE_P(EveryWay, Journey,
                         testing::Values(Way{"MouseInLandscape", MakeMouseControls, LANDSCAPE},
                                         Way{"MouseInPortrait", MakeMouseControls, PORTRAIT},
                                         Way{"KeysInLandscape", MakeKeyControls, LANDSCAPE},
                                         Way{"KeysInPortrait", MakeKeyControls, PORTRAIT}),
                         [](const auto& test) { return test.param.name; });

using ViewTest = support::GameTest;

TEST_F(ViewTest, TheWheelZoomsAndADragScrolls) {
  const GameForm& map = driver.Map();
  const int left = map.camX_;
  driver.Drag({200, 100}, {150, 100});
  // Dragging 50 to the left moves the camera at least 50 to the right; it may glide a little
  // further.
  EXPECT_GE(map.camX_, left + 50);

  driver.Wheel({400, 100}, -4);
  EXPECT_LT(map.GetScale(), 100);
  // Eight notches up after four down leave the scale above where it began.
  driver.Wheel({20, 100}, 8);
  EXPECT_GT(map.GetScale(), 100);
}

}  // namespace
}  // namespace game
