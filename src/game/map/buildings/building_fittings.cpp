// Furnishes a new building from the markers of its picture, and shows what is inside.

#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/people/figures.h"
#include "game/ids/interface/game.h"
#include "game/ids/people/clerk.h"
#include "game/ids/row_ids.h"
#include "game/ids/scenery/chip.h"
#include "game/map/buildings/building.h"
#include "game/map/drawing/sprite_layers.h"

namespace game {
namespace {

// The equipment types that an instructor's five items go into.
constexpr FixedArray<int, ClerkModel::EQUIP_END> INSTRUCTOR_EQUIP_TYPES{0, 4, 5, 6, 7};

// A marker of the building's picture.
struct Mark {
  // The marker's translation within the picture is added to the picture's origin. With x 100 and
  // transX 12 the corner lies at map pixel 112.
  Point GetCorner() const { return {x + layer.sprite.transX, y + layer.sprite.transY}; }
  Point GetTopCenter() const { return GetCorner() + Point{layer.sprite.w / 2, 0}; }
  Point GetFeet() const { return GetTopCenter() + Point{0, layer.sprite.h}; }
  // The depth belongs to the marker's bottom edge, brought into map pixels by adding the picture's
  // y.
  int GetDepth() const { return y + layer.GetDepthY(layer.GetBottom()); }
  bool IsFlipped() const { return layer.sprite.reversU != 0; }

  SpriteLayer layer;
  int x;  // the picture's origin, in map pixels
  int y;
  bool mirrored;  // the whole picture is
};

// Walks frame 0 of the picture for the building's direction and hands each marker to `visit`, with
// texId as the marker's code. Only x takes the mirror shift. Callers compare the code themselves,
// so codes they don't know are passed over.
template <class Visit>
void ForEachMark(const Building& building, Visit visit) {
  const Seb& seb = *building.GetModel()->GetSeb(building.dir_);
  ForEachLayer(seb, 0, [&](const SpriteLayer& layer) {
    if (layer.IsPicture()) return;
    visit(layer.sprite.texId,
          Mark{layer, building.x_ + GetMirrorShift(seb), building.y_, seb.IsFlipHorizontal()});
  });
}

// The object is appended before it is returned, so the list's length already counts it. The list
// holds shared pointers, so the returned reference stays good when the list grows later.
template <class Object>
Object& Place(Building& building, Array<Shared<Object>>& list, Point at) {
  Object& object = *list.emplace_back(MakeShared<Object>(building));
  object.x_ = static_cast<float>(at.x);
  object.y_ = static_cast<float>(at.y);
  return object;
}

// `number` is how many clerks the building already has. In a lobby the first marker gets
// CLERK_LOBBY_1 + 0 and the third CLERK_LOBBY_1 + 2, so the order of the markers decides who
// stands where. The other kinds give the same clerk for each marker.
int ChooseStaff(const ChipModel& model, int number) {
  switch (model.buildHotelType_) {
    case ChipModel::HOTEL_BUILD_TYPE_LOBBY: return CLERK_LOBBY_1 + number;
    case ChipModel::HOTEL_BUILD_TYPE_RENTAL: return CLERK_RENTAL;
    case ChipModel::HOTEL_BUILD_TYPE_TUNEUP: return CLERK_TUNEUP;
    default: return model.shopClerk_;
  }
}

void AddClerk(Building& building, const Mark& mark) {
  const ChipModel& model = *building.GetModel();
  // This must come before Place, which lengthens clerks_ and would make the number one too high.
  const int staff = ChooseStaff(model, building.clerks_.Length());

  BuildingClerk& clerk = Place(building, building.clerks_, mark.GetFeet());
  clerk.modelID_ = staff;
  clerk.reverse_ = mark.IsFlipped();
  // The telephone clerk starts in the same waiting animation that BuildingClerk::Update sets
  // between calls.
  if (model.buildHotelType_ == ChipModel::HOTEL_BUILD_TYPE_LOBBY && staff == CLERK_LOBBY_2) {
    clerk.seb_ = RESCLERK_SEB_PHONE_WAIT;
  }
}

// Unlike the other fittings, a bed takes no mirror shift.
void AddEsteBed(Building& building, const Mark& mark) {
  // mark.x already holds the mirror shift, and the difference from x_ is that shift alone. With x_
  // 100, a shift of 16, transX 10 and width 20, the top center is 136 and the bed goes to 120.
  const Point at = mark.GetTopCenter() - Point{mark.x - building.x_, 0};
  BuildingEsteBed& bed = Place(building, building.esteBed_, at);
  bed.depth_ = at.y + mark.layer.GetDepthY(mark.layer.sprite.h);
  bed.seb_ = mark.mirrored ? RESCHIP_SEB_ESTE_BED_U : RESCHIP_SEB_ESTE_BED;
}

// type_ has to be set before Reset, which picks the target's animation from it.
void AddTarget(Building& building, const Mark& mark, int type) {
  BuildingShooting& target = Place(building, building.shooting_, mark.GetTopCenter());
  target.type_ = type;
  target.depth_ = mark.GetFeet().y;
  target.reverse_ = mark.mirrored;
  target.Reset();
}

void AddRunningMachine(Building& building, const Mark& mark) {
  BuildingRunning& machine = Place(building, building.running_, mark.GetCorner());
  // -1 stands for a machine without a runner. The default of 0 would be row 0 of the customer
  // table, and Draw would show that customer running.
  machine.modelID_ = -1;
  machine.depth_ = mark.GetDepth();
  machine.reverse_ = mark.IsFlipped();
  // The facing is settled here once, because the machine's own drawing code takes seb_ as it is
  // and does not look at reverse_.
  machine.seb_ = machine.reverse_ ? RESGAME_SEB_FITNESSGYM_U : RESGAME_SEB_FITNESSGYM;
}

void AddChair(Building& building, const Mark& mark, int seb) {
  // A chair marker carries its direction in the u field of its sprite, not a position in an image.
  const int facing = mark.layer.sprite.u;
  BuildingChair& chair = Place(building, building.chairs_, mark.GetCorner());
  // Place has already appended the chair, so the length less one is its own index, the one that
  // Building::GetChair expects.
  chair.id_ = building.chairs_.Length() - 1;
  // A mirrored picture turns the chair as well, so the direction in the marker must be flipped to
  // match what is seen.
  chair.dir_ = mark.mirrored ? ChipModel::GetFlipDir(facing) : facing;
  chair.depth_ = mark.GetDepth();
  chair.seb_ = seb;
}

// The instructor is not a BuildingClerk but a HumanCustomer made from the clerk's customer data.
// He stands at the first instructor point of the building's slot, given relative to the building.
// shopClerk_ is used as a row without a test, so a school's model must name one.
void HireInstructor(Building& school) {
  const ChipModel& model = *school.GetModel();
  const ClerkModel& staff = *App().clerkList_[model.shopClerk_];
  const ChipModel::VisitPoint& post = model.instructorPoint_[school.GetPointSlot()][0];

  const auto instructor =
      MakeShared<HumanCustomer>(staff.GetCustomer(), HumanCustomer::TYPE_INSTRUCTOR);
  instructor->SetMap(school.parent_->map_);
  instructor->school_ = &school;
  instructor->SetPosition({school.x_ + post.x, school.y_ + post.y}, post.dir);

  instructor->wearEquip_ = 0;
  // The second index picks the winter set (0) or the set for the rest of the year (1). Item 1, for
  // example, goes into equipment type 4, as the types are not consecutive.
  for (int item = 0; item < INSTRUCTOR_EQUIP_TYPES.Length(); item++) {
    instructor->equip_[INSTRUCTOR_EQUIP_TYPES[item]] =
        staff.instructorInfo_[item][AppData::IsWinter() ? 0 : 1];
  }

  // Ownership is shared: the school keeps him as its instructor, and the list of humans holds the
  // same object.
  school.instructor_ = instructor;
  App().humans_[HUMAN_CUSTOMER].Add(instructor);
}

// The three hotel kinds count as staffed even when shopClerk_ is -1, because ChooseStaff finds
// their clerks without it.
bool HasStaff(const ChipModel& model) {
  return model.shopClerk_ != -1 ||
         model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_LOBBY, ChipModel::HOTEL_BUILD_TYPE_RENTAL,
                             ChipModel::HOTEL_BUILD_TYPE_TUNEUP});
}

void FurnishUnstaffed(Building& building) {
  const ChipModel& model = *building.GetModel();
  const int slot = building.GetPointSlot();

  switch (model.buildHotelType_) {
    case ChipModel::HOTEL_BUILD_TYPE_LOCKER:
      // One locker for each point of this slot, so that RegisterLockers can pair them by index.
      building.locker_.resize(model.lockerPoint_[slot].size());
      break;
    case ChipModel::HOTEL_BUILD_TYPE_BEDROOM:
      // -1 marks a place without a bag. RegisterBags skips negative entries, while a filled place
      // holds the value it passes on as the record's id.
      building.bedRoomBag_.resize(model.bagPoint_[slot].size(), -1);
      break;
    case ChipModel::HOTEL_BUILD_TYPE_GYM:
      ForEachMark(building, [&](int code, const Mark& mark) {
        if (code == MARKER_TREADMILL) AddRunningMachine(building, mark);
      });
      break;
    case ChipModel::HOTEL_BUILD_TYPE_TABLE:
      ForEachMark(building, [&](int code, const Mark& mark) {
        // A negative animation means that the marker is not a chair, so the test also serves as
        // the filter on the code.
        if (const int seb = ChipModel::GetChairSebID(code); seb >= 0) AddChair(building, mark, seb);
      });
      break;
    default: break;
  }
}

// `offset` leads from map pixels to where the building is drawn.
void RegisterDishes(const Building& buffet, Point offset, int defDepth) {
  const ChipModel& model = *buffet.GetModel();
  const Array<int> menu = model.GetVikingShowMenu();
  const int depth = defDepth + Map::GetBuildInDepth(model.width_, model.height_);

  int shown = 0;
  ForEachMark(buffet, [&](int code, const Mark& mark) {
    // Dishes are dealt to the food markers in the order of the layers. With five markers and a
    // menu of three, the last two stay empty; with a longer menu, the dishes left over are not
    // shown.
    if (code != MARKER_FOOD || shown >= menu.Length()) return;

    const Point at = mark.GetCorner() + offset;
    App().InsertGameObject(
        {.type = GOBJTYPE_FOOD,
         .depth = depth + mark.y + mark.layer.GetDepthY(mark.layer.sprite.transY),
         .x = at.x,
         .y = at.y,
         .flag = mark.layer.sprite.reversU,
         .alpha = 0,
         .object = App().foodList_[menu[shown++]].get()});
  });
}

// Runs for buildings of other kinds too. Their bag list is empty, so the smaller of the two
// lengths is 0 and nothing is added. The same limit keeps the index in range if a list from a save
// and the model's points differ in length.
void RegisterBags(const Building& room, Point at, int depth) {
  const auto& points = room.GetModel()->bagPoint_[room.GetPointSlot()];
  for (int i = 0; i < std::min(points.Length(), room.bedRoomBag_.Length()); i++) {
    if (room.bedRoomBag_[i] < 0) continue;
    App().InsertGameObject({.type = GOBJTYPE_ROOM_BAG,
                            .id = room.bedRoomBag_[i],
                            .depth = depth + points[i].endY,
                            .x = at.x + points[i].x,
                            .y = at.y + points[i].y,
                            .flag = points[i].flipped,
                            .chip = room.parent_});
  }
}

// Unlike bags, lockers are shown whether used or not, and the door's frame travels in the record's
// id. The depth is that of the locker's lower edge, y plus height.
void RegisterLockers(const Building& room, Point at, int depth) {
  const auto& points = room.GetModel()->lockerPoint_[room.GetPointSlot()];
  for (int i = 0; i < std::min(points.Length(), room.locker_.Length()); i++) {
    App().InsertGameObject({.type = GOBJTYPE_LOCKER,
                            .id = room.locker_[i].doorFrame,
                            .depth = depth + points[i].y + points[i].height,
                            .x = at.x + points[i].x,
                            .y = at.y + points[i].y,
                            .flag = points[i].flipped,
                            .chip = room.parent_});
  }
}

}  // namespace

// Takes exactly one branch, and the order matters. A school's instructor is named by shopClerk_,
// so HasStaff would also accept a school; testing IsSchool first keeps him from being sought among
// the counter markers.
void Building::InitHotelBuildInfo() {
  const ChipModel& model = *GetModel();
  InitHotelBuildParam();
  // A table with a row for each age and a column for each gender.
  guestNum_ = JTool::MakeArray<int>(Customer::AGE_END, Customer::GENDER_END);

  if (model.IsShootingRoom()) {
    ForEachMark(*this, [&](int code, const Mark& mark) {
      if (code == MARKER_BEAR) AddTarget(*this, mark, Shooting::TYPE_BEAR);
      if (code == MARKER_MAN) AddTarget(*this, mark, Shooting::TYPE_MAN);
    });
  } else if (model.IsSchool()) {
    HireInstructor(*this);
  } else if (HasStaff(model)) {
    ForEachMark(*this, [&](int code, const Mark& mark) {
      if (code == MARKER_CLERK) AddClerk(*this, mark);
      if (code == MARKER_ESTE_BED) AddEsteBed(*this, mark);
    });
  } else {
    FurnishUnstaffed(*this);
  }
}

void Building::CreateAnimals() {
  ForEachMark(*this, [&](int code, const Mark& mark) {
    if (code != MARKER_ANIMAL) return;

    Animal& animal = Place(*this, animals_, mark.GetFeet());
    animal.modelID_ = GetModel()->animal_;
    // Two flips cancel out: a flipped marker in a mirrored picture leaves the animal facing its
    // usual way, and just one of the two turns it.
    animal.reverse_ = mark.IsFlipped() != mark.mirrored;
  });
}

// The fittings store map pixels, so they need only the distance from the building's map position
// to where it is drawn. With defPosX 200 and drawX 50 the offset is -150, and a clerk at x_ 210
// appears at 60.
void Building::RegistZSortObject(int defPosX, int defPosY, int drawX, int drawY, int defDepth) {
  const Point offset{drawX - defPosX, drawY - defPosY};
  const int insideDepth = defDepth + Map::GetBuildInDepth(width_, height_);
  const auto registerAll = [&](const auto&... lists) {
    const auto registerList = [&](const auto& list) {
      for (const auto& object : list) object->RegistZSort(offset.x, offset.y, insideDepth);
    };
    (registerList(lists), ...);
  };

  // The lists hold different types, so the fold calls the generic lambda once for each list, from
  // left to right.
  registerAll(clerks_, animals_, running_, chairs_, shooting_, esteBed_);
  if (GetModel()->IsViking()) RegisterDishes(*this, offset, defDepth);
  // Bag and locker points are relative to the building, not to the map. They therefore take the
  // drawing position itself, and defPosY is added to bring their depth into map pixels.
  RegisterBags(*this, {drawX, drawY}, defPosY + defDepth);
  RegisterLockers(*this, {drawX, drawY}, defPosY + defDepth);
}

// any_of stops at the first clerk who accepts, so one request starts one call at most. False means
// that this is no lobby or that no telephone clerk is free.
bool Building::CallLobby() {
  return GetModel()->buildHotelType_ == ChipModel::HOTEL_BUILD_TYPE_LOBBY &&
         std::ranges::any_of(clerks_, [](const auto& clerk) { return clerk->StartCall(); });
}

// An index outside the list gives null, so callers can pass one that has not been checked.
Ptr<Building::Chair> Building::GetChair(int index) const {
  return chairs_.HasIndex(index) ? chairs_[index].get() : nullptr;
}

}  // namespace game
