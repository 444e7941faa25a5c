#include "engine/ActionQueue.h"

#include "engine/Log.h"

namespace engine {

void ActionQueue::Enqueue(Action action) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
}

bool ActionQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

std::size_t ActionQueue::Drain() {
  std::size_t ran = 0;
  // running_ keeps its capacity between frames, so a steady stream allocates nothing.
  std::vector<Action> batch = std::move(running_);
  for (;;) {
    batch.clear();
    {
      std::lock_guard lock(mutex_);
      if (pending_.empty()) break;
      batch.swap(pending_);
    }
    for (auto& action : batch) {
      if (!action) continue;
      ++ran;
      try {
        action();
      } catch (...) {
        Log::Exception(std::current_exception(), "queued action failed");
      }
    }
  }
  running_ = std::move(batch);
  return ran;
}

}  // namespace engine
