/*
 * Paints small pictures and compares their pixels, often as rows of letters in which a dot is an
 * untouched pixel. The OnEveryPath tests run three times: straight to the frame, inside a batch,
 * and into an offscreen layer that is then drawn as an image. Paint chooses the path from the test
 * parameter, and Picture turns its pixels into letters. One expected result serves all three
 * paths, except that a layer's text ignores a clip. The Screen tests cover the window, batched
 * text and the state that Graphics keeps.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/gpu/window_framebuffer.h"
#include "framework/graphics/offscreen.h"
#include "support/drawing.h"
#include "support/test_window.h"

namespace orvo {
namespace {

using support::MakeImage, support::PaintFrame, support::Rows, support::ToRows;
using Draw = std::function<void(Graphics&)>;

enum class Path { Immediate, Batched, Layer };

// Every rule of drawing must hold on all three output paths.
class OnEveryPath : public testing::TestWithParam<Path>, protected support::Sandbox {
 protected:
  engine::gpu::Bitmap Paint(int width, int height, const Draw& draw) {
    Shared<Offscreen> layer;
    if (GetParam() == Path::Layer) {
      const auto render = [&](Graphics& g, Offscreen& offscreen) {
        // Gives the layer the same black ground as the frame, so that untouched pixels match on
        // each path.
        offscreen.Clear(Graphics::BLACK);
        g.SetClipEnable(true);
        draw(g);
        return true;
      };
      const Offscreen::Layout layout{width, height, Image::Format::RGB24};
      layer = Offscreen::CreateOffscreen(
          render, nullptr, [=] { return layout; }, 0);
    }

    return PaintFrame(width, height, [&](Graphics& g) {
      // The batch has to be open before draw runs. A layer gets its content from its own callback
      // and is merely copied here.
      if (GetParam() == Path::Batched) g.BeginGLRender(true);
      layer ? g.DrawImage(layer->GetImage(), 0, 0) : draw(g);
    });
  }

  Rows Picture(int width, int height, const Draw& draw) {
    return ToRows(Paint(width, height, draw));
  }

  // Four different colours, so that each flip or turn gives a picture of its own.
  const Shared<Image> corners = MakeImage({"RG", "BW"});
};

INSTANTIATE_TEST_SUITE_P(Graphics, OnEveryPath,
                         testing::Values(Path::Immediate, Path::Batched, Path::Layer));

// Compares red, green and blue with a tolerance of 2 each, since blending rounds; the top byte,
// alpha, is ignored.
MATCHER_P(IsAbout, rgb, "") {
  *result_listener << std::hex << arg;
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(int(arg >> shift & 0xFF) - int(rgb >> shift & 0xFF)) <= 2;
  });
}

TEST_P(OnEveryPath, ImagesStandUprightAndFlipAboutTheirCentre) {
  const Rows picture = Picture(10, 3, [&](Graphics& g) {
    // The modes are consecutive numbers, and each image keeps to its own two columns because it
    // flips in place. The last mode turns RG over BW into GW over RB.
    for (int mode = Graphics::FLIP_NONE; mode <= Graphics::FLIP_ROTATE_LEFT; mode++) {
      const FlipScope flip(g, mode);
      g.DrawImage(corners, mode * 2, 0);
    }
  });
  EXPECT_EQ(picture, (Rows{"RGGRBWWBGW", "BWWBRGGRRB", ".........."}));
}

TEST_P(OnEveryPath, ScaledPixelArtStaysEven) {
  const Rows picture = Picture(10, 4, [&](Graphics& g) {
    g.Scale(400);
    // Takes the lower row of the image, B and W; at 400 percent nothing of the row above may bleed
    // in.
    g.DrawImage(corners, 0, 0, 0, 1, 2, 1);
  });
  EXPECT_EQ(picture, Rows(4, "BBBBWWWW.."));
}

TEST_P(OnEveryPath, LaterDrawsCoverEarlierOnesWhateverTheirMaterial) {
  const Shared<Image> holed = MakeImage({"G G"});
  const Rows picture = Picture(6, 1, [&](Graphics& g) {
    g.DrawImage(holed, 0, 0);
    g.SetColor(Graphics::RED);
    g.FillRect(2, 0, 4, 1);
    g.DrawImage(holed, 3, 0);
    g.SetColor(Graphics::BLUE);
    g.FillRect(5, 0, 1, 1);
  });
  // Red shows at 4 through the hole of the second image. Drawing all images before all fills would
  // cover the G at 3.
  EXPECT_EQ(picture, Rows{"G.RGRB"});
}

TEST_P(OnEveryPath, OrderSurvivesThousandsOfAlternatingMaterials) {
  const Array<Shared<Image>> images{MakeImage({"RR"}), MakeImage({"GG"})};
  const Rows picture = Picture(2000, 1, [&](Graphics& g) {
    // Each image is two wide and the next covers its right half, so colours alternate; a draw out
    // of turn would leave two equal neighbours.
    for (int x = 0; x < 2000; x++) g.DrawImage(images[x % 2], x, 0);
  });
  EXPECT_EQ(picture[0].find("RR"), std::string::npos);
  EXPECT_EQ(picture[0].find("GG"), std::string::npos);
}

TEST_P(OnEveryPath, RenderModesMixSourceAndDestination) {
  struct Case {
    Graphics::RenderMode mode;
    int expected;
  };
  const Shared<Image> source = Image::CreateImage(1, 1);
  source->Clear(0xFF640000);

  // Ratios are out of 255. Adding at 128 and 128 gives red 50 + 64 = 114 = 0x72 and green 100 =
  // 0x64. Subtracting takes the source from the destination: 128 - 100 = 28 = 0x1C.
  for (const auto& [mode, expected] :
       {Case{{Graphics::OP_REPL, 128, 0}, 0x320000}, Case{{Graphics::OP_ADD, 128, 128}, 0x726400},
        Case{{Graphics::OP_ADD, 255, 255}, 0xE4C800}, Case{{Graphics::OP_ADD, 51, 51}, 0x2E2800},
        Case{{Graphics::OP_SUB, 255, 255}, 0x1CC800}, Case{{Graphics::OP_SUB, 0, 128}, 0x406400}}) {
    const auto pixels = Paint(2, 1, [&](Graphics& g) {
      g.SetColor(0xFF80C800);
      g.FillRect(0, 0, 2, 1);
      const RenderModeScope scope(g, mode.op, mode.srcRatio, mode.dstRatio);
      g.SetColor(100, 0, 0);
      // A fill on the left and an image of the same colour on the right must blend alike.
      g.FillRect(0, 0, 1, 1);
      g.DrawImage(source, 1, 0);
    });
    EXPECT_THAT(pixels.Pixels(), testing::Each(IsAbout(expected))) << mode.op << mode.srcRatio;
  }
}

TEST_P(OnEveryPath, BlendModesTintLightAndGrey) {
  const Shared<Image> yellow = MakeImage({"Y "});
  const auto blended = [&](int mode, int color) {
    const auto pixels = Paint(2, 1, [&](Graphics& g) {
      const BlendModeScope blend(g, mode, color);
      g.DrawImage(yellow, 0, 0);
    });
    // The tint does not fill the transparent pixel.
    EXPECT_THAT(pixels.At(1, 0), IsAbout(0));
    return pixels.At(0, 0);
  };

  // The top byte weighs the tint: 0x80 mixes yellow and blue half and half.
  EXPECT_THAT(blended(Graphics::BLEND_COLOR, 0x800000FF), IsAbout(0x7F7F80));
  EXPECT_THAT(blended(Graphics::BLEND_COLOR, 0xFF00FFFF), IsAbout(0x00FFFF));
  // Light multiplies channel by channel, so yellow's blue stays 0. Grey is the plain mean: (255 +
  // 255 + 0) / 3 = 170 = 0xAA.
  EXPECT_THAT(blended(Graphics::BLEND_LIGHT, 0xFF8040FF), IsAbout(0x804000));
  EXPECT_THAT(blended(Graphics::BLEND_GRAYSCALE, 0), IsAbout(0xAAAAAA));
}

TEST_P(OnEveryPath, TranslucentPixelsShowWhatLiesBehindButNotWhatCoversThem) {
  // Translucent and opaque pixels share one image: the translucent ones must mix with the blue
  // below and still stay under the later red.
  const Shared<Image> mixed = MakeImage({"hhG"});
  const auto pixels = Paint(3, 1, [&](Graphics& g) {
    g.SetColor(Graphics::BLUE);
    g.FillRect(0, 0, 3, 1);
    g.DrawImage(mixed, 0, 0);
    g.SetColor(Graphics::RED);
    g.FillRect(1, 0, 1, 1);
  });
  EXPECT_THAT(pixels.Pixels(),
              testing::ElementsAre(IsAbout(0x8080FF), IsAbout(0xFF0000), IsAbout(0x00FF00)));
}

TEST_P(OnEveryPath, ClipRectNarrowsAndPushClipReplaces) {
  const Rows picture = Picture(8, 3, [](Graphics& g) {
    const auto fillRow = [&](int y, int color) {
      g.SetColor(color);
      g.FillRect(-9, y, 99, 1);
    };
    g.SetOrigin(1, 0);
    g.SetClip(0, 0, 4, 3);
    {
      // In screen pixels the outer clip covers 1 to 4. ClipRectScope intersects it with 3 and
      // beyond, leaving 3 and 4; ClipScope ignores it and runs to the edge. The last row shows
      // that both are undone.
      const ClipRectScope narrowed(g, 2, 0, 9, 3);
      fillRow(0, Graphics::RED);
    }
    {
      const ClipScope replaced(g, 2, 0, 9, 3);
      fillRow(1, Graphics::LIME);
    }
    fillRow(2, Graphics::BLUE);
  });
  EXPECT_EQ(picture, (Rows{"...RR...", "...GGGGG", ".BBBB..."}));
}

TEST_P(OnEveryPath, ImageClipCutsTheSourceFromTheMirroredEnd) {
  const Shared<Image> strip = MakeImage({"RGBW"});
  const Rows picture = Picture(4, 2, [&](Graphics& g) {
    // NAN leaves the vertical bounds open. Flipped, the strip reads WBGR and the clip keeps its
    // first three, so R is lost rather than W.
    g.SetImageClip(0, NAN, 3, NAN);
    g.DrawImage(strip, 0, 0);
    const FlipScope flip(g, Graphics::FLIP_HORIZONTAL);
    g.DrawImage(strip, 0, 1);
  });
  EXPECT_EQ(picture, (Rows{"RGB.", "WBG."}));
}

TEST_P(OnEveryPath, LocalMatricesActAboutTheCallOrTheBlock) {
  const Rows picture = Picture(8, 4, [&](Graphics& g) {
    const MatrixScope doubled(g, Matrix::Scale(2));
    g.SetColor(Graphics::RED);
    // The scale works about the call's own position, so x stays 1 and just the size doubles.
    g.FillRect(1, 0, 1, 1);

    PointF block{2, 2};
    // From here it works about the block: x = 3 lies 1 from the block at 2 and lands at 2 + 1 * 2
    // = 4.
    const LocalCoordinateScope local(g, block.x, block.y);
    g.DrawImage(corners, block.x + 1, block.y, 0, 1, 2, 1);
  });
  EXPECT_EQ(picture, (Rows{".RR.....", ".RR.....", "....BBWW", "....BBWW"}));
}

TEST_P(OnEveryPath, ShapesCoverTheirPixels) {
  const Rows picture = Picture(12, 4, [](Graphics& g) {
    g.SetColor(Graphics::WHITE);
    // Outlines include their far edge: 3 by 2 covers 4 by 3 pixels, and the line to x = 4 covers
    // five.
    g.DrawRect(0, 0, 3, 2);
    g.DrawLine(0, 3, 4, 3);
    g.DrawLine(6, 0, 6, 4, 3);

    constexpr FixedArray<float, 9> triangle{9, 0, 0, 12.5f, 0, 0, 9, 3.5f, 0};
    g.DrawPolygons(nullptr, triangle, {}, FixedArray{Graphics::RED, Graphics::RED, Graphics::RED},
                   FixedArray{0, 1, 2});
  });
  EXPECT_EQ(picture, (Rows{"WWWW.WWW.RRR", "W..W.WWW.RR.", "WWWW.WWW.R..", "WWWWWWWW...."}));
}

TEST_P(OnEveryPath, ArcsRunCounterClockwiseFromTheRight) {
  const auto ink = [&](const Draw& draw) {
    return support::FindInk(Paint(40, 40, [&](Graphics& g) {
      g.SetColor(Graphics::WHITE);
      draw(g);
    }));
  };
  EXPECT_EQ(ink([](Graphics& g) { g.FillArc(0, 0, 40, 40, 0, 90); }), (Rect{20, 0, 20, 20}));
  EXPECT_EQ(ink([](Graphics& g) { g.FillArc(0, 0, 40, 40, 0, -90); }), (Rect{20, 20, 20, 20}));
  EXPECT_EQ(ink([](Graphics& g) { g.DrawArc(0, 0, 40, 40, 90, 180, 2); }), (Rect{0, 0, 20, 40}));
}

TEST_P(OnEveryPath, TextIsAnchoredAndClipped) {
  const auto ink = [&](int anchor, float clipWidth) {
    return support::FindInk(Paint(64, 64, [&](Graphics& g) {
      g.SetClip(0, 0, clipWidth, 64);
      g.SetColor(Graphics::WHITE);
      g.PushFont(20);
      g.DrawString("国", 32, 32, anchor);
    }));
  };

  const Rect hanging = ink(ANCHOR_DEFAULT, 64);
  EXPECT_NEAR(hanging.Center().x, 42, 1);
  EXPECT_NEAR(hanging.Center().y, 42, 1);
  EXPECT_NEAR(hanging.height, 18, 2);
  // The text cell is 20 wide and high, so right and middle anchoring move it 20 left and 10 up.
  EXPECT_EQ(ink(ANCHOR_RIGHT | ANCHOR_MIDDLE, 64),
            (Rect{hanging.x - 20, hanging.y - 10, hanging.width, hanging.height}));
  // A layer's text obeys only the screen's clip.
  EXPECT_EQ(ink(ANCHOR_DEFAULT, 40).Right(), GetParam() == Path::Layer ? hanging.Right() : 40);
}

using Screen = support::Drawing;

TEST_F(Screen, TheWindowShowsTheFrameUpright) {
  PaintFrame(2, 2, [](Graphics& g) { g.DrawImage(MakeImage({"RG", "BW"}), 0, 0); });
  const engine::Window& window = support::TestWindow();
  engine::gpu::Present(window.Width(), window.Height());

  uint32_t bottomLeft = 0;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, engine::gpu::WindowFramebuffer());
  // GL counts rows from the bottom, so row 0 holds the picture's lower row and its blue corner is
  // expected.
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bottomLeft);
  EXPECT_EQ(bottomLeft, engine::gpu::PackColor({0, 0, 1, 1}));
}

// Without a display too, where the window's first surface never grows.
TEST_F(Screen, TheWindowIsReadBackWholeAtEverySizeItTakes) {
  engine::Window& window = support::TestWindow();
  const int firstWidth = window.Width(), firstHeight = window.Height();
  const struct {
    // The last size gives the window back as it was.
    int width, height;
  } sizes[] = {{2400, 300}, {300, 1600}, {1920, 1080}, {240, 240}, {firstWidth, firstHeight}};
  for (const auto& size : sizes) {
    window.Resize(size.width, size.height);
    window.RefreshSize();
    ASSERT_EQ(window.Width(), size.width);
    ASSERT_EQ(window.Height(), size.height);

    PaintFrame(2, 2, [](Graphics& g) { g.DrawImage(MakeImage({"WW", "WW"}), 0, 0); });
    engine::gpu::Present(window.Width(), window.Height());
    const engine::gpu::Bitmap shown = engine::gpu::ReadWindow(window.Width(), window.Height());
    ASSERT_EQ(shown.Width(), size.width);
    EXPECT_EQ(std::ranges::count(shown.Pixels(), 0xFFFFFFFF), size.width * size.height)
        << size.width << "x" << size.height;
  }
}

TEST_F(Screen, BatchedTextIsDrawnOverTheShapesOfItsBatch) {
  const auto pixels = PaintFrame(20, 20, [](Graphics& g) {
    g.BeginGLRender(true);
    g.SetColor(Graphics::WHITE);
    g.DrawString("国", 0, 0);
    g.SetColor(Graphics::BLACK);
    // Within a batch, text comes after the shapes, so this later rectangle does not hide the
    // glyph.
    g.FillRect(0, 0, 20, 20);
  });
  EXPECT_GT(support::FindInk(pixels).width, 8);
}

TEST_F(Screen, StateIsNormalisedAndExtraPopsAreHarmless) {
  Graphics g;
  // A destination ratio of 1 is treated as plain replacement. Colour channels are clamped to 0 to
  // 255.
  g.SetRenderMode(Graphics::OP_ADD, 255, 1);
  EXPECT_TRUE(g.GetRenderMode().IsReplace());
  g.SetColor(300, -5, 128, 999);
  EXPECT_EQ(g.GetColor(), int(0xFFFF0080));
  EXPECT_THROW(g.PushBlendMode(4, 0), ArgumentException);

  g.Scale(150);
  g.SetRenderRect(10, 20, 100, 50);
  g.PushOrigin(4, 4, true);
  g.PushOrigin(4, 4, true);
  // The two origins add up and one is taken back; the unmatched pops below do nothing. That leaves
  // (10 + 4 + 2) * 1.5 = 24 and (20 + 4) * 1.5 = 36.
  g.PopOrigin();
  g.PopMatrix();
  g.PopClip();
  EXPECT_EQ(g.GetClip(), (Rect{15, 30, 150, 75}));
  EXPECT_EQ(g.GetTransPoint(2, 0), (PointF{24, 36}));
}

TEST(Matrix, PreAndPostOperationsActInOppositeOrder) {
  // Post acts after the matrix: (1 + 5) * 2 = 12. Pre acts before it: 1 * 2 + 5 = 7.
  EXPECT_EQ(Matrix::Translate(5, 7).PostScale(2, 2, 0, 0).MapPoints(1, 1), (PointF{12, 16}));
  EXPECT_EQ(Matrix::Translate(5, 7).PreScale(2, 2, 0, 0).MapPoints(1, 1), (PointF{7, 9}));
  EXPECT_EQ(Matrix::Scale(2, 3, 10, 10).MapPoints(11, 11), (PointF{12, 13}));
  EXPECT_NEAR(Matrix::Rotate(90).MapPoints(1, 0).y, 1, 1e-6);
  EXPECT_THROW(Matrix::Rotate(NAN), ArgumentException);
}

}  // namespace
}  // namespace orvo
