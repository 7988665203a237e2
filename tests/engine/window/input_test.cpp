#include "engine/window/input.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

constexpr int FRAMES_PER_SECOND = 20;

void NextFrame() {
  Input::NextFrame(1.0f / FRAMES_PER_SECOND);
}

struct Flood {
  const char* name;
  std::function<void()> queueOne;
  std::function<bool()> pressedInThisFrame;
  std::function<bool()> held;
};

void Tap(int fingerId) {
  Input::QueueTouch(fingerId, TouchPhase::Began, {5, 5});
  Input::QueueTouch(fingerId, TouchPhase::Moved, {6, 5});
  Input::QueueTouch(fingerId, TouchPhase::Ended, {6, 5});
}

const Flood FLOODS[] = {
    {"clicks",
     [] {
       Input::QueueMouseMove({20, 30});
       Input::QueueMouseButton(MouseButton::Left, true);
       Input::QueueMouseMove({20, 30});
       Input::QueueMouseButton(MouseButton::Left, false);
     },
     [] { return Input::GetMouseButtonDown(MouseButton::Left); },
     [] { return Input::GetMouseButton(MouseButton::Left); }},
    {"keys",
     [] {
       Input::QueueKey(KeyCode::Space, true);
       Input::QueueKey(KeyCode::Space, false);
     },
     [] { return Input::GetKey(KeyCode::Space); }, [] { return Input::GetKey(KeyCode::Space); }},
    {"taps", [] { Tap(0); },
     [] { return Input::TouchCount() > 0 && Input::Touches()[0].phase == TouchPhase::Began; },
     [] { return Input::TouchCount() > 0 && Input::Touches()[0].phase != TouchPhase::Ended; }},
};

// Thousands of presses at once, with a key pressed and held among them, and then Esc: the game
// takes Esc within a second of frames, the presses stop before it, and nothing but the held key
// stays down.
TEST(Input, AFloodOfPressesHoldsWhatFollowsItForASecondAtMost) {
  for (const Flood& flood : FLOODS) {
    SCOPED_TRACE(flood.name);
    for (int press = 0; press < 2000; ++press) flood.queueOne();
    Input::QueueKey(KeyCode::DownArrow, true);
    for (int press = 0; press < 2000; ++press) flood.queueOne();
    Input::QueueKey(KeyCode::Escape, true);
    Input::QueueKey(KeyCode::Escape, false);

    int frames = 0, presses = 0;
    while (!Input::GetKey(KeyCode::Escape) && frames <= 10 * FRAMES_PER_SECOND) {
      NextFrame();
      ++frames;
      if (flood.pressedInThisFrame()) ++presses;
    }
    EXPECT_LE(frames, FRAMES_PER_SECOND);
    EXPECT_GT(presses, 1);
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_FALSE(flood.held());
      NextFrame();
    }
    EXPECT_TRUE(Input::GetKey(KeyCode::DownArrow));
    Input::QueueKey(KeyCode::DownArrow, false);
    NextFrame();
    EXPECT_FALSE(Input::HasQueuedChanges());
  }
}

// As fast as a quick hand goes, and in short runs faster still: every press lasts a frame.
TEST(Input, NoPressOfAHumanHandIsLost) {
  for (const Flood& flood : FLOODS) {
    SCOPED_TRACE(flood.name);
    int queued = 0, presses = 0;
    for (int frame = 0; frame < 10 * FRAMES_PER_SECOND; ++frame) {
      // Seven a second, and now and then five at once, as a double click or a drum of the fingers.
      const int now = frame % 50 == 0 ? 5 : frame % 3 == 0 ? 1 : 0;
      for (int press = 0; press < now; ++press) flood.queueOne();
      queued += now;
      NextFrame();
      if (flood.pressedInThisFrame()) ++presses;
    }
    while (Input::HasQueuedChanges()) {
      NextFrame();
      if (flood.pressedInThisFrame()) ++presses;
    }
    EXPECT_EQ(presses, queued);
    NextFrame();
  }
}

// What a change of screen drops: each press still waiting, with what follows it from the same key.
// The key held meanwhile keeps its release and the spared key its press, so that afterwards
// nothing is held and Esc still comes.
TEST(Input, DroppingTheWaitingPressesLeavesNothingHeldAndSparesEsc) {
  Input::QueueKey(KeyCode::Return, true);
  NextFrame();
  ASSERT_TRUE(Input::GetKey(KeyCode::Return));
  for (const bool down : {false, true, false}) Input::QueueKey(KeyCode::Return, down);
  Input::QueueKey(KeyCode::Space, true);
  Input::QueueKey(KeyCode::Escape, true);
  Input::QueueKey(KeyCode::Escape, false);

  Input::DropWaitingPresses(KeyCode::Escape);
  bool escaped = false;
  for (int frame = 0; frame < FRAMES_PER_SECOND && Input::HasQueuedChanges(); frame++) {
    NextFrame();
    escaped = escaped || Input::GetKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Return)) << "in frame " << frame;
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "in frame " << frame;
  }
  NextFrame();

  EXPECT_TRUE(escaped);
  EXPECT_FALSE(Input::HasQueuedChanges());
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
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
