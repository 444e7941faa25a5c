#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Actions handed to the main thread from any thread, in one global first-in, first-out order
// across producers. Each Enqueue takes the next ticket with one atomic increment, which fixes its
// place, and writes the action into a lane: memory that one producer at a time writes in sequence,
// so that producers meet nowhere but on the ticket counter. Drain runs the actions in ticket
// order, taking each from the head of the lane that holds it, until it observes every lane's head
// empty: an action queued by an action, or queued by another thread before that, runs in the same
// drain. Lanes reuse their blocks and a small capture lives inside the std::function, so a steady
// stream allocates nothing. One thread drains at a time.
class ActionQueue {
 public:
  using Action = std::function<void()>;

  ActionQueue();
  ActionQueue(const ActionQueue&) = delete;
  ActionQueue& operator=(const ActionQueue&) = delete;
  // Actions still queued are dropped without running.
  ~ActionQueue();

  // Never runs the action inline.
  void Enqueue(Action action);
  // Runs every queued action in order on the calling thread. An empty action is skipped; one that
  // throws is written to the engine's error log and the drain goes on. Returns how many ran.
  std::size_t Drain();
  bool Empty() const;

 private:
  struct Entry;
  struct Block;
  struct Lane;
  struct Cursor;
  static constexpr unsigned kLanes = 16;

  Lane& TakeLane();
  void NextBlock(Lane& lane);
  Entry* Head(unsigned lane);
  Entry* Find(std::uint64_t ticket, bool& later);

  alignas(64) std::atomic<std::uint64_t> ticket_{0};  // the next ticket to hand out
  // Read by every producer, so apart from what the drainer writes.
  alignas(64) std::unique_ptr<Lane[]> lanes_;
  std::atomic<std::uint32_t> usedLanes_{0};  // a bit for every lane ever written
  // The drainer's.
  alignas(64) std::atomic<std::uint64_t> readPos_{0};  // the next ticket to run
  unsigned lastLane_ = 0;                              // the lane the last one was in
  std::unique_ptr<Cursor[]> cursors_;                  // its place in each lane
  std::mutex blocksMutex_;
  std::vector<std::unique_ptr<Block>> blocks_;  // every block, under blocksMutex_
};

}  // namespace engine
