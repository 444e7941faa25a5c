// The main-thread completion queue under four producers and one draining consumer, against a
// lock-free queue doing the same work.
#include <benchmark/benchmark.h>

#include <atomic>
#include <barrier>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

#include <concurrentqueue/concurrentqueue.h>

#include "engine/ActionQueue.h"

namespace {

constexpr int kProducers = 4;
constexpr std::size_t kPerProducer = 10'000;
constexpr std::size_t kActions = kProducers * kPerProducer;

using Action = std::function<void()>;

// Producer threads live across iterations, so thread start-up stays out of the timing; a barrier
// releases them at the start of each iteration.
template <class Queue>
void RunProducersAndConsumer(benchmark::State& state, Queue& queue) {
  std::size_t counter = 0;  // touched only by the consumer, inside the actions
  std::atomic<bool> stop{false};
  std::barrier start(kProducers + 1);

  std::vector<std::jthread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&] {
      auto token = queue.MakeProducer();
      for (;;) {
        start.arrive_and_wait();
        if (stop.load(std::memory_order_relaxed)) return;
        for (std::size_t i = 0; i < kPerProducer; ++i) queue.Push(token, [&counter] { ++counter; });
      }
    });
  }

  auto consumer = queue.MakeConsumer();
  for (auto _ : state) {
    const std::size_t target = counter + kActions;
    start.arrive_and_wait();
    while (counter < target) queue.RunAll(consumer);
  }
  stop.store(true, std::memory_order_relaxed);
  start.arrive_and_wait();
  producers.clear();

  if (counter != state.iterations() * kActions) state.SkipWithError("not every action ran");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kActions));
}

struct EngineQueue {
  struct Token {};
  Token MakeProducer() { return {}; }
  Token MakeConsumer() { return {}; }
  void Push(Token, Action a) { queue.Enqueue(std::move(a)); }
  void RunAll(Token) { queue.Drain(); }
  engine::ActionQueue queue;
};

// The lock-free queue at its best: a token per producer and bulk dequeues.
struct LockFreeQueue {
  using Queue = moodycamel::ConcurrentQueue<Action>;
  moodycamel::ProducerToken MakeProducer() { return moodycamel::ProducerToken(queue); }
  moodycamel::ConsumerToken MakeConsumer() { return moodycamel::ConsumerToken(queue); }
  void Push(moodycamel::ProducerToken& t, Action a) { queue.enqueue(t, std::move(a)); }
  void RunAll(moodycamel::ConsumerToken& t) {
    std::size_t n;
    while ((n = queue.try_dequeue_bulk(t, batch, kBatch)) > 0) {
      for (std::size_t i = 0; i < n; ++i) {
        batch[i]();
        batch[i] = nullptr;
      }
    }
  }
  static constexpr std::size_t kBatch = 256;
  Action batch[kBatch];
  Queue queue;
};

void BM_ActionQueue_4Producers(benchmark::State& state) {
  EngineQueue q;
  RunProducersAndConsumer(state, q);
}

void BM_ActionQueue_4Producers_Baseline(benchmark::State& state) {
  LockFreeQueue q;
  RunProducersAndConsumer(state, q);
}

}  // namespace

BENCHMARK(BM_ActionQueue_4Producers)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActionQueue_4Producers_Baseline)->UseRealTime()->Unit(benchmark::kMicrosecond);
