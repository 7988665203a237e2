/*
 * Takes screenshots through the form manager of a running host and checks the picture, the name
 * handed to the completion and the toast shown on failure. The helper runs frames until the
 * capture is over and checks that the pause and the canvas are back as they were.
 */
#include "engine/core/files.h"
#include "framework/app/host_test.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"

namespace orvo {
namespace {

using testing::Contains;
using testing::StartsWith;

class CaptureTest : public HostTest {
 protected:
  // None when the completion was not called.
  std::optional<Texts> Capture(const Texts& table) {
    std::optional<Texts> stored;
    forms.Capture(
        surfaces.surface, table, [&](const Texts& files) { stored = files; }, false);
    EXPECT_TRUE(forms.IsPause());
    FramesUntil([&] { return !forms.IsCapturing(); });

    EXPECT_FALSE(forms.IsPause());
    EXPECT_FALSE(canvas().IsFullscreen());
    EXPECT_EQ(canvas().GetHeight(), 240);
    return stored;
  }
};

TEST_F(CaptureTest, APictureIsPaddedWithBlackToItsShape) {
  base->onDraw = [](Graphics& g) {
    g.SetColor(Graphics::RED);
    g.FillRect(0, 0, 320, 240);
  };
  // Scaled to a width of 160, the 320 by 240 screen is 120 high, which leaves half of the 240 rows
  // black. The spaces around both entries are ignored.
  const std::optional<Texts> files = Capture({" 160:240 , _tall "});

  ASSERT_THAT(files, testing::Optional(testing::ElementsAre(testing::EndsWith("_tall.png"))));
  const auto picture = engine::gpu::Bitmap::Decode(device.lastPicture);
  EXPECT_EQ(picture.Width(), 160);
  EXPECT_EQ(picture.At(80, 60), 0xFFFF0000);
  EXPECT_EQ(picture.At(80, 200), 0xFF000000);
}

TEST_F(CaptureTest, AScreenshotThatCannotBeWrittenEndsWithAToast) {
  // A folder that is not empty takes the picture's file name, so no file can be put there.
  engine::files::CreateFolder(folder.Path() + "/temporary_screenshot0.png/in_the_way");
  EXPECT_FALSE(Capture({"160:240"}));
  EXPECT_THAT(device.calls,
              Contains(StartsWith("ShowToast(图片无法保存。")));  // not the system's words
}

TEST_F(CaptureTest, AMalformedSizeEndsWithAToast) {
  EXPECT_FALSE(Capture({"160by240"}));
  EXPECT_THAT(device.calls, Contains(StartsWith("ShowToast")));
}

}  // namespace
}  // namespace orvo
