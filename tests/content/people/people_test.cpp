/*
 * Builds the people sprites once from the content sources and checks that named ids resolve, that
 * markers appear in the frames where they are counted, and that layers cut from different pictures
 * meet. For the drawing checks a frame's record is picked by its layer code, its cell is pasted on
 * a square around the figure's origin, and two such squares are compared pixel by pixel.
 */
#include "content/people/people.h"

#include <gtest/gtest.h>

#include "game/ids/people/body.h"
#include "game/ids/people/head.h"
#include "game/ids/people/nude.h"
#include "game/ids/people/ski.h"
#include "game/ids/people/swim.h"
#include "game/ids/people/wear.h"

namespace content {
namespace {

using namespace game;

// Built on the first call and kept for the whole run, since the tests only read it.
const Build& People() {
  static const Build build = [] {
    Build result(SOURCE_FOLDER "/content", SOURCE_FOLDER "/src/game/ids");
    BuildPeople(result);
    return result;
  }();
  return build;
}

// Looks at record 0 of a frame alone, so a marker further back in the frame is not counted.
int CountMarkers(const Animation& animation, int marker) {
  int count = 0;
  for (int frame = 0; frame < animation.FrameCount(); ++frame) {
    count += animation.At(frame, 0)->tex == marker ? 1 : 0;
  }
  return count;
}

// Gives the first record with the code, or a default Record when the frame has no such layer.
Record LayerOf(const Animation& animation, int frame, int code) {
  for (const Record& record : animation.RecordsAt(frame)) {
    if (record.tex == code) return record;
  }
  return {};
}

// The painted pixels of a layer on a square whose middle is the figure's origin.
Bitmap Paste(const Bitmap& picture, const Record& record, int right = 0, int down = 0) {
  // The square is 80 by 80 with the origin at (40, 40), so a record at x = -10 starts in column
  // 30.
  constexpr int HALF = 40;
  const Bitmap cell = picture.Cropped({record.u, record.v, record.width, record.height});
  Bitmap square(2 * HALF, 2 * HALF);
  square.Draw(record.flipU ? cell.Mirrored() : cell, HALF + record.x + right,
              HALF + record.y + down);
  return square;
}

// Walks both by one pixel index, so the squares must be of equal size, as those from Paste are.
bool Overlap(const Bitmap& first, const Bitmap& second) {
  for (size_t pixel = 0; pixel < first.Pixels().size(); ++pixel) {
    if (first.Pixels()[pixel] != CLEAR && second.Pixels()[pixel] != CLEAR) return true;
  }
  return false;
}

TEST(People, EveryNumberHasItsSpriteOrPicture) {
  for (const std::string archive :
       {"head", "body", "wear", "ski", "nude", "swim", "clerk", "animal"}) {
    const SpriteSet& sprites = *People().FindSprites(archive);
    for (const Id& id : People().GetIds().WithPrefix("RES" + UpperCase(archive) + "_SEB_")) {
      EXPECT_NE(sprites.FindAnimation(id.value), nullptr) << id.name;
    }
    for (const Id& id : People().GetIds().WithPrefix("RES" + UpperCase(archive) + "_IMG_")) {
      ASSERT_NE(sprites.FindImage(id.value), nullptr) << id.name;
      EXPECT_FALSE(sprites.FindImage(id.value)->PaintedBox().IsEmpty()) << id.name;
    }
  }
}

TEST(People, AnimationsCarryTheMarkersThatGuestsWaitFor) {
  for (const int seb : {RESBODY_SEB_TICKET, RESBODY_SEB_TICKET_U}) {
    EXPECT_EQ(CountMarkers(*People().FindAnimation("body", seb), -99), 1);
  }
  // The six animations of a push have consecutive ids, from first to first + 5.
  for (const int first : {RESWEAR_SEB_SKI_PUSH, RESWEAR_SEB_BOARD_PUSH, RESWEAR_SEB_SLED_PUSH}) {
    for (int seb = first; seb < first + 6; ++seb) {
      const Animation& push = *People().FindAnimation("wear", seb);
      EXPECT_EQ(CountMarkers(push, -100), 1) << seb;
      EXPECT_NE(push.At(0, 0)->tex, -100) << "the first frame is never looked at: " << seb;
    }
  }
}

// The game lowers a child's head by 3 pixels, except on a board or a sled.
TEST(People, HeadsSitOnTheirBodiesInEveryPoseInWear) {
  const SpriteSet& wear = *People().FindSprites("wear");
  const Bitmap& head = *People().FindSprites("head")->FindImage(RESHEAD_IMG_GRANDPA);

  for (const auto& [seb, animation] : wear.Animations()) {
    if (seb == RESWEAR_SEB_BIB) continue;
    // An id of 199 lowers the child's head by 3 pixels and an id of 200 leaves it, as does the
    // display pose.
    const int childDrop = seb < 200 && seb != RESWEAR_SEB_DISPLAY ? 3 : 0;
    for (int frame = 0; frame < animation.FrameCount(); ++frame) {
      // Both layers are placed from the same origin, so one shared painted pixel is enough to show
      // that head and body touch.
      const Record body = LayerOf(animation, frame, 0);
      const Record face = LayerOf(animation, frame, 1);
      EXPECT_TRUE(
          Overlap(Paste(*wear.FindImage(RESWEAR_IMG_RACING_SUIT_MAN), body), Paste(head, face)))
          << seb << ":" << frame;
      EXPECT_TRUE(Overlap(Paste(*wear.FindImage(RESWEAR_IMG_RACING_SUIT_CHILD), body),
                          Paste(head, face, 0, childDrop)))
          << seb << ":" << frame;
    }
  }
}

// A guest whose own body shows in the bath has one body picture for robes and swimsuits alike.
TEST(People, ABathLookSitsInTheCellsOfBothBathingArchives) {
  const Bitmap& yeti = *People().FindSprites("body")->FindImage(RESBODY_IMG_YETI_BATH);
  for (const auto& [archive, human] : {std::pair<const char*, int>{"nude", RESNUDE_IMG_ADULT_MALE},
                                       {"swim", RESSWIM_IMG_ADULT_MALE}}) {
    const SpriteSet& sprites = *People().FindSprites(archive);
    for (const auto& [seb, animation] : sprites.Animations()) {
      for (int frame = 0; frame < animation.FrameCount(); ++frame) {
        const Record body = LayerOf(animation, frame, 0);
        // One record crops both pictures, so they overlap only if the yeti is painted in the same
        // part of its sheet as the human.
        EXPECT_TRUE(Overlap(Paste(*sprites.FindImage(human), body), Paste(yeti, body)))
            << archive << " " << seb << ":" << frame;
      }
    }
  }
}

TEST(People, HatsLeaveTheEyesFree) {
  for (const Id& id : People().GetIds().WithPrefix("RESSKI_IMG_")) {
    // A hat is told by its id alone, so one numbered outside this run would go unchecked.
    const bool hat = id.value >= RESSKI_IMG_BOBBLE_HAT && id.value < RESSKI_IMG_GOGGLES;
    if (!hat) continue;
    const Bitmap& picture = *People().FindSprites("ski")->FindImage(id.value);
    EXPECT_FALSE(picture.IsPainted(7, 16) || picture.IsPainted(12, 16)) << id.name;
  }
}

}  // namespace
}  // namespace content
