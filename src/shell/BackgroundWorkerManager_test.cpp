/*
 * Runs small jobs through background workers and checks which thread and which frame their
 * callbacks arrive on. The fixture owns a frame loop and one manager component in its scene; a job
 * runs on another thread, while progress and completion are handed over when the loop steps.
 * Worker state is therefore checked after stepping, not straight after the job ends. The fixture's
 * destructor resets the manager's shared state so that one test's pool does not reach the next.
 */
#include "shell/BackgroundWorkerManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

struct BackgroundWorkerTest : ::testing::Test {
  BackgroundWorkerTest() { engine::Log::SetEcho(false); }
  ~BackgroundWorkerTest() override {
    BackgroundWorkerManager::Reset();
    engine::Log::SetEcho(true);
  }
  engine::TestLoop loop;
  BackgroundWorkerManager* manager =
      loop.scene().CreateObject("workers")->AddComponent<BackgroundWorkerManager>();

  // Steps frames until the worker has reported its completion; gives up after 10 s of real time.
  int FramesUntilDone(const BackgroundWorker& w) {
    // The limit is in real time, not frames, because the job advances at its own pace on another
    // thread; the short sleep gives it time between frames.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 1; std::chrono::steady_clock::now() < giveUp; ++i) {
      loop.Step();
      if (w.completed) return i;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return -1;
  }
};

TEST_F(BackgroundWorkerTest, ProgressAndCompletionComeBackOnTheMainThread) {
  auto w = manager->NewBackgroundWorker();
  EXPECT_GT(w->ID, 0);
  // This second worker is never run, so it is the one entry left in works() at the end.
  EXPECT_EQ(manager->NewBackgroundWorker()->ID, w->ID + 1);
  std::thread::id main = std::this_thread::get_id(), worker;
  std::vector<int> progress;
  bool completedOnMain = false;
  // The raw pointer keeps the callback stored in the worker from holding the smart pointer to that
  // same worker.
  w->DoWork = [&, raw = w.get()] {
    worker = std::this_thread::get_id();
    raw->ReportProgress(50);
  };
  w->ProgressChanged = [&](int p) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    progress.push_back(p);
  };
  w->RunWorkerCompleted = [&] { completedOnMain = std::this_thread::get_id() == main; };
  w->RunWorkerAsync();
  EXPECT_TRUE(w->IsBusy());
  ASSERT_GT(FramesUntilDone(*w), 0);
  EXPECT_NE(worker, main);
  EXPECT_EQ(progress, (std::vector<int>{50}));
  EXPECT_TRUE(completedOnMain);
  EXPECT_FALSE(w->Error);
  EXPECT_FALSE(w->IsBusy());
  EXPECT_EQ(BackgroundWorkerManager::FindWork(w->ID), nullptr);
  EXPECT_EQ(manager->works().size(), 1u);  // the one never scheduled stays, skipped
}

TEST_F(BackgroundWorkerTest, AFailureIsKeptForTheCompletionCallback) {
  auto w = manager->NewBackgroundWorker();
  w->DoWork = [] { throw std::runtime_error("disk full"); };
  std::string seen;
  w->RunWorkerCompleted = [&] { seen = engine::Log::Describe(w->Error); };
  w->RunWorker();  // blocks until the job has finished
  // The job is over here, but seen is filled by the completion callback, which needs the step
  // below.
  EXPECT_TRUE(w->job->IsCompleted());
  loop.Step();
  EXPECT_EQ(seen, "disk full");
}

TEST_F(BackgroundWorkerTest, TwoFinishedInOneFrameAreReportedInTwo) {
  auto a = manager->NewBackgroundWorker();
  auto b = manager->NewBackgroundWorker();
  a->DoWork = [] {};
  b->DoWork = [] {};
  // Both blocking runs end before the first step, so that frame finds two finished workers and
  // reports only a.
  a->RunWorker();
  b->RunWorker();
  loop.Step();
  EXPECT_TRUE(a->completed);
  EXPECT_FALSE(b->completed);
  loop.Step();
  EXPECT_TRUE(b->completed);
}

TEST_F(BackgroundWorkerTest, QuittingEmptiesThePool) {
  auto w = manager->NewBackgroundWorker();
  // Holding the job in its loop makes sure it is still running when Quit is called.
  std::atomic<bool> release{false};
  w->DoWork = [&] {
    while (!release) std::this_thread::yield();
  };
  w->RunWorkerAsync();
  EXPECT_EQ(BackgroundWorkerManager::PoolSize(), 1u);
  loop.app().Quit();
  EXPECT_EQ(BackgroundWorkerManager::PoolSize(), 0u);
  // The job refers to the local flag, so it is let go and waited for before the flag goes out of
  // scope.
  release = true;
  w->job->Wait();
}

}  // namespace
}  // namespace game
