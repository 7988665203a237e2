// The "wear" archive: people in ski wear, with the foot gear that each animation needs.

#include "game/ids/people/wear.h"
#include "content/people/body/figure.h"
#include "content/people/body/gear.h"
#include "content/people/motion/clip.h"
#include "content/people/people.h"

namespace content::people {
namespace {

using namespace game;

constexpr int LAYER_WEAR = 0;
constexpr int LAYER_SHADOW = 4;
// From this set on, and in the display pose, the game leaves a child's head at full height.
constexpr int FIRST_FULL_HEIGHT_SEB = 200;

Bitmap WearIcon(const Outfit& outfit, const Pose& pose) {
  Canvas canvas;
  Figure{outfit}.Draw(canvas, {&pose}, Frame::Facing(0, 10).Scaled(1.25F));
  return canvas.Finish().Centred(ICON_CELL.width, ICON_CELL.height);
}

Sheet::Painter WearPainter(const Figure& figure, Paint poles) {
  return [figure, poles](const Stance& stance) {
    Figure posed = figure;
    if (stance.pose->hold == "poles") posed.poles = poles;
    return posed.Render(stance);
  };
}

// A bib is a figure whose other clothes are holes, so that arms still pass in front of it.
void AddOutfits(const Source& wardrobe, PoseBook& poses, Sheet& sheet) {
  const Entry& common = wardrobe.Root();
  for (const Entry& suit : common.Children()) {
    const bool bib = suit.Name() == "bib";
    for (const std::string wearer : {"man", "woman", "child"}) {
      Outfit outfit = (bib ? Outfit() : Outfit().With(common)).With(suit);
      if (suit.Has(wearer)) outfit = outfit.With(suit.Child(wearer));
      if (bib) outfit.sleeves = {};

      const Figure figure{outfit, wearer == "child" ? Age::Child : Age::Adult};
      sheet.AddPicture(suit.Id("RESWEAR_IMG_", suit.Name() + "_" + wearer),
                       WearPainter(figure, bib ? Paint() : common.GetPaint("poles")),
                       WearIcon(outfit, poses.Get("on_hanger")));
    }
  }
}

Animation BibList() {
  Animation bibs;
  for (const int picture : {RESWEAR_IMG_BIB_MAN, RESWEAR_IMG_BIB_WOMAN, RESWEAR_IMG_BIB_CHILD}) {
    bibs.AddFrame({Record::Piece(picture, ICON_CELL, 0, 0)});
  }
  return bibs;
}

}  // namespace

void BuildWear(Build& build) {
  const Source wardrobe(build, "wear");
  const Source clips(build, "ski_clips");
  const Sprite shadow = GroundShadow(12, 6);
  SpriteSet& sprites = build.Sprites("wear");
  PoseBook poses(build);
  GearRack rack(build);
  Sheet outfits;
  AddOutfits(wardrobe, poses, outfits);

  // The animations are grouped by the foot gear that they show.
  for (const Entry& group : clips.Root().Children()) {
    const auto layers = [&](const Entry&, int seb, Stance stance) {
      const Pose& pose = *stance.pose;
      stance.fullHeight = seb >= FIRST_FULL_HEIGHT_SEB || seb == RESWEAR_SEB_DISPLAY;
      std::vector records{outfits.Place(LAYER_WEAR, stance),
                          HeadRecord(ViewOf(stance), NeckOf(stance))};

      if (group.Name() != "plain") {
        const bool inFront =
            pose.carried && stance.Root().Along({pose.gearAt.x, pose.gearAt.y, 0}).z > 0;
        records.insert(inFront ? records.end() : records.begin(), rack.Place(group.Name(), stance));
      }
      if (pose.shadow) records.insert(records.begin(), shadow.AsLayer(LAYER_SHADOW));
      return records;
    };
    AddClips(group, {"RESWEAR_SEB_", true, layers}, poses, sprites);
  }

  sprites.SetAnimation(RESWEAR_SEB_BIB, BibList());
  sprites.SetImage(RESWEAR_IMG_SHADOW, shadow.bitmap);
  outfits.Publish(sprites);
  rack.Publish();
}

}  // namespace content::people
