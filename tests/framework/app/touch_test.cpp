/*
 * Feeds touches, mouse and wheel input to surface components and checks the events they are told
 * of. Show registers targets in a draw callback and runs a frame; input then goes in through Send
 * or the Input queues, and Cycle steps a frame and hands over the events noted since they were
 * last taken. A component has to be drawn before a touch can find it, so Show comes first.
 */
#include "engine/window/input.h"
#include "framework/app/host_test.h"

namespace orvo {
namespace {

using engine::Input;
using engine::MouseButton;
using engine::TouchPhase;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Target {
  int id;
  Rect area;
  std::optional<TouchOption> option;
};

class TouchTest : public HostTest {
 protected:
  static constexpr int DOWN = MotionEvent::ACTION_DOWN;
  static constexpr int MOVE = MotionEvent::ACTION_MOVE;
  static constexpr int UP = MotionEvent::ACTION_UP;

  void Show(Array<Target> targets) {
    // Components are registered anew in each draw, so one that is no longer drawn ceases to exist;
    // Show({}) relies on this.
    base->onDraw = [this, targets = std::move(targets)](Graphics&) {
      for (const auto& [id, area, option] : targets) {
        surface.AddTouchComponent(id, area.x, area.y, area.width, area.height, 0, option);
      }
    };
    Frames(1);
  }

  void Send(int action, float x, float y) { canvas().OnTouchEvent({action, {{0, x, y}}, true}); }
  Texts Cycle() {
    Frames(1);
    return std::exchange(surface.events, {});
  }
  Texts Cycle(int action, float x, float y) {
    Send(action, x, y);
    return Cycle();
  }

  NotingSurface& surface = surfaces.surface;
};

TEST_F(TouchTest, ATapClicksOnlyWithinFifteenUnits) {
  Show({{1, {0, 0, 100, 100}}});
  EXPECT_THAT(Cycle(DOWN, 0, 0), ElementsAre("ENTER 1", "ON 1", "DOWN 1"));
  EXPECT_THAT(Cycle(), ElementsAre("ON 1"));
  // A move of (10,11) is 14.9 units long and clicks; (12,9) below is exactly 15 and already a
  // drag.
  EXPECT_THAT(Cycle(UP, 10, 11), ElementsAre("CLICK 1", "UP 1", "LEAVE 1", "LOST 1"));

  Cycle(DOWN, 0, 0);
  EXPECT_THAT(Cycle(UP, 12, 9), ElementsAre("DRAG 1 (12,9)", "UP 1", "LEAVE 1", "LOST 1"));

  // With down and up in the same frame no movement is seen in between, so even a distant release
  // clicks.
  Send(DOWN, 5, 5);
  EXPECT_THAT(Cycle(UP, 90, 90), ElementsAre("DOWN 1", "CLICK 1", "UP 1", "LEAVE 1", "LOST 1"));
  EXPECT_THAT(Cycle(DOWN, 100, 0), IsEmpty());
}

TEST_F(TouchTest, AFingerThatSlidesOffAndBackDoesNotClick) {
  Show({{1, {0, 0, 50, 50}}});
  Cycle(DOWN, 10, 10);
  EXPECT_THAT(Cycle(MOVE, 80, 10), ElementsAre("LEAVE 1", "LOST 1"));
  // Coming back brings ENTER but no second DOWN, so the release completes no click.
  EXPECT_THAT(Cycle(MOVE, 10, 10), ElementsAre("ENTER 1", "ON 1"));
  EXPECT_THAT(Cycle(UP, 10, 10), ElementsAre("UP 1", "LEAVE 1"));
}

TEST_F(TouchTest, AComponentThatVanishesUnderTheFingerIsCancelled) {
  Show({{1, {0, 0, 50, 50}}});
  Cycle(DOWN, 10, 10);
  Show({});
  // Drops what the frame inside Show({}) produced; the cancellation expected here comes in the
  // next frame, and twice.
  surface.events.clear();
  EXPECT_THAT(Cycle(), ElementsAre("CANCEL 1", "CANCEL 1"));
}

TEST_F(TouchTest, DragsReportGridStepsOrCells) {
  // Ten columns 10 wide, of which 2, 3 and 4 count as one: x = 45 is column 4 and reports 2, x =
  // 95 is column 9 and reports 9 - 2 = 7.
  TouchOption merged = TouchOption::Drag(0, 0, 100, 10, 10, 1);
  merged.dragCell->mergedFirst = 2;
  merged.dragCell->mergedCount = 3;
  // Cells of 25 by 25: (60,30) falls in (2,1), while (150,80) lies beyond the area and is held to
  // the last cell, (3,1).
  const TouchOption cells = TouchOption::Drag(0, 0, 100, 50, 4, 2);
  const struct {
    TouchOption option;
    Point to;
    const char* expected;
  } cases[] = {
      {TouchOption::Drag(10, 0), {25, 0}, "GRID 1 (2,0)"},
      {TouchOption::Drag(10, 0), {9, 30}, "DRAG 1 (9,30)"},
      {cells, {60, 30}, "CELL 1 (2,1)"},
      {cells, {150, 80}, "CELL 1 (3,1)"},
      {merged, {45, 0}, "CELL 1 (2,0)"},
      {merged, {95, 0}, "CELL 1 (7,0)"},
  };
  // For the plain steps of 10, x = 25 gives two; x = 9 gives none and stays a free drag, as a
  // height of 0 has no steps to count.
  for (const auto& each : cases) {
    Show({{1, {0, 0, 200, 100}, each.option}});
    Cycle(DOWN, 0, 0);
    EXPECT_THAT(Cycle(MOVE, each.to.x, each.to.y), Contains(each.expected));
    Cycle(UP, each.to.x, each.to.y);
  }
}

TEST_F(TouchTest, PriorityThenDrawingOrderDecideWhoGetsATouch) {
  const Rect area{0, 0, 50, 50};
  Show({{1, area},
        {2, area},
        {3, area, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY)},
        {4, area, TouchOption::Create(TouchOption::FLAG_THROUGH)}});
  // 4 was drawn last and lets the touch through; 2 takes it next and hides 1. 3, though drawn
  // after 2, has the lowest priority and gets nothing.
  EXPECT_THAT(Cycle(DOWN, 1, 1),
              ElementsAre("ENTER 4", "ON 4", "ON 2", "DOWN 4", "ENTER 2", "DOWN 2"));
}

TEST_F(TouchTest, PositionsAreInSurfaceUnits) {
  surface.SetLocation(100, 0);
  surface.SetScaleRatio(200);
  Show({{1, {100, 10, 1, 1}}});
  // (300 - 100) / 2 = 100 and 20 / 2 = 10, just inside an area one unit in size.
  EXPECT_THAT(Cycle(DOWN, 300, 20), Contains("DOWN 1"));
}

TEST_F(TouchTest, AMouseDragThatOutlivesItsScreenPressesNothingOnTheNext) {
  Show({{1, {0, 0, 320, 240}}});
  Input::QueueMouseMove({100, 100});
  Input::QueueMouseButton(MouseButton::Left, true);
  Frames(2);

  const Shared<NotingForm> window = Form("window");
  window->onDraw = [&](Graphics&) { surface.AddTouchComponent(2, 0, 0, 320, 240, 0); };
  forms.Push(window);
  Frames(2);
  surface.events.clear();
  Input::QueueMouseMove({150, 100});
  Input::QueueMouseButton(MouseButton::Left, false);
  Frames(2);
  EXPECT_THAT(Cycle(), IsEmpty());
  EXPECT_FALSE(surface.IsTouch());

  for (const bool down : {true, false}) Input::QueueMouseButton(MouseButton::Left, down);
  Frames(2);
  EXPECT_THAT(Cycle(), Contains("CLICK 2"));
}

// Nothing is pressed: the list under the pointer scrolls, and its rows stay as they were.
TEST_F(TouchTest, TheWheelGoesToWhatLiesUnderThePointerAndPressesNothing) {
  Show({{1, {0, 0, 320, 240}},
        {2, {0, 0, 100, 240}, TouchOption::Create(TouchOption::FLAG_THROUGH)},
        {3, {200, 0, 120, 240}}});
  Input::QueueMouseMove({50, 100});
  // Turns queued before the same frame add up, 1 + 2 = 3. Mouse y runs from the bottom of a height
  // of 240, so 100 is reported as 140.
  Input::QueueWheel(1);
  Input::QueueWheel(2);
  Frames(1);
  EXPECT_THAT(Cycle(), ElementsAre("WHEEL 2 +3 at (50,140)", "WHEEL 1 +3 at (50,140)"));

  Input::QueueMouseMove({250, 100});
  Input::QueueWheel(-1);
  Frames(1);
  EXPECT_THAT(Cycle(), ElementsAre("WHEEL 3 -1 at (250,140)"));
  EXPECT_THAT(Cycle(), IsEmpty()) << "each turn counts once";
  EXPECT_FALSE(surface.IsTouch());
}

// A turn in the middle of a click takes nothing from it.
TEST_F(TouchTest, TheWheelLeavesAClickUnderWayAlone) {
  Show({{1, {0, 0, 320, 240}}});
  Cycle(DOWN, 10, 10);
  Input::QueueMouseMove({10, 230});
  Input::QueueWheel(1);
  Frames(1);
  EXPECT_THAT(Cycle(), Contains("WHEEL 1 +1 at (10,10)"));
  EXPECT_THAT(Cycle(UP, 10, 10), Contains("CLICK 1"));
}

TEST_F(TouchTest, TwoFingersPinch) {
  Show({{1, {0, 0, 320, 240}}});
  Frames(11);  // the first frames take no touches
  Input::QueueTouch(0, TouchPhase::Began, {100, 100});
  Input::QueueTouch(1, TouchPhase::Began, {200, 100});
  // The fingers are 110 apart after the first step and 140 after the second; a pinch reports the
  // change between frames, here 30.
  for (const float spread : {5.0f, 20.0f}) {
    Frames(1);
    Input::QueueTouch(0, TouchPhase::Moved, {100 - spread, 100});
    Input::QueueTouch(1, TouchPhase::Moved, {200 + spread, 100});
  }
  Frames(1);
  for (const int finger : {0, 1}) Input::QueueTouch(finger, TouchPhase::Ended, {0, 0});
  Frames(2);
  EXPECT_THAT(Cycle(), Contains("PINCH 1 +30"));
}

TEST_F(TouchTest, TheMeasuringToolDrawsResizesAndRemovesRectangles) {
  MeasuringTool tool;
  const auto frame = [&] {
    Input::NextFrame(0.05f);
    tool.HandleMouse(surface);
  };
  const auto drag = [&](MouseButton button, Point from, Point to) {
    for (const Point at : {from, to}) {
      // Flips y, because the tool's rectangles count from the top and the mouse from the bottom.
      Input::QueueMouseMove({static_cast<float>(at.x), static_cast<float>(240 - at.y)});
      Input::QueueMouseButton(button, true);
      frame();
    }
    Input::QueueMouseButton(button, false);
    frame();
  };

  Input::QueueKey(engine::KeyCode::LeftShift, true);
  drag(MouseButton::Left, {10, 10}, {50, 22});
  drag(MouseButton::Left, {53, 22}, {60, 30});  // within reach of the corner
  drag(MouseButton::Left, {67, 30}, {70, 40});  // beyond it
  // Starting 3 units from the corner (50,22) moved that corner to (60,30), hence 50 by 20.
  EXPECT_THAT(tool.GetPaintRects(), ElementsAre(Rect{10, 10, 50, 20}, Rect{67, 30, 3, 10}));

  drag(MouseButton::Right, {0, 0}, {0, 0});
  EXPECT_EQ(tool.GetPaintRects().Length(), 1);
  // Input is static state, so a key left down could reach the next test.
  Input::QueueKey(engine::KeyCode::LeftShift, false);
  frame();
}

}  // namespace
}  // namespace orvo
