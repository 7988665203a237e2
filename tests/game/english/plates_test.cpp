// The English texts on plates that were laid out for the shorter Chinese ones.
#include <gmock/gmock.h>

#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/game.h"
#include "game/screens/map/game_form.h"
#include "game/ui/game_view.h"
#include "support/drawing.h"
#include "support/game/game_builder.h"

namespace game {
namespace {

using support::MapBuilder;

constexpr Point DRINKS_MACHINE{37, 51};
// The frame goes on past the view's edge, so that whatever runs off the plate shows there.
constexpr int BEYOND = 120;

class EnglishPlates : public testing::Test {
 protected:
  void SetUp() override {
    driver.Reset();
    driver.StartNewGame();
  }
  void TearDown() override { driver.Resize(support::GameOptions().size); }

  // Painted as the screen paints, at the view's scale, so that the text is set at the size that
  // the player sees.
  static engine::gpu::Bitmap PaintScaled(orvo::Size size,
                                         const std::function<void(Graphics&)>& draw) {
    return support::PaintFrame(size.width + BEYOND, size.height, [&](Graphics& g) {
      g.Scale(GameView::GetInstance().GetScaleRatio());
      draw(g);
    });
  }

  support::GameDriver& driver = support::GameDriver::Get({.language = "en"});
  MapBuilder builder{driver};
};

// The columns that hold grey, which only the dark text drawn on white, or on black beside it,
// gives: the plates' outlines are coloured and the background is black.
std::pair<int, int> TextColumns(const engine::gpu::Bitmap& shot) {
  int first = shot.Width();
  int last = -1;
  for (int y = 0; y < shot.Height(); y++) {
    for (int x = 0; x < shot.Width(); x++) {
      const uint32_t pixel = shot.At(x, y);
      const int red = pixel >> 16 & 0xFF;
      const int green = pixel >> 8 & 0xFF;
      const int blue = pixel & 0xFF;
      const bool grey = std::abs(red - green) < 12 && std::abs(red - blue) < 12;
      if (!grey || red == 0 || red > 200) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  return {first, last};
}

// Its right end is the view's, and so the screen's: text that reaches it is cut.
TEST_F(EnglishPlates, TheReplaceWarningKeepsClearOfItsPlatesEnds) {
  for (const orvo::Size size : {orvo::Size{1280, 720}, orvo::Size{480, 852}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    driver.Resize(size);
    builder.StartPlacing("Potted Fir");
    builder.PointAt(DRINKS_MACHINE);
    ASSERT_TRUE(driver.Map().IsBuildOverwrite());
    driver.Map().loopCounter_ = 20;  // with the blinking mark off

    const GameView& view = GameView::GetInstance();
    const float scale = view.GetScaleRatio() / 100;
    const int right = view.GetGameWidth();
    const int left =
        right + App().resGame_->seb[RESGAME_SEB_CAUTION_PANEL]->GetSprite(0, 0)->transX;
    const auto [first, last] =
        TextColumns(PaintScaled(size, [&](Graphics& g) { driver.Map().DrawBuildCaution(g); }));
    ASSERT_LE(first, last) << "no text";
    EXPECT_GE(first, (left + 16) * scale) << "room for the mark before it";
    EXPECT_LE(last, (right - 3) * scale) << "a little of the plate clear after it";
    driver.Map().ChangeState(GameForm::STATE_MAIN);
  }
}

}  // namespace
}  // namespace game
