// The "nude" and "swim" archives: guests in bath robes and in swimsuits.

#include "content/people/body/figure.h"
#include "content/people/motion/clip.h"
#include "content/people/motion/sheet.h"
#include "content/people/people.h"
#include "game/ids/people/nude.h"
#include "game/ids/people/swim.h"

namespace content::people {
namespace {

constexpr int LAYER_BODY = 0;
constexpr Box SHADOW_CELL{0, 0, 12, 6};
constexpr Box RIPPLE_CELL{0, 6, 18, 8};

// The robes, the swimsuits and the bath looks of guests whose own bodies show, on one sheet: the
// game draws a guest's bath look (a body picture) with the records of either archive.
class BathSheet {
 public:
  explicit BathSheet(Build& build) : wardrobe_(build, "bathers") {
    AddLooks("nude", "RESNUDE_IMG_", ROBES);
    AddLooks("swim", "RESSWIM_IMG_", SWIMSUITS);
    AddLooks("body", "RESBODY_IMG_", OWN_BODIES);
  }

  Record Place(const Stance& stance) { return bodies_.Place(LAYER_BODY, stance); }

  void Publish(Build& build) const {
    bodies_.Publish(build.Sprites("nude"), ROBES, SWIMSUITS);
    bodies_.Publish(build.Sprites("swim"), SWIMSUITS, OWN_BODIES);
    bodies_.Publish(build.Sprites("body"), OWN_BODIES, END);
  }

 private:
  // Where each archive's pictures are numbered on the shared sheet.
  static constexpr int ROBES = 0;
  static constexpr int SWIMSUITS = 1000;
  static constexpr int OWN_BODIES = 2000;
  static constexpr int END = 3000;

  void AddLooks(const std::string& table, const std::string& prefix, int first) {
    for (const Entry& bather : wardrobe_[table].Children()) {
      const Figure figure{Outfit().With(wardrobe_.Root()).With(bather), ReadAge(bather)};
      bodies_.AddPicture(first + bather.Id(prefix, bather.Name()),
                         [figure](const Stance& stance) { return figure.Render(stance); });
    }
  }

  Source wardrobe_;
  Sheet bodies_;
};

struct BathingArchive {
  const char* name;
  const char* prefix;
  int shadowLayer;
  int shadowImage;
};

// The shadow, and below it the ring that a bather makes in the water.
Bitmap ShadowAndRipple(const Palette& palette) {
  Bitmap picture(RIPPLE_CELL.width, RIPPLE_CELL.Bottom());
  picture.Draw(GroundShadow(SHADOW_CELL.width, SHADOW_CELL.height).bitmap, 0, 0);

  Bitmap ripple = GroundShadow(RIPPLE_CELL.width - 2, RIPPLE_CELL.height - 2)
                      .Centred(RIPPLE_CELL.width, RIPPLE_CELL.height);
  ripple.Outline(WithAlpha(palette.GetColor("snow3", {}), 190));
  picture.Draw(ripple, RIPPLE_CELL.x, RIPPLE_CELL.y);
  return picture;
}

void BuildArchive(Build& build, const BathingArchive& archive, BathSheet& bodies) {
  const Source clips(build, "clips");
  SpriteSet& sprites = build.Sprites(archive.name);
  PoseBook poses(build);

  const auto layers = [&](const Entry&, int, Stance stance) {
    const Box cell = stance.pose->sink > 0 ? RIPPLE_CELL : SHADOW_CELL;
    const bool grounded = stance.pose->shadow;
    return std::vector{
        grounded ? Record::Piece(archive.shadowLayer, cell, -cell.width / 2, -cell.height / 2)
                 : Record(),
        bodies.Place(stance), HeadRecord(ViewOf(stance), NeckOf(stance))};
  };
  AddClips(clips[archive.name], {std::string(archive.prefix) + "SEB_", false, layers}, poses,
           sprites);
  sprites.SetImage(archive.shadowImage, ShadowAndRipple(build.GetPalette()));
}

}  // namespace

void BuildBathers(Build& build) {
  BathSheet bodies(build);
  BuildArchive(build, {"nude", "RESNUDE_", 3, game::RESNUDE_IMG_SHADOW}, bodies);
  BuildArchive(build, {"swim", "RESSWIM_", 20, game::RESSWIM_IMG_SHADOW}, bodies);
  bodies.Publish(build);

  const Source wardrobe(build, "bathers");
  const Source heads(build, "heads");
  const Head towel(wardrobe["head_towel"], heads);
  build.Sprites("nude").SetImage(game::RESNUDE_IMG_HEAD_TOWEL, towel.Strip());
}

}  // namespace content::people
