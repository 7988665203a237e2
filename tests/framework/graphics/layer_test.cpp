/*
 * Draws layers, which are pictures gathered from static and dynamic parts, and compares the shown
 * row with letters. The fixture's layer calls back into the fields dynamics, statics, redraw and
 * layout, so a test changes a field and calls Show to run the next pass. Static parts are gathered
 * once and kept until an image in them is replaced, while dynamic parts are drawn in each pass.
 * The replaced new and delete count this thread's allocations for the last test.
 */
#include <gmock/gmock.h>

#include "engine/gpu/renderer.h"
#include "engine/gpu/texture.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/text_layout.h"
#include "support/drawing.h"

namespace {

// Counts this thread's allocations. The rasteriser's own, through malloc, are not ours.
thread_local int64_t allocations = 0;

}  // namespace

// Every unaligned form of new and delete is replaced, so that no block goes back to an allocator
// other than its own: a sanitizer's, say, for the forms left out. The aligned forms stay the
// runtime's on both sides.
void* operator new(size_t size) {
  allocations++;
  if (void* block = std::malloc(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](size_t size) {
  return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  allocations++;
  return std::malloc(size);
}
void* operator new[](size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
  std::free(block);
}
// The size can be ignored, because free finds it by itself.
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept {
  std::free(block);
}
[[gnu::noinline]] void operator delete[](void* block) noexcept {
  std::free(block);
}
[[gnu::noinline]] void operator delete[](void* block, size_t) noexcept {
  std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
[[gnu::noinline]] void operator delete[](void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}

namespace orvo {
namespace {

using support::MakeImage, support::PaintFrame, support::Rows, support::ToRows;
using Draw = std::function<void(Graphics&)>;

class Layers : public support::Drawing {
 protected:
  // Shows the top row of the layer.
  std::string Show(int width = 6) {
    return ToRows(
        PaintFrame(width, 1, [&](Graphics& g) { g.DrawImage(layer->GetImage(), 0, 0); }))[0];
  }

  static void Fill(Graphics& g, int color, float x, float width) {
    g.SetColor(color);
    g.FillRect(x, 0, width, 1);
  }

  Draw dynamics = [](Graphics&) {};
  Draw statics = [](Graphics&) {};
  // False makes the pass report no new picture: the layer keeps the old one and drops what
  // dynamics drew.
  bool redraw = true;
  int staticRuns = 0;
  Offscreen::Layout layout{33, 1};

  // Declared last because its callbacks reach the fields above through this: they are built before
  // the layer and destroyed after it.
  const Shared<Offscreen> layer = Offscreen::CreateOffscreen(
      [this](Graphics& g, Offscreen& offscreen) {
        if (redraw) offscreen.Clear(0);
        dynamics(g);
        return redraw;
      },
      [this](Graphics& g, Offscreen&) {
        staticRuns++;
        statics(g);
        return true;
      },
      [this] { return layout; }, 0);
};

TEST_F(Layers, ExplicitDepthOrdersStaticAndDynamicParts) {
  statics = [](Graphics& g) {
    g.GetMeshManager().SetDepth(20);
    Fill(g, Graphics::BLUE, 1, 2);
  };
  // Depth decides, not the order of calls: red is drawn before lime yet lies over it, and the
  // static blue comes in between. Yellow, set with true, goes behind the rest despite its 99 and
  // shows at x 5 alone. White, set to the front, covers red at x 3.
  dynamics = [](Graphics& g) {
    g.GetMeshManager().SetDepth(30);
    Fill(g, Graphics::RED, 2, 2);
    g.GetMeshManager().SetDepth(10);
    Fill(g, Graphics::LIME, 0, 5);
    g.GetMeshManager().SetDepth(99, true);
    Fill(g, Graphics::YELLOW, 0, 6);
    g.GetMeshManager().SetDepthFront();
    Fill(g, Graphics::WHITE, 3, 1);
  };
  EXPECT_EQ(Show(), "GBRWGY");
}

TEST_F(Layers, StaticsAreGatheredOnceAndThenOnlyMoved) {
  statics = [](Graphics& g) { Fill(g, Graphics::RED, 0, 1); };
  EXPECT_EQ(Show(), "R.....");

  layer->RenderAlterStatics(
      [](Graphics& g, Offscreen&) { return Fill(g, Graphics::LIME, 1, 1), true; });
  layer->RenderMultiStatics(
      2, [](Graphics& g, Offscreen&, int) { return Fill(g, Graphics::BLUE, 0, 1), true; });
  // Moves both the first statics and the altered ones by 1: red to x 1, lime to x 2. Set 2 is
  // moved to x 4 and doubled in width, so its one blue pixel covers 4 and 5.
  layer->SetStaticsTransform(1, 0, 0, 1, 1);
  layer->SetMultiStaticsTransform(2, 4, 0, 0, 2, 1);
  layout.width = 65;
  EXPECT_EQ(Show(), ".RG.BB");
  // The 65 by 1 asked for is rounded up to 128 by 32, and the wider layer does not gather its
  // statics again.
  EXPECT_EQ(layer->GetWidth(), 128);
  EXPECT_EQ(layer->GetHeight(), 32);
  EXPECT_EQ(staticRuns, 1);
}

TEST_F(Layers, ReplacingAnImageRebuildsTheStaticsAndLeaksNothing) {
  Shared<Image> season = MakeImage({"W"});
  statics = [&](Graphics& g) { g.DrawImage(season, 0, 0); };
  EXPECT_EQ(Show(1), "W");
  // Taken after the first pass, so it includes the picture and the layer. Each replaced picture
  // must then give its texture back.
  const int textures = engine::gpu::Texture::LiveCount();

  for (const char* color : {"G", "Y", "R"}) {
    season = MakeImage({color});
    EXPECT_EQ(Show(1), color);
  }
  EXPECT_EQ(engine::gpu::Texture::LiveCount(), textures);

  layer->Dispose();
  EXPECT_EQ(Show(1), ".");
  EXPECT_EQ(engine::gpu::Texture::LiveCount(), textures - 1);
}

TEST_F(Layers, AKeptPictureKeepsItsImagesAndAFailedPassIsSurvived) {
  const Shared<Image> image = MakeImage({"R"});
  dynamics = [&](Graphics& g) { g.DrawImage(image, 0, 0); };
  Show();

  redraw = false;
  dynamics = [](Graphics& g) { Fill(g, Graphics::BLUE, 0, 6); };
  Config::checkCount_ += 7;
  EXPECT_EQ(Show(), "R.....");
  // A layer that is not redrawn still stamps its images with the current frame, or they could
  // expire while it shows them.
  EXPECT_EQ(image->checkCount_, Config::checkCount_);

  redraw = true;
  const Draw working = std::exchange(dynamics, [](Graphics&) { throw IOException(); });
  EXPECT_NO_THROW(Show());
  // The flag must be cleared although the callback threw, or rendering would seem to go on after
  // the pass.
  EXPECT_FALSE(Offscreen::IsRendering());
  dynamics = working;
  EXPECT_EQ(Show(), "BBBBBB");
}

TEST_F(Layers, OnlyTheVisibleAreaIsRendered) {
  dynamics = [](Graphics& g) { Fill(g, Graphics::RED, 0, 6); };
  layer->SetVisibleArea({2, 0, 3, 1});
  EXPECT_EQ(Show(), "..RRR.");
}

TEST_F(Layers, TextFollowsTheLayerAndIsDrawnAtTheScreensResolution) {
  layout = {64, 64};
  dynamics = [](Graphics& g) {
    g.SetColor(Graphics::WHITE);
    g.DrawString("国", 10, 20);
  };
  // The text lands at 10 + 5 and 20 + 7, which the scaled draw doubles to 30 and 54, and its font
  // of 12 becomes 24. Equal pixels mean that the glyph was rasterised at its final size, not
  // stretched.
  layer->SetDynamicsTransform(5, 7, 0, 1, 1);

  const auto replayed = PaintFrame(128, 128, [&](Graphics& g) {
    g.DrawScaledImage(layer->GetImage(), 0, 0, 128, 128, 0, 0, 64, 64);
  });
  const auto direct = PaintFrame(128, 128, [](Graphics& g) {
    g.SetColor(Graphics::WHITE);
    g.PushFont(24);
    g.DrawString("国", 30, 54);
  });
  // Guards the comparison below, which two blank frames would pass.
  EXPECT_GT(support::FindInk(direct).width, 16);
  EXPECT_TRUE(std::ranges::equal(replayed.Pixels(), direct.Pixels()));
}

TEST_F(Layers, OneShotRenderFillsAnImageUpright) {
  const Shared<Image> target = Image::CreateImage(3, 2, Image::Format::ARGB32);
  const Shared<Image> source = MakeImage({"RG", "B "});
  Offscreen::Render(target,
                    [&](Graphics& g, Offscreen&) { return g.DrawImage(source, 0, 0), true; });

  // A flip would put B in the upper row. The third column stays clear, and the alpha type follows
  // from the new pixels.
  EXPECT_EQ(ToRows(target->GetNativePixels(0, 0, 3, 2)), (Rows{"RG ", "B  "}));
  EXPECT_EQ(target->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
  // A layer's own image is refused before the null callback is called.
  EXPECT_THROW(Offscreen::Render(layer->GetImage(), nullptr), InvalidCastException);
}

// A layer that is made again takes over the memory of the one before it, and starts clear all
// the same.
TEST_F(Layers, ARenderTargetMadeAgainAtTheSameSizeStartsClear) {
  using engine::gpu::Texture;
  const auto make = [] {
    return Texture::CreateRenderTarget(4, 2, engine::gpu::PixelFormat::Argb32,
                                       engine::gpu::TextureFilter::Point);
  };
  std::shared_ptr<Texture> target = make();
  {
    const engine::gpu::TargetScope scope(target);
    engine::gpu::ClearColor({1, 0, 0, 1});
  }
  EXPECT_EQ(ToRows(target->ReadBack(4, 2)), (Rows{"RRRR", "RRRR"}));

  target = make();
  EXPECT_EQ(ToRows(target->ReadBack(4, 2)), (Rows{"    ", "    "}));
}

TEST_F(Layers, SteadyDrawingTakesFewDrawCallsAndNoAllocation) {
  const Shared<Image> sheet = MakeImage({"RG", "B "});
  const Draw crowd = [&](Graphics& g) {
    for (int i = 0; i < 2000; i++) {
      const FlipScope flip(g, i % 4);
      g.DrawImage(sheet, i % 32, 0, i % 2, 0, 1, 2);
    }
    const AlphaScope alpha(g, 100);
    g.FillArc(0, 0, 20, 20, 0, 270);
    g.DrawString("一年四季都可以滑雪的度假村", 0, 0);
    g.DrawString2("一年四季都可以<co=ff0000>滑雪</co>", 0, 0);
  };
  dynamics = crowd;

  int64_t drawCalls = 0;
  int64_t allocated = 0;
  for (int frame = 0; frame < 4; frame++) {
    // Starting from the negated counter and adding it again afterwards leaves the difference. Both
    // counts start anew in each frame, so the first three frames may fill caches and the fourth is
    // judged.
    drawCalls = -engine::gpu::DrawCallCount();
    allocated = -allocations;
    engine::gpu::BeginFrame(32, 32);
    engine::gpu::RenderCameras();
    Graphics& g = *Canvas::GetInstance().BeginPaint();
    g.DrawImage(layer->GetImage(), 0, 0);
    crowd(g);
    Canvas::GetInstance().EndPaint();
    engine::gpu::Flush();
    drawCalls += engine::gpu::DrawCallCount();
    allocated += allocations;
  }
  // The crowd is drawn twice a frame, into the layer and on the screen: 4000 images, shapes and
  // text in 8 calls at most.
  EXPECT_LE(drawCalls, 8);
  EXPECT_EQ(allocated, 0);
}

}  // namespace
}  // namespace orvo
