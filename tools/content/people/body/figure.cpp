/*
 * Draws a person's body, without the head, from rods, balls and wires, and lays clothing entries
 * over an outfit. Figure::Render makes the canvas and passes the stance's root frame to
 * Figure::Draw, which builds a Tailor for that one drawing. The Tailor's constructor settles the
 * hips, neck, chest and girth; the limb methods then combine these with the pose and the outfit.
 * Poses are given in the figure's own space and become canvas points through the root frame.
 */
#include "content/people/body/figure.h"

#include <array>

#include "game/ids/people/head_offsets.h"

namespace content::people {
namespace {

constexpr float TORSO_RADIUS = 2.9F;
constexpr float ARM_RADIUS = 1.15F;
constexpr float LEG_RADIUS = 1.35F;
constexpr float LEG_LENGTH = 4.4F;
constexpr float SHOULDER_WIDTH = 2.8F;
constexpr float HIP_WIDTH = 1.4F;

// Pixel offsets count downwards and the canvas upwards, so y changes sign: an offset of {1, 2}
// becomes {1, -2}, or {-1, -2} in a mirrored view.
Vec HeadShift(Age age, const Stance& stance) {
  if (age == Age::Adult || stance.fullHeight) return {};
  const HeadView view = ViewOf(stance);
  // The game moves the head by these; the body follows it here.
  const game::HeadOffset offset =
      age == Age::Child ? game::CHILD_HEAD : game::AGED_HEAD.at(view.column);
  return {static_cast<float>(view.mirrored ? -offset.x : offset.x), static_cast<float>(-offset.y)};
}

// Draws one figure in one stance. All points are on the canvas.
class Tailor {
 public:
  // The neck takes the whole head shift, the hips two fifths of its height and the hands half of
  // it: with the head 5 lower, the hips drop by 2 and the hands by 2.5. The stance must have a
  // pose, which is dereferenced here.
  Tailor(Canvas& canvas, const Figure& figure, const Stance& stance, const Frame& root)
      : canvas_(canvas),
        figure_(figure),
        outfit_(figure.outfit),
        pose_(*stance.pose),
        root_(root),
        chest_(root.Turned(pose_.twist)),
        shift_(HeadShift(figure.age, stance)),
        girth_(root.scale * (figure.age == Age::Child ? 0.9F : 1)),
        hip_(root.At(pose_.hip) + Vec{0, shift_.y * 0.4F, 0}),
        neck_(root.At(pose_.neck) + shift_) {}

  void Draw() {
    DrawLeg(1, pose_.rightFoot);
    DrawLeg(-1, pose_.leftFoot);
    DrawTorso();
    if (outfit_.skirt) DrawSkirt();
    DrawArm(1, pose_.rightHand);
    DrawArm(-1, pose_.leftHand);
    // The far end of the rope takes no head shift, so it stays on the gear while the hand moves
    // with the body.
    if (pose_.rope) canvas_.Wire(Hand(pose_.rightHand), root_.At(pose_.gearAt), outfit_.shoes);
  }

 private:
  Vec Hand(Vec local) const { return root_.At(local) + shift_ * 0.5F; }

  // `height` runs from 0 at the hips to 1 at the collar.
  Paint TorsoPaint(float height, Vec normal) const {
    // The first match wins: a collar covers hoops at the same height, and a band interrupts them.
    if (outfit_.collar && height > 0.8F) return outfit_.collar;
    if (outfit_.belt && height < 0.22F) return outfit_.belt;
    if (outfit_.front && normal.Dot(chest_.forward) > 0.8F) return outfit_.front;
    if (outfit_.band && height > 0.38F && height < 0.62F) return outfit_.band;
    // Each stripe is a seventh of the height: 0.2 gives 3.4, cut to 3, which is odd and gets the
    // hoop paint. The 2 keeps the sum positive just below the hips, where cutting towards zero
    // would double a stripe.
    if (outfit_.hoops && static_cast<int>(height * 7 + 2) % 2 == 1) return outfit_.hoops;
    return outfit_.top;
  }

  void DrawTorso() {
    const float radius = (TORSO_RADIUS + outfit_.bulk) * girth_;
    const Vec spine = neck_ - hip_;
    const Vec low = Mix(hip_, neck_, 0.24F);
    const Vec high = Mix(hip_, neck_, 0.68F);
    // The 0.24 and 0.44 inside must follow `low` and `high`, as 0.24 + 0.44 = 0.68. Halfway along,
    // with a level normal, the height is 0.46, and 0.08 more makes 0.54, inside the band. Hip and
    // neck must lie apart, because the squared spine length is a divisor.
    canvas_.Rod(low, high, radius, radius - 0.2F, [&](float along, Vec normal) {
      // Seen from above, the near side of a body is its upper side; this keeps stripes level.
      const float height = 0.24F + 0.44F * along - radius * normal.z * spine.z / spine.Dot(spine);
      return TorsoPaint(height + 0.08F, normal);
    });
  }

  void DrawSkirt() {
    const Vec feet = root_.At(Mix(pose_.leftFoot, pose_.rightFoot, 0.5F));
    // `hem` is the share of the way from hips to feet. Two rods from one waist to either side of
    // this point make the flare.
    const Vec hem = Mix(hip_, feet, outfit_.hem) + root_.Along({0, 0, 1});
    const float radius = (TORSO_RADIUS + outfit_.bulk) * girth_;
    const Vec flare = chest_.right * (1.5F * girth_);
    for (const Vec end : {hem + flare, hem - flare}) {
      canvas_.Rod(Mix(hip_, neck_, 0.1F), end, radius - 0.1F, radius - 0.5F,
                  [&](float, Vec) { return outfit_.skirt; });
    }
  }

  void DrawLeg(float side, Vec foot) {
    const Vec joint = hip_ + chest_.Along({side * HIP_WIDTH, 0, 0});
    const Vec ankle = root_.At(foot + Vec{0, 0, 1.2F});
    const float reach = (pose_.hip - foot - Vec{0, 0, 1.2F}).Length();
    // Thigh and shin count as equal halves of the leg, so the knee leaves the straight line by
    // half this root: a reach of 2.64 gives 3.52 / 2 = 1.76. For a foot beyond the leg's length,
    // the zero avoids a negative root and leaves the knee unbent.
    const float bend = std::sqrt(std::max(LEG_LENGTH * LEG_LENGTH - reach * reach, 0.0F)) / 2;
    const Vec knee = Mix(joint, ankle, 0.5F) + chest_.Along({0, bend, bend * 0.4F});

    const float radius = LEG_RADIUS * girth_;
    canvas_.Rod(joint, knee, radius, outfit_.legs ? outfit_.legs : outfit_.skin);
    canvas_.Rod(knee, ankle, radius - 0.1F,
                outfit_.legs && !outfit_.shorts ? outfit_.legs : outfit_.skin);
    canvas_.Rod(ankle + chest_.Along({0, 0, -0.5F}), ankle + chest_.Along({0, 0.9F, -0.5F}),
                radius - 0.1F, outfit_.shoes ? outfit_.shoes : outfit_.skin);
  }

  void DrawArm(float side, Vec localHand) {
    const float width = side * (SHOULDER_WIDTH + outfit_.bulk);
    const Vec shoulder = Mix(hip_, neck_, 0.7F) + chest_.right * (width * girth_);
    const Vec hand = Hand(localHand);
    const float radius = (ARM_RADIUS + outfit_.bulk * 0.3F) * girth_;
    // 1.5 is past the end of the rod, so a long sleeve covers all of it.
    const float cuff = outfit_.shortSleeves ? 0.45F : 1.5F;
    canvas_.Rod(shoulder, Mix(shoulder, hand, 0.85F), radius, radius,
                [&](float along, Vec) { return along < cuff ? outfit_.sleeves : outfit_.skin; });
    // The hand follows the plain scale instead of the girth, so a child's hands are not thinned
    // with the arms.
    canvas_.Ball(hand + Vec{0, 0, 0.5F}, ARM_RADIUS * root_.scale,
                 outfit_.gloves ? outfit_.gloves : outfit_.skin);

    if (!figure_.poles || pose_.carried) return;
    const Vec pole{side * pose_.pole.x, pose_.pole.y, pose_.pole.z};
    // The tip is measured from the unshifted hand, so it keeps its place when the body bends to
    // meet the head.
    canvas_.Wire(hand, root_.At(localHand + pole), figure_.poles);
  }

  Canvas& canvas_;
  const Figure& figure_;
  const Outfit& outfit_;
  const Pose& pose_;
  Frame root_;
  Frame chest_;
  Vec shift_;
  float girth_;
  Vec hip_;
  Vec neck_;
};

}  // namespace

Age ReadAge(const Entry& entry) {
  const std::string age = entry.Text("age", "adult");
  if (age == "child") return Age::Child;
  if (age == "aged") return Age::Aged;
  Require(age == "adult", entry.Place(), "age must be child, adult or aged");
  return Age::Adult;
}

Outfit Outfit::With(const Entry& entry) const {
  Outfit outfit = *this;
  outfit.skin = entry.GetPaint("skin", skin);
  outfit.skin.matte = true;
  outfit.top = entry.GetPaint("top", top);
  // A new top also recolours the sleeves unless the entry names them; with neither given, the old
  // sleeves stay.
  outfit.sleeves = entry.GetPaint("sleeves", entry.GetPaint("top", sleeves));
  outfit.gloves = entry.GetPaint("gloves", gloves);
  outfit.legs = entry.GetPaint("legs", legs);
  outfit.shoes = entry.GetPaint("shoes", shoes);
  outfit.skirt = entry.GetPaint("skirt", skirt);
  outfit.front = entry.GetPaint("front", front);
  outfit.hoops = entry.GetPaint("hoops", hoops);
  outfit.band = entry.GetPaint("band", band);
  outfit.belt = entry.GetPaint("belt", belt);
  outfit.collar = entry.GetPaint("collar", collar);
  outfit.shortSleeves = entry.Flag("short_sleeves", shortSleeves);
  outfit.shorts = entry.Flag("shorts", shorts);
  outfit.hem = entry.Number("hem", hem);
  outfit.bulk = entry.Number("bulk", bulk);
  return outfit;
}

void Figure::Draw(Canvas& canvas, const Stance& stance, const Frame& root) const {
  Tailor(canvas, *this, stance, root).Draw();
}

Sprite Figure::Render(const Stance& stance) const {
  Canvas canvas;
  if (stance.pose->sink > 0) canvas.Flood();
  Draw(canvas, stance, stance.Root());
  return canvas.Finish();
}

Sprite GroundShadow(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixel centres are mapped to -1..1, which keeps the ellipse symmetrical: a width of 4 gives
      // -0.75, -0.25, 0.25 and 0.75. In a 4 by 4 shadow the corners reach 1.125 and stay empty.
      const float across = (2.0F * x + 1) / width - 1;
      const float down = (2.0F * y + 1) / height - 1;
      if (across * across + down * down <= 1) bitmap.Set(x, y, Rgba(31, 47, 117, 64));
    }
  }
  return {bitmap, -width / 2, -height / 2};
}

}  // namespace content::people
