/*
 * Paints sprites, numbers, gauges and shapes into tiny frames and compares them as rows of text
 * with one letter per pixel, a dot being untouched. The fixture installs an empty resource manager
 * in the app; Define fills it with images and an animation, and the drawing functions then find
 * them by index. Define therefore has to run before any drawing that uses a sprite, and the
 * fixture's end resets the app data.
 */
#include "support/drawing.h"

#include <gmock/gmock.h>

#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using support::Rows, support::ToRows;
using Draw = std::function<void(Graphics&)>;

constexpr int RED = 0xFF0000;
constexpr int GREEN = 0x00FF00;
constexpr int BLUE = 0x0000FF;

class LibDrawing : public support::Drawing {
 protected:
  LibDrawing() {
    App().resCom_ = MakeShared<ResourceManager>();
    // Define stores by index into this table, so an animation number above RESCOM_SEB_NUM_GREEN
    // needs a larger table first.
    Res().seb.resize(RESCOM_SEB_NUM_GREEN + 1);
  }
  // The app data outlives a single test, so it is reset here to keep these sprites out of the next
  // one.
  ~LibDrawing() override { AppData::Reset(); }

  static ResourceManager& Res() { return *App().resCom_; }

  // Makes an animation whose frames show these pictures, or one frame with them as its layers.
  static void Define(int seb, const std::vector<Rows>& pictures, bool asLayers = false) {
    // There is either one layer with a frame for each picture, or one layer for each picture with
    // a single frame.
    std::vector<std::vector<SpriteRecord>> layers(asLayers ? pictures.size() : 1);
    for (int i = 0; i < Count(pictures); i++) {
      // The texture number is the count of images before this one is added, so the record has to
      // be made before the image is pushed. The width comes from the first row, which means a
      // picture needs at least one row.
      layers[asLayers ? i : 0].push_back({.frameNo = asLayers ? 0 : i,
                                          .texId = Res().img.Length(),
                                          .w = Count(pictures[i][0]),
                                          .h = Count(pictures[i])});
      Res().img.push_back(support::MakeImage(pictures[i]));
    }
    // The first layer's length serves as the frame count, which holds because the layers are
    // equally long in both arrangements.
    Res().seb[seb] = MakeShared<Seb>(AsBytes(support::MakeSebFile(Count(layers[0]), layers)));
    Res().seb[seb]->SetManager(&Res());
  }

  static Rows Picture(int width, int height, const Draw& draw) {
    return ToRows(support::PaintFrame(width, height, draw));
  }
  // Shows the top pixel row alone, for drawings whose other rows do not matter.
  static std::string Row(int width, const Draw& draw) { return Picture(width, 1, draw)[0]; }
};

TEST_F(LibDrawing, ThreePartFramesCutTheLastMiddlePieceAndNeverTheirCaps) {
  Define(0, {{"RR"}, {"GW"}, {"B"}});
  // The caps take 2 and 1 of the 8 pixels, leaving 5 for the middle piece of 2: it fits twice and
  // is then cut to its first pixel.
  EXPECT_EQ(Row(9, [](Graphics& g) { Lib::DrawWide(g, Res(), 0, 0, 0, 8); }), "RRGWGWGB.");
  // A width of 1 is less than both caps together, yet they are drawn whole. Anchored right at 4,
  // their 3 pixels cover x 1 to 3.
  EXPECT_EQ(Row(5, [](Graphics& g) { Lib::DrawWide(g, Res(), 0, 4, 0, 1, ANCHOR_RIGHT); }),
            ".RRB.");
  EXPECT_EQ(Picture(1, 5, [](Graphics& g) { Lib::DrawHeight(g, Res(), 0, 0, 0, 4); }),
            (Rows{"R", "G", "G", "B", "."}));
}

TEST_F(LibDrawing, ANinePartBoxFillsItsRectangleAndEndsAtAnyScale) {
  Define(0, {{"R"}, {"G"}, {"R"}, {"B"}, {"W"}, {"B"}, {"Y"}, {"G"}, {"Y"}});
  // The nine frames are the box's parts in reading order. Corners appear once, and the edges and
  // the inside repeat to fill the remaining 2 by 2 pixels.
  EXPECT_EQ(Picture(5, 4, [](Graphics& g) { Lib::DrawRepeatBox(g, Res(), 0, 0, 0, 4, 4, 1); }),
            (Rows{"RGGR.", "BWWB.", "BWWB.", "YGGY."}));
  // A piece one pixel wide has no whole pixel left at half scale, and repeating by a step of 0
  // would never finish. Nothing is drawn, but the call must return.
  EXPECT_EQ(Row(4, [](Graphics& g) { Lib::DrawRepeatBox(g, Res(), 0, 0, 0, 4, 4, 0.5f); }), "....");
}

TEST_F(LibDrawing, MoneyHasASignCommasAndAUnit) {
  // A frame's number is the digit it shows. The 1 gets a colour of its own so that both ends of
  // 100001 can be told from the zeros.
  std::vector<Rows> glyphs(GLYPH_MINUS + 1, {"WW"});
  glyphs[1] = {"GG"};
  glyphs[GLYPH_MONEY] = {"Y"};
  glyphs[GLYPH_COMMA] = {"B"};
  glyphs[GLYPH_MINUS] = {"RR"};
  Define(RESCOM_SEB_NUM_RED, glyphs);

  // Each comma opens a gap of three pixels, so that it never covers a digit.
  const Rows picture = Picture(20, 7, [](Graphics& g) {
    const Lib::Extent extent = Lib::DrawMoney(g, -100001, 19, 0, ANCHOR_RIGHT, Lib::NO);
    EXPECT_EQ(extent.left, 1);
    EXPECT_EQ(extent.right, 19);
  });
  EXPECT_EQ(picture[0], "...GGWWWW...WWWWGG.Y");
  // The minus sign sits one row below the digits' top and the comma six rows below it, so three
  // rows of the picture are compared.
  EXPECT_EQ(picture[1], ".RR.................");
  EXPECT_EQ(picture[6], "........B...........");
}

TEST_F(LibDrawing, AnAnimatedNumberLiftsEachGlyphInTurn) {
  // All ten digits look alike, because just their heights matter here.
  Define(RESCOM_SEB_NUM_SMALL, std::vector<Rows>(10, {"W"}));
  EXPECT_EQ(
      Picture(
          4, 3,
          [](Graphics& g) {
            // The first digit has reached the second offset, 2, and the next one is a step behind
            // at 1. The last two have not begun and stay at 0.
            Lib::DrawNumAnime(g, 1234, 0, 0, 0, RESCOM_SEB_NUM_SMALL, -1, Array<int>{1, 2}, 1, 1);
          }),
      (Rows{"..WW", ".W..", "W..."}));
}

TEST_F(LibDrawing, GaugesShowAPartOfTheirBar) {
  Define(0, {{"BBBB"}, {"WYWY"}}, true);
  // 74 percent of 4 pixels is 2.96, which is cut down to 2. Values below 0 and above 100 count as
  // an empty and a full bar.
  EXPECT_EQ(Row(4, [](Graphics& g) { Lib::DrawMater(g, 0, 0, 0, 74); }), "WYBB");
  EXPECT_EQ(Row(4, [](Graphics& g) { Lib::DrawMater(g, 0, 0, 0, -5); }), "BBBB");
  EXPECT_EQ(Row(4, [](Graphics& g) { Lib::DrawMater(g, 0, 0, 0, 150, GREEN); }), "GGGG");
  // Three pixels are filled from the right. They are the bar's first three, moved over; cutting
  // the bar in place would have shown YWY.
  EXPECT_EQ(Row(4, [](Graphics& g) { Lib::DrawMaterReverse(g, 0, 0, 0, 75); }), "BWYW");
}

TEST_F(LibDrawing, AThreePartGaugeFillsInProportionToItsInside) {
  Define(0, {{"R"}, {"B"}, {"WWWWWWWW"}, {"GGGGGGGG"}});
  // Of the 10 pixels the two caps take one each, so the filling has 8 to work with: 1 of 4 gives 2
  // pixels.
  const auto gauge = [](int value, int max) {
    return Picture(10, 2,
                   [=](Graphics& g) { App().DrawGauge(g, 0, 0, 10, value, max, *Res().seb[0]); });
  };
  EXPECT_EQ(gauge(1, 4), (Rows{"RWWWWWWWWB", ".GG......."}));
  EXPECT_EQ(gauge(9, 4), (Rows{"RWWWWWWWWB", ".GGGGGGGG."}));
  EXPECT_EQ(gauge(-3, 4)[1], "..........");
  // A maximum of 0 shows a full gauge instead of dividing by it.
  EXPECT_EQ(gauge(1, 0)[1], ".GGGGGGGG.");
}

TEST_F(LibDrawing, SpritesTurnAboutTheirCentreAndShineUnderTheBand) {
  Define(0, {{"RGB"}});
  // The sprite covers x 1 to 3 and turns about x 2. A quarter turn stands it upright, so a frame
  // one pixel high shows just its centre. The horizontal flip takes no notice of the angle.
  const auto turned = [](int mode, float angle) {
    return Row(5, [&](Graphics& g) { Lib::DrawRotate(g, Res(), 1, 0, 0, 0, 1, mode, angle); });
  };
  EXPECT_EQ(turned(Lib::FLIP_ROTATE, 180), ".BGR.");
  EXPECT_EQ(turned(Lib::FLIP_ROTATE, 90), "..G..");
  EXPECT_EQ(turned(Lib::FLIP_HORIZONTAL, 270), ".BGR.");

  // The band covers x 2 and 3 at this moment, so the red pixel at x 1 stays undrawn.
  EXPECT_EQ(Row(5, [](Graphics& g) { Lib::DrawSlashShiningImg(g, Res().img[0], 1, 0, 9, 2); }),
            "..GB.");
}

TEST_F(LibDrawing, ARoundBoxLooksTheSameOnceItsCornersAreCached) {
  const Draw box = [](Graphics& g) { Lib::DrawRoundBox(g, 0, 0, 12, 12, RED, GREEN, BLUE); };
  const Rows byPixels = Picture(12, 12, box);
  EXPECT_EQ(Rows(byPixels.begin(), byPixels.begin() + 5),
            (Rows{"....RRRR....", "..RRGGGGRR..", ".RGGBBBBGGR.", ".RGBBBBBBGR.", "RGBBBBBBBBGR"}));

  // The corner image is ready after the app's update methods have run. The assertion matters:
  // without an image, the second picture would be drawn pixel by pixel again and the comparison
  // would prove nothing.
  IApplication::GetCurrentApp()->ExecuteUpdateMethods();
  ASSERT_TRUE(Lib::GetCornerImg(RED, GREEN, BLUE)->img_);
  EXPECT_EQ(Picture(12, 12, box), byPixels);
}

TEST_F(LibDrawing, GradientsPatternsAndLines) {
  const auto gradient = support::PaintFrame(
      1, 10, [](Graphics& g) { Lib::FillGradationRectV(g, 0, 0, 1, 10, 0, 100, 2, 100, true); });
  Array<int> blues;
  // The colours 0 and 100 lie wholly in the lowest byte, so blue tells the whole gradient.
  for (const uint32_t pixel : gradient.Pixels()) blues.push_back(pixel & 0xFF);
  EXPECT_THAT(blues, testing::ElementsAre(60, 60, 60, 60, 40, 40, 20, 20, 0, 0));

  EXPECT_EQ(Picture(6, 3,
                    [](Graphics& g) {
                      // The pattern of 2 by 2 squares is shifted by one pixel, which leaves one
                      // column of the first square.
                      Lib::FillCheck(g, 0, 0, 5, 3, RED, BLUE, {1, 0}, 2);
                    }),
            (Rows{"RBBRR.", "RBBRR.", "BRRBB."}));
  EXPECT_EQ(Picture(11, 4,
                    [](Graphics& g) {
                      Lib::SetColor(g, RED);
                      // Both end points belong to the line, so it covers 11 columns for a distance
                      // of 10.
                      Lib::DrawLine(g, 0, 0, 10, 3);
                      Lib::DrawBrokenLine(g, 0, 3, 5, 2);
                    }),
            (Rows{"RRRR.......", "....RRR....", ".......RRR.", "RR..RR....R"}));
}

TEST_F(LibDrawing, ClipAreaSpeaksLogicalUnits) {
  Picture(40, 40, [](Graphics& g) {
    g.Scale(200);
    g.SetRenderRect(2, 2, 16, 16);
    g.SetOrigin(1, 1);
    g.SetClip(2, 2, 5, 5);
    // The clip spans 2 to 7 both ways; cut with an area starting at 0, 4 it leaves x 2 to 7 and y
    // 4 to 7. The scale and the origin must not show in the result.
    EXPECT_EQ(Lib::ClipArea(g, 0, 4, 9, 9), (Rect{2, 4, 5, 3}));
    // From 6.5 to 7 less than a whole unit is left, which counts as nothing.
    EXPECT_EQ(Lib::ClipArea(g, 6.5f, 2, 9, 9), std::nullopt);
  });
}

TEST_F(LibDrawing, ATagStringBeginsInTheCurrentColour) {
  const Rows picture = Picture(40, 12, [](Graphics& g) {
    // Closing the tag leads to the white passed in, not back to this blue, which lasts until the
    // first tag.
    Lib::SetColor(g, BLUE);
    Lib::DrawTagString(g, "■<co=ff0000>■</co><br>■", 0, 0, Graphics::WHITE, ANCHOR_LEFT);
  });
  std::string colors = picture[6];
  // Background and mixed pixels are removed and runs of one letter joined, so the check depends on
  // the order of colours and not on the size of the glyphs.
  std::erase_if(colors, [](char c) { return c == '.' || c == '?'; });
  colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
  EXPECT_EQ(colors, "BRW");
}

}  // namespace
}  // namespace game
