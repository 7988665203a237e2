#include <gmock/gmock.h>

#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/io/property.h"
#include "framework/media/text_layout.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/land/develop_area.h"
#include "game/data/people/customer.h"
#include "game/ids/flag_ids.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/input/view_edges.h"
#include "game/screens/map/palette/develop_terms.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "support/drawing.h"
#include "support/game/game_builder.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using enum BuildCommand::Type;
using support::MapBuilder;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point CORNER = MapBuilder::HOTEL_CORNER;
constexpr Point DRINKS_MACHINE{37, 51};
constexpr Point FREE_FLOOR{43, 57};
constexpr Point LOBBY{36, 57};

class MapScreenTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SetMoney(100000);
  }

  GameForm& screen() { return driver.Map(); }
  static Map& map() { return GameForm::GetMap(); }
  static MapChip& Cell(Point cell) { return MapBuilder::Cell(cell); }
  static void SetMoney(int64_t money) { Resort().money_ = money; }
  static int64_t Spent(int type) {
    return std::abs(Resort().moneyTable_[type][Player::MONEY_MONTH][Player::MONEY_EXPENSE]);
  }
  static std::string NameAt(Point cell) {
    return Cell(cell).building_ ? Cell(cell).building_->GetModel()->name_ : "";
  }
  static bool HasPopup(const std::string& text) {
    return std::ranges::any_of(App().popupBuff_, [&](auto& popup) { return popup.text == text; });
  }

  // Leaves open whatever that brings up.
  void PressSelectAt(Point cell) {
    builder.PointAt(cell);
    driver.Press(Keys::KEYID_SELECT);
    driver.Step(12);
  }

  MapBuilder builder{driver};
};

TEST_F(MapScreenTest, TheMapFollowsADragAndTheWheelWithinItsLimits) {
  builder.PointAt({38, 44});
  const Point before{screen().camX_, screen().camY_};
  driver.Drag({200, 120}, {140, 90});
  driver.Step(10);
  EXPECT_GE(screen().camX_ - before.x, 40);
  EXPECT_GE(screen().camY_ - before.y, 20);
  EXPECT_FALSE(screen().buildCommand_);

  driver.Wheel({20, 120}, 20);
  EXPECT_EQ(screen().GetScale(), screen().GetScaleMax());
  driver.Wheel({20, 120}, -50);
  EXPECT_EQ(screen().GetScale(), screen().GetScaleMin());
}

TEST_F(MapScreenTest, EachNotchZoomsAVisibleStepTowardsThePointer) {
  builder.PointAt({38, 44});
  const Point pointer{120, 150};
  const auto underPointer = [&] {
    const int scale = screen().GetScale();
    return Point{screen().camX_ + pointer.x * GameForm::SCALE_NORMAL / scale,
                 screen().camY_ + (pointer.y - GameForm::VIEW_Y) * GameForm::SCALE_NORMAL / scale};
  };

  const Point before = underPointer();
  driver.Wheel(pointer, 1);
  EXPECT_GE(screen().GetScale(), 115);
  EXPECT_LE(std::abs(underPointer().x - before.x), 1);
  EXPECT_LE(std::abs(underPointer().y - before.y), 1);
  driver.Wheel(pointer, -1);
  EXPECT_EQ(screen().GetScale(), GameForm::SCALE_NORMAL);

  driver.Wheel(pointer, -30);
  int notches = 0;
  while (screen().GetScale() < screen().GetScaleMax() && notches < 30) {
    driver.Wheel(pointer, 1);
    ++notches;
  }
  EXPECT_GE(notches, 9);
  EXPECT_LE(notches, 12);
}

TEST_F(MapScreenTest, TheWheelOnlyZooms) {
  builder.PointAt(DRINKS_MACHINE);
  builder.Tap(DRINKS_MACHINE);
  const auto bar = screen().buildCommand_;
  ASSERT_TRUE(bar);
  driver.Wheel({20, 120}, -1);
  EXPECT_EQ(screen().buildCommand_, bar);

  builder.StartPlacing("红地毯");
  builder.PointAt(FREE_FLOOR);
  driver.Wheel(builder.ToView(FREE_FLOOR), -1);
  EXPECT_FALSE(screen().HasFloorCorner());
  EXPECT_LT(screen().GetScale(), GameForm::SCALE_NORMAL);
}

TEST_F(MapScreenTest, AClickOnWhatTheTopRightShowsPointsAtNothingBehindIt) {
  // The first goals are met at once, and their banner takes the place of the figures.
  driver.Play(100);
  Resort().achievePopup_.clear();
  driver.Step(3);
  const int right = GameView::GetInstance().GetGameWidth();
  const Point figures{right - 20, GameForm::VIEW_Y + 10};  // the tune points by their flask
  const Point notice{right - 60, GameForm::VIEW_Y + 10};

  const auto clickLeavesTheCursor = [&](Point point) {
    const Point before = screen().GetCurCellLocation();
    driver.Tap(point);
    driver.Step(5);
    return screen().GetCurCellLocation() == before && !screen().buildCommand_;
  };
  EXPECT_TRUE(clickLeavesTheCursor(figures));
  EXPECT_FALSE(clickLeavesTheCursor(notice)) << "the map itself still takes the click";

  Resort().AddMenuOpen(Player::MENU_OPEN_INVENTION);
  driver.Step(30);
  EXPECT_TRUE(clickLeavesTheCursor(notice + Point{-40, 4}));
}

// More bookings than beds raise the rooms' tag: a whole box that ends short of the view's edge,
// while a click beside it, at the very edge, still does not reach the map.
TEST_F(MapScreenTest, TheRoomsTagStandsInFromTheViewsEdgeAndShieldsTheMap) {
  driver.Play(100);
  Resort().achievePopup_.clear();
  Map& map = GameForm::GetMap();
  for (int guest = 0; guest <= Resort().guestRoomMax_; guest++) {
    const auto lodger =
        MakeShared<HumanCustomer>(*App().customerList_[0], HumanCustomer::TYPE_CUSTOMER);
    lodger->SetMap(&map);
    lodger->SetPosition(map.GetCellCenter(LOBBY.x, LOBBY.y), grid::DOWN);
    lodger->reserve_ = true;
    App().humans_[HUMAN_CUSTOMER].Add(lodger);
  }
  driver.Step(3);
  ASSERT_TRUE(Resort().IsRoomWarning());

  const GameView& view = GameView::GetInstance();
  const int right = view.GetGameWidth();
  const Rect tag = support::FindInk(support::PaintFrame(
      right, view.GetGameHeight(), [&](Graphics& g) { screen().DrawInfoPanel(g, 0); }));
  EXPECT_EQ(tag.y, GameForm::VIEW_Y);
  EXPECT_LT(tag.x + tag.width, right) << "a column of map stays beside the tag";
  EXPECT_GE(tag.x + tag.width, right - 4);

  const Point before = screen().GetCurCellLocation();
  driver.Tap({right - 1, GameForm::VIEW_Y + tag.height / 2});
  driver.Step(5);
  EXPECT_EQ(screen().GetCurCellLocation(), before);
  EXPECT_FALSE(screen().buildCommand_);
}

TEST_F(MapScreenTest, EscapeAsksWhetherToQuitWithNoPreselected) {
  driver.PressBack();
  EXPECT_THAT(driver.Device().dialogs, testing::ElementsAre("确认: 结束游戏"));
  EXPECT_THAT(driver.Device().dialogPreselected, testing::ElementsAre(Dialog::BUTTON_NO));
  EXPECT_TRUE(driver.IsOnMap());
}

// Thousands of clicks faster than the game takes them, a key held, and then Esc: the question
// comes within a moment, shows in the window, and no click lands after it.
TEST_F(MapScreenTest, EscapeAfterAFloodOfClicksAsksAtOnce) {
  driver.Device().ShowPrompts(true);
  ScopeExit scripted([&] { driver.Device().ShowPrompts(false); });
  // On the column beside the tag, which takes no taps.
  const GameView& view = GameView::GetInstance();
  driver.Burst({view.GetGameWidth() - 1, view.GetGameHeight() / 2}, 4000, Keys::KEYID_DOWN);
  EXPECT_THAT(driver.Device().dialogs, ElementsAre("确认: 结束游戏"));
  EXPECT_THAT(driver.Device().unseenPrompts, IsEmpty());
  EXPECT_TRUE(driver.IsOnMap());
}

// A talk over the map closes on the click or Enter that reads its last page. Those that a quick
// hand makes straight after it, and those that the game has not yet taken in by then, are the
// talk's too: none of them selects the facility under it or opens its page.
TEST_F(MapScreenTest, WhatReadsATalkDoesNotReachTheMapUnderIt) {
  struct Hand {
    const char* what;
    bool clicks;
    int framesApart;
  };
  for (const Hand& hand :
       {Hand{"clicks in quick succession", true, 2}, Hand{"Enter in quick succession", false, 2},
        Hand{"clicks before the game takes them", true, 0},
        Hand{"Enter before the game takes it", false, 0}}) {
    SCOPED_TRACE(hand.what);
    builder.PointAt(DRINKS_MACHINE);
    driver.Open(SubForm::MakeTalkForm("Welcome!", "", Talk::TYPE_OPERATOR, 1));
    ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_TALK));

    if (hand.clicks) {
      driver.TapRapidly(builder.ToView(DRINKS_MACHINE), 3, hand.framesApart);
    } else {
      driver.PressRapidly(Keys::KEYID_SELECT, 3, hand.framesApart);
    }
    driver.Step(20);
    EXPECT_TRUE(driver.IsOnMap()) << driver.Describe();
    EXPECT_FALSE(screen().buildCommand_);
  }

  builder.Tap(DRINKS_MACHINE);
  EXPECT_TRUE(screen().buildCommand_) << "a click of its own still selects it";
}

TEST_F(MapScreenTest, ARoomIsPlacedByMouseAndPaidForAndGetsFinished) {
  builder.StartPlacing("咖啡馆");
  builder.PointAt({38, 52});

  builder.Tap(CORNER);
  EXPECT_EQ(NameAt(CORNER), "") << "the first tap only takes the cursor there";
  builder.Tap(CORNER);

  ASSERT_EQ(NameAt(CORNER), "咖啡馆");
  EXPECT_EQ(Spent(Player::MONEY_TYPE_BUILD), MapBuilder::Facility("咖啡馆").buildCost_);
  const Building& cafe = *Cell(CORNER).GetBuilding();
  EXPECT_TRUE(cafe.IsBuild());

  screen().ChangeState(GameForm::STATE_MAIN);
  driver.Play(2 * cafe.GetBuildTimeMax());
  EXPECT_TRUE(cafe.IsFinished());
}

TEST_F(MapScreenTest, NothingIsBuiltWithoutTheMoney) {
  builder.StartPlacing("咖啡馆");
  SetMoney(MapBuilder::Facility("咖啡馆").buildCost_ - 1);

  builder.Select(CORNER);

  EXPECT_EQ(NameAt(CORNER), "");
  EXPECT_TRUE(HasPopup("钱不足"));
}

TEST_F(MapScreenTest, BuildingOverARoomAsksFirst) {
  builder.StartPlacing("盆栽冷杉");

  PressSelectAt(DRINKS_MACHINE);
  driver.PressBack();
  builder.Settle();
  EXPECT_EQ(NameAt(DRINKS_MACHINE), "自动售货机");

  PressSelectAt(DRINKS_MACHINE);
  driver.Press(Keys::KEYID_SELECT);
  builder.Settle();
  EXPECT_EQ(NameAt(DRINKS_MACHINE), "自动售货机") << "the question starts on 否";

  PressSelectAt(DRINKS_MACHINE);
  driver.Press(Keys::KEYID_LEFT);
  driver.Press(Keys::KEYID_SELECT);
  builder.Settle();
  EXPECT_EQ(NameAt(DRINKS_MACHINE), "盆栽冷杉");
}

// The facility stays in hand over the one just built.
TEST_F(MapScreenTest, SelectPressedOnAfterABuildKeepsWhatWasBuilt) {
  const int64_t cost = MapBuilder::Facility("咖啡馆").buildCost_;
  builder.StartPlacing("咖啡馆");
  builder.Select(CORNER);
  const Ptr<Building> cafe = Cell(CORNER).GetBuilding();
  ASSERT_TRUE(cafe);

  for (int press = 0; press < 4; press++) {
    driver.Press(Keys::KEYID_SELECT);
    driver.Step(12);
  }
  builder.Settle();

  EXPECT_EQ(Cell(CORNER).GetBuilding(), cafe);
  EXPECT_EQ(Spent(Player::MONEY_TYPE_BUILD), cost);
}

TEST_F(MapScreenTest, AFixedBuildingIsNotBuiltOver) {
  ChipModel& machine = MapBuilder::Facility("自动售货机");
  const ScopeExit restore([&, was = machine.noBuild_] { machine.noBuild_ = was; });
  machine.noBuild_ = 0;
  builder.StartPlacing("盆栽冷杉");

  PressSelectAt(DRINKS_MACHINE);

  EXPECT_TRUE(driver.IsOnMap());
  EXPECT_EQ(NameAt(DRINKS_MACHINE), "自动售货机");
}

TEST_F(MapScreenTest, TheLastRoomOfAKindThatGuestsNeedStays) {
  const ChipList lockers{&Cell({41, 53}), &Cell({43, 53})};
  EXPECT_TRUE(screen().DestructCheck(*lockers[0]));
  EXPECT_TRUE(screen().DestructCheck(lockers, &MapBuilder::Facility("大更衣室")));
  EXPECT_FALSE(screen().DestructCheck(lockers, &MapBuilder::Facility("咖啡馆")));
  builder.Settle();

  screen().DestructMode(-1);
  for (const Point cell : {Point{41, 53}, Point{43, 53}, Point{39, 48}, Point{43, 45}}) {
    builder.Select(cell);
  }

  EXPECT_EQ(NameAt({41, 53}), "");
  EXPECT_EQ(NameAt({43, 53}), "储物柜");
  EXPECT_EQ(map().entrance_.Length(), 2);
  EXPECT_EQ(map().liftSet_.Length(), 1);
}

TEST_F(MapScreenTest, ARoomUnderConstructionIsNotTheLastOfItsKind) {
  screen().Demolish(Cell({41, 53}));
  builder.StartPlacing("储物柜");
  builder.Select({41, 53});
  ASSERT_TRUE(Cell({41, 53}).GetBuilding()->IsBuild());

  EXPECT_TRUE(screen().DestructCheck(Cell({41, 53})));
  EXPECT_FALSE(screen().DestructCheck(Cell({43, 53})));
}

TEST_F(MapScreenTest, AFloorCostsOnlyTheCellsThatChange) {
  const ChipModel& carpet = MapBuilder::Facility("红地毯");
  builder.StartPlacing("红地毯");

  // One of the three rows is carpeted already.
  builder.Select({43, 57});
  builder.Select({42, 59});

  for (const MapChip* chip : map().GetChips({42, 57, 2, 3})) EXPECT_EQ(chip->groundID_, carpet.id_);
  EXPECT_EQ(Spent(Player::MONEY_TYPE_OTHER), 4 * carpet.buildCost_);
}

TEST_F(MapScreenTest, AMovedShopKeepsItsTakingsAndCostsNothing) {
  Cell(DRINKS_MACHINE).GetBuilding()->monthlyProfit_ = 70000;

  builder.Select(DRINKS_MACHINE);
  builder.Command(TYPE_MOVE);
  builder.Select(FREE_FLOOR);

  EXPECT_EQ(NameAt(DRINKS_MACHINE), "");
  ASSERT_EQ(NameAt(FREE_FLOOR), "自动售货机");
  EXPECT_EQ(Cell(FREE_FLOOR).GetBuilding()->monthlyProfit_, 70000);
  EXPECT_TRUE(Cell(FREE_FLOOR).GetBuilding()->IsFinished());
  EXPECT_EQ(Spent(Player::MONEY_TYPE_BUILD), 0);
}

TEST_F(MapScreenTest, TheOnlyEntranceOfASideCanBeMovedWhileGuestsAreAbout) {
  driver.Play(1500);
  screen().ReplaceMode(&Cell({39, 48}));

  builder.Select({36, 48});

  ASSERT_EQ(map().entarncePiste_.Length(), 1);
  EXPECT_EQ(map().entarncePiste_[0]->ax_, 36);
  for (const auto& room : map().hotelBuild_) EXPECT_FALSE(room->noWay_) << room->GetModel()->name_;
  driver.Play(1500);
}

TEST_F(MapScreenTest, TheEntrancePreviewStepsThroughOwnedDoorsOnly) {
  WallDoor& second = **std::ranges::find_if(App().wallDoorList_, [](const auto& design) {
    return design->type_ == WallDoor::TYPE_DOOR && design->id_ > WallDoor::DOOR_ID + 1;
  });
  second.SetFound();
  builder.StartPlacing("出入口");

  builder.Command(TYPE_MODE_CHANGE);
  EXPECT_EQ(screen().buildEntrance_, second.id_);
  builder.Command(TYPE_MODE_CHANGE);
  EXPECT_EQ(screen().buildEntrance_, WallDoor::DOOR_ID);
}

TEST_F(MapScreenTest, ALiftIsPaidForWhenFinishedAndReworkedUnderItsId) {
  const int nodePrice = App().liftModelList_[0]->buildCost_;
  builder.StartLift(MapBuilder::LIFT_FOOT, 2);
  EXPECT_EQ(Spent(Player::MONEY_TYPE_BUILD), 0);
  builder.FinishLift();

  ASSERT_EQ(map().liftSet_.Length(), 2);
  const int id = map().liftSet_[1]->id_;
  EXPECT_NE(id, map().liftSet_[0]->id_);
  EXPECT_EQ(Spent(Player::MONEY_TYPE_BUILD), 3 * nodePrice);
  driver.Play(1500);

  builder.Select(MapBuilder::LIFT_FOOT);
  builder.Command(TYPE_EDIT);
  builder.Settle();
  builder.Command(TYPE_BACK);
  builder.Settle();
  builder.FinishLift();

  ASSERT_EQ(map().liftSet_.Length(), 2);
  EXPECT_EQ(map().liftSet_[1]->id_, id);
  EXPECT_EQ(map().liftSet_[1]->node_.Length(), 3);
  EXPECT_EQ(Spent(Player::MONEY_TYPE_BUILD), 3 * nodePrice);
  driver.Play(1500);
}

// Only the base station is pointed at. After that the cursor is taken to where the next piece may
// go, so that Enter and the bar's keys alone lay the whole line.
TEST_F(MapScreenTest, TheCursorGoesWhereTheNextPieceOfALiftMayGo) {
  const auto cursor = [&] {
    const Ptr<MapChip> chip = screen().GetCursorChip();
    return chip ? Point{chip->ax_, chip->ay_} : Point{-1, -1};
  };
  const auto press = [&](int key) {
    driver.Press(key);
    builder.Settle();
  };
  screen().BuildLiftMode(*App().liftModelList_[0]);
  builder.Settle();
  builder.PointAt(MapBuilder::LIFT_FOOT);

  for (int piece = 0; piece < 3; piece++) {
    SCOPED_TRACE(piece);
    const ChipList free = screen().GetLiftSetPos(true);
    ASSERT_FALSE(free.empty());
    press(Keys::KEYID_SELECT);
    ASSERT_EQ(screen().editLift_->node_.Length(), piece + 1);
    const ChipList next = screen().GetLiftSetPos(true);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(cursor(), (Point{next.front()->ax_, next.front()->ay_}));
  }

  const Point last = cursor();
  press(Keys::KEYID_SELECT);
  builder.Command(TYPE_MODE_CHANGE);
  builder.Settle();
  EXPECT_EQ(cursor(), (last - Point{3, 0}));

  // Turned the other way the top station finds no room here, and is shown where it would stand.
  App().RemoveAllPopup();
  builder.Command(TYPE_ROTATE);
  builder.Settle();
  ASSERT_TRUE(screen().GetLiftSetPos(true).empty());
  EXPECT_EQ(cursor(), (last - Point{0, 3}));
  EXPECT_TRUE(HasPopup("下面有障碍物"));
  press(Keys::KEYID_SELECT);
  EXPECT_EQ(map().liftSet_.Length(), 1);

  builder.Command(TYPE_ROTATE);
  builder.Settle();
  EXPECT_EQ(cursor(), (last - Point{3, 0}));
  press(Keys::KEYID_SELECT);
  EXPECT_EQ(map().liftSet_.Length(), 2);
  EXPECT_EQ(screen().state_, GameForm::STATE_MAIN);
}

// The top station's footprint reaches well past the planks of its picture. Whatever keeps it out
// is marked, and nothing else: here a cell at the footprint's far corner, or one beside it, both
// of which look like open snow.
TEST_F(MapScreenTest, TheTopStationMarksJustTheCellsThatKeepItOut) {
  builder.StartLift(MapBuilder::LIFT_FOOT, 2);
  builder.Command(TYPE_MODE_CHANGE);
  builder.Settle();
  const ChipList spot = screen().GetLiftSetPos(false);
  ASSERT_EQ(spot.Length(), 1);
  const Point top{spot[0]->ax_, spot[0]->ay_};
  // With the keys alone the marks stand under the cursor.
  EXPECT_EQ(screen().GetCursorChip(), spot[0]);

  const auto site = [&] {
    const Array<LiftSite> sites = screen().GetLiftSites();
    EXPECT_EQ(sites.Length(), 1);
    return sites.empty() ? LiftSite{} : sites[0];
  };
  EXPECT_EQ(site().footprint, (Rect{top.x - 2, top.y - 2, 3, 3}));
  EXPECT_THAT(site().refusing, IsEmpty());
  EXPECT_TRUE(site().Fits());

  struct Case {
    const char* what;
    Point cell;
    std::function<void(MapChip&)> spoil;
  };
  const Case cases[] = {
      {"a plot still to be cleared at the far corner", top - Point{2, 2},
       [](MapChip& chip) {
         chip.develop_ = MapChip::DevelopMark{0, -1};
       }},
      {"a road beside the back", top - Point{3, 1},
       [](MapChip& chip) { chip.baseType_ = MapChip::BASE_TYPE_ROADWAY; }},
      {"a snowman at the far corner", top - Point{2, 2},
       [](MapChip& chip) {
         MapBuilder::Place("雪人", {chip.ax_, chip.ay_});
       }},
  };
  // The cell spoilt as the case says, then put right again.
  const auto spoilt = [&](const Case& each) {
    SCOPED_TRACE(each.what);
    MapChip& chip = Cell(each.cell);
    const auto develop = chip.develop_;
    const int baseType = chip.baseType_;
    each.spoil(chip);

    EXPECT_THAT(site().refusing, ElementsAre(each.cell));
    EXPECT_FALSE(site().Fits());
    EXPECT_TRUE(screen().GetLiftSetPos(true).empty());
    builder.PointAt(top);
    driver.Press(Keys::KEYID_SELECT);
    builder.Settle();
    EXPECT_EQ(map().liftSet_.Length(), 1);

    if (chip.building_) screen().DestructChip(&chip, false, false);
    chip.develop_ = develop;
    chip.baseType_ = baseType;
    ASSERT_TRUE(site().Fits());
  };
  for (const Case& each : cases) ASSERT_NO_FATAL_FAILURE(spoilt(each));
}

// Taking away what stands in the way must not bring a new refusal to light: what lies beside a
// refusing cell is marked at once, and stays the one mark once that cell is put right.
TEST_F(MapScreenTest, ARefusingCellOfTheTopStationIsMarkedWithWhatLiesBesideIt) {
  builder.StartLift(MapBuilder::LIFT_FOOT, 2);
  builder.Command(TYPE_MODE_CHANGE);
  builder.Settle();
  const ChipList spot = screen().GetLiftSetPos(false);
  ASSERT_EQ(spot.Length(), 1);
  const Point corner = Point{spot[0]->ax_, spot[0]->ay_} - Point{2, 2};
  const Point road = corner - Point{1, 0};
  Cell(road).baseType_ = MapChip::BASE_TYPE_ROADWAY;
  MapBuilder::Place("雪人", corner);

  const auto refusing = [&] {
    const Array<LiftSite> sites = screen().GetLiftSites();
    return sites.Length() == 1 ? sites[0].refusing : Array<Point>{};
  };
  EXPECT_THAT(refusing(), ElementsAre(corner, road));

  screen().DestructChip(&Cell(corner), false, false);
  EXPECT_THAT(refusing(), ElementsAre(road));
  EXPECT_TRUE(screen().GetLiftSetPos(true).empty());
}

// A base station also needs its first tower's spot beyond it, and that is what is marked.
TEST_F(MapScreenTest, ABaseStationMarksWhatKeepsItsFirstTowerOut) {
  screen().BuildLiftMode(*App().liftModelList_[0]);
  builder.Settle();
  builder.PointAt(MapBuilder::LIFT_FOOT);
  const Array<LiftSite> open = screen().GetLiftSites();
  ASSERT_EQ(open.Length(), 2);
  EXPECT_TRUE(open[0].Fits() && open[1].Fits());
  const Rect tower = open[1].footprint;
  ASSERT_EQ(tower.width * tower.height, 1);

  const Point beside{tower.x - 1, tower.y};
  Cell(beside).baseType_ = MapChip::BASE_TYPE_ROADWAY;
  const Array<LiftSite> sites = screen().GetLiftSites();
  EXPECT_THAT(sites[0].refusing, IsEmpty());
  EXPECT_THAT(sites[1].refusing, ElementsAre(beside));
  EXPECT_TRUE(screen().GetLiftSetPos(true).empty());
}

// The spot that refuses a base station lies cells away from it, so the marks join the two along
// the line that the cable would take, whichever way the station is turned.
TEST_F(MapScreenTest, ABaseStationIsJoinedToItsFirstTowersSpot) {
  screen().BuildLiftMode(*App().liftModelList_[0]);
  builder.Settle();
  builder.PointAt(MapBuilder::LIFT_FOOT);

  for (const bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "turned" : "as it comes");
    screen().liftReverse_ = reverse;
    const Array<LiftSite> sites = screen().GetLiftSites();
    ASSERT_EQ(sites.Length(), 2);
    const Rect station = sites[0].footprint;
    const Rect spot = sites[1].footprint;
    EXPECT_THAT(sites[0].cable, IsEmpty());
    // The spot the rule weighs: the first tower's, a little beyond the station's back.
    ASSERT_EQ(screen().GetLiftSetPos(false).Length(), 1);
    const MapChip& weighed = *screen().GetLiftSetPos(false)[0];
    EXPECT_EQ(spot, (Rect{weighed.ax_, weighed.ay_, 1, 1}));

    // Each cell between the two, in a row from the station's back to the spot.
    const Point back = reverse ? Point{spot.x, station.y - 1} : Point{station.x - 1, spot.y};
    const Point step = reverse ? Point{0, -1} : Point{-1, 0};
    ASSERT_FALSE(sites[1].cable.empty());
    EXPECT_EQ(sites[1].cable.front(), back);
    EXPECT_EQ(sites[1].cable.back() + step, (Point{spot.x, spot.y}));
    for (int i = 1; i < sites[1].cable.Length(); i++) {
      EXPECT_EQ(sites[1].cable[i], sites[1].cable[i - 1] + step);
    }

    // Spoiled, the spot is named while the station's own cells are clear, and the join stays.
    MapChip& cell = Cell({spot.x, spot.y});
    const int baseType = cell.baseType_;
    cell.baseType_ = MapChip::BASE_TYPE_ROADWAY;
    const Array<LiftSite> refused = screen().GetLiftSites();
    EXPECT_TRUE(refused[0].Fits());
    EXPECT_THAT(refused[1].refusing, Contains(Point{spot.x, spot.y}));
    EXPECT_EQ(refused[1].cable, sites[1].cable);
    EXPECT_TRUE(screen().GetLiftSetPos(true).empty());
    cell.baseType_ = baseType;
  }
}

// The game stands still while land is being chosen, but the hint goes on typing and then stays
// a while, also when a plot is chosen before it has been read.
TEST_F(MapScreenTest, TheClearingHintIsTypedOutAndStaysAWhile) {
  constexpr int STEPS_PER_SECOND = 20;
  const std::string hint = "触摸滑雪场的<co=70,200,60>绿框</co>进行开拓";
  Resort().EventFlagOn(FLAG_OPEN_DEVELOP);
  screen().DevelopMode();
  builder.Settle();

  App().RemoveAllPopup();
  App().AddPopup(hint);
  screen().DevelopMode();
  builder.Settle();
  const MapChip& site = MapBuilder::FindSite();
  builder.Select({site.ax_, site.ay_});
  ASSERT_TRUE(screen().buildCommand_);
  ASSERT_FALSE(App().popupBuff_.FirstElement().layout->IsEnd());

  const Shared<TextLayout> layout = App().popupBuff_.FirstElement().layout;
  int typed = 0;
  int framesWhole = 0;
  for (int frame = 0; frame < 400 && HasPopup(hint); frame++) {
    const MessagePopup& popup = App().popupBuff_.FirstElement();
    ASSERT_EQ(popup.layout, layout) << "the hint started again";
    ASSERT_GE(layout->pos_, typed) << "the hint started again";
    typed = layout->pos_;
    if (popup.phase == MessagePopup::FALLING) {
      EXPECT_TRUE(layout->IsEnd());
    }
    if (popup.phase == MessagePopup::SHOWING && layout->IsEnd()) framesWhole++;
    driver.Step();
  }
  EXPECT_EQ(screen().state_, GameForm::STATE_DEVELOP);
  EXPECT_FALSE(HasPopup(hint));
  EXPECT_GE(framesWhole, 3 * STEPS_PER_SECOND / 2);
}

// A refusal is raised again for as long as the cursor stays on the refused spot. The message goes
// on typing where it was, is held once whole for as long as it is raised, and still goes in the
// end; another message takes its place at once.
TEST_F(MapScreenTest, AMessageRaisedEveryStepIsTypedOutAndHeld) {
  constexpr int RAISED_STEPS = 120;
  const std::string refusal = "下面有障碍物";
  App().RemoveAllPopup();
  App().AddPopup("滑雪场扩张完成");
  App().ShowPopupNow(refusal);
  ASSERT_EQ(App().popupBuff_.Size(), 1);
  const Shared<TextLayout> layout = App().popupBuff_.FirstElement().layout;

  int stepsWhole = 0;
  int step = 0;
  for (; step < 400 && HasPopup(refusal); step++) {
    const MessagePopup& popup = App().popupBuff_.FirstElement();
    ASSERT_EQ(popup.layout, layout) << "the message started again at step " << step;
    if (step < RAISED_STEPS) {
      EXPECT_NE(popup.phase, MessagePopup::FALLING) << "step " << step;
      App().ShowPopupNow(refusal);
    }
    if (popup.phase == MessagePopup::SHOWING && layout->IsEnd()) stepsWhole++;
    driver.Step();
  }
  EXPECT_FALSE(HasPopup(refusal));
  EXPECT_GT(step, RAISED_STEPS);
  EXPECT_GE(stepsWhole, RAISED_STEPS / 2);

  App().ShowPopupNow(refusal);
  App().ShowPopupNow("钱不足");
  ASSERT_EQ(App().popupBuff_.Size(), 1);
  EXPECT_TRUE(HasPopup("钱不足"));
}

TEST_F(MapScreenTest, LandIsClearedOnlyWithTheMoneyForIt) {
  Resort().EventFlagOn(FLAG_OPEN_DEVELOP);
  const MapChip& site = MapBuilder::FindSite();
  const int cost = site.GetDevelopArea()->GetCost();
  screen().DevelopMode();
  builder.Settle();
  builder.Select({site.ax_, site.ay_});

  SetMoney(cost - 1);
  builder.Command(TYPE_DEVELOP);
  EXPECT_TRUE(Resort().workers_.empty());

  SetMoney(cost);
  builder.Command(TYPE_DEVELOP);
  EXPECT_EQ(Spent(Player::MONEY_TYPE_DEVELOP), cost);
  for (int step = 0; step < 20000 && !Resort().workers_.empty(); step++) driver.Play(1);
  EXPECT_FALSE(site.develop_);
}

// Queue only chains plots for a crew that is free now; while every crew is out, both buttons of a
// plot stay grey and do nothing.
TEST_F(MapScreenTest, ClearAndQueueWaitForAFreeCrew) {
  Resort().EventFlagOn(FLAG_OPEN_DEVELOP);
  screen().DevelopMode();
  builder.Settle();
  const auto chainable = [&](const Map::DevelopData& data) {
    MapChip& corner = Cell({data.ax_, data.ay_});
    return corner.baseType_ == MapChip::BASE_TYPE_PISTE && !FindDevelopHindrance(corner) &&
           !screen().GetDevelopReserveArea(&corner).empty();
  };
  const auto found = std::ranges::find_if(map().developData_, chainable);
  ASSERT_NE(found, map().developData_.end());
  const Point site{found->ax_, found->ay_};

  for (const BuildCommand::Type button : {TYPE_RESERVE, TYPE_DEVELOP}) {
    SCOPED_TRACE(static_cast<int>(button));
    Resort().state_[Player::STATE_WORKER_NUM] = 0;
    builder.Select(site);
    builder.Command(button);
    EXPECT_EQ(screen().state_, GameForm::STATE_DEVELOP);
    EXPECT_THAT(screen().developReserve_, IsEmpty());
    EXPECT_THAT(Resort().workers_, IsEmpty());
    EXPECT_EQ(Spent(Player::MONEY_TYPE_DEVELOP), 0);
  }

  Resort().state_[Player::STATE_WORKER_NUM] = 1;
  builder.Select(site);
  builder.Command(TYPE_RESERVE);
  EXPECT_EQ(screen().state_, GameForm::STATE_DEVELOP_RESERVE);
  EXPECT_EQ(screen().developReserve_.Length(), 1);
}

// The camera aims above the plot's middle cell by as much as its finds need beyond half the view,
// so that the list above the cell stays in the view.
TEST_F(MapScreenTest, TheCameraLeavesRoomAboveAPlotForItsFinds) {
  Resort().EventFlagOn(FLAG_OPEN_DEVELOP);
  const MapChip& site = MapBuilder::FindSite();
  const int finds = site.GetDevelopArea()->GetHarvestList().Length();
  ASSERT_GT(finds, 0);
  screen().script_.clear();
  screen().AddCommandMoveToChip(site);

  ASSERT_EQ(screen().script_.size(), 1U);
  const auto& camera = std::get<script::Camera>(screen().script_.front());
  const Point middle = map().GetCellCenter(site.GetDevelopAx() + 1, site.GetDevelopAy() + 1);
  const int needed = std::min(DevelopArea::ShowMax(), finds) * 16 + 70;
  EXPECT_EQ(camera.selection, middle);
  const Point aim = middle - Point{0, std::max(0, needed - GameForm::VIEW_H / 2)};
  EXPECT_EQ(camera.target, aim);
}

TEST_F(MapScreenTest, TheLiftBarFollowsItsCellButStaysInTheViewAboveTheBottomBar) {
  screen().BuildLiftMode(*App().liftModelList_[0]);
  builder.Settle();
  builder.PointAt(MapBuilder::LIFT_FOOT);

  const Point foot = Cell(MapBuilder::LIFT_FOOT).GetCellCenter();
  const int bottom = GameForm::VIEW_Y + GameForm::VIEW_H - BOTTOM_BAND_HEIGHT;
  const GameView& view = GameView::GetInstance();
  for (const Point near : {Point{4, bottom - 4}, Point{GameForm::VIEW_W - 4, bottom - 4}}) {
    SCOPED_TRACE(near.x);
    screen().camX_ = foot.x - near.x;
    screen().camY_ = foot.y - near.y + GameForm::VIEW_Y;
    driver.Step(12);
    ASSERT_EQ(builder.ToView(MapBuilder::LIFT_FOOT), near) << "the camera stayed";

    const Shared<BuildCommand> bar = screen().buildCommand_;
    ASSERT_TRUE(bar);
    for (const BuildCommand::Command& command : bar->command_) {
      const Shared<TouchComponent> button =
          view.GetComponent(GameView::ID_KEYCLICK, command.touch_);
      ASSERT_TRUE(button) << command.touch_;
      EXPECT_GE(button->x, GameForm::VIEW_X);
      EXPECT_LE(button->x + button->width, GameForm::VIEW_X + GameForm::VIEW_W);
      EXPECT_LE(button->y + button->height, bottom);
    }
  }
}

// At each edge and corner of the view, in either shape of window, a balloon lies whole in the
// view: above the buttons along the bottom, or with a plot's buttons under it. In the middle it
// follows its object.
TEST_F(MapScreenTest, ABalloonStaysInTheViewAtEveryEdge) {
  constexpr int BEYOND = 200;  // painted round the view, so that what runs off it shows
  constexpr int INSET = 4;
  const ScopeExit shrink([&] { driver.Resize(support::GameOptions().size); });
  Resort().EventFlagOn(FLAG_OPEN_DEVELOP);
  const MapChip& plot = MapBuilder::FindSite();
  const MapChip& station = *map().liftSet_[0]->GetParent();
  using Draw = void (*)(BuildCommand&, Graphics&, Point);
  const struct {
    const char* name;
    Point cell;
    bool barAlongTheBottom;
    Draw draw;
  } subjects[]{
      {"This Month", LOBBY, true,
       [](BuildCommand& bar, Graphics& g, Point offset) {
         bar.DrawLobbyInfo(g, offset.x, offset.y, GameForm::SCALE_NORMAL);
       }},
      {"clearing",
       {plot.GetDevelopAx() + 1, plot.GetDevelopAy() + 1},
       false,
       [](BuildCommand& bar, Graphics& g, Point offset) {
         bar.DrawDevelopAreaInfo(g, offset.x, offset.y, GameForm::SCALE_NORMAL);
       }},
      {"lift",
       {station.ax_, station.ay_},
       true,
       [](BuildCommand& bar, Graphics& g, Point offset) {
         bar.DrawLiftInfo(g, offset.x, offset.y, GameForm::SCALE_NORMAL);
       }},
  };

  const GameView& view = GameView::GetInstance();
  for (const Size window : {Size{426, 240}, Size{1270, 690}, Size{480, 852}, Size{420, 720}}) {
    driver.Resize(window);
    const Rect area{GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W,
                    GameForm::VIEW_H - BOTTOM_BAND_HEIGHT};
    const Point middle = area.Center();
    const Point near[]{
        {area.x + INSET, middle.y},       {area.Right() - INSET, middle.y},
        {middle.x, area.y + INSET},       {middle.x, area.Bottom() - INSET},
        {area.x + INSET, area.y + INSET}, {area.Right() - INSET, area.Bottom() - INSET}};

    for (const auto& subject : subjects) {
      SCOPED_TRACE(fmt::format("{}x{}, {}", window.width, window.height, subject.name));
      // An event that comes up meanwhile may close the bar, so it is opened again after it.
      const auto isOpen = [&] {
        const Shared<BuildCommand> bar = screen().buildCommand_;
        return driver.IsOnMap() && bar && bar->CheckObject(Cell(subject.cell)) && !bar->IsHide();
      };
      for (int tries = 0; tries < 3 && !isOpen(); tries++) {
        builder.Settle();
        PressSelectAt(subject.cell);
        builder.Settle();
        driver.Step(6);  // draws the buttons
      }
      ASSERT_TRUE(isOpen()) << driver.Describe();
      const Shared<BuildCommand> bar = screen().buildCommand_;
      int bottom = area.Bottom();
      for (const BuildCommand::Command& command : bar->command_) {
        if (!subject.barAlongTheBottom) break;
        const Shared<TouchComponent> button =
            view.GetComponent(GameView::ID_KEYCLICK, command.touch_);
        ASSERT_TRUE(button) << command.touch_;
        bottom = std::min(bottom, button->y);
      }

      // Where it is drawn with its cell's centre at that point of the view.
      const auto drawnAt = [&](Point at) {
        const Point offset = at - Cell(subject.cell).GetCellCenter();
        const Rect ink = support::FindInk(support::PaintFrame(
            view.GetGameWidth() + 2 * BEYOND, view.GetGameHeight() + 2 * BEYOND, [&](Graphics& g) {
              const OriginScope beyond(g, BEYOND, BEYOND);
              subject.draw(*bar, g, offset);
            }));
        return Rect{ink.x - BEYOND, ink.y - BEYOND, ink.width, ink.height};
      };
      for (const Point at : near) {
        const Rect drawn = drawnAt(at);
        SCOPED_TRACE(testing::PrintToString(at));
        ASSERT_GT(drawn.width, 0);
        EXPECT_GE(drawn.x, area.x);
        EXPECT_GE(drawn.y, area.y);
        EXPECT_LE(drawn.Right(), area.Right());
        EXPECT_LE(drawn.Bottom(), bottom);
      }

      // Away from the edges, and from the counters at the top right, it follows its object.
      const Point free{area.x + area.width / 3, middle.y};
      const Rect placed = drawnAt(free);
      EXPECT_EQ(drawnAt(free + Point{7, 0}),
                (Rect{placed.x + 7, placed.y, placed.width, placed.height}));

      // Nor does it run under what the panel at the top right shows, drawn after it: the counters
      // of research and crews, a warning, the banner of an achievement at the bottom right, or the
      // monthly report.
      const int raise = subject.barAlongTheBottom ? -BuildCommand::BOTTOM_BAR_HEIGHT : 0;
      const auto panelInk = [&] {
        return support::FindInk(
            support::PaintFrame(view.GetGameWidth(), view.GetGameHeight(),
                                [&](Graphics& g) { screen().DrawInfoPanel(g, raise); }));
      };
      const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
      };
      const int crews = Resort().state_[Player::STATE_WORKER_NUM];
      const ScopeExit dismiss([&] { Resort().state_[Player::STATE_WORKER_NUM] = crews; });
      Resort().state_[Player::STATE_WORKER_NUM] = 2;  // idle, and shown under the research
      const auto achievements = Resort().achievePopup_;
      const ScopeExit award([&] { Resort().achievePopup_ = achievements; });
      const int lodgers = Resort().reserveHumanNum_;
      const ScopeExit lodge([&] { Resort().reserveHumanNum_ = lodgers; });
      for (const char* shown : {"counters", "warning", "achievement", "monthly report"}) {
        SCOPED_TRACE(shown);
        Resort().achievePopup_.clear();
        Resort().reserveHumanNum_ = lodgers;
        if (shown == std::string("warning")) {
          Resort().reserveHumanNum_ += Resort().guestRoomMax_ + 1;  // "Rooms full"
          ASSERT_TRUE(Resort().IsRoomWarning());
        }
        if (shown == std::string("achievement"))
          Resort().achievePopup_.push_back({.id = 0, .step = 1, .frame = 10});
        if (shown == std::string("monthly report")) {
          Resort().CreateMonthlyReport(6445, 5, 7, 300);
          Resort().monthlyReport_->notice = {.step = 2, .frame = 9};  // open in full
        }
        const Rect panel = panelInk();
        ASSERT_GT(panel.width, 0);
        const int right = area.Right() - INSET;
        for (const Point at : {Point{right, area.y + INSET}, Point{right, panel.Center().y},
                               Point{right, std::min(panel.Bottom() + INSET, area.Bottom())},
                               Point{right, middle.y}}) {
          const Rect drawn = drawnAt(at);
          EXPECT_FALSE(overlap(drawn, panel))
              << testing::PrintToString(at) << " balloon " << testing::PrintToString(drawn)
              << " panel " << testing::PrintToString(panel);
          EXPECT_GE(drawn.x, area.x);
          EXPECT_LE(drawn.Bottom(), bottom);
        }
        Resort().monthlyReport_.reset();
      }
    }
  }
}

// The photo button has saved automatically; the manual slot is written only on a yes.
TEST_F(MapScreenTest, APhotoOffersTheSaveAndOnlyAYesWritesIt) {
  App().save_->ints[SAVEI_QUALITY] = QUALITY_LOW;
  const int& manualDate = App().sysSave_->ints[SYSSAVEI_SAVE1_DATE];
  ASSERT_EQ(manualDate, -1);

  struct Answer {
    const char* name;
    std::function<void()> give;
    bool saves;
  };
  const Answer answers[] = {
      {"back", [&] { driver.PressBack(); }, false},
      {"confirming at once", [&] { driver.Press(Keys::KEYID_SELECT); }, false},
      {"yes",
       [&] {
         driver.Press(Keys::KEYID_LEFT);
         driver.Press(Keys::KEYID_SELECT);
       },
       true},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.name);
    screen().CaptureMode();
    driver.Press(Keys::KEYID_SELECT);
    driver.StepUntil(
        "the question", [&] { return driver.IsMenu(SubForm::TYPE_DIALOG); }, 100);
    driver.Step(12);  // as long as a player takes to read it
    EXPECT_EQ(SubForm::Top()->text_, "要保存游戏吗？");
    EXPECT_EQ(SubForm::Top()->select_, 1) << "no is preselected";
    EXPECT_EQ(screen().state_, GameForm::STATE_MAIN);
    EXPECT_EQ(App().save_->ints[SAVEI_QUALITY], QUALITY_LOW);

    answer.give();
    driver.Step(12);
    EXPECT_EQ(driver.IsMenu(SubForm::TYPE_SAVE), answer.saves);
    EXPECT_EQ(manualDate != -1, answer.saves);
    driver.CloseWindows();
    EXPECT_TRUE(driver.IsOnMap());
  }
}

TEST_F(MapScreenTest, PhotoModeEndsWhenThePictureFails) {
  App().save_->ints[SAVEI_QUALITY] = QUALITY_LOW;
  screen().CaptureMode();

  screen().captured_ = true;  // and no capture is running any more
  driver.Step(2);

  EXPECT_EQ(screen().state_, GameForm::STATE_MAIN);
  EXPECT_EQ(App().save_->ints[SAVEI_QUALITY], QUALITY_LOW);
  EXPECT_TRUE(driver.IsOnMap() && screen().script_.empty());
}

// The month's save: the player is told why it failed, and the notice waits to be read.
TEST_F(MapScreenTest, PlayGoesOnAfterAFailedAutomaticSaveHasBeenRead) {
  driver.Device().failWrites = true;
  screen().reserveSave_ = true;

  driver.CollectErrors([&] { driver.Step(2); });
  driver.Device().failWrites = false;
  driver.Step(5 * 20);  // longer than a message of the bar stays

  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
  EXPECT_EQ(SubForm::Top()->text_, "自动保存失败。磁盘已满。");
  driver.Press(Keys::KEYID_SELECT);
  EXPECT_TRUE(driver.IsOnMap());
}

TEST_F(MapScreenTest, TheYearTurnsWhenTheSkiSeasonBegins) {
  Array<int>& clock = App().save_->ints;
  const auto turnMonth = [&](int from) {
    clock[SAVEI_MONTH] = from;
    clock[SAVEI_SEC] = SECONDS_PER_MONTH - 10;
    screen().ProgressTime(GameForm::SECONDS_PER_STEP);
  };
  const int year = clock[SAVEI_YEAR];

  turnMonth(12);
  EXPECT_EQ(clock[SAVEI_MONTH], 1);
  EXPECT_EQ(clock[SAVEI_SEC], 9);
  EXPECT_EQ(clock[SAVEI_YEAR], year);
  EXPECT_TRUE(screen().reserveSave_);

  const int seasons = Resort().seasonInfoList_.Length();
  turnMonth(10);
  EXPECT_EQ(clock[SAVEI_YEAR], year + 1);
  EXPECT_EQ(Resort().seasonInfoList_.Length(), seasons + 1);

  turnMonth(4);
  EXPECT_TRUE(driver.IsMenu(SubForm::TYPE_SEASON_END));
}

TEST_F(MapScreenTest, TheBooksOfANewYearHoldTheUpkeepOfItsFirstMonth) {
  Array<int>& clock = App().save_->ints;
  clock[SAVEI_MONTH] = 10;
  clock[SAVEI_SEC] = SECONDS_PER_MONTH - 10;
  screen().ProgressTime(GameForm::SECONDS_PER_STEP);

  const auto& upkeep = Resort().moneyTable_[Player::MONEY_TYPE_RUNNING];
  EXPECT_GT(Spent(Player::MONEY_TYPE_RUNNING), 0);
  EXPECT_EQ(upkeep[Player::MONEY_YEAR][Player::MONEY_EXPENSE],
            upkeep[Player::MONEY_MONTH][Player::MONEY_EXPENSE]);
}

TEST_F(MapScreenTest, TheResolutionFollowsTheQualityOfTheGameThatIsLoaded) {
  const IApplication& app = *IApplication::GetCurrentApp();
  const ScopeExit shrink([&] { driver.Resize(support::GameOptions().size); });
  driver.Resize({640, 480});
  const auto continueAt = [&](int quality) {
    App().save_->ints[SAVEI_QUALITY] = quality;
    App().SaveGame();
    driver.GoToTitle();
    driver.ContinueGame();
    driver.Step(12);  // input waits for the new resolution to settle
    return app.GetResolutionScaleRatio();
  };

  EXPECT_EQ(continueAt(QUALITY_LOW), 50);
  EXPECT_EQ(continueAt(QUALITY_HI), 100);
}

TEST_F(MapScreenTest, TheMiniMapFiguresHopFromTheStartAndAgainWhenTheyChange) {
  Resort().count_[Player::COUNT_MONTH_GUEST] = 5;
  Resort().count_[Player::COUNT_FALL_DOWN] = 0;
  const auto frames = [&] {
    std::vector<int> shown;
    for (const auto& figure : screen().miniMapInfo_) shown.push_back(figure.frame);
    return shown;
  };

  screen().ChangeState(GameForm::STATE_MINI_MAP);
  EXPECT_EQ(screen().miniMapInfo_[1].value, 5);
  EXPECT_THAT(frames(), testing::ElementsAre(0, 0, 0));

  Resort().count_[Player::COUNT_FALL_DOWN] = 1;
  screen().UpdateMiniMapInfo();
  EXPECT_THAT(frames(), testing::ElementsAre(1, 1, 0));
}

TEST_F(MapScreenTest, ALossOnTheMiniMapShowsItsMinus) {
  screen().ChangeState(GameForm::STATE_MINI_MAP);
  const GameView& view = GameView::GetInstance();
  const auto paint = [&](int profit) {
    screen().miniMapInfo_[0] = {profit, 100};  // long past the digits' hop
    return support::PaintFrame(view.GetGameWidth(), view.GetGameHeight(),
                               [&](Graphics& g) { screen().DrawMiniMapInfoBar(g); });
  };
  // The first column from the left in which two pictures differ.
  const auto firstDifference = [](const engine::gpu::Bitmap& a, const engine::gpu::Bitmap& b) {
    for (int x = 0; x < a.Width(); x++) {
      for (int y = 0; y < a.Height(); y++) {
        if (a.At(x, y) != b.At(x, y)) return x;
      }
    }
    return -1;
  };

  const auto gain = paint(2430);
  // Only the first digit changes: where the digits begin.
  const int digitsLeft = firstDifference(gain, paint(1430));
  // The red of a loss changes every digit, and its sign stands before them.
  const int lossLeft = firstDifference(gain, paint(-2430));
  ASSERT_GT(digitsLeft, 0);
  EXPECT_LT(lossLeft, digitsLeft - 2);
}

// The resort's picture is 200 x 212 with its top 39 below its offset. A view that leaves it room
// above the figure bar centres it in the height below the top bar, wherever the camera is; a wide
// view keeps it to the band above the bar, scrolling with the camera's top edge.
TEST_F(MapScreenTest, TheMiniMapIsCentredOrScrollsWithinTheBandAboveItsBar) {
  const ScopeExit shrink([&] { driver.Resize(support::GameOptions().size); });
  const auto placeAt = [&](Size window, std::initializer_list<int> cameras) {
    driver.Resize(window);
    driver.Step(12);
    std::vector<Point> offsets;
    for (const int camera : cameras) {
      screen().camY_ = camera;
      offsets.push_back(screen().GetTouchOff());
    }
    return offsets;
  };
  ASSERT_EQ(map().viewH_, 1595);
  ASSERT_EQ(map().viewY_, 298);

  // 240 x 378 and 240 x 363: centred on the view's height.
  EXPECT_THAT(placeAt({480, 852}, {0, 3000}), testing::Each(Point{160, 69}));
  EXPECT_THAT(placeAt({420, 720}, {0, 3000}), testing::Each(Point{160, 61}));

  // 427 x 240: 171 between the bars, so the offset runs from -55 to -14.
  EXPECT_THAT(placeAt({1280, 720}, {298, 600, 2000}),
              testing::ElementsAre(Point{253, -14}, Point{253, -37}, Point{253, -55}));

  // A picture of 160 fits the band, but centred on the view it would reach under the bar.
  const ScopeExit restore([was = map().viewH_] { map().viewH_ = was; });
  map().viewH_ = 1200;
  EXPECT_THAT(placeAt({1280, 720}, {298, 2000}), testing::Each(Point{253, -9}));
}

TEST_F(MapScreenTest, ATapOnTheMiniMapPointsAtThePlaceDrawnThere) {
  const ScopeExit shrink([&] { driver.Resize(support::GameOptions().size); });
  driver.Resize({480, 852});
  driver.Step(12);
  driver.Press(Keys::KEYID_1);
  ASSERT_EQ(screen().state_, GameForm::STATE_MINI_MAP);

  // The view's frame is drawn round the cursor.
  const Point offset{160, 69};
  const Point cursor = screen().GetCursor();
  const Rect& frame = GameForm::miniTouchArea_;
  const Point middle{frame.x + frame.width / 2, frame.y + frame.height / 2};
  const Point drawn = offset + Point{cursor.x * 2 / 15, cursor.y * 2 / 15};
  EXPECT_NEAR(middle.x, drawn.x, 2);
  EXPECT_NEAR(middle.y, drawn.y, 2);

  // A tap moves the cursor there and, once the frame has come round it, goes back to the map.
  const Point corner = Cell(CORNER).GetCellCenter();
  driver.Tap(offset + Point{corner.x * 2 / 15, corner.y * 2 / 15});
  EXPECT_NEAR(screen().GetCursor().x, corner.x, 8);
  EXPECT_NEAR(screen().GetCursor().y, corner.y, 8);

  // The picture's last row is 319, short of where the map ends: 1595 map pixels make 212 and a
  // part. A tap below it points at nothing, one on it at the map's bottom.
  driver.Press(Keys::KEYID_1);
  ASSERT_EQ(screen().state_, GameForm::STATE_MINI_MAP);
  const Point before = screen().GetCursor();
  driver.Tap({offset.x + corner.x * 2 / 15, 320});
  EXPECT_EQ(screen().GetCursor(), before);
  driver.Tap({offset.x + corner.x * 2 / 15, 319});
  EXPECT_EQ(screen().GetCursor().y, ToInt((319 - offset.y) * GameForm::SCALE));
}

// A facility that no way reaches wears the warning mark on the mini map, finished or not.
TEST_F(MapScreenTest, TheMiniMapWarnsOfAFacilityWithoutAWayWhileItIsStillBeingBuilt) {
  const ScopeExit shrink([&] { driver.Resize(support::GameOptions().size); });
  driver.Resize({480, 852});
  driver.Step(12);
  driver.Press(Keys::KEYID_1);
  ASSERT_EQ(screen().state_, GameForm::STATE_MINI_MAP);

  Building& machine = *Cell(DRINKS_MACHINE).GetBuilding();
  ASSERT_FALSE(machine.GetFirstHarvest());
  ASSERT_TRUE(machine.IsShopStockOk());
  const ScopeExit restore([&, was = machine.build_] {
    machine.build_ = was;
    machine.noWay_ = false;
  });

  // Two window pixels to a unit; the mark stands above the cell's centre.
  const Point offset{160, 69};
  const Point center = machine.parent_->GetCellCenter();
  const Point mark{2 * (offset.x + ToInt(center.x * GameForm::MINI_SCALE)),
                   2 * (offset.y + ToInt(center.y * GameForm::MINI_SCALE))};
  const auto paint = [&](bool finished, bool noWay) {
    machine.build_ = finished ? 1 : 0;
    machine.noWay_ = noWay;
    driver.Step(2);
    const engine::gpu::Bitmap frame = driver.Picture().Crop(mark.x - 24, mark.y - 40, 48, 48);
    return std::vector<uint32_t>(frame.Pixels().begin(), frame.Pixels().end());
  };

  const auto plain = paint(true, false);
  ASSERT_TRUE(paint(false, false) == plain);
  EXPECT_FALSE(paint(true, true) == plain);
  EXPECT_FALSE(paint(false, true) == plain);
}

TEST_F(MapScreenTest, TheMiniMapIsGoneWithTheGame) {
  driver.Press(Keys::KEYID_1);
  const std::weak_ptr<Offscreen> layer = screen().miniOffScreen_;
  ASSERT_FALSE(layer.expired());

  driver.GoToTitle();
  driver.Step(3);

  EXPECT_TRUE(layer.expired());
}

}  // namespace
}  // namespace game
