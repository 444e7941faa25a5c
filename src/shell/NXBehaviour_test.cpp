#include "shell/NXBehaviour.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

using Trace = std::vector<std::string>;

class Host : public NXBehaviour {};

struct NXBehaviourTest : ::testing::Test {
  NXBehaviourTest() { engine::Log::SetEcho(false); }
  ~NXBehaviourTest() override { engine::Log::SetEcho(true); }
  Trace trace;
  engine::TestLoop loop;  // frames of 0.25 s
  Host* host = loop.scene().CreateObject("host")->AddComponent<Host>();
  void Mark(const std::string& s) { trace.push_back(s + "@" + std::to_string(engine::Time::frameCount())); }
};

// Marks its start, holds for `frames` frames, marks its end.
engine::Sequence Work(NXBehaviourTest* t, std::string name, int frames) {
  t->Mark(name + "+");
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  t->Mark(name + "-");
}

TEST_F(NXBehaviourTest, LockedSequencesRunOneAfterAnotherInArrivalOrder) {
  host->StartSequence<bool>(Work(this, "a", 2), "load", 5.0f);
  host->StartSequence<bool>(Work(this, "b", 1), "load", 5.0f);
  host->StartSequence<bool>(Work(this, "c", 0), "load", 5.0f);
  host->StartSequence<bool>(Work(this, "other", 0), "save", 5.0f);  // another name does not wait
  loop.Steps(5);
  // Each waiter gets the lock in the frame its holder lets it go.
  EXPECT_EQ(trace, (Trace{"a+@0", "other+@0", "other-@0", "a-@2", "b+@2", "b-@3", "c+@3", "c-@3"}));
  EXPECT_FALSE(host->LockedSequenceQueue->Contains("load"));
}

TEST_F(NXBehaviourTest, WaitTimeZeroWhileHeldNeverRuns) {
  host->StartSequence<bool>(Work(this, "a", 3), "load", 5.0f);
  auto skipped = host->StartSequence<bool>(Work(this, "b", 0), "load", 0.0f);
  loop.Steps(4);
  EXPECT_EQ(trace, (Trace{"a+@0", "a-@3"}));
  EXPECT_FALSE(skipped->e);
  EXPECT_FALSE(skipped->Value());
}

TEST_F(NXBehaviourTest, WaiterTimesOutByGameTimeAndCallsItsHandler) {
  host->StartSequence<bool>(Work(this, "a", 10), "load", 5.0f);
  int handled = 0;
  auto b = host->StartSequence<bool>(Work(this, "b", 0), "load", 1.0f);
  b->sequenceException = [&] { ++handled; };
  auto c = host->StartSequence<bool>(Work(this, "c", 0), "load", 5.0f);
  loop.Steps(3);
  EXPECT_EQ(handled, 0);
  loop.Step();  // 1.0 s of game time since b started
  EXPECT_EQ(handled, 1);
  ASSERT_TRUE(b->e);
  EXPECT_EQ(engine::Log::Describe(b->e), "TimedSequence: coroutine load bailing! due to timeout: 1");
  EXPECT_THROW(b->Value(), std::runtime_error);
  // The one that timed out left the list; c still waits behind a.
  EXPECT_EQ(host->LockedSequenceQueue->LockedSequences.at("load").size(), 2u);
  loop.Steps(7);
  EXPECT_EQ(trace, (Trace{"a+@0", "a-@10", "c+@10", "c-@10"}));
  EXPECT_FALSE(c->e);
}

TEST_F(NXBehaviourTest, FirstInTheListWinsATieWithItsTimeOut) {
  host->StartSequence<bool>(Work(this, "a", 4), "load", 5.0f);  // lets go in frame 4
  auto b = host->StartSequence<bool>(Work(this, "b", 0), "load", 1.0f);  // times out in frame 4
  loop.Steps(4);
  EXPECT_EQ(trace, (Trace{"a+@0", "a-@4", "b+@4", "b-@4"}));
  EXPECT_FALSE(b->e);
}

TEST_F(NXBehaviourTest, StoppedSequencesFreeTheirLock) {
  auto a = host->StartSequence<bool>(Work(this, "a", 100), "load", 5.0f);
  auto b = host->StartSequence<bool>(Work(this, "b", 100), "load", 5.0f);
  host->StartSequence<bool>(Work(this, "c", 0), "load", 5.0f);
  loop.Step();
  host->StopSequence(a->sequence);  // the holder
  host->StopSequence(b->sequence);  // a waiter
  loop.Step();
  EXPECT_EQ(trace, (Trace{"a+@0", "c+@2", "c-@2"}));

  // Stopping them all with the component's object empties every list.
  trace.clear();
  host->StartSequence<bool>(Work(this, "d", 100), "load", 5.0f);
  host->StartSequence<bool>(Work(this, "e", 100), "load", 5.0f);
  host->gameObject().SetActive(false);
  EXPECT_TRUE(host->LockedSequenceQueue->LockedSequences.empty());
}

engine::Sequence YieldsIntThenBool(NXBehaviourTest* t) {
  co_yield 42;  // not a bool: an ordinary step
  t->Mark("after int");
  co_yield true;
  t->Mark("never");
}

TEST_F(NXBehaviourTest, OnlyAValueOfExactlyTheResultTypeEndsIt) {
  auto s = host->StartSequence<bool>(YieldsIntThenBool(this));
  EXPECT_FALSE(s->Value());
  loop.Steps(3);
  EXPECT_TRUE(s->Value());
  EXPECT_EQ(trace, (Trace{"after int@1"}));
}

engine::Sequence YieldsAny() {
  co_yield 1;
  co_yield std::any(std::string("done"));
}

TEST_F(NXBehaviourTest, TheObjectFormEndsOnAYieldedAny) {
  auto s = host->StartSequence<std::any>(YieldsAny());
  loop.Steps(2);
  EXPECT_EQ(std::any_cast<std::string>(s->Value()), "done");
}

engine::Sequence FailsAtOnce() {
  throw std::runtime_error("broken step");
  co_return;
}

TEST_F(NXBehaviourTest, FailureOnTheFirstStepReachesTheHandlerBeforeStartReturns) {
  int handled = 0;
  auto s = host->StartSequence<bool>(FailsAtOnce(), [&] { ++handled; });
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(s->sequence, 0u);
  EXPECT_THROW(s->Value(), std::runtime_error);
  // A lockable one that fails lets the next one in.
  host->StartSequence<bool>(FailsAtOnce(), "load", 5.0f);
  host->StartSequence<bool>(Work(this, "next", 0), "load", 5.0f);
  EXPECT_EQ(trace, (Trace{"next+@0", "next-@0"}));
}

engine::Sequence WaitsOnAThrowingPredicate(NXBehaviourTest* t) {
  t->Mark("waits");
  co_await engine::WaitUntil{[]() -> bool { throw std::runtime_error("predicate failed"); }};
  co_yield true;
}

TEST_F(NXBehaviourTest, AThrowingPredicateIsTheWrappedSequencesFailure) {
  int handled = 0;
  auto s = host->StartSequence<bool>(WaitsOnAThrowingPredicate(this), "load", 5.0f);
  s->sequenceException = [&] { ++handled; };
  host->StartSequence<bool>(Work(this, "next", 0), "load", 5.0f);
  EXPECT_NO_THROW(loop.Step());
  EXPECT_EQ(handled, 1);
  ASSERT_TRUE(s->e);
  EXPECT_EQ(engine::Log::Describe(s->e), "predicate failed");
  EXPECT_THROW(s->Value(), std::runtime_error);
  // The lock went to the next one in the same frame.
  EXPECT_EQ(trace, (Trace{"waits@0", "next+@1", "next-@1"}));
  EXPECT_FALSE(host->LockedSequenceQueue->Contains("load"));
}

}  // namespace
}  // namespace game
