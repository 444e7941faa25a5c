/*
 * Runs queued jobs on worker threads and reports each through a state shared by its handle and the
 * queue. Schedule queues the job with that state, a worker in Run takes both, and completion is
 * published under the state's own mutex, apart from the queue's. Handles can therefore outlive the
 * pool.
 */
#include "engine/JobSystem.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

bool JobHandle::IsCompleted() const {
  // An empty handle never completes, though Wait returns at once for it; check Valid before
  // polling.
  if (!state_) return false;
  std::lock_guard lock(state_->mutex);
  return state_->completed;
}

void JobHandle::Wait() const {
  if (!state_) return;
  std::unique_lock lock(state_->mutex);
  state_->done.wait(lock, [&] { return state_->completed; });
}

std::exception_ptr JobHandle::Error() const {
  if (!state_) return nullptr;
  std::lock_guard lock(state_->mutex);
  return state_->error;
}

std::size_t JobSystem::DefaultThreads() {
  unsigned hw = std::thread::hardware_concurrency();
  // The count may be reported as 0 when unknown, which gives 1 worker; 4 gives 3, and 16 gives 15,
  // cut to 4.
  return std::clamp<std::size_t>(hw > 1 ? hw - 1 : 1, 1, 4);
}

JobSystem::JobSystem(std::size_t threads) {
  threads_.reserve(threads);
  for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) threads_.emplace_back([this] { Run(); });
}

JobSystem::~JobSystem() { Stop(); }

void JobSystem::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) {
    // A thread already joined is passed over, so the destructor can follow an explicit Stop.
    if (t.joinable()) t.join();
  }
}

JobHandle JobSystem::Schedule(std::function<void()> job) {
  auto state = std::make_shared<JobHandle::State>();
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      // No worker is left to run it.
      state->completed = true;
      state->error = std::make_exception_ptr(std::runtime_error("the workers have stopped"));
      return JobHandle(state);
    }
    queue_.emplace_back(std::move(job), state);
  }
  wake_.notify_one();
  return JobHandle(state);
}

void JobSystem::Run() {
  for (;;) {
    std::function<void()> job;
    std::shared_ptr<JobHandle::State> state;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // The queue is tested rather than the stop flag, so jobs queued before Stop still run.
      if (queue_.empty()) return;  // stopping, and nothing left to run
      job = std::move(queue_.front().first);
      state = std::move(queue_.front().second);
      queue_.pop_front();
    }
    std::exception_ptr error;
    try {
      if (job) job();
    } catch (...) {
      // An exception leaving a thread's function would end the process, so it travels to the
      // handle instead.
      error = std::current_exception();
    }
    job = nullptr;  // its captures go before the job counts as finished
    {
      std::lock_guard lock(state->mutex);
      state->error = error;
      state->completed = true;
    }
    state->done.notify_all();
  }
}

}  // namespace engine
