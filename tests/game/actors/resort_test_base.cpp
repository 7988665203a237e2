/*
 * Gives the game's tests a resort without guests, and short ways to build, to add guests and to
 * let time pass. The helpers work directly on the shared application, map and resort, so a
 * building or guest is there at once, without the player's input or an arrival. Changes to
 * buildings are followed by a refresh of the map and the resort. Step then runs the game, and the
 * waiting functions are built on it, with a list of the guests and their commands if a wait fails.
 */
#include "game/actors/resort_test_base.h"

#include "framework/io/property.h"
#include "game/data/goods/ski.h"
#include "game/screens/map/game_form.h"

namespace game {
namespace {

// The list can have empty slots, which are passed over. Answers -1 if there is no item of the
// type.
int FirstItem(int type) {
  for (const Shared<Ski>& item : App().skiList_) {
    if (item && item->type_ == type) return item->id_;
  }
  return -1;
}

// Follows each change to the buildings. The map comes first, so that the resort is updated from
// the new state.
void Refresh(Map& map) {
  map.UpdataMapInfo();
  Resort().UpdateDatas();
}

}  // namespace

void ResortTest::SetUp() {
  GameTest::SetUp();
  // The guests are sent home while they are still listed, and only then is the list cleared.
  // Arrivals in reserve go too, or they would turn up in the middle of a test.
  for (const Ptr<HumanCustomer> guest : HumanCustomer::All()) {
    guest->ForceGoHome(HumanCustomer::GO_HOME_TYPE_NORMAL);
  }
  App().humans_[HUMAN_CUSTOMER].Clear();
  Resort().customerReserve_.clear();
}

void ResortTest::SetClock(int month, int hour) {
  App().save_->ints[SAVEI_MONTH] = month;
  // The time of day is a single count, so hour 9 is stored as 9 * TIME_HOUR.
  App().save_->ints[SAVEI_SEC] = hour * TIME_HOUR;
}

Array<Ptr<ChipModel>> ResortTest::HotelModels(int type) {
  Array<Ptr<ChipModel>> models;
  for (const Shared<ChipModel>& model : App().chipModelList_) {
    if (model && model->IsHotelBuild({type})) models.push_back(model);
  }
  return models;
}

ChipModel& ResortTest::PisteModel(int type) {
  for (const Shared<ChipModel>& model : App().chipModelList_) {
    if (model && model->IsPisteBuild({type})) return *model;
  }
  // The result is a reference and cannot say "none", so a missing model ends the test here.
  throw ArgumentException("no such piste facility");
}

// Builds without checking the site. The caller must choose an anchor where the model fits, as
// PlaceInHotel does.
Shared<Building> ResortTest::Place(const ChipModel& model, Point anchor, int dir) {
  MapChip& chip = TheMap().ChipAt(anchor.x, anchor.y);
  chip.Build(model.id_, 1, static_cast<int8_t>(dir), 0, -1, false);
  Refresh(TheMap());
  return chip.ShareBuilding();
}

Shared<Building> ResortTest::PlaceInHotel(const ChipModel& model, int dir) {
  Map& map = TheMap();
  for (const MapChip& chip : map.mapchips_) {
    // The model must fit here by the game's own rules before the stricter conditions below are
    // looked at.
    if (!chip.IsFloor() || !map.CheckBuild(model, chip.ax_, chip.ay_, dir)) continue;

    // Only on bare floor, which keeps the carpeted corridors open.
    const ChipList cells = map.GetChips(model.GetBuildAreaInfo(chip.ax_, chip.ay_, dir));
    const bool free = std::ranges::all_of(cells, [](Ptr<MapChip> cell) {
      return !cell->building_ && cell->groundID_ == ChipModel::EMPTY_FLOOR_ID;
    });
    // Takes the first site that also blocks no way. If there is none, the result is null, which
    // the caller has to expect.
    if (free && map.GetNoWayChips(model, chip.ax_, chip.ay_, dir, nullptr).empty()) {
      return Place(model, {chip.ax_, chip.ay_}, dir);
    }
  }
  return nullptr;
}

void ResortTest::Demolish(Building& building) {
  // The building may not outlive this call, so nothing below uses it.
  building.parent_->Destruct();
  Refresh(TheMap());
}

Shared<HumanCustomer> ResortTest::AddGuest(Point cell, int kind) {
  auto guest = MakeShared<HumanCustomer>(*App().customerList_[kind], HumanCustomer::TYPE_CUSTOMER);
  guest->SetMap(&TheMap());
  guest->SetPosition(TheMap().GetCellCenter(cell.x, cell.y), Lib::DIR_DOWN);
  // The guest is listed last, when his map and position are set, so no step meets him half
  // prepared.
  App().humans_[HUMAN_CUSTOMER].Add(guest);
  return guest;
}

Shared<HumanCustomer> ResortTest::AddSkier(Point cell, int gear) {
  Shared<HumanCustomer> guest = AddGuest(cell);
  guest->ticket_ = true;
  // Ticket, gear and clothing are given directly, so the skier need not buy or rent first. The
  // gear is the first of its type, or -1 if the game has none.
  guest->equip_[gear] = FirstItem(gear);
  guest->equip_[Ski::TYPE_WEAR] = FirstItem(Ski::TYPE_WEAR);
  guest->wearEquip_ = Lib::YES;
  return guest;
}

bool ResortTest::IsPresent(const HumanCustomer& guest) {
  return std::ranges::any_of(Guests(),
                             [&](const HumanCustomer& other) { return &other == &guest; });
}

// One step updates the resort's data, then the map, and the actors last, so they act on the new
// state.
void ResortTest::Step(int steps) {
  for (int step = 0; step < steps; ++step) {
    Resort().UpdateDatas();
    Resort().MapFrame();
    App().frmGame_->UpdateActors();
  }
}

testing::AssertionResult ResortTest::StepUntil(const std::function<bool()>& done, int limit) {
  for (int step = 0; step < limit; ++step) {
    // Asked before each step, so a condition that holds already costs no game time. The condition
    // may also do work of its own, since it runs once per step.
    if (done()) return testing::AssertionSuccess();
    Step();
  }

  testing::AssertionResult failure = testing::AssertionFailure()
                                     << "not after " << limit << " steps";
  // A guest without commands has no first one to print, so an empty command stands in.
  for (const HumanCustomer& guest : Guests()) {
    failure << "\n  guest " << guest.id_ << " at " << guest.GetCellLocation().x << ","
            << guest.GetCellLocation().y << " runs "
            << testing::PrintToString(guest.HasCommands() ? *guest.GetFirstScript() : Command());
  }
  return failure;
}

testing::AssertionResult ResortTest::StepUntilAllRun(Array<Shared<HumanCustomer>> guests,
                                                     int opcode) {
  return StepUntil([&] {
    // A guest is struck off as soon as the command is at his head, so the guests need not all run
    // it at the same time. The list is a copy, and the caller's own keeps its guests.
    std::erase_if(guests, [&](const auto& guest) { return guest->GetFirstScriptID() == opcode; });
    return guests.empty();
  });
}

int64_t ResortTest::Cash() {
  return Resort().money_;
}

}  // namespace game
