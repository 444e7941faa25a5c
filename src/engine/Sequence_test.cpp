/*
 * Checks sequences on two levels: stepped by hand, to see yields and failures directly, and
 * started on components of a TestLoop, to see on which frame each wait ends. StartSequence runs
 * the first step at once, so a counter that adds one per step reads one more than the frames gone
 * by. The bodies report through pointers to the fixture, to counters or to flags, which the tests
 * read between steps.
 */
#include "engine/Sequence.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"

namespace engine {
namespace {

class Host : public Component {};

struct Fixture : ::testing::Test {
  Fixture() { Log::SetEcho(false); }
  ~Fixture() override { Log::SetEcho(true); }
  TestLoop loop;
  Host* host = loop.scene().CreateObject("host")->AddComponent<Host>();
  std::vector<std::string> trace;
  // The frame at which each mark was made.
  void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

Sequence Waits(Fixture* f) {
  f->Mark("start");
  co_await NextFrame{};
  f->Mark("next");
  co_await WaitForFrames{3};
  f->Mark("frames3");
  co_await WaitForFrames{0};
  f->Mark("frames0");
  co_await WaitForSeconds{1.0f};  // four frames of 0.25 s
  f->Mark("seconds1");
  co_await WaitForSeconds{0};
  f->Mark("seconds0");
}

TEST_F(Fixture, WaitsResumeOnTheFramesTheClockSays) {
  host->StartSequence(Waits(this));
  EXPECT_EQ(trace, (std::vector<std::string>{"start@0"}));  // first step inside the call
  // NextFrame from 0 ends at 1, three frames from there at 4, zero frames still take one, to 5,
  // and 1 s at 0.25 s a frame takes four, to 9. Two of the twelve steps are to spare.
  loop.Steps(12);
  EXPECT_EQ(trace, (std::vector<std::string>{"start@0", "next@1", "frames3@4", "frames0@5", "seconds1@9",
                                             "seconds0@10"}));
  EXPECT_EQ(host->sequences().Count(), 0u);
}

Sequence Until(Fixture* f, bool* flag) {
  co_await WaitUntil{[flag] { return *flag; }};
  f->Mark("until");
}

TEST_F(Fixture, WaitUntilIsCheckedEachFrameAndYieldsAtLeastOne) {
  bool flag = true;
  host->StartSequence(Until(this, &flag));
  EXPECT_TRUE(trace.empty());
  loop.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"until@1"}));

  flag = false;
  trace.clear();
  // Starts at frame 1; after three steps with the flag down, the fourth is frame 5.
  host->StartSequence(Until(this, &flag));
  loop.Steps(3);
  EXPECT_TRUE(trace.empty());
  flag = true;
  loop.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"until@5"}));
}

Sequence Child(Fixture* f, bool fail) {
  f->Mark("child-start");
  co_await NextFrame{};
  f->Mark("child-end");
  if (fail) throw std::runtime_error("child failed");
}

Sequence Parent(Fixture* f, bool fail) {
  try {
    // Handed over as a temporary, so the awaiter owns the child until the await ends.
    co_await Child(f, fail);
    f->Mark("parent-after");
  } catch (const std::exception& e) {
    f->Mark(std::string("caught ") + e.what());
  }
}

TEST_F(Fixture, NestedSequenceRunsToItsEndAndRaisesItsFailureAtTheAwait) {
  host->StartSequence(Parent(this, false));
  loop.Steps(2);
  // Parent and child share frames: the child starts inside the parent's first step, and the parent
  // goes on in the frame in which the child ends.
  EXPECT_EQ(trace, (std::vector<std::string>{"child-start@0", "child-end@1", "parent-after@1"}));
  trace.clear();
  host->StartSequence(Parent(this, true));
  loop.Steps(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"child-start@2", "child-end@3", "caught child failed@3"}));
}

Sequence Yields() {
  co_yield 7;
  co_yield std::string("text");
  co_yield std::any(5);
}

TEST(SequenceStepping, YieldedValuesKeepTheirTypeAndAnAnyStaysAnAny) {
  TestLoop loop;
  Sequence s = Yields();
  // Stepped without moving the clock: Step does not check whether the wait is over.
  s.Step();
  ASSERT_NE(s.Yielded(), nullptr);
  EXPECT_EQ(std::any_cast<int>(*s.Yielded()), 7);
  s.Step();
  EXPECT_EQ(std::any_cast<std::string>(*s.Yielded()), "text");
  s.Step();
  ASSERT_EQ(s.Yielded()->type(), typeid(std::any));
  EXPECT_EQ(std::any_cast<int>(std::any_cast<std::any>(*s.Yielded())), 5);
  // The fourth step runs from the last yield to the end; Step clears the old value first, so
  // nothing is left to hand out.
  s.Step();
  EXPECT_TRUE(s.Done());
  EXPECT_EQ(s.Yielded(), nullptr);
}

Sequence FailsAt(int step) {
  for (int i = 0;; ++i) {
    if (i == step) throw std::runtime_error("step failed");
    co_await NextFrame{};
  }
}

TEST(SequenceStepping, FailureIsKeptAndRaisedByTheStepThatHitIt) {
  TestLoop loop;
  Sequence s = FailsAt(1);
  EXPECT_NO_THROW(s.Step());
  loop.Step();
  EXPECT_THROW(s.Step(), std::runtime_error);
  EXPECT_TRUE(s.Done());
  EXPECT_TRUE(s.Error());
  // A finished sequence is not resumed again, so the kept error is raised once, although Error
  // still returns it.
  EXPECT_NO_THROW(s.Step());
}

Sequence UntilThrows() {
  co_await WaitUntil{[]() -> bool { throw std::runtime_error("predicate failed"); }};
}

TEST(SequenceStepping, AThrowingPredicateIsTheSequencesFailureRaisedAtItsWait) {
  TestLoop loop;
  Sequence s = UntilThrows();
  s.Step();
  // Ready does not call the predicate in the frame the wait began, so the clock must move first.
  loop.Step();
  bool ready = false;
  EXPECT_NO_THROW(ready = s.Ready());
  EXPECT_TRUE(ready);
  EXPECT_THROW(s.Step(), std::runtime_error);
  EXPECT_TRUE(s.Done());
  EXPECT_EQ(Log::Describe(s.Error()), "predicate failed");
}

// Sets its flag when the frame holding it is freed.
struct FreedFlag {
  bool* freed;
  ~FreedFlag() { *freed = true; }
};

Sequence CountsUntilFreed(int* n, bool* freed) {
  FreedFlag flag{freed};
  for (;;) {
    ++*n;
    co_await NextFrame{};
  }
}

struct LateCounter : Component {
  int late = 0;
  void LateUpdate() override { ++late; }
};

TEST(SequenceRunnerTest, AThrowingPredicateFailsItsSequenceAndTheFrameGoesOn) {
  TestLoop loop;
  CapturedLog log("sequence_predicate");  // after the loop, which sets the log folder
  auto* host = loop.scene().CreateObject("host")->AddComponent<LateCounter>();
  SceneObject* doomed = loop.scene().CreateObject("doomed");
  host->StartSequence(UntilThrows());
  int n = 0;
  bool freed = false;
  SequenceId counter = host->StartSequence(CountsUntilFreed(&n, &freed));
  // Destruction is deferred to the loop's step, so the objectCount check below would notice a
  // frame cut short by the failure.
  Destroy(doomed);
  EXPECT_NO_THROW(loop.Step());
  EXPECT_EQ(n, 2);                                 // the host's other sequence ran
  EXPECT_EQ(host->late, 1);                        // LateUpdate ran
  EXPECT_EQ(loop.scene().objectCount(), 1u);       // deferred destruction ran
  EXPECT_EQ(host->sequences().Count(), 1u);        // the failed one was dropped
  EXPECT_NE(log.Text("Error").find("predicate failed"), std::string::npos);
  host->StopSequence(counter);
  EXPECT_TRUE(freed);  // the runner is no longer held inside a step, so its frame is freed at once
  EXPECT_NO_THROW(loop.Step());
  EXPECT_EQ(host->late, 2);
}

TEST_F(Fixture, FailingSequenceIsDroppedWithoutReachingTheFrameLoop) {
  // Fails in its first step, inside StartSequence, so it is already gone when Count is read; the
  // next one fails at frame 2, within the three steps.
  host->StartSequence(FailsAt(0));
  host->StartSequence(FailsAt(2));
  EXPECT_EQ(host->sequences().Count(), 1u);
  EXPECT_NO_THROW(loop.Steps(3));
  EXPECT_EQ(host->sequences().Count(), 0u);
}

struct Stopper : Component {
  SequenceId self = 0;
  int steps = 0;
};

Sequence StopsItself(Stopper* s) {
  for (;;) {
    ++s->steps;
    // Only marks the entry: the body runs on to its co_await, and the runner frees the coroutine
    // after that step returns.
    if (s->steps == 2) s->StopAllSequences();
    co_await NextFrame{};
  }
}

TEST(SequenceRunnerTest, StopFromInsideARunningSequenceIsSafe) {
  TestLoop loop;
  auto* s = loop.scene().CreateObject("s")->AddComponent<Stopper>();
  s->StartSequence(StopsItself(s));
  loop.Steps(4);
  EXPECT_EQ(s->steps, 2);
  EXPECT_EQ(s->sequences().Count(), 0u);
}

Sequence Counter(int* n) {
  for (;;) {
    ++*n;
    co_await NextFrame{};
  }
}

TEST(SequenceRunnerTest, ResumedAtMostOncePerFrameAndStoppedWithItsComponent) {
  TestLoop loop;
  auto* obj = loop.scene().CreateObject("o");
  auto* c = obj->AddComponent<Host>();
  int a = 0, b = 0;
  SequenceId ida = c->StartSequence(Counter(&a));
  c->StartSequence(Counter(&b));
  loop.Steps(3);
  EXPECT_EQ(a, 4);
  c->StopSequence(ida);
  loop.Step();
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 5);
  obj->SetActive(false);  // deactivating stops them
  obj->SetActive(true);
  loop.Step();
  // Reactivating does not bring a stopped sequence back: b keeps the 5 it had.
  EXPECT_EQ(b, 5);
  int d = 0;
  c->StartSequence(Counter(&d));
  Destroy(obj);
  loop.Steps(2);
  // Only the step inside StartSequence ran: the object went before the sequence came up again.
  EXPECT_EQ(d, 1);
}

}  // namespace
}  // namespace engine
