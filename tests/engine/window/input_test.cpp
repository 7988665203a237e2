#include "engine/window/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void NextFrame() {
  Input::NextFrame(0.05f);
}

TEST(Input, EveryQuickPressAndReleaseLastsOneFrame) {
  for (const bool down : {true, false, true, false}) Input::QueueKey(KeyCode::Space, down);

  for (const bool down : {true, false, true, false, false}) {
    NextFrame();
    EXPECT_EQ(Input::GetKey(KeyCode::Space), down);
  }
}

TEST(Input, AQuickDragIsPressedWhereItBeganAndReleasedWhereItEnded) {
  Input::QueueMouseMove({10, 10});
  Input::QueueMouseButton(MouseButton::Left, true);
  Input::QueueMouseMove({50, 10});
  Input::QueueMouseButton(MouseButton::Left, false);
  Input::QueueMouseMove({90, 10});

  NextFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
  EXPECT_EQ(Input::MousePosition().x, 10);
  NextFrame();
  EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
  EXPECT_EQ(Input::MousePosition().x, 50);
  NextFrame();
  EXPECT_FALSE(Input::HasQueuedChanges());
}

TEST(Input, AFingerShowsEachPhaseAndAddsUpItsMoves) {
  Input::QueueTouch(0, TouchPhase::Began, {0, 0});
  Input::QueueTouch(0, TouchPhase::Moved, {3, 0});
  Input::QueueTouch(0, TouchPhase::Moved, {7, 0});

  NextFrame();
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Began);
  NextFrame();
  EXPECT_EQ(Input::Touches().at(0).delta.x, 7);
  NextFrame();
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Stationary);

  Input::QueueTouch(0, TouchPhase::Ended, {7, 0});
  NextFrame();
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
  NextFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace engine
