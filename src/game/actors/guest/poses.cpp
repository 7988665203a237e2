// Which animation shows a guest in each state, and the marks that it leaves in the snow.

#include "game/actors/actor_tools.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/people/customer.h"
#include "game/ids/interface/game.h"
#include "game/ids/people/body.h"
#include "game/ids/people/nude.h"
#include "game/ids/people/wear.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_node.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"

namespace game {
namespace {

// AddEquipFrame lets the clock reach 4000 itself; only a sum above that starts it again.
constexpr int EQUIP_CLOCK_END = 4000;
constexpr int FOOTPRINT_LIFE = 20;
// Compared with a sprite's texId, so it is a mark set in the animation data rather than a texture
// to draw. AddFootPrint leaves a print only on frames that carry it.
constexpr int MARKER_FOOTSTEP = -99;

// By the way that a ramp faces: down and right, straight down, down and left.
using RampSets = FixedArray<int, 3>;
// The animations of one style for the stages of a jump. GetJumpInfo picks the member by stage and
// the entry by the ramp's facing.
struct JumpSets {
  RampSets approach;
  RampSets flight;
  RampSets bigFlight;
  RampSets landing;
};

// Indexed directly by GetStyle(), so the rows must stay in the order ski, board, sled. Straight
// down has fewer animations of its own: skis and board land in their approach pose, and the sled
// approaches in its push-off pose.
constexpr FixedArray JUMP_SETS_BY_STYLE{
    JumpSets{
        {RESWEAR_SEB_SKI_APPROACH_RIGHT, RESWEAR_SEB_SKI_APPROACH_DOWN,
         RESWEAR_SEB_SKI_APPROACH_LEFT},
        {RESWEAR_SEB_SKI_FLY_RIGHT, RESWEAR_SEB_SKI_FLY_DOWN, RESWEAR_SEB_SKI_FLY_LEFT},
        {RESWEAR_SEB_SKI_BIG_AIR_RIGHT, RESWEAR_SEB_SKI_BIG_AIR_DOWN, RESWEAR_SEB_SKI_BIG_AIR_LEFT},
        {RESWEAR_SEB_SKI_LANDING_RIGHT, RESWEAR_SEB_SKI_APPROACH_DOWN,
         RESWEAR_SEB_SKI_LANDING_LEFT}},
    JumpSets{{RESWEAR_SEB_BOARD_APPROACH_RIGHT, RESWEAR_SEB_BOARD_APPROACH_DOWN,
              RESWEAR_SEB_BOARD_APPROACH_LEFT},
             {RESWEAR_SEB_BOARD_FLY_RIGHT, RESWEAR_SEB_BOARD_FLY_DOWN, RESWEAR_SEB_BOARD_FLY_LEFT},
             {RESWEAR_SEB_BOARD_BIG_AIR_RIGHT, RESWEAR_SEB_BOARD_BIG_AIR_DOWN,
              RESWEAR_SEB_BOARD_BIG_AIR_LEFT},
             {RESWEAR_SEB_BOARD_LANDING_RIGHT, RESWEAR_SEB_BOARD_APPROACH_DOWN,
              RESWEAR_SEB_BOARD_LANDING_LEFT}},
    JumpSets{{RESWEAR_SEB_SLED_APPROACH_RIGHT, RESWEAR_SEB_SLED_PUSH_DOWN,
              RESWEAR_SEB_SLED_APPROACH_LEFT},
             {RESWEAR_SEB_SLED_FLY_RIGHT, RESWEAR_SEB_SLED_FLY_DOWN, RESWEAR_SEB_SLED_FLY_LEFT},
             {RESWEAR_SEB_SLED_BIG_AIR_RIGHT, RESWEAR_SEB_SLED_BIG_AIR_DOWN,
              RESWEAR_SEB_SLED_BIG_AIR_LEFT},
             {RESWEAR_SEB_SLED_LANDING_RIGHT, RESWEAR_SEB_SLED_LANDING_DOWN,
              RESWEAR_SEB_SLED_LANDING_LEFT}}};

// Gear is carried indoors and into a gondola.
bool CarriesGear(const HumanCustomer& guest) {
  const Ptr<MapChip> chip = guest.GetUnderChip();
  // Off the map there is no chip, and the guest then counts as carrying.
  if (!chip || chip->IsFloor()) return true;
  // Only the start station of a gondola counts. At its other stations, and at other lifts, the
  // gear stays on the feet.
  const Ptr<LiftNode> station = chip->GetLiftNode();
  return station && station->type_ == LiftNode::TYPE_START &&
         station->liftSet_->GetModel()->IsGondola();
}

// The first match wins, so the order ranks what a guest shows: undressed, then the rucksack, then
// a bag, then food. The ids belong to different resource sets, and GetResource has to choose the
// matching one.
int WalkInStreetClothes(const HumanCustomer& guest) {
  // Robes and swimsuits number their walks alike.
  if (guest.IsUndressed()) return guest.IsInWater() ? RESNUDE_SEB_WADE : RESNUDE_SEB_WALK;
  if (guest.IsWearingRuck()) {
    return guest.hikingGetHarvest_.empty() ? RESBODY_SEB_RUCK_WALK : RESBODY_SEB_HARVEST_WALK;
  }
  // A bag hides food: a guest with both gets a bag walk. Age matters only to the bag walk.
  if (guest.bag_ == -1) return guest.currentFood_ ? RESBODY_SEB_FOOD_WALK : RESBODY_SEB_WALK;
  return guest.GetModel()->age_ == Customer::AGE_AGED ? RESBODY_SEB_AGED_BAG_WALK
                                                      : RESBODY_SEB_BAG_WALK;
}

}  // namespace

// An id in overwriteSeb_ replaces the walk, and its frame_ is passed on unchecked, so whoever sets
// the id must also keep the frame in range, as JumpEvent::Update does. With -1 the walk is worked
// out afresh.
DrawInfo HumanCustomer::GetDrawInfo() {
  if (overwriteSeb_ != -1) return {overwriteSeb_, frame_};

  // The facings of a walk must follow its head in the order of dir_, because the facing is simply
  // added.
  const int seb = GetWalkSebHead() + dir_;
  // Walks differ in length, so a frame left over from a longer one is wrapped and stored: frame 9
  // in a walk of 8 frames becomes 1.
  frame_ = Mod(frame_, FrameCount(GetResource(), seb));
  return {seb, frame_};
}

int HumanCustomer::GetWalkSebHead() const {
  if (!IsWearingEquip()) return WalkInStreetClothes(*this);

  constexpr FixedArray<int, 3> CARRYING{RESWEAR_SEB_SKI_CARRY, RESWEAR_SEB_BOARD_CARRY,
                                        RESWEAR_SEB_SLED_CARRY};
  constexpr FixedArray<int, 3> ON_SNOW{RESWEAR_SEB_SKI_WALK, RESWEAR_SEB_BOARD_WALK,
                                       RESWEAR_SEB_SLED_WALK};
  return ByStyle(GetStyle(), CarriesGear(*this) ? CARRYING : ON_SNOW, RESWEAR_SEB_SKI_WALK);
}

// An id means something only within its own set, so these tests must agree with GetWalkSebHead:
// worn gear comes first, and then the undressed walks, drawn from the swimwear set at a pool and
// from the nude set elsewhere.
Shared<ResourceManager> HumanCustomer::GetResource() const {
  if (IsWearingEquip()) return App().resWear_;
  if (IsSwimsuit()) return App().resSwim_;
  return IsUndressed() ? App().resNude_ : App().resBody_;
}

bool HumanCustomer::IsSwimsuit() const {
  const Ptr<MapChip> chip = IsUndressed() ? GetUnderChip() : nullptr;
  return chip && chip->GetBuilding() && chip->GetBuilding()->GetModel()->IsPool();
}

// Having checked in to sleep is not enough; the script must also have set its ASLEEP slot to 1.
bool HumanCustomer::IsSleep() const {
  return IsRunning(SCR_CHECK_IN, slot::bed_room::PURPOSE, BED_ROOM_SLEEP) &&
         IsRunning(SCR_CHECK_IN, slot::bed_room::ASLEEP, 1);
}

// Here dir is in degrees, with 90 straight up and 270 straight down. It must not be negative,
// since % keeps the sign and the quadrant would then fall outside the table.
int HumanCustomer::GetPlaySkiWalkSeb(int style, int dir) {
  if (style == STYLE_NONE) return -1;

  // The six push-offs of a style: the four facings, straight down and straight up.
  constexpr FixedArray FACING_BY_QUADRANT{Lib::DIR_UP, Lib::DIR_LEFT, Lib::DIR_DOWN,
                                          Lib::DIR_RIGHT};
  // Both offsets are measured on the ski ids but added to the first id of any style, so the board
  // and sled push-offs must be laid out like those of the skis.
  constexpr int STRAIGHT_DOWN = RESWEAR_SEB_SKI_PUSH_DOWN - RESWEAR_SEB_SKI_PUSH;
  constexpr int STRAIGHT_UP = RESWEAR_SEB_SKI_PUSH_UP - RESWEAR_SEB_SKI_PUSH;
  const int first =
      ByStyle(style, {RESWEAR_SEB_SKI_PUSH, RESWEAR_SEB_BOARD_PUSH, RESWEAR_SEB_SLED_PUSH});

  const int angle = dir % 360;
  // The straight poses take only the first ten degrees of their quadrant. So 275 is straight down,
  // while 300 gives 300 / 90 = 3, which is DIR_RIGHT.
  if (angle >= 90 && angle < 100) return first + STRAIGHT_UP;
  if (angle >= 270 && angle < 280) return first + STRAIGHT_DOWN;
  return first + FACING_BY_QUADRANT[angle / 90];
}

int HumanCustomer::GetLiftGetOffseb(bool reverse) const {
  constexpr FixedArray<int, 3> LEFT{RESWEAR_SEB_SKI_GET_OFF_LEFT, RESWEAR_SEB_BOARD_GET_OFF_LEFT,
                                    RESWEAR_SEB_SLED_GET_OFF_LEFT};
  constexpr FixedArray<int, 3> RIGHT{RESWEAR_SEB_SKI_GET_OFF_RIGHT, RESWEAR_SEB_BOARD_GET_OFF_RIGHT,
                                     RESWEAR_SEB_SLED_GET_OFF_RIGHT};
  return ByStyle(GetStyle(), reverse ? RIGHT : LEFT);
}

int HumanCustomer::GetFallSeb(bool left) const {
  constexpr FixedArray<int, 3> LEFT{RESWEAR_SEB_SKI_FALL_LEFT, RESWEAR_SEB_BOARD_FALL_LEFT,
                                    RESWEAR_SEB_SLED_FALL_LEFT};
  constexpr FixedArray<int, 3> RIGHT{RESWEAR_SEB_SKI_FALL_RIGHT, RESWEAR_SEB_BOARD_FALL_RIGHT,
                                     RESWEAR_SEB_SLED_FALL_RIGHT};
  return ByStyle(GetStyle(), left ? LEFT : RIGHT);
}

// The result can go straight into an overwriteSeb_, where -1 means no replacement. A big jump
// differs from a small one only in flight.
int HumanCustomer::GetJumpInfo(bool bigJump, int step, int dir) const {
  if (GetStyle() == STYLE_NONE) return -1;

  const JumpSets& sets = JUMP_SETS_BY_STYLE[GetStyle()];
  // Facings 1, 2 and 3 become entries 0, 1 and 2, the order of RampSets. Facing 0 shares entry 0
  // instead of falling below the table.
  const int index = std::max(dir - 1, 0);
  switch (step) {
    case JUMP_APPROACH: return sets.approach[index];
    case JUMP_FLIGHT: return bigJump ? sets.bigFlight[index] : sets.flight[index];
    case JUMP_LANDING: return sets.landing[index];
    default: return -1;
  }
}

void HumanCustomer::AddEquipFrame(int add) {
  // The excess is dropped, not carried over: 3999 plus 5 gives 0, not 4.
  equipFrame_ = equipFrame_ + add > EQUIP_CLOCK_END ? 0 : equipFrame_ + add;
}

void HumanCustomer::AddTrace() {
  if (!AppData::IsWinter()) return;
  // A trace has -1 where a footprint holds its animation id. The second value, a footprint's
  // frame, here tells whether the guest was in the air (1) or on the snow (0).
  footprints_.emplace_back(-1, GetJumpHeight() > 0 ? 1 : 0, drawX_, drawY_, FOOTPRINT_LIFE);
}

void HumanCustomer::AddFootPrint(int walkSeb) {
  const Ptr<MapChip> chip = GetUnderChip();
  if (!chip || chip->IsFloor() || !AppData::IsWinter()) return;

  // Compares with the bare heads of two walks, so walkSeb must come without the facing added.
  // Every other walk leaves a plain trace on each call.
  if (walkSeb != RESBODY_SEB_WALK && walkSeb != RESBODY_SEB_BAG_WALK) {
    AddTrace();
    return;
  }
  // The marks are read from the UP animation whatever the facing, so prints are timed alike in all
  // four directions; only the stored id depends on dir_.
  const OptionalSprite step = App().resGame_->seb[RESGAME_SEB_FOOTPRINT_UP]->GetSprite(frame_, 0);
  if (step && step->texId == MARKER_FOOTSTEP) {
    footprints_.emplace_back(RESGAME_SEB_FOOTPRINT_UP + dir_, frame_, drawX_, drawY_,
                             FOOTPRINT_LIFE);
  }
}

}  // namespace game
