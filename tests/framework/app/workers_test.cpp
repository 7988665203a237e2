// On the real clock, where the threads truly overlap.

#include <thread>

#include "engine/window/screen.h"
#include "framework/app/host_test.h"
#include "framework/base/jthread.h"

namespace orvo {
namespace {

class WorkersTest : public HostTest {
 protected:
  void ChooseClock() override { engine::Screen::SetTargetFrameRate(500); }

  // running rises before the thread starts, so a wait for zero cannot end too early, and it falls
  // even when the work throws. Work may refer to a test's locals, so the test must see running at
  // zero before it returns.
  void Start(const std::function<void()>& work) {
    ++running;
    JThread([this, work] {
      ScopeExit done([this] { --running; });
      work();
    }).Start();
  }

  std::atomic<int> running = 0;
};

TEST_F(WorkersTest, WorkRunsOnTheUiThreadAndBringsBackItsResultOrError) {
  const std::thread::id uiThread = std::this_thread::get_id();
  Start([&] {
    EXPECT_EQ(host.RunOnUiThread([] { return std::this_thread::get_id(); }), uiThread);
    EXPECT_THROW(host.RunOnUiThread([] { throw EOFException(); }), EOFException);
    // The last argument, false, keeps the task's error away from the worker.
    EXPECT_NO_THROW(host.RunOnUiThread([] { throw EOFException(); }, false));
  });
  FramesUntil([&] { return running == 0; });
}

TEST_F(WorkersTest, AHopToTheUiThreadDoesNotCostAFrame) {
  constexpr int HOPS = 100;
  // At one hop a frame, 100 hops would take 100 frames; fewer than 25 shows that hops are served
  // between frames too.
  engine::Screen::SetTargetFrameRate(20);
  const int firstFrame = host.GetTotalFrames();
  Start([&] {
    for (int hop = 0; hop < HOPS; ++hop) host.RunOnUiThread([] {});
  });
  FramesUntil([&] { return running == 0; });
  EXPECT_LT(host.GetTotalFrames() - firstFrame, HOPS / 4);
}

TEST_F(WorkersTest, ScreensPushedByManyWorkersAllArrive) {
  constexpr int WORKERS = 4, PUSHES = 25;
  for (int worker = 0; worker < WORKERS; ++worker) {
    Start([&] {
      for (int push = 0; push < PUSHES; ++push) forms.Push(MakeShared<FormBase>(1));
    });
  }
  FramesUntil([&] { return running == 0; });
  EXPECT_EQ(forms.GetFormsNum(), 1 + WORKERS * PUSHES);
}

TEST_F(WorkersTest, TheHandshakeAdmitsOneWorkerAtATime) {
  StackHandshake handshake;
  std::atomic<int> inside = 0;
  for (int worker = 0; worker < 4; ++worker) {
    Start([&] {
      for (int turn = 0; turn < 10; ++turn) {
        handshake.BeginSynchronize();
        EXPECT_EQ(++inside, 1);
        // Staying inside for a while gives a second worker the chance to collide.
        JThread::Sleep(1);
        --inside;
        handshake.EndSynchronize();
      }
    });
  }
  while (running > 0) {
    // Workers enter during this call, and none is inside when it returns.
    handshake.AdmitWorkers();
    EXPECT_EQ(inside, 0);
  }
}

TEST_F(WorkersTest, QuittingReleasesWaitingWorkersAndDropsTheirWork) {
  bool ran = false;
  Start([&] { host.RunOnUiThread([&] { ran = true; }); });
  Start([&] { forms.Push(MakeShared<FormBase>(1)); });
  Start([&] { forms.Push(MakeShared<FormBase>(2)); });
  // Gives the workers time to reach their waits; no frame runs meanwhile, so nothing is served.
  JThread::Sleep(20);

  engine::Clock::StopWorkers();
  Frames(2);
  EXPECT_EQ(running, 0);
  EXPECT_FALSE(ran);
  EXPECT_EQ(forms.GetFormsNum(), 1);
}

}  // namespace
}  // namespace orvo
