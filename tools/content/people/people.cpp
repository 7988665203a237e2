/*
 * Makes one head image for each guest from the guest and head tables, and runs the builders of
 * people and animals one after another.
 */
#include "content/people/people.h"

#include "content/people/body/head.h"
#include "game/ids/people/head.h"

namespace content {

void people::BuildHeads(Build& build) {
  const Source heads(build, "heads");
  const Source guests(build, "guests");
  SpriteSet& sprites = build.Sprites("head");
  // Each table in guests gives one image, whose id is the prefix followed by the table's name in
  // capitals.
  for (const Entry& owner : guests.Root().Children()) {
    sprites.SetImage(owner.Id("RESHEAD_IMG_", owner.Name()), Head(owner, heads).Strip());
  }

  // Lists place a head by the middle of its face.
  Animation listed;
  listed.AddFrame({HeadRecord({}, {0, 5})});
  sprites.SetAnimation(game::RESHEAD_SEB_LIST, listed);
}

void BuildPeople(Build& build) {
  people::BuildHeads(build);
  people::BuildBodies(build);
  people::BuildBathers(build);
  people::BuildWear(build);
  people::BuildClerks(build);
  people::BuildAnimals(build);
}

}  // namespace content
