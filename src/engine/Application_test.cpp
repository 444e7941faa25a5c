/*
 * Drives the application through whole frames and checks their order, the ways a run can end and
 * what still happens during destruction. The frame tests step a TestLoop by hand, so the time that
 * passes is exact. The Run tests build their own Application and let a component end the loop from
 * inside a frame. The last ones cover job handles and the server-corrected clock on their own.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/Log.h"
#include "engine/TestLoop.h"

namespace engine {
namespace {

struct Probe : Component {
  std::vector<std::string>* trace;
  explicit Probe(std::vector<std::string>* t) : trace(t) {}
  void Update() override { trace->push_back("update"); }
};

TEST(ApplicationTest, CompletionQueueDrainsBeforeTheSceneEachFrame) {
  TestLoop loop;
  std::vector<std::string> trace;
  loop.scene().CreateObject("p")->AddComponent<Probe>(&trace);
  std::thread t([&] { loop.app().PostToMainThread([&] { trace.push_back("posted"); }); });
  // With the thread joined the action is surely queued, so the empty trace below shows that
  // posting did not run it.
  t.join();
  EXPECT_TRUE(trace.empty());
  loop.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"posted", "update"}));
  EXPECT_EQ(Time::frameCount(), 1);
  // A Step without an argument advances 0.25 s; the next one adds 0.5, which makes 0.75 in all.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
  loop.Step(0.5f);
  EXPECT_DOUBLE_EQ(Time::time(), 0.75);
}

TEST(ApplicationTest, QuitRaisesQuittingOnceAtTheEndOfTheFrame) {
  TestLoop loop;
  int quits = 0;
  loop.app().quitting.Subscribe([&] { ++quits; });
  // Runs inside Tick, when the queue is drained, so Quit must leave the event to the end of the
  // frame.
  loop.app().PostToMainThread([&] {
    loop.app().Quit();
    EXPECT_EQ(quits, 0);
  });
  loop.Step();
  EXPECT_EQ(quits, 1);
  // Outside a frame Quit raises the event at once, unless it was raised before, as here.
  loop.app().Quit();
  loop.Step();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(loop.app().quitRequested());
}

TEST(ApplicationTest, RunOnTheRealClockEndsOnASignalQuit) {
  ApplicationConfig config;
  config.workerThreads = 1;
  Application app(config);
  app.targetFrameRate = 200;
  int frames = 0;
  struct Counter : Component {
    int* n;
    explicit Counter(int* p) : n(p) {}
    void Update() override {
      if (++*n == 5) Application::QuitFromSignal();
    }
  };
  app.scene().CreateObject("c")->AddComponent<Counter>(&frames);
  bool quit = false;
  app.quitting.Subscribe([&] { quit = true; });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(quit);
  EXPECT_GE(frames, 5);
  // The signal is set during the fifth update, after that Tick has looked for one. Run's loop
  // condition sees it next; the bound also allows for one more frame.
  EXPECT_LE(frames, 6);
}

TEST(ApplicationTest, TheRunEndsWithTheFirstFailureStatusGivenWhateverQuitsIt) {
  struct Case {
    const char* name;
    std::function<void(Application&)> fail;  // in the fifth frame
    int status;
  };
  // In the third case 4 is kept because Quit(1) comes second. In the last the signal carries no
  // status, so the 1 is the one set before it.
  const Case cases[] = {
      {"plain quit", [](Application& a) { a.Quit(); }, 0},
      {"quit with a status", [](Application& a) { a.Quit(1); }, 1},
      {"first status stays", [](Application& a) { a.SetExitCode(4); a.Quit(1); }, 4},
      {"status, then a signal", [](Application& a) { a.SetExitCode(1); Application::QuitFromSignal(); }, 1},
  };
  struct Failing : Component {
    std::function<void()> fail;
    int frames = 0;
    void Update() override {
      // Equality makes it fail once, even if further frames follow.
      if (++frames == 5) fail();
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplicationConfig config;
    config.workerThreads = 1;
    Application app(config);
    app.scene().CreateObject("f")->AddComponent<Failing>()->fail = [&] { c.fail(app); };
    EXPECT_EQ(app.Run(), c.status);
    EXPECT_EQ(app.exitCode(), c.status);
  }
}

TEST(ApplicationTest, PauseEventOnlyOnChange) {
  TestLoop loop;
  std::vector<bool> seen;
  loop.app().pauseChanged.Subscribe([&](bool p) { seen.push_back(p); });
  loop.app().SetPaused(true);
  loop.app().SetPaused(true);
  loop.app().SetPaused(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(JobSystemTest, JobsCompleteAndKeepTheirFailure) {
  JobSystem jobs(2);
  std::atomic<int> n{0};
  JobHandle ok = jobs.Schedule([&] { ++n; });
  JobHandle bad = jobs.Schedule([] { throw std::runtime_error("job failed"); });
  ok.Wait();
  // Waiting on a failed job returns normally; the exception is kept in the handle's Error().
  bad.Wait();
  EXPECT_TRUE(ok.IsCompleted());
  EXPECT_EQ(n.load(), 1);
  EXPECT_FALSE(ok.Error());
  ASSERT_TRUE(bad.Error());
  EXPECT_EQ(Log::Describe(bad.Error()), "job failed");
  EXPECT_FALSE(JobHandle().IsCompleted());
}

// A completion still queued when the application goes may start more work (an archive read hands
// its bytes on to be opened): with the workers gone it is refused, not run and not a crash.
TEST(ApplicationTest, WorkStartedByTheLastCompletionsIsRefused) {
  std::atomic<bool> ran{false}, earlier{false};
  JobHandle refused;
  {
    ApplicationConfig config;
    config.workerThreads = 1;
    Application app(config);
    app.jobs().Schedule([&] { earlier = true; });
    // No frame is ever run, so this stays queued until the destructor drains the queue, after the
    // workers have stopped. Current() still answers the application there.
    app.PostToMainThread([&] { refused = Application::Current()->jobs().Schedule([&] { ran = true; }); });
  }
  EXPECT_TRUE(earlier) << "what was scheduled before still runs";
  EXPECT_FALSE(ran);
  // A refused job counts as completed and carries an error, so its handle does not look like work
  // still pending.
  EXPECT_TRUE(refused.IsCompleted());
  ASSERT_TRUE(refused.Error());
  EXPECT_EQ(Log::Describe(refused.Error()), "the workers have stopped");
}

TEST(CorrectedClockTest, FollowsTheMonotonicClockNotTheWallClock) {
  ManualClock clock(WallTime(std::chrono::seconds(1000)));
  ScopedClock scoped(clock);
  CorrectedClock c;
  c.Start();
  c.SetOffset(std::chrono::milliseconds(500));
  clock.Advance(std::chrono::seconds(2));
  clock.SetWall(WallTime(std::chrono::seconds(5)));  // someone sets the system clock back
  // 1000 s at the start, 2 s of monotonic time and the 0.5 s offset make 1002.5 s. Following the
  // wall clock would have given 5.5 s.
  EXPECT_EQ(c.Now(), WallTime(std::chrono::milliseconds(1000 * 1000 + 2000 + 500)));
}

}  // namespace
}  // namespace engine
