// The "animal" archive. Animals share the people's poses: the hip carries the body, the neck the
// head, and the two feet the diagonal pairs of legs.

#include "content/people/body/figure.h"
#include "content/people/motion/clip.h"
#include "content/people/motion/sheet.h"
#include "content/people/people.h"
#include "game/ids/people/animal.h"

namespace content::people {
namespace {

constexpr int LAYER_ANIMAL = 0;
constexpr int LAYER_SHADOW = 50;

// Builds the four models once and returns a painter that owns them, along with the size and
// offset, so that it can be called for many stances. `size` multiplies the joints' positions in
// the pose.
Sheet::Painter AnimalPainter(const Entry& animal) {
  const auto part = [&](const char* name) { return Model(animal.Texts(name), animal); };
  return [body = part("body"), head = part("head"), legs = part("legs"),
          otherLegs = part("other_legs"), size = animal.Number("size", 1),
          offset = animal.Numbers("offset")](const Stance& stance) {
    const Pose& pose = *stance.pose;
    const Frame root = stance.Root();
    Canvas canvas;
    canvas.Flood();
    legs.Draw(canvas, root.Moved(pose.rightFoot * size));
    otherLegs.Draw(canvas, root.Moved(pose.leftFoot * size));
    body.Draw(canvas, root.Moved(pose.hip * size));
    head.Draw(canvas, root.Moved(pose.neck * size));

    const Sprite sprite = canvas.Finish();
    // The offset shifts the finished picture by whole pixels, and 1.5 rounds to 2. Unless exactly
    // two numbers are given, nothing moves.
    return offset.size() == 2 ? sprite.Moved(std::lround(offset[0]), std::lround(offset[1]))
                              : sprite;
  };
}

}  // namespace

// The order matters: the sheet needs its pictures before AddClips, whose callback places stances
// on it, and it is published once those placements are made.
void BuildAnimals(Build& build) {
  const Source animals(build, "animals");
  const Source clips(build, "clips");
  const Sprite shadow = GroundShadow(14, 6);
  SpriteSet& sprites = build.Sprites("animal");
  PoseBook poses(build);

  Sheet sheet;
  for (const Entry& animal : animals.Root().Children()) {
    sheet.AddPicture(animal.Id("RESANIMAL_IMG_", animal.Name()), AnimalPainter(animal));
  }

  // The shadow comes first in the list, beneath the animal, although its layer code is the higher
  // one.
  const auto layers = [&](const Entry&, int, Stance stance) {
    return std::vector{shadow.AsLayer(LAYER_SHADOW), sheet.Place(LAYER_ANIMAL, stance)};
  };
  AddClips(clips["animal"], {"RESANIMAL_SEB_", false, layers}, poses, sprites);
  sheet.Publish(sprites);
  sprites.SetImage(game::RESANIMAL_IMG_SHADOW, shadow.bitmap);
}

}  // namespace content::people
