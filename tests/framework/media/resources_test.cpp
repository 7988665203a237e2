/*
 * Checks how sprite animations are parsed, interpolated and drawn, and how a manager fills its
 * numbered picture and animation slots from archives. The Seb tests build their files in memory;
 * the Resources tests pack entries into an archive, load it, and look at the slots or at pixels
 * drawn from them. A manager keeps its slots between loads, so a later archive can supply a
 * picture that an earlier list named.
 */
#include <gmock/gmock.h>

#include "engine/system/assets.h"
#include "framework/formats/archive_format.h"
#include "framework/formats/byte_writer.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/resource_manager.h"
#include "support/drawing.h"

namespace orvo {
namespace {

using support::MakePng, support::MakeSebFile, support::PaintFrame, support::Rows, support::ToRows;
using Entries = std::map<std::string, std::string>;

Seb MakeSeb(int frames, const std::vector<std::vector<SpriteRecord>>& layers) {
  return Seb(AsBytes(MakeSebFile(frames, layers)));
}

Bytes Shorts(std::initializer_list<int> values) {
  ByteWriter file;
  for (const int value : values) file.Short(value);
  return file.Written();
}

TEST(Seb, Version0ShapesPackTheirColourAndMarkersKeepTheirFields) {
  const Seb seb(Shorts({3, 1,                                             //
                        1, 0, 0, 4,  1, 2, 3, 4, 5,   6, 1,      0,       //
                        1, 0, 0, -2, 0, 0, 3, 4, 0,   0, 0x40FF, 0x8000,  //
                        1, 0, 0, -9, 7, 0, 3, 4, 200, 0, 0x0003, 0x0002}));

  EXPECT_EQ(*seb.GetSprite(0, 0), (SpriteRecord{0, 4, 1, 2, 3, 4, 5, 6, 1, 0, 0, -1}));
  EXPECT_EQ(seb.GetSprite(0, 1)->blend, SpriteRecord::BLEND_ADDITIVE);
  EXPECT_EQ(seb.GetSprite(0, 1)->color, int(0x80FF8000));
  EXPECT_EQ(seb.GetSprite(0, 2)->u, 7);
  EXPECT_EQ(seb.GetSprite(0, 2)->FlipMode(), 1);
  // The first two layers span 0 to 5 + 3 across and 0 to 6 + 4 down. The marker at x 200 would
  // stretch the width to 203, so it is left out of the bounds.
  EXPECT_EQ(seb.GetBoundingRect(), (Rect{0, 0, 8, 10}));
}

TEST(Seb, DamagedFilesFailCleanly) {
  const std::string good = MakeSebFile(2, {{{.w = 1}, {.frameNo = 1}}});
  for (size_t length = 0; length < good.size(); length++) {
    EXPECT_THROW(Seb(AsBytes(good.substr(0, length))), EOFException) << length;
  }
  EXPECT_THROW(Seb(AsBytes("\xFE" + good.substr(1))), FormatException);
  EXPECT_THROW(Seb(Shorts({1, -1})), FormatException);
  EXPECT_THROW(MakeSeb(2, {{{.frameNo = 1}, {.frameNo = 1}}}), FormatException);
}

TEST(Seb, OnlyPositionsMoveBetweenKeysWithOrWithoutACache) {
  Seb seb = MakeSeb(
      7, {{{.frameNo = 2, .u = 1, .w = 21}, {.frameNo = 5, .u = 9, .transX = 10, .transY = -10}}});

  for (const int cacheSize : {0, 2}) {
    // The end of the loop body leaves the animation mirrored, so the second pass has to undo that
    // first.
    seb.Reverse(false, false);
    seb.SetCacheSize(cacheSize);
    // Frame 3 is a third of the way from key 2 to key 5, so 10 becomes 3.33 and is cut to 3; frame
    // 4 gives 6.67 and 6, and negative values are cut towards zero too. Three different frames
    // overfill a cache of two before frame 4 is asked for again.
    for (const auto& [frame, x] : {std::pair(3, 3), {4, 6}, {3, 3}, {2, 0}, {4, 6}}) {
      EXPECT_EQ(*seb.GetSprite(frame, 0), (SpriteRecord{frame, 0, 1, 0, 21, 0, x, -x}));
    }
    EXPECT_FALSE(seb.GetSprite(1, 0));
    EXPECT_THROW(*seb.GetSprite(6, 0), NullReferenceException);
    EXPECT_THROW(seb.GetSprite(2, 1), IndexOutOfRangeException);

    seb.Reverse(true, false);
    // With a width of 21 the mirror takes 20 from the negated position: 0 becomes -20, and the 3
    // of frame 3 becomes -23.
    EXPECT_EQ(seb.GetSprite(2, 0)->transX, -20);
    EXPECT_EQ(seb.GetBoundingRect(3), (Rect{-23, -3, 21, 0}));
  }
}

TEST(Seb, EveryFrameMayBeWide) {
  const Seb seb =
      MakeSeb(300, {{{.w = 200, .h = 1}, {.frameNo = 299, .w = 200, .h = 1, .transX = 299}}});
  EXPECT_EQ(seb.GetBoundingRect(250), (Rect{250, 0, 200, 1}));
}

class Resources : public support::Drawing {
 protected:
  void Load(ResourceManager& manager, const Entries& entries) {
    AddArchive("test.dat", entries);
    JarInflater jar = Deref(JarInflater::OpenAsset("test.dat"));
    manager.Load(jar);
  }

  std::string Show(int seb, int frame) {
    return ToRows(PaintFrame(6, 1, [&](Graphics& g) { res.DrawSeb(g, 3, 0, seb, frame); }))[0];
  }

  // Here {} takes the default list names, img.inf and seb.inf, while an empty string asks for no
  // list.
  ResourceManager res{{}, {}, "", "", "", "", ""};
};

// Of an archive that is no file of the Data folder, as one of a record.
TEST_F(Resources, ListsIndexTheirEntriesAndOneFailureSparesTheRest) {
  const std::string dot = MakePng({"R"});
  const Entries entries{
      {"img.inf", "4\ta.png,bin,BI,565,q-2,8x4,e1x1\r\nb.png,foo\nbroken.png\nc.png"},
      {"seb.inf", "missing.seb"},
      {"a.png", dot},
      {"b.png", dot},
      {"c.png", dot},
      {"broken.png", "?"}};
  RunOnWorker([&] {
    Array<ArchiveEntry> packed;
    for (const auto& [name, content] : entries) packed.push_back({name, ToBytes(content)});
    JarInflater record(PackArchive(packed));
    res.Load(record);
  });

  std::string names;
  for (const Shared<Image>& image : res.img) names += image ? image->GetName()[0] : '-';
  // The numbered line puts a.png in slot 4; the unnumbered ones count from 0 on their own, and the
  // unreadable picture leaves slot 1 null. No line names slot 3.
  EXPECT_EQ(names, "b-c-a");
  EXPECT_FALSE(res.seb[0]);

  Image& lazy = *res.img[4];
  EXPECT_FALSE(lazy.GetImage());
  lazy.Use();
  EXPECT_EQ(lazy.GetImage()->Format(), engine::gpu::PixelFormat::Rgb565);
  EXPECT_EQ(lazy.GetImage()->Filter(), engine::gpu::TextureFilter::Bilinear);
  EXPECT_EQ(lazy.renderQueue_, -2);
  EXPECT_EQ(lazy.GetStandardResolution(), (Size{8, 4}));
}

// A picture of an archive of the Data folder that is no picture is the archive's damage, named;
// what the game does without the archive is for the one who opened it to say.
TEST_F(Resources, APictureThatCannotBeDecodedIsItsArchivesDamage) {
  const std::string dot = MakePng({"R"});
  // The bin form puts off decoding until Use, yet a file that is no picture must already fail in
  // Load.
  for (const char* list : {"a.png\nbroken.png", "a.png,bin\nbroken.png,bin"}) {
    ResourceManager manager{{}, {}, "", "", "", "", ""};
    EXPECT_THAT(
        [&] {
          Load(manager,
               {{"img.inf", list}, {"seb.inf", ""}, {"a.png", dot}, {"broken.png", "no picture"}});
        },
        testing::ThrowsMessage<DamagedDataException>(testing::StrEq(
            engine::Assets::Root() + "/Data/test.dat: damaged: not a PNG, JPEG or GIF picture")))
        << list;
  }
}

TEST_F(Resources, ABadListEndsTheLoad) {
  // In turn: seb.inf is absent, an index is not a number, a queue value is not a number, and an
  // option between two commas is empty.
  for (const Entries& entries :
       {Entries{{"img.inf", "a.png"}}, Entries{{"img.inf", "x\ta.png"}, {"seb.inf", ""}},
        Entries{{"img.inf", "a.png,q+x"}, {"seb.inf", ""}},
        Entries{{"img.inf", ""}, {"seb.inf", "walk,,u"}}}) {
    EXPECT_THROW(Load(res, entries), Exception);
  }
}

TEST_F(Resources, EachManagerKeepsItsOwnListNames) {
  ResourceManager winter("winter.inf", "", "", "", "", "", "");
  // Built second, so that list names kept in shared state would replace winter.inf before it is
  // read.
  const ResourceManager summer("summer.inf", "", "", "", "", "", "");
  Load(winter, {{"winter.inf", "a.png"}, {"a.png", MakePng({"W"})}});
  EXPECT_TRUE(winter.img[0]);
}

TEST_F(Resources, LaterArchivesSwapTheDirectoryEntriesUnderTheAnimations) {
  const SpriteRecord picture{.w = 2, .h = 1, .transX = 1};
  const SpriteRecord bar{
      .frameNo = 1, .texId = Seb::TEXID_FRECT, .w = 1, .h = 1, .color = 0xFFFF00};
  Load(res, {{"img.inf", "season/tree.png"},
             {"seb.inf", "tree.seb\ntree.seb,u,c2"},
             {"tree.seb", MakeSebFile(2, {{picture}, {bar}})}});
  EXPECT_EQ(Show(0, 0), "......");

  // A bare file name fills the slot listed as season/tree.png, though this archive brings no lists
  // of its own.
  Load(res, {{"tree.png", MakePng({"RG"})}});
  EXPECT_EQ(Show(0, 0), "....RG");
  // Mirrored, the picture of width 2 at offset 1 starts at 3 - 1 - 2 = 0 with its columns swapped.
  EXPECT_EQ(Show(1, 0), "GR....");
  // Frame 3 of an animation of two wraps to frame 1, where only the bar has a key; -1 does not
  // wrap and draws nothing.
  EXPECT_EQ(Show(0, 3), "...Y..");
  EXPECT_EQ(Show(0, -1), "......");

  Load(res, {{"tree.png", MakePng({"WB"})}});
  Load(res, {{"other.png", ""}});
  EXPECT_EQ(Show(0, 0), "....WB");
}

TEST_F(Resources, ABlendedRecordIsWeakenedByTheCallersRatio) {
  const SpriteRecord glow{
      .texId = Seb::TEXID_FRECT, .w = 1, .h = 1, .blend = 1, .color = int(0x80FFFFFF)};
  const auto pixels = PaintFrame(1, 1, [&](Graphics& g) {
    g.SetRenderMode(Graphics::OP_REPL, 128, 0);
    Seb::Draw(g, 0, 0, {}, glow);
    EXPECT_EQ(g.GetRenderModeOperator(), Graphics::OP_REPL);
  });
  // Alpha 128 weakened by 128 of 255 leaves about 64, which white over black shows as 0x40 in each
  // channel.
  EXPECT_EQ(pixels.At(0, 0), 0xFF404040);
}

}  // namespace
}  // namespace orvo
