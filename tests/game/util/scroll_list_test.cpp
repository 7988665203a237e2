/*
 * Feeds a ScrollList with keys and touch events and checks where its selection and camera end up.
 * Keys move select_ and the camera follows it; drags and the scroll bar move the camera itself.
 * camY_ counts pixels and scrollValue_ whole rows, so the two differ by the row height.
 */
#include "game/util/scroll_list.h"

#include <gmock/gmock.h>

#include "framework/app/canvas.h"
#include "framework/app/touch/touch_event.h"
#include "support/sandbox.h"

namespace game {
namespace {

constexpr int ROW_HEIGHT = 30;
// The furthest the camera can go with 10 rows of which 4 are visible: 6 * 30.
constexpr int RANGE = 180;

class Scrolling : public testing::Test, protected support::Sandbox {
 protected:
  // The canvas is shared by the whole process, so keys left by another test are dropped first.
  Scrolling() { canvas.ClearKeyBuffer(); }

  void Press(ScrollList& list, int key) {
    canvas.KeyClick(key);
    // A click takes effect once the key state is decided, so that comes before the update.
    // Deciding again afterwards ends the pulse, or a following press could not be told from this
    // one.
    canvas.DecideKeyState();
    list.Update();
    canvas.DecideKeyState();
  }

  static void Touch(ScrollList& list, int type, Point position, int dy = 0) {
    TouchEvent event;
    event.x = position.x;
    event.y = position.y;
    event.dy = dy;
    list.OnTouchCamera(type, RANGE, event);
  }

  Canvas& canvas = Canvas::GetInstance();
};

TEST_F(Scrolling, KeysWrapAndTheCameraFollowsTheSelection) {
  ScrollList list(ItemList(10), 4, ROW_HEIGHT);
  Press(list, Canvas::KEY_UP);
  EXPECT_EQ(list.select_, 9);
  // With row 9 at the bottom of four visible rows, the first one shown is 9 - 4 + 1 = 6.
  EXPECT_EQ(list.scrollValue_, 6);
  Press(list, Canvas::KEY_DOWN);
  EXPECT_EQ(list.camY_, 0);

  ScrollList grid(ItemList(7), 6, ROW_HEIGHT, 3, 20);
  // In rows of three, going right from 5 wraps to 3, the start of the same row. Item 6 is alone in
  // its row and stays selected.
  for (const auto& [from, to] : {std::pair(5, 3), {6, 6}}) {
    grid.select_ = from;
    Press(grid, Canvas::KEY_RIGHT);
    EXPECT_EQ(grid.select_, to);
  }

  ScrollList empty({}, 4, ROW_HEIGHT);
  Press(empty, Canvas::KEY_UP);
  EXPECT_EQ(empty.select_, 0);
  EXPECT_TRUE(empty.GetSelectItem().IsNull());
}

TEST_F(Scrolling, ADragCancelsTapsStaysInRangeAndIsNotUndone) {
  ScrollList list(ItemList(10), 4, ROW_HEIGHT);
  Touch(list, TouchEvent::TYPE_DOWN, {50, 50});
  // A movement of 2 is still taken for a tap and does not move the camera.
  Touch(list, TouchEvent::TYPE_GRID_DRAG, {52, 52}, 2);
  EXPECT_FALSE(list.touchCommandCnacel_);
  EXPECT_EQ(list.camY_, 0);

  // 500 pixels are cut to the range of 180, which is 6 rows. The update must not pull the camera
  // back to the selected row 0.
  Touch(list, TouchEvent::TYPE_GRID_DRAG, {53, 53}, -500);
  list.Update();
  EXPECT_TRUE(list.touchCommandCnacel_);
  EXPECT_EQ(list.scrollValue_, RANGE / ROW_HEIGHT);
  EXPECT_EQ(list.select_, 0);
}

TEST_F(Scrolling, AReleasedListGlidesToAStop) {
  ScrollList list(ItemList(10), 4, ROW_HEIGHT);
  Touch(list, TouchEvent::TYPE_DOWN, {});
  Touch(list, TouchEvent::TYPE_GRID_DRAG, {}, -12);
  Touch(list, TouchEvent::TYPE_UP, {});

  // The list slows down: it moves 9 pixels and then 8.
  for (const int expected : {24, 33, 41}) {
    list.CameraUpdate();
    EXPECT_EQ(list.camY_, expected);
  }
  // 69 is neither a multiple of the row height nor the end of the range, so the list simply runs
  // out of speed and does not snap to a row.
  for (int frame = 0; frame < 99; frame++) list.CameraUpdate();
  EXPECT_EQ(list.camY_, 69);
}

TEST_F(Scrolling, TheBarCannotMoveTheCameraAboveTheFirstRow) {
  ScrollList list(ItemList(10), 4, ROW_HEIGHT);
  list.SlipScrollControl(2);
  EXPECT_EQ(list.scrollValue_, 2);
  list.SlipScrollControl(-5);
  list.SlipScrollControl(-1);
  EXPECT_EQ(list.scrollValue_, 0);
}

}  // namespace
}  // namespace game
