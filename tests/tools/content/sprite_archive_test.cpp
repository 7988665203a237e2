/*
 * Tests that animations, packed pictures and id lists come out as the game needs them.
 * ExpectGameReads() encodes an animation and reads it back with the game's Seb class, comparing
 * each frame and layer with the record that went in. The other tests check the packing of
 * pictures, the text of an archive's lists and the reading of ids from C++ headers.
 */
#include "content/core/sprites/sprite_archive.h"

#include <gmock/gmock.h>

#include "content/core/ids.h"
#include "content/core/sprites/seb_writer.h"
#include "framework/media/seb.h"

namespace content {
namespace {

using namespace orvo::seb_format;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color RED = 0xFFFF0000;
constexpr Color BLUE = 0xFF0000FF;

// The game's own reader must find every record where it was put, and nothing in the gaps.
void ExpectGameReads(const Animation& animation, bool mirrored = false) {
  const Blob file = EncodeSeb(animation, {});
  orvo::Seb seb(engine::Bytes(file.begin(), file.end()));
  // The game mirrors on its own side, the expected animation through Mirrored(); both must agree.
  seb.Reverse(mirrored, false);
  ASSERT_EQ(seb.GetMaxFrame(), animation.FrameCount());

  const Animation expected = mirrored ? animation.Mirrored() : animation;
  for (int frame = 0; frame < expected.FrameCount(); ++frame) {
    for (int layer = 0; layer < expected.LayerCount(); ++layer) {
      SCOPED_TRACE(fmt::format("frame {}, layer {}", frame, layer));
      const auto read = seb.GetSprite(frame, layer);
      const Record* record = expected.At(frame, layer);
      if (!record) {
        // A gap may come back as no sprite or as one without a texture.
        EXPECT_TRUE(!read || read->texId == TEXID_NONE);
        continue;
      }
      EXPECT_EQ(std::tuple(read->texId, read->u, read->w, read->transX, read->transY,
                           read->reversU != 0, int{read->blend}),
                std::tuple(record->tex, record->u, record->width, record->x, record->y,
                           record->flipU, record->blend));
    }
  }
}

TEST(SebWriter, HeldPosesDoNotSlideAndGapsStayEmpty) {
  const Record piece = Record::Piece(3, {300, 4, 21, 9}, -200, 7);
  Animation animation(12);
  animation.Hold(0, 3, 0, piece);
  // The piece jumps by 40 from one hold to the next, which must not turn into a slide. Frames 7, 8
  // and 11 of this layer and all of layer 1 stay empty.
  animation.Hold(4, 6, 0, piece.Moved(40, 0));
  animation.Hold(9, 10, 0, piece);
  animation.Set(5, 2, {.tex = -200, .u = 3, .x = 5, .flipU = true});

  ExpectGameReads(animation);
  ExpectGameReads(animation, true);
}

TEST(SebWriter, BlendsImagesUnlessAMarkerNeedsTheOlderFormat) {
  Animation animation;
  animation.AddFrame({{.tex = 1, .width = 4, .blend = BLEND_ADD, .color = 0x40FFFFFF}}, 2);
  animation.Set(1, 1, Record::Marker(-100, 2, 3));
  ExpectGameReads(animation);

  // This marker needs the older format, which has no place for the blend in layer 0: encoding must
  // fail rather than lose it.
  animation.Set(0, 1, {.tex = -110, .u = 90});
  EXPECT_THROW(EncodeSeb(animation, {}), ContentError);
}

TEST(SpriteSet, PacksEachDistinctPictureOnceForEveryLook) {
  SpriteSet set("season", {"img_0.inf", "img_1.inf"}, "seb.inf");
  const Bitmap red(200, 200, RED);
  const Bitmap blue(200, 200, BLUE);
  // One picture for each look, against a single one for both looks below.
  const Record changing = set.Pack({red, blue}, 0, 0);
  const Record steady = set.Pack(red, 0, 0);

  // The same pictures give the same place on the sheet; only the offset differs.
  EXPECT_EQ(set.Pack({red, blue}, 5, 6), changing.Moved(5, 6));
  EXPECT_EQ(set.FindImage(changing.tex, 1)->Get(changing.u, changing.v), BLUE);
  EXPECT_EQ(set.FindImage(steady.tex, 1)->Get(steady.u, steady.v), RED);
  EXPECT_THROW(set.SetImage(steady.tex, red), ContentError);
}

TEST(Archive, WritesAllSevenListsWithoutAFinalLineFeed) {
  Archive archive("com");
  archive.Sprites().SetAnimation(4, Animation(1));
  archive.Sprites().SetMirrored(9, 4);

  const Entries entries = archive.Collect();
  // 9 has no file of its own: it names that of 4, with "u" for mirrored.
  EXPECT_EQ(entries.at("seb.inf"), "4\tseb_4.seb\n9\tseb_4.seb,u");
  for (const char* list : {"img.inf", "snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"}) {
    EXPECT_EQ(entries.at(list), "");
  }
}

TEST(Ids, ReadsNumbersAndAliasesButNotComments) {
  Ids ids;
  ids.ReadHeader("a.h", "enum A {\n  ONE = -1,  // TWO = 2,\n  SAME = ONE,\n};\n");

  EXPECT_EQ(ids.Find("SAME"), -1);
  EXPECT_EQ(ids.Find("TWO"), std::nullopt);
  EXPECT_THAT([&] { ids.ReadHeader("b.h", "\n  ONE = 3,\n"); },
              ThrowsMessage<ContentError>(HasSubstr("b.h:2: ONE is defined twice")));
}

}  // namespace
}  // namespace content
