#include "framework/app/form_base.h"
#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"
#include "game/core/game_constants.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/ids/body.h"
#include "game/ids/nude.h"
#include "game/ids/swim.h"
#include "game/ids/wear.h"
#include "playtest/tour/tour.h"

namespace playtest {
namespace {

using namespace game;

enum class Outfit { Own, Ski, Board, Sled, Nude, Swim };
struct Pose {
  Outfit outfit;
  int seb;
  int frame = 0;
};

constexpr FixedArray<Pose, 32> POSES{{
    {Outfit::Own, RESBODY_SEB_WALK},
    {Outfit::Own, RESBODY_SEB_WALK_SE},
    {Outfit::Own, RESBODY_SEB_WALK_SW},
    {Outfit::Own, RESBODY_SEB_WALK_NW},
    {Outfit::Own, RESBODY_SEB_BAG_WALK_SW},
    {Outfit::Own, RESBODY_SEB_AGED_BAG_WALK_SE},
    {Outfit::Own, RESBODY_SEB_SIT_SE},
    {Outfit::Own, RESBODY_SEB_SIT_NW},
    {Outfit::Own, RESBODY_SEB_SIT_EAT_SW},
    {Outfit::Own, RESBODY_SEB_COUNTER_EAT},
    {Outfit::Own, RESBODY_SEB_READ_SE},
    {Outfit::Own, RESBODY_SEB_RELAX_SW},
    {Outfit::Own, RESBODY_SEB_SLEEP},
    {Outfit::Own, RESBODY_SEB_CHEER, 1},
    {Outfit::Own, RESBODY_SEB_DANCE_SE, 1},
    {Outfit::Own, RESBODY_SEB_STRETCH_SW, 1},
    {Outfit::Ski, RESWEAR_SEB_IDLE_SE},
    {Outfit::Ski, RESWEAR_SEB_SKI_CARRY_SW},
    {Outfit::Ski, RESWEAR_SEB_CARVING_SCHUSS},
    {Outfit::Ski, RESWEAR_SEB_SKI_FALL_RIGHT, 2},
    {Outfit::Ski, RESWEAR_SEB_SKI_LIFT_SEAT},
    {Outfit::Board, RESWEAR_SEB_BOARD_CARRY_SE},
    {Outfit::Board, 201},
    {Outfit::Sled, RESWEAR_SEB_SLED_CARRY_SW},
    {Outfit::Sled, 301},
    {Outfit::Nude, RESNUDE_SEB_WALK_SE},
    {Outfit::Nude, RESNUDE_SEB_SOAK_SW},
    {Outfit::Nude, RESNUDE_SEB_SAUNA_SE},
    {Outfit::Nude, RESNUDE_SEB_WASH_SW},
    {Outfit::Swim, RESSWIM_SEB_WALK_SW},
    {Outfit::Swim, RESSWIM_SEB_WADE_SE},
    {Outfit::Swim, RESSWIM_SEB_SWIM},
}};

// Every kind of guest in a row of poses, so that kinds can be told apart and no pose loses a head,
// a hat or the gear.
class Parade : public orvo::FormBase {
 public:
  static constexpr int KINDS = 7;
  static constexpr int POSES_TO_A_PICTURE = 16;

  Parade(int firstKind, int firstPose, bool winter)
      : FormBase(FORMID_DEBUG), firstKind_(firstKind), firstPose_(firstPose), winter_(winter) {}

  void Draw(Graphics& g) override {
    if (winter_) {
      g.SetColor(196, 208, 224);
    } else {
      g.SetColor(176, 204, 140);
    }
    g.FillRect(0, 0, BACKDROP, BACKDROP);
    const int lastKind = std::min(firstKind_ + KINDS, App().customerList_.Length());
    const int lastPose = std::min(firstPose_ + POSES_TO_A_PICTURE, POSES.Length());
    for (int kind = firstKind_; kind < lastKind; kind++) {
      const Customer& guest = *App().customerList_[kind];
      const int y = TOP + (kind - firstKind_) * ROW;
      for (int pose = firstPose_; pose < lastPose; pose++) {
        DrawPose(g, guest, POSES[pose], LEFT + (pose - firstPose_) * COLUMN, y);
      }
    }
  }

  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}

 private:
  static constexpr int BACKDROP = 4096;
  static constexpr int TOP = 28;  // feet of the first row, in the screen's own pixels
  static constexpr int ROW = 28;
  static constexpr int LEFT = 14;
  static constexpr int COLUMN = 26;
  // Wear and the first foot gear of the type that the guest may use in this season. Hats would
  // hide the hair by which kinds are told apart.
  Array<int> Equipment(const Customer& guest, int footType) const {
    Array<int> equip(Ski::TYPE_END, -1);
    for (const Shared<Ski>& item : App().skiList_) {
      if (!item || equip[item->type_] != -1 || !item->UseCheck(guest, winter_)) continue;
      if (item->type_ != Ski::TYPE_WEAR && item->type_ != footType) continue;
      equip[item->type_] = item->id_;
    }
    return equip;
  }

  void DrawPose(Graphics& g, const Customer& guest, const Pose& pose, int x, int y) const {
    switch (pose.outfit) {
      case Outfit::Own:
        guest.DrawBody(g, x, y, pose.seb, pose.frame, winter_, {.gender = guest.gender_});
        return;
      case Outfit::Nude: guest.DrawNude(g, x, y, pose.seb, pose.frame, false); return;
      case Outfit::Swim: guest.DrawSwimsuit(g, x, y, pose.seb, pose.frame); return;
      case Outfit::Ski:
      case Outfit::Board:
      case Outfit::Sled: {
        const int foot = pose.outfit == Outfit::Ski     ? Ski::TYPE_SKI
                         : pose.outfit == Outfit::Board ? Ski::TYPE_BORD
                                                        : Ski::TYPE_SLED;
        const Array<int> equip = Equipment(guest, foot);
        guest.DrawWear(g, x, y, pose.seb, pose.frame, {.equip = equip, .winter = winter_});
        return;
      }
    }
  }

  int firstKind_;
  int firstPose_;
  bool winter_;
};

}  // namespace

void TourPeople(Tour& tour) {
  constexpr int MOST_KINDS = 35;  // more than the tables hold
  for (const bool winter : {true, false}) {
    for (int firstKind = 0; firstKind < MOST_KINDS; firstKind += Parade::KINDS) {
      for (int firstPose = 0; firstPose < POSES.Length(); firstPose += Parade::POSES_TO_A_PICTURE) {
        const std::string name = fmt::format("{}_{}_{}", winter ? "winter" : "summer", firstKind,
                                             firstPose / Parade::POSES_TO_A_PICTURE);
        tour.Show(name, [=] { return MakeShared<Parade>(firstKind, firstPose, winter); });
      }
    }
  }
}

}  // namespace playtest
