/*
 * Draws guests in rows on a plain backdrop, so that bodies, clothes and gear can be compared at a
 * glance. Parade sets kinds of guests against poses, and GearReel sets poses in ski wear against
 * their frames. TourPeople cuts both into pages, and a form works out from its page numbers which
 * part to draw. Both choose gear through Fits and pass it on as one item id for each type, with -1
 * where there is none. They read the game's tables directly, so those must be loaded before the
 * tour gets here.
 */
#include "framework/app/screens/form_base.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/core/game_constants.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/ids/people/body.h"
#include "game/ids/people/nude.h"
#include "game/ids/people/swim.h"
#include "game/ids/people/wear.h"
#include "playtest/tour/tour.h"

namespace playtest {
namespace {

using namespace game;

// Decides which of the guest's draw calls is used, and so which family of ids the pose's number
// belongs to: body, wear, nude or swim.
enum class Outfit { Own, Ski, Board, Sled, Nude, Swim };
struct Pose {
  Outfit outfit;
  int seb;
  int frame = 0;
};

// The order matters: the first 16 are in the guest's own clothes and fill one picture, the other
// 16 with gear, bare or in swimwear fill the second.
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

// Whether the item has pictures for the guest's body, whatever the kind's own styles.
bool Fits(const Ski& item, const Customer& guest, bool winter) {
  // Sleds are tested against the child's pictures for every guest, and so is everything a child
  // uses. Only this branch looks at the season: for the rest the test always asks with true.
  if (item.type_ == Ski::TYPE_SLED || guest.age_ == Customer::AGE_CHILD)
    return item.UseCheck(Ski::IMG_CHILD, winter);
  return item.UseCheck(guest.gender_, true);
}

// Every kind of guest in a row of poses, so that kinds can be told apart and no pose loses a head,
// a hat or the gear.
class Parade : public orvo::FormBase {
 public:
  static constexpr int KINDS = 7;
  // The last column then starts at 14 + 15 * 26 = 404 pixels.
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
    // The page may start past the end of the table. The end is then below the start, no row is
    // drawn and only the backdrop shows, which TourPeople counts on.
    const int lastKind = std::min(firstKind_ + KINDS, App().customerList_.Length());
    const int lastPose = std::min(firstPose_ + POSES_TO_A_PICTURE, POSES.Length());
    for (int kind = firstKind_; kind < lastKind; kind++) {
      const Customer& guest = *App().customerList_[kind];
      // This is where the feet go. The third kind on a page stands at 28 + 2 * 28 = 84.
      const int y = TOP + (kind - firstKind_) * ROW;
      for (int pose = firstPose_; pose < lastPose; pose++) {
        // Columns count from the page's first pose, so pose 17 on the page that starts at 16 is
        // drawn at 14 + 26 = 40.
        DrawPose(g, guest, POSES[pose], LEFT + (pose - firstPose_) * COLUMN, y);
      }
    }
  }

  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}

 private:
  // Far larger than the rows need, so the fill covers the screen without asking for its size.
  static constexpr int BACKDROP = 4096;
  static constexpr int TOP = 28;  // feet of the first row, in the screen's own pixels
  static constexpr int ROW = 28;
  static constexpr int LEFT = 14;
  static constexpr int COLUMN = 26;
  // Wear and the first foot gear of the type that the guest may use in this season. Hats would
  // hide the hair by which kinds are told apart.
  Array<int> Equipment(const Customer& guest, int footType) const {
    // One slot for each type of item, and -1 means nothing is worn there.
    Array<int> equip(Ski::TYPE_END, -1);
    for (const Shared<Ski>& item : App().skiList_) {
      // A filled slot is left alone, so the first item in the table that fits wins. The null check
      // has to come first, as the rest reads the item.
      if (!item || equip[item->type_] != -1 || !Fits(*item, guest, winter_)) continue;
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
        // Chosen anew for each pose, because the foot gear follows the outfit.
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

// Every frame of every pose in ski wear, so that no frame leaves the skis, the board, the sled or
// a hat off the body. Rows take turns between a man, a woman, a child and an old woman, with and
// without head gear.
class GearReel : public orvo::FormBase {
 public:
  static constexpr int ROWS = 7;

  GearReel(int page, bool winter) : FormBase(FORMID_DEBUG), page_(page), winter_(winter) {}

  // The numbers of the wear sets that exist, without the bib. Gaps are dropped, so a page counts
  // places in this list and not the sets' own numbers.
  static Array<int> Poses() {
    Array<int> poses;
    const auto& sets = App().resWear_->seb;
    for (int seb = 0; seb < sets.Length(); seb++) {
      if (sets[seb] && seb != RESWEAR_SEB_BIB) poses.push_back(seb);
    }
    return poses;
  }

  void Draw(Graphics& g) override {
    g.SetColor(196, 208, 224);
    g.FillRect(0, 0, BACKDROP, BACKDROP);
    const Array<int> poses = Poses();
    // Page 2, row 3 is entry 17. The last page stops where the list ends and may have fewer rows.
    for (int row = 0; row < ROWS && page_ * ROWS + row < poses.Length(); row++) {
      const int seb = poses[page_ * ROWS + row];
      const Customer& guest = *App().customerList_[WEARERS[row % WEARERS.Length()]];
      // Odd rows wear head gear. There are four wearers in turn, so it is always the second and
      // the fourth of them who have it, and the first and third whose hair is seen.
      const Array<int> equip = Equipment(guest, FootGear(seb), row % 2 == 1);
      // Longer sets are cut at 15 frames, the last of which stands at 40 + 14 * 26 = 404.
      const int frames = std::min(App().resWear_->seb[seb]->GetMaxFrame(), MOST_FRAMES);
      const int y = TOP + row * ROW;
      g.SetColor(46, 43, 74);
      // The set's number at the left edge tells which pose to look up when a row looks wrong.
      g.DrawPlainString(std::to_string(seb), 2, y - 10);
      for (int frame = 0; frame < frames; frame++) {
        guest.DrawWear(g, LEFT + frame * COLUMN, y, seb, frame,
                       {.equip = equip, .winter = winter_});
      }
    }
  }

  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}

 private:
  static constexpr int BACKDROP = 4096;
  static constexpr int TOP = 28;
  static constexpr int ROW = 28;
  static constexpr int LEFT = 40;
  static constexpr int COLUMN = 26;
  static constexpr int MOST_FRAMES = 15;
  static constexpr int POSES_PER_STYLE = 100;
  // Student, college girl, schoolboy, grandma.
  static constexpr FixedArray<int, 4> WEARERS{{0, 4, 1, 8}};

  static int FootGear(int seb) {
    // The two named ranges come before the hundreds and win over them. Both need their ids to stay
    // in one unbroken run from the first name to the last.
    if (seb >= RESWEAR_SEB_BOARD_CARRY && seb <= RESWEAR_SEB_BOARD_LIFT_TURN) return Ski::TYPE_BORD;
    if (seb >= RESWEAR_SEB_SLED_LIFT_SEAT && seb <= RESWEAR_SEB_SLED_CARRY_NW)
      return Ski::TYPE_SLED;
    // Otherwise the hundreds tell the gear: 201 gives 2, a board, and 301 gives 3, a sled.
    // Whatever has no case of its own is drawn with skis.
    switch (seb / POSES_PER_STYLE) {
      case 2: return Ski::TYPE_BORD;
      case 3: return Ski::TYPE_SLED;
      case 4: return Ski::TYPE_MOBIL;
      default: return Ski::TYPE_SKI;
    }
  }

  Array<int> Equipment(const Customer& guest, int footType, bool headGear) const {
    Array<int> equip(Ski::TYPE_END, -1);
    for (const Shared<Ski>& item : App().skiList_) {
      if (!item || equip[item->type_] != -1 || !Fits(*item, guest, winter_)) continue;
      // Foot gear must match the pose, while other types are let through, unlike in Parade, which
      // takes only wear besides.
      if (Ski::IsFootParts(item->type_) && item->type_ != footType) continue;
      // Relies on the order of the type numbers: what is above TYPE_WEAR counts as head gear and
      // is left off.
      if (!headGear && item->type_ > Ski::TYPE_WEAR) continue;
      equip[item->type_] = item->id_;
    }
    return equip;
  }

  int page_;
  bool winter_;
};

}  // namespace

void TourPeople(Tour& tour) {
  // Makes five pages of kinds. With two pages of poses and two seasons that is 20 pictures, and
  // those past the end of the table show no guests.
  constexpr int MOST_KINDS = 35;  // more than the tables hold
  for (const bool winter : {true, false}) {
    for (int firstKind = 0; firstKind < MOST_KINDS; firstKind += Parade::KINDS) {
      for (int firstPose = 0; firstPose < POSES.Length(); firstPose += Parade::POSES_TO_A_PICTURE) {
        // "winter_7_1" holds the kinds from 7 to 13 in the poses from 16 to 31.
        const std::string name = fmt::format("{}_{}_{}", winter ? "winter" : "summer", firstKind,
                                             firstPose / Parade::POSES_TO_A_PICTURE);
        tour.Show(name, [=] { return MakeShared<Parade>(firstKind, firstPose, winter); });
      }
    }
  }
  // Rounds up, so a part-filled last page is kept: 50 poses give 56 / 7 = 8 pages, and 49 give 7.
  const int reels = (GearReel::Poses().Length() + GearReel::ROWS - 1) / GearReel::ROWS;
  for (int page = 0; page < reels; page++) {
    // The reels are drawn for winter only. Two digits in the name keep the pictures in order when
    // sorted.
    tour.Show(fmt::format("gear_{:02}", page), [=] { return MakeShared<GearReel>(page, true); });
  }
}

}  // namespace playtest
