// The "nude" and "swim" archives: guests in bath robes and in swimsuits.

#include "content/people/clip.h"
#include "content/people/figure.h"
#include "content/people/people.h"
#include "content/people/sheet.h"
#include "game/ids/nude.h"
#include "game/ids/swim.h"

namespace content::people {
namespace {

constexpr int LAYER_BODY = 0;
constexpr Box SHADOW_CELL{0, 0, 12, 6};
constexpr Box RIPPLE_CELL{0, 6, 18, 8};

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

void BuildArchive(Build& build, const BathingArchive& archive) {
  const Source wardrobe(build, "bathers");
  const Source clips(build, "clips");
  const std::string prefix = archive.prefix;
  SpriteSet& sprites = build.Sprites(archive.name);
  PoseBook poses(build);

  Sheet bodies;
  for (const Entry& bather : wardrobe[archive.name].Children()) {
    const Figure figure{Outfit().With(wardrobe.Root()).With(bather), ReadAge(bather)};
    bodies.AddPicture(bather.Id(prefix + "IMG_", bather.Name()),
                      [figure](const Stance& stance) { return figure.Render(stance); });
  }

  const auto layers = [&](const Entry&, int, Stance stance) {
    const Box cell = stance.pose->sink > 0 ? RIPPLE_CELL : SHADOW_CELL;
    const bool grounded = stance.pose->shadow;
    return std::vector{
        grounded ? Record::Piece(archive.shadowLayer, cell, -cell.width / 2, -cell.height / 2)
                 : Record(),
        bodies.Place(LAYER_BODY, stance), HeadRecord(ViewOf(stance), NeckOf(stance))};
  };
  AddClips(clips[archive.name], {prefix + "SEB_", false, layers}, poses, sprites);
  bodies.Publish(sprites);
  sprites.SetImage(archive.shadowImage, ShadowAndRipple(build.GetPalette()));
}

}  // namespace

void BuildBathers(Build& build) {
  BuildArchive(build, {"nude", "RESNUDE_", 3, game::RESNUDE_IMG_SHADOW});
  BuildArchive(build, {"swim", "RESSWIM_", 20, game::RESSWIM_IMG_SHADOW});

  const Source wardrobe(build, "bathers");
  const Source heads(build, "heads");
  const Head towel(wardrobe["head_towel"], heads);
  build.Sprites("nude").SetImage(game::RESNUDE_IMG_HEAD_TOWEL, towel.Strip());
}

}  // namespace content::people
