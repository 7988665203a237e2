#include "content/people/motion/sheet.h"

#include <gtest/gtest.h>

namespace content::people {
namespace {

constexpr Color RED = 0xFFFF0000;
constexpr Color BLUE = 0xFF0000FF;

// A stance's cell follows its pose, not the pose's address: a pose book can be gone before the
// sheet is published, and the next book's poses can take the addresses of its own.
TEST(Sheet, GivesACellToEachPoseWhereverThePoseLies) {
  Sheet sheet;
  sheet.AddPicture(7, [](const Stance& stance) {
    return Sprite{Bitmap(4, 6, stance.pose->rucksack ? RED : BLUE), -2, -6};
  });

  Pose slot;
  const Record bare = sheet.Place(0, {&slot, 45});
  slot.rucksack = true;
  const Record carrying = sheet.Place(0, {&slot, 45});
  EXPECT_NE(carrying, bare);

  const Pose copy = slot;
  EXPECT_EQ(sheet.Place(0, {&copy, 45}), carrying);
  EXPECT_NE(sheet.Place(0, {&copy, 135}), carrying);
  EXPECT_NE(sheet.Place(0, {&copy, 45, true}), carrying);

  SpriteSet sprites("body", {"img.inf"}, "seb.inf");
  sheet.Publish(sprites);
  const Bitmap& picture = *sprites.FindImage(7);
  EXPECT_EQ(picture.Get(bare.u, bare.v), BLUE);
  EXPECT_EQ(picture.Get(carrying.u, carrying.v), RED);
}

}  // namespace
}  // namespace content::people
