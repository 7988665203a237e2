/*
 * Paints pictures and compares the screen with letters to check how images are decoded, released,
 * read back, expired and packed into atlases. Show turns the one row of a frame into a string in
 * which a dot is a pixel left unpainted. An image made from encoded bytes or a file name is
 * decoded at its first use, so the order of Show and the other calls matters. The frame counter,
 * the draw-call counter and the atlas manager are shared between tests.
 */
#include <gmock/gmock.h>

#include "engine/system/assets.h"
#include "framework/base/config.h"
#include "framework/base/jthread.h"
#include "framework/formats/byte_writer.h"
#include "framework/graphics/packing/image_atlas.h"
#include "support/drawing.h"

namespace orvo {
namespace {

using support::MakeImage, support::MakePng, support::PaintFrame, support::Rows, support::ToRows;
using Images = support::Drawing;

constexpr auto FORMAT = Image::Format::Default;
constexpr auto FILTER = Image::Filter::Default;

// One pixel of the first of its two colours, red and blue.
const Bytes RED_GIF{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 255,  0,    0, 0,  0,
                    255, ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 0x01, 0, ';'};

Shared<Image> MakeLazyImage(const Rows& rows) {
  return MakeShared<Image>(ToBytes(MakePng(rows)), FORMAT, FILTER);
}

std::string Show(const Shared<Image>& image, int width) {
  return ToRows(PaintFrame(width, 1, [&](Graphics& g) { g.DrawImage(image, 0, 0); }))[0];
}

TEST_F(Images, BadPicturesFailBeforeAnythingLargeIsAllocated) {
  const Bytes png = ToBytes(MakePng({"RG"}));
  Bytes hugePng = png;
  // Bytes 16 to 23 of a PNG hold its width and height, four bytes each with the high byte first,
  // so these two make the 2 by 1 picture claim 8323074 by 8323073 pixels.
  hugePng[17] = hugePng[21] = 0x7F;
  Bytes hugeGifFrame = RED_GIF;
  // Bytes 24 to 27 are the size of the GIF's frame, low byte first: 65281 by 65281 pixels on a
  // screen of 1 by 1.
  hugeGifFrame[25] = hugeGifFrame[27] = 0xFF;

  // Forty bytes of the PNG are its signature and header chunk, 33 bytes, and seven of the next
  // chunk: the size is there but no pixel.
  for (const Bytes& data : {Bytes(), ToBytes("no picture"), Bytes(png.begin(), png.begin() + 40),
                            hugePng, hugeGifFrame, Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 2}}) {
    EXPECT_THROW(Image::Load(data), Exception);
  }
  // Bytes of no picture format are refused as soon as a picture is made of them, not when drawn.
  EXPECT_THROW(MakeShared<Image>(ToBytes("no picture"), FORMAT, FILTER), FormatException);

  // Bytes from elsewhere than the Data folder that fail as they are drawn are no file's damage:
  // nothing names them, but they are not decoded again, which would say the library's line again.
  const auto lazy = MakeShared<Image>(Bytes(png.begin(), png.begin() + 40), FORMAT, FILTER);
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(lazy->Use());
  for (int draw = 0; draw < 10; draw++) EXPECT_EQ(Show(lazy, 2), "..");
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_LE(std::ranges::count(printed, '\n'), 1) << printed;
  EXPECT_THAT(printed, testing::Not(testing::HasSubstr("vantorra:")));
}

TEST_F(Images, AJpegIsSizedByItsFrameHeaderAndOpaque) {
  using namespace std::string_literals;
  const std::string quantisers = "\xFF\xDB\0\x43\0"s + std::string(64, 1);
  const std::string frame = "\xFF\xC0\0\x0B\x08\0\x01\0\x02\x01\x01\x11\0"s;
  // Makes a Huffman table whose single code, the bit 0, stands for the given symbol. Table 0 is
  // for DC and table 16 for AC values.
  const auto oneCode = [](char table, char symbol) {
    return "\xFF\xC4\0\x14"s + table + '\1' + std::string(15, 0) + symbol;
  };
  // After the scan header come the bits 0 1111111000 0 1111. The first 0 selects symbol 10, so ten
  // bits follow: 1016. The next 0 is symbol 0, the end of the block, and the ones are padding.
  // 1016 / 8 + 128 = 255, which is white for the whole block.
  const std::string whiteScan = "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x7F\x0F\xFF\xD9"s;

  const auto image = MakeShared<Image>(
      ToBytes("\xFF\xD8" + quantisers + frame + oneCode(0, 10) + oneCode(16, 0) + whiteScan),
      FORMAT, FILTER);
  EXPECT_EQ(image->GetWidth(), 2);
  EXPECT_EQ(Show(image, 3), "WW.");
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
}

TEST_F(Images, AFileIsReadWhenFirstDrawnAndRecolouredByItsPalette) {
  AddAsset("dot.pic", RED_GIF);
  AddAsset("green.pal", Bytes{0, 255, 0, 1, 1, 1, 2, 2, 2});
  const auto image = MakeShared<Image>("dot.pic", "green.pal", FORMAT, FILTER);

  // Until the file is read the image answers 240; the first draw brings the real width.
  EXPECT_EQ(image->GetWidth(), 240);
  EXPECT_EQ(Show(image, 2), "G.");
  EXPECT_EQ(image->GetWidth(), 1);
  EXPECT_EQ(Show(MakeShared<Image>("missing.gif", "", FORMAT, FILTER), 2), "..");
}

// A loose file of the Data folder that cannot be decoded when it is first drawn is named once as
// its damage and never decoded again; a sound one that is released is decoded again when drawn.
TEST_F(Images, AFileThatCannotBeDecodedWhenDrawnIsNamedOnceAndLeftOut) {
  const Bytes png = ToBytes(MakePng({"RG"}));
  AddAsset("bad.png", Bytes(png.begin(), png.begin() + 40));
  AddAsset("good.png", png);
  const auto bad = MakeShared<Image>("bad.png", "", FORMAT, FILTER);
  const auto good = MakeShared<Image>("good.png", "", FORMAT, FILTER);

  testing::internal::CaptureStderr();
  for (int draw = 0; draw < 10; draw++) {
    EXPECT_EQ(Show(bad, 2), "..");
    EXPECT_EQ(Show(good, 3), "RG.");
    // Releasing drops the decoded picture but not the way back to its file, so each round decodes
    // it afresh.
    good->Release();
    EXPECT_FALSE(good->GetImage());
  }
  const std::string printed = testing::internal::GetCapturedStderr();

  EXPECT_LE(std::ranges::count(printed, '\n'), 2) << printed;
  const std::string named = fmt::format("vantorra: {}/Data/bad.png: damaged: undecodable picture: ",
                                        engine::Assets::Root());
  EXPECT_THAT(printed, testing::HasSubstr(named)) << printed;
  EXPECT_THAT(printed, testing::EndsWith("; the game goes on without this picture\n")) << printed;
}

TEST_F(Images, AnImageDisposedWhileAWorkerWaitsToDecodeItStaysEmpty) {
  const Shared<Image> lazy = MakeLazyImage({"R"});
  const Ptr<IApplication> host = IApplication::GetCurrentApp();
  std::atomic<bool> done = false;
  JThread([&] {
    // Ends the loop below however the body is left. The worker refers to locals of this test,
    // which must not return before that.
    ScopeExit finish([&] { done = true; });
    EXPECT_NO_THROW(lazy->Use());
  }).Start();

  while (!host->HasIdleWork()) JThread::Yield();
  // The worker's request is queued by now and waits for Pass, so the disposal falls between the
  // asking and the decoding.
  lazy->Dispose();
  while (!done) Pass(1);
  EXPECT_FALSE(lazy->GetImage());
  EXPECT_EQ(lazy->GetWidth(), 0);
}

TEST_F(Images, APaletteReplacesTheLocalTableOfAGifThatHasNoGlobalOne) {
  // The same red dot, its colours behind a graphic control extension, in the image's own table.
  const Bytes localGif{'G',  'I', 'F', '8', '9', 'a', 1,   0, 1, 0,    0,    0, 0,  0x21, 0xF9,
                       4,    0,   0,   0,   0,   0,   ',', 0, 0, 0,    0,    1, 0,  1,    0,
                       0x80, 255, 0,   0,   0,   0,   255, 2, 2, 0x44, 0x01, 0, ';'};
  const auto table = Image::GetPaletteInfo(localGif);
  ASSERT_TRUE(table);
  // 13 bytes of header, 8 of extension and 10 of image descriptor come before the table. The low
  // bits of 0x80 are 0, which stands for two colours.
  EXPECT_EQ(Deref(table).offset, 31);
  EXPECT_EQ(Deref(table).colors, 2);

  Bytes withoutTable = localGif;
  withoutTable[30] = 0;
  EXPECT_FALSE(Image::GetPaletteInfo(withoutTable));
  EXPECT_FALSE(Image::GetPaletteInfo(Bytes(localGif.begin(), localGif.begin() + 13)));
  EXPECT_FALSE(Image::GetPaletteInfo(ToBytes(MakePng({"R"}))));

  AddAsset("dot.pic", localGif);
  AddAsset("green.pal", Bytes{0, 255, 0});
  EXPECT_EQ(Show(MakeShared<Image>("dot.pic", "green.pal", FORMAT, FILTER), 2), "G.");
}

TEST_F(Images, AlphaTypeComesFromThePixels) {
  EXPECT_EQ(MakeImage({"RG"})->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
  // Fully clear pixels beside opaque ones need just an alpha test. The half-clear h needs
  // blending, and has a type of its own when it stands beside opaque pixels.
  EXPECT_EQ(MakeImage({"R "})->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
  EXPECT_EQ(MakeImage({"h "})->GetAlphaType(), Image::ALPHATYPE_TRANSPARENT);
  EXPECT_EQ(MakeImage({"hR"})->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
}

TEST_F(Images, ChangedPixelsAndStandardResolutionShowOnScreen) {
  const Shared<Image> image = MakeImage({"RRGG", "RRGG"});
  EXPECT_EQ(Show(image, 4), "RRGG");

  image->Clear(0, 0, 2, 2, Graphics::BLUE);
  image->SetStandardResolution(2, 1);
  EXPECT_EQ(Show(image, 4), "BG..");

  // The source area is counted in real pixels: x 2 is the start of the green half, though the
  // standard width is 2.
  image->Resize(1, 1, 2, 0, 2, 2);
  EXPECT_EQ(image->GetARGBPixels(0, 0, 1, 1), Array<int>{Graphics::LIME});
}

TEST_F(Images, ADrawnPictureLeavesMainMemoryAndIsReadBackFromTheGpu) {
  const Shared<Image> image = MakeImage({"RG", "hW"});
  const auto held = [&] { return image->GetImage()->HoldsPixels(); };
  EXPECT_TRUE(held());
  EXPECT_EQ(Show(image, 2), "RG");
  EXPECT_FALSE(held());

  EXPECT_EQ(image->GetARGBPixels(0, 1, 2, 1), (Array<int>{int(0x80FFFFFF), Graphics::WHITE}));
  EXPECT_EQ(Graphics::ColorToArgb(image->GetPixel(1, 0)), Graphics::LIME);
  EXPECT_THROW(image->GetARGBPixels(1, 1, 2, 1), IndexOutOfRangeException);
  EXPECT_FALSE(held());

  // Writing one pixel brings the whole picture back to main memory, the others intact, until the
  // next draw moves it out again.
  image->SetARGBPixels(1, 0, 1, 1, std::array{Graphics::BLUE});
  EXPECT_TRUE(held());
  EXPECT_EQ(Show(image, 2), "RB");
  EXPECT_FALSE(held());
  EXPECT_EQ(image->GetARGBPixels(0, 0, 2, 2),
            (Array<int>{Graphics::RED, Graphics::BLUE, int(0x80FFFFFF), Graphics::WHITE}));
}

TEST_F(Images, AnImageExpiresOnlyAfterItsFramesAndComesBack) {
  const Shared<Image> image = MakeLazyImage({"R"});
  const Shared<Image> created = Image::CreateImage(1, 1);
  image->SetExpiration(true, 40);
  created->SetExpiration(true, 40);
  Show(image, 1);
  const auto pass = [](int frames) {
    // Moves the frame counter by hand instead of running frames.
    Config::checkCount_ += frames;
    Image::UnuseExpirationImages();
  };

  // After 40 unused frames the image stays, after 41 it goes. The one with encoded bytes can be
  // decoded again, while the created one has no source to come back from and is disposed.
  pass(40);
  EXPECT_TRUE(image->GetImage());
  pass(1);
  EXPECT_FALSE(image->GetImage());
  EXPECT_TRUE(created->IsDisposed());
  EXPECT_EQ(Show(image, 1), "R");
}

TEST_F(Images, AnAtlasPacksWithAMarginAndReusesSnugSpaces) {
  ImageAtlas atlas(100, 64, FORMAT, FILTER);
  Array<Shared<Image>> images;
  const auto pack = [&](int side) {
    images.push_back(Image::CreateImage(side, side));
    atlas.ImageToAtlas(*images.back());
    return ImageAtlas::FindPlace(*images.back());
  };

  EXPECT_EQ(pack(32), (Rect{0, 0, 32, 32}));
  EXPECT_EQ(pack(32), (Rect{33, 0, 32, 32}));
  images[0]->Dispose();
  // The freed 32 by 32 space would have 3 left over beside 29, so it is passed by for x 66, which
  // is 33 + 32 and a margin of 1. Beside 30 it has 2 left over and is reused.
  EXPECT_EQ(pack(29), (Rect{66, 0, 29, 29}));
  EXPECT_EQ(pack(30), (Rect{0, 0, 30, 30}));
  EXPECT_EQ(pack(129), std::nullopt);
  EXPECT_TRUE(images.back()->GetImage());
}

TEST_F(Images, AtlasImagesDrawTogetherAndLeaveTheExpiryListWhenDisposed) {
  Shared<Image> first = MakeLazyImage({"R "});
  const Shared<Image> second = MakeLazyImage({" B"});
  first->SetImageAtlasId(3);
  second->SetImageAtlasId(3);

  const int64_t drawCalls = engine::gpu::DrawCallCount();
  EXPECT_EQ(ToRows(PaintFrame(2, 1,
                              [&](Graphics& g) {
                                g.DrawImage(first, 0, 0);
                                g.DrawImage(second, 0, 0);
                              })),
            Rows{"RB"});
  EXPECT_EQ(engine::gpu::DrawCallCount() - drawCalls, 1);
  // The pixels now live in the atlas, so the image has none of its own to hand out or resize.
  EXPECT_FALSE(first->GetImage());
  EXPECT_THROW(first->Resize(1, 1, 0, 0, 1, 1), InvalidOperationException);

  EXPECT_TRUE(first->IsListed());
  first->Dispose();
  EXPECT_FALSE(first->IsListed());

  second->SetImageAtlasId(Image::NO_ATLAS);
  EXPECT_EQ(ToRows(second->GetNativePixels(0, 0, 2, 1)), Rows{" B"});
  // The manager outlives this test, and atlas 3 would otherwise still be there for the next one.
  ImageAtlasManager::GetInstance().Dispose();
}

TEST_F(Images, AnOptimisedImageIsAssembledFromPieces) {
  const Array<Shared<Image>> table{MakeImage({"W"}), MakeImage({"RGB"})};
  // A file is a header of bytes, then seven shorts for each piece: an index into the table, or -1
  // for the image itself, target x and y, source x and y, width and height. The second piece takes
  // GB from x 1 of RGB to x 2, which leaves the gap at x 1.
  const auto load = [&](std::initializer_list<int> header, std::initializer_list<int> pieces) {
    ByteWriter file;
    for (const int value : header) file.Byte(value);
    for (const int value : pieces) file.Short(value);
    table[0]->LoadOptimize(file.Written(), table);
  };
  const auto part = [&](int sx, int width) {
    return ToRows(
        PaintFrame(4, 1, [&](Graphics& g) { g.DrawImage(table[0], 0, 0, sx, 0, width, 1); }))[0];
  };
  const auto pieces = {-1, 0, 0, 0, 0, 1, 1, 1, 2, 0, 1, 0, 2, 1};

  load({4, 1, 1, 1, 2}, pieces);
  EXPECT_EQ(Show(table[0], 4), "W.GB");
  EXPECT_EQ(part(1, 2), ".G..");
  EXPECT_EQ(part(3, 1), "B...");
  EXPECT_EQ(part(4, 4), "....");

  load({0xFF, 1, 2, 255, 0, 4, 1}, pieces);
  // This header names a part by its rectangle 255, 0, 4, 1, read as unsigned bytes. The part is
  // drawn when asked for exactly; a width of 3 finds nothing.
  EXPECT_EQ(part(255, 4), "W.GB");
  EXPECT_EQ(part(255, 3), "....");

  // Three pieces are announced, which takes 21 shorts, and 14 are there.
  EXPECT_THROW(load({4, 1, 1, 1, 3}, pieces), EOFException);
  EXPECT_THROW(load({4, 1, -1, 1}, {}), FormatException);
}

}  // namespace
}  // namespace orvo
