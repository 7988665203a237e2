// Drawing a guest, its tracks, and the meters and balloons over its head.

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "game/actors/actor_tools.h"
#include "game/actors/commands/handlers.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/customer.h"
#include "game/data/people/figures.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/ids/people/body.h"
#include "game/ids/people/wear.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/state/get.h"

namespace game {
namespace {

constexpr int OVERHEAD = 40;  // pixels from the feet up to where icons hover

// A sleeper is drawn at its bed rather than at its own position. If it has no base chip, or the
// room gives no position for its bed, the usual draw position is used. The SLEEP_U pose is shifted
// one pixel to the left.
Point PlaceOnMap(const HumanCustomer& guest) {
  const Ptr<MapChip> room = guest.IsSleep() ? guest.GetBaseChip() : nullptr;
  const std::optional<Point> bed =
      room ? room->GetBuilding()->GetBedPos(guest.roomBedIndex_) : std::nullopt;
  if (!bed) return guest.GetDrawPos();
  return guest.overwriteSeb_ == RESBODY_SEB_SLEEP_U ? *bed - Point{1, 0} : *bed;
}

// Each piece of a trace ends where the next begins, and the last at the guest.
void RegisterFootprints(HumanCustomer& guest, Point offset, Point guestOnScreen) {
  Array<FootPrints>& prints = guest.footprints_;
  for (int index = 0; index < prints.Length(); ++index) {
    FootPrints& print = prints[index];
    // A trace in the air is not drawn itself, but the piece before it still ends at its position,
    // because the next point is looked up without this test.
    if (print.IsTraceInTheAir()) continue;

    const Point next = prints.HasIndex(index + 1)
                           ? offset + Point{prints[index + 1].x_, prints[index + 1].y_}
                           : guestOnScreen;
    print.nextX_ = next.x;
    print.nextY_ = next.y;
    // The object points into footprints_, so the array must not be changed or moved until these
    // objects have been drawn. Tracks lie two below the guest's depth and splashes one below,
    // which keeps the three apart when sorted.
    App().InsertGameObject({.type = GOBJTYPE_FOOT_PRINTS,
                            .depth = guest.depth_ - 2,
                            .x = offset.x + print.x_,
                            .y = offset.y + print.y_,
                            .object = &print});
  }
}

void RegisterSplashes(const HumanCustomer& guest, Point offset) {
  for (const Splash& splash : std::views::reverse(guest.splash_)) {
    App().InsertGameObject({.type = GOBJTYPE_EFFECT,
                            .id = 0,
                            .depth = guest.depth_ - 1,
                            .seb = splash.seb,
                            .frame = splash.frame,
                            .x = offset.x + splash.x,
                            .y = offset.y + splash.y});
  }
}

void DrawJumpShadow(Graphics& g, float x, float y, float height) {
  // The shadow shrinks as the guest rises: 20 pixels wide at height 0, 16 at height 3, and never
  // less than 10, which is reached at 7.5.
  const int width = std::max(ToInt((height / -15 + 1) * 20), 10);
  const FixedArray<int, 3> color = AppData::GetSeasonShadowColor();
  const AlphaScope translucent(g, 160);
  g.SetColor(color[0], color[1], color[2]);
  const int halfWidth = width / 2;  // whole pixels
  // The y passed in is already raised by the jump, so adding the height puts the shadow back on
  // the ground. It is half as high as it is wide.
  g.FillArc(x - halfWidth, y + height, width, halfWidth, 0, 360);
}

// The swimsuit is tested first, then undressed. Neither of them is given a BodyLook, so bag, food,
// goods and harvest show only on a dressed guest.
void DrawInStreetClothes(Graphics& g, const HumanCustomer& guest, float x, float y, DrawInfo pose) {
  const Customer& kind = *guest.GetModel();
  if (guest.IsSwimsuit()) {
    kind.DrawSwimsuit(g, x, y, pose.seb, pose.frame);
    return;
  }
  if (guest.IsUndressed()) {
    kind.DrawNude(g, x, y, pose.seb, pose.frame, guest.IsInWater());
    return;
  }

  BodyLook look{.bag = guest.bag_,
                .food = guest.currentFood_,
                .futonColor = guest.futonColor_,
                .gender = kind.gender_,
                .harvest = guest.hikingGetHarvest_};
  // Without goods the look keeps its default for them.
  if (guest.goods_) look.goods = *guest.goods_;
  kind.DrawBody(g, x, y, pose.seb, pose.frame, look);
}

void DrawInWear(Graphics& g, const HumanCustomer& guest, float x, float y, DrawInfo pose) {
  // The equipment frame is counted in thousandths and alternates between two pictures: 1500 gives
  // 1, and 2500 gives 0.
  const WearLook look{.equip = guest.equip_,
                      .angle = -1,
                      .equipFrame = guest.equipFrame_ / 1000 % 2,
                      .bib = guest.IsStudent(),
                      .winter = AppData::IsWinter()};
  // With school_ set, the figure takes its head, age and gender from the school's clerk instead of
  // the guest's own model. Equipment, pose and season are still those of the look built above.
  if (!guest.school_) {
    guest.GetModel()->DrawWear(g, x, y, pose.seb, pose.frame, look);
    return;
  }

  const ClerkModel& staff = *App().clerkList_[guest.school_->GetModel()->shopClerk_];
  const Wearer instructor{staff.instructorHeadImg_, staff.GetCustomer().age_,
                          staff.GetCustomer().gender_};
  Customer::DrawWearBody(g, x, y, pose.seb, pose.frame, instructor, look);
}

// The point jumps up and then bursts into stars. Returns how far it lifts the multiplier.
int DrawResearchPointWon(Graphics& g, float x, float y, int frame) {
  constexpr int JUMP_FRAMES = 10;
  const int rest = ToInt(y - OVERHEAD);
  // The jump covers frames up to 10, where the curve's position is 10 * 409 = 4090; after that the
  // icon stays at rest. The curve starts and ends at the rest height, so there is no visible step
  // between the two.
  const int iconY = frame > JUMP_FRAMES ? rest : Lib::Bezier(rest, rest - 30, rest, frame * 409);
  if (frame > JUMP_FRAMES) {
    App().DrawEffect(g, x - 4, y - OVERHEAD, RESEFFECT_SEB_GET_EFFECT, frame - JUMP_FRAMES);
    App().resCom_->DrawSeb(g, x - 13, y - 52, RESCOM_SEB_GET);
  }
  Get::Draw(g, x, iconY, ANCHOR_CENTER, Get::Point(1));
  // Negative values mean upwards. At rest the result is -12, and it goes further down in value
  // while the icon is above its rest height, so the multiplier rides on top of it.
  return iconY - rest - 12;
}

void DrawAmountLeft(Graphics& g, int amount, int steps, float right, float y) {
  Lib::DrawCommaNum(g, AmountLeft(amount, steps), right, y, ANCHOR_RIGHT, Lib::NO, Lib::NO);
}

// The command must be an SCR_ADD_INTEREST one, as its slots are read by that layout. It serves two
// meters: blue for interest, and orange for satisfaction when the target is anything else.
void DrawInterestMeter(Graphics& g, const Customer& kind, const Command& command, float x,
                       float y) {
  using namespace slot::interest;
  const bool interest = command[TARGET] == INTEREST;
  const int ratio = interest ? kind.GetInterestRatio() : kind.GetSatisfactionRatio();
  const int color =
      interest ? Graphics::GetColorOfRGB(0, 126, 255) : Graphics::GetColorOfRGB(255, 126, 0);
  Customer::DrawMater(g, x - 30, y - 38, ratio, 60, color, true);
  DrawAmountLeft(g, command[AMOUNT], command[STEPS], x + 30, y - 38);
}

// Reads the slots of an SCR_GET_EXP command. PARAM picks both the icon and the entry of lvo_, so
// level and gauge belong to the parameter being trained.
void DrawExperienceMeter(Graphics& g, const Customer& kind, const Command& command, float x,
                         float y) {
  using namespace slot::experience;
  const LvupObject& level = kind.lvo_[command[PARAM]];
  Customer::DrawParamIcon(g, command[PARAM], ToInt(x - 26), ToInt(y - 48));
  App().resCom_->DrawSeb(g, x + 5, y - 40, RESCOM_SEB_NUM_SMALL, SMALL_GLYPH_LEVEL);
  App().DrawNumImage(g, RESCOM_SEB_NUM_SMALL, level.lv_, x + 26, y - 40, 0, ANCHOR_RIGHT);
  Lib::DrawMater(g, RESCOM_SEB_EXP_GAUGE, x - 26, y - 32, level.GetNextExpRatio());
  DrawAmountLeft(g, command[AMOUNT], command[STEPS], x + 26, y - 34);
}

void DrawHikersFind(Graphics& g, const HumanCustomer& guest, const Command& command, float x,
                    float y) {
  using namespace slot::hike;
  constexpr int JUMP_STEPS = 20;
  // Nothing is shown outside the gathering stage, or while PICKING is not 1.
  if (command[STAGE] != GATHERING || command[PICKING] != 1) return;

  const int steps = command[STEPS];
  // The find jumps for 20 steps and then rests overhead, where the effect starts from its frame 0.
  // The last step of the jump, 19, is at 19 * 204 = 3876 on the curve.
  const float iconY = y - OVERHEAD + (steps < JUMP_STEPS ? Lib::Bezier(0, -40, 0, steps * 204) : 0);
  // Two lookups: ITEM is a position in the guest's own harvest, and the value found there is an
  // index into the game's harvest list.
  App().harvestList_[guest.hikingGetHarvest_[command[ITEM]]]->DrawIcon(g, x - 8, iconY - 8, 1,
                                                                       false);
  if (steps >= JUMP_STEPS) {
    App().DrawEffect(g, x, iconY, RESEFFECT_SEB_GET_EFFECT, steps - JUMP_STEPS);
  }
}

void DrawBalloon(Graphics& g, HumanCustomer& guest, float x, float y) {
  // This warning takes the place of the guest's ordinary balloon, which is not drawn while
  // slowBalloon_ is set.
  if (guest.slowBalloon_ != -1) {
    // Moves through 0 to 3 pixels, one every four counts, and then jumps back: a counter of 14
    // gives 14 / 4 % 4 = 3.
    const int bob = App().frmGame_->loopCounter_ / 4 % 4;
    g.SetColor(255, 0, 0);
    BalloonData::DrawFukidashi(g, BalloonData::ID_SEMAI, x, y + bob - 28);
    return;
  }

  // A swimmer's laps are part of its animation, and the balloon has to follow them.
  if (guest.IsInWater() && guest.IsSwimsuit()) {
    const DrawInfo pose = guest.GetDrawInfo();
    x += App().resSwim_->seb[pose.seb]->GetBoundingRect(pose.frame).Center().x;
  }
  guest.DrawFukidashi(g, ToInt(x), ToInt(y));
}

}  // namespace

// Guests that are hidden or on another map register nothing, and neither do their tracks and
// splashes.
void HumanCustomer::RegistZSort(MapBase& map, int /*index*/, int ofX, int ofY) {
  if (!Visible() || &map != map_) return;

  const Point place = PlaceOnMap(*this);
  const int height = ToInt(GetJumpHeight());
  const Point onScreen{ofX + place.x, ofY + place.y - height};
  // Taken from the place on the ground, without the jump, so leaping does not look like standing
  // further up the map. It has to be set before the tracks and splashes are registered, since
  // their depths are derived from it.
  depth_ = map.GetDepth(place.x, place.y);
  App().InsertGameObject({.type = GOBJTYPE_HUMAN,
                          .depth = depth_ + height,
                          .x = onScreen.x,
                          .y = onScreen.y,
                          .object = this,
                          .chip = GetUnderChip()});

  RegisterFootprints(*this, {ofX, ofY}, onScreen);
  RegisterSplashes(*this, {ofX, ofY});
}

void HumanCustomer::Draw(Graphics& g, float px, float py) {
  // Drawn before the guest, so that the figure covers its own shadow.
  if (GetJumpHeight() > 0) DrawJumpShadow(g, px, py, GetJumpHeight());
  (IsWearingEquip() ? DrawInWear : DrawInStreetClothes)(g, *this, px, py, GetDrawInfo());

  if (tivraFrame_ != -1) App().DrawEffect(g, px, py, RESEFFECT_SEB_TIVRA, tivraFrame_);
  // The lift is 0 unless a point is being shown, so the multiplier normally sits at the plain
  // overhead height.
  const int lift = tivraGetFrame_ != -1 ? DrawResearchPointWon(g, px, py, tivraGetFrame_) : 0;
  if (expMulObj_) expMulObj_->Draw(g, px, py - OVERHEAD + lift);
}

// The first command decides which meter appears, and matching its id here is what lets each
// function read the slots by its own layout. The balloon comes last and so lies over the meter.
void HumanCustomer::DrawOpt(Graphics& g, float ofX, float ofY) {
  const float x = ofX + GetDrawPos().x;
  const float y = ofY + GetDrawPos().y;
  switch (GetFirstScriptID()) {
    case SCR_ADD_INTEREST: DrawInterestMeter(g, *GetModel(), *GetFirstScript(), x, y); break;
    case SCR_GET_EXP: DrawExperienceMeter(g, *GetModel(), *GetFirstScript(), x, y); break;
    case SCR_LETS_HIKING: DrawHikersFind(g, *this, *GetFirstScript(), x, y); break;
    default: break;
  }
  DrawBalloon(g, *this, x, y);
}

// Sets the pose and frame on the guest itself before drawing, and does not put the old ones back.
void HumanCustomer::DrawLiftRide(Graphics& g, float x, float y, const CarPose& car) {
  constexpr FixedArray<int, 3> SEATED{RESWEAR_SEB_SKI_LIFT_SEAT, RESWEAR_SEB_BOARD_LIFT_SEAT,
                                      RESWEAR_SEB_SLED_LIFT_SEAT};
  constexpr FixedArray<int, 3> TURNING{RESWEAR_SEB_SKI_LIFT_TURN, RESWEAR_SEB_BOARD_LIFT_TURN,
                                       RESWEAR_SEB_SLED_LIFT_TURN};
  // Both ends of the range count. With getting off next, a car at 0.5 shows the turning pose,
  // while at 0.8 the guest is seated again unless the car's own timing is TIMING_RIDE.
  const bool nearingTheTop =
      car.nextTiming == LiftCar::TIMING_GET_OFF_SOON && car.ratio >= 0.28F && car.ratio <= 0.73F;

  if (car.timing == LiftCar::TIMING_RIDE || nearingTheTop) {
    overwriteSeb_ = ByStyle(GetStyle(), TURNING);
    // The turning pose has its pictures in a different order from the seated one, which uses the
    // direction directly as its frame.
    frame_ = car.dir == 1 ? 0 : 1;
  } else {
    overwriteSeb_ = ByStyle(GetStyle(), SEATED, RESWEAR_SEB_LIFT_SEAT);
    frame_ = car.dir;
  }
  Draw(g, x, y);
}

}  // namespace game
