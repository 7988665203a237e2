/*
 * Draws a bare three-by-two ScrollList grid on a form of its own and checks that the camera
 * component's value is the pixel height of the rows that do not fit.
 */
#include "game/core/app_data.h"
#include "game/ui/game_view.h"
#include "game/ui/my_form_base.h"
#include "game/util/scroll_list.h"
#include "support/game/game_test.h"

namespace game {
namespace {

constexpr int CELL = 30;
constexpr int COLUMNS = 3;
constexpr int ROWS = 2;

class GridScreen : public MyFormBase {
 public:
  GridScreen() : MyFormBase(FORMID_PRINT) {}

  bool Init() override { return true; }
  bool Update() override { return true; }

  void Draw(Graphics& g) override {
    const auto drawNothing = [](auto&&...) { return std::nullopt; };
    grid.DrawList(g, 0, 0, 0, 0, COLUMNS * CELL, ROWS * CELL, drawNothing, false, false, true);
  }

  ScrollList grid{{}, ROWS* COLUMNS, CELL, COLUMNS, CELL};
};

using ListDragging = support::GameTest;

TEST_F(ListDragging, AGridMovesOnlyByTheRowsThatDoNotFit) {
  const auto screen = MakeShared<GridScreen>();
  driver.Open(screen, 1);

  // The counts sit on both sides of a row boundary: 6 items fill the two visible rows, while 7
  // start a third and must give 1 * 30 = 30.
  for (const auto& [items, hiddenRows] : {std::pair(4, 0), {6, 0}, {7, 1}, {12, 2}}) {
    screen->grid.list_.resize(items);
    driver.Step(2);
    const Shared<TouchComponent> camera =
        GameView::GetInstance().GetComponentId(GameView::ID_CAMERA);
    EXPECT_EQ(camera->value, hiddenRows * CELL) << items;
  }
  screen->Pop();
}

}  // namespace
}  // namespace game
