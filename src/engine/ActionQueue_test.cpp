/*
 * Checks the queue's promises from the outside: one order across producers, one run for each
 * action, and a drain that gets past nested, failing and empty actions. In the two stress tests
 * many threads queue while the test's own thread drains, so the vector the actions append to needs
 * no lock. Those tests drain once more after joining the producers, which brings a leftover or
 * repeated action into the totals. The other tests drain only when no producer is running.
 */
#include "engine/ActionQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

void ManyProducersInQueueOrder(int threadCount) {
  ActionQueue q;
  constexpr int kPerThread = 2000;
  const auto total = static_cast<std::size_t>(threadCount * kPerThread);
  std::mutex orderMutex;
  std::vector<int> enqueueOrder;  // the order the queue took them in
  std::vector<int> ran;
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        // Ids are unique across threads: action 5 of thread 3 is 3 * 2000 + 5 = 6005.
        int id = t * kPerThread + i;
        // Holding our own lock across Enqueue fixes the queue's order as the one we record.
        std::lock_guard lock(orderMutex);
        enqueueOrder.push_back(id);
        q.Enqueue([&ran, id] { ran.push_back(id); });
      }
    });
  }
  // Draining starts while producers are still queuing, so lanes are read as they are written. The
  // loop ends only once as many actions have run as were queued.
  std::size_t drained = 0;
  while (drained < total) drained += q.Drain();
  for (auto& t : threads) t.join();
  // Must add nothing: an action run twice would lift the sum above total.
  drained += q.Drain();
  EXPECT_EQ(drained, total);
  EXPECT_EQ(ran, enqueueOrder);
}

TEST(ActionQueue, ManyProducersEachActionRunsOnceInQueueOrder) {
  // More threads than the queue has lanes share them.
  for (int threadCount : {8, 40}) {
    SCOPED_TRACE(threadCount);
    ManyProducersInQueueOrder(threadCount);
  }
}

// Producers that do not wait for each other: every action runs once, and each producer's come out
// in the order it queued them, whatever the interleaving.
TEST(ActionQueue, FreeProducersEachActionRunsOnceInItsProducersOrder) {
  for (int threadCount : {8, 40}) {
    SCOPED_TRACE(threadCount);
    ActionQueue q;
    constexpr int kPerThread = 2000;
    const auto total = static_cast<std::size_t>(threadCount * kPerThread);
    std::vector<int> ran;
    // Holds every thread until all have started, so that their loops overlap instead of running
    // one after another.
    std::latch start(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
      threads.emplace_back([&, t] {
        start.arrive_and_wait();
        for (int i = 0; i < kPerThread; ++i) q.Enqueue([&ran, id = t * kPerThread + i] { ran.push_back(id); });
      });
    }
    std::size_t drained = 0;
    while (drained < total) drained += q.Drain();
    for (auto& t : threads) t.join();
    drained += q.Drain();
    EXPECT_EQ(drained, total);
    ASSERT_EQ(ran.size(), total);
    std::vector<int> next(static_cast<std::size_t>(threadCount), 0);  // each producer's next index
    std::vector<int> seen(total, 0);
    for (int id : ran) {
      ++seen[static_cast<std::size_t>(id)];
      // Undoes the id: 6005 / 2000 is producer 3 and 6005 % 2000 is its index 5.
      int& expected = next[static_cast<std::size_t>(id / kPerThread)];
      EXPECT_EQ(id % kPerThread, expected) << "producer " << id / kPerThread;
      // Goes on from the index just seen, so one gap is not reported again for each later id of
      // that producer.
      expected = id % kPerThread + 1;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<std::ptrdiff_t>(total)) << "each exactly once";
  }
}

TEST(ActionQueue, TwoThreadsInAKnownOrderComeOutInThatOrder) {
  ActionQueue q;
  std::vector<std::string> ran;
  std::mutex m;
  std::condition_variable cv;
  // Its parity says whose turn it is: "a" queues on even values, "b" on odd ones. Enqueue happens
  // under m, so the ticket order is the turn order.
  int turn = 0;
  auto player = [&](int me, std::string name) {
    for (int round = 0; round < 50; ++round) {
      std::unique_lock lock(m);
      cv.wait(lock, [&] { return turn % 2 == me; });
      q.Enqueue([&ran, name, round] { ran.push_back(name + std::to_string(round)); });
      ++turn;
      cv.notify_all();
    }
  };
  std::thread a(player, 0, "a"), b(player, 1, "b");
  a.join();
  b.join();
  q.Drain();
  ASSERT_EQ(ran.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    // Entry 7 is odd, so it comes from "b" in round 7 / 2 = 3: "b3".
    std::string expected(1, i % 2 ? 'b' : 'a');
    expected += std::to_string(i / 2);
    EXPECT_EQ(ran[i], expected);
  }
}

TEST(ActionQueue, NeverInlineAndQueuedByActionRunsInSameDrain) {
  ActionQueue q;
  std::vector<int> ran;
  q.Enqueue([&] {
    ran.push_back(1);
    // Takes a later ticket than the action around it, so it runs after that one has returned: 1,
    // 2, 3 and not 1, 3, 2.
    q.Enqueue([&] { ran.push_back(3); });
    ran.push_back(2);
  });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(q.Drain(), 2u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(q.Empty());
}

TEST(ActionQueue, FailingAndEmptyActionsDoNotStopTheDrain) {
  Log::SetEcho(false);
  ActionQueue q;
  std::vector<int> ran;
  q.Enqueue([&] { ran.push_back(1); });
  q.Enqueue(nullptr);
  q.Enqueue([] { throw std::runtime_error("boom"); });
  q.Enqueue([&] { ran.push_back(2); });
  // Four were queued; the one that threw counts as run, the empty one does not.
  EXPECT_EQ(q.Drain(), 3u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  Log::SetEcho(true);
}

TEST(ActionQueue, ActionsLeftAtDestructionAreFreedWithoutRunning) {
  auto token = std::make_shared<int>(0);
  int ran = 0;
  {
    ActionQueue q;
    for (int i = 0; i < 600; ++i) q.Enqueue([token, &ran] { ++ran; });
    q.Drain();
    for (int i = 0; i < 300; ++i) q.Enqueue([token, &ran] { ++ran; });
    // The 300 captures still queued plus token itself; the 600 that ran have already let go of
    // theirs.
    EXPECT_EQ(token.use_count(), 301);
  }
  EXPECT_EQ(ran, 600);
  EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace engine
