#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions handed to the main thread from any thread. One global first-in, first-out order across
// producers (a mutex around a vector); a producer holds the lock only for a push. Drain swaps the
// vector out again and again until it comes back empty, so an action queued by an action, or by
// another thread during the drain, runs in the same drain.
class ActionQueue {
 public:
  using Action = std::function<void()>;

  // Never runs the action inline.
  void Enqueue(Action action);
  // Runs every queued action in order on the calling thread. An empty action is skipped; one that
  // throws is written to the engine's error log and the drain goes on. Returns how many ran.
  std::size_t Drain();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Action> pending_;
  std::vector<Action> running_;
};

}  // namespace engine
