#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A scheduled job as the main thread sees it: poll IsCompleted each frame, or Wait for it.
class JobHandle {
 public:
  JobHandle() = default;
  bool Valid() const { return static_cast<bool>(state_); }
  bool IsCompleted() const;
  void Wait() const;
  // The failure that escaped the job, once completed; empty on success.
  std::exception_ptr Error() const;

 private:
  friend class JobSystem;
  struct State {
    mutable std::mutex mutex;
    std::condition_variable done;
    bool completed = false;
    std::exception_ptr error;
  };
  explicit JobHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

// A fixed pool of worker threads. Jobs run in the order scheduled (several at once). Stop (and the
// destructor) finishes the jobs already scheduled and joins every thread; a job scheduled after
// that never runs: its handle is completed at once with an error.
class JobSystem {
 public:
  explicit JobSystem(std::size_t threads = DefaultThreads());
  JobSystem(const JobSystem&) = delete;
  JobSystem& operator=(const JobSystem&) = delete;
  ~JobSystem();

  JobHandle Schedule(std::function<void()> job);
  void Stop();
  std::size_t threadCount() const { return threads_.size(); }
  static std::size_t DefaultThreads();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<std::function<void()>, std::shared_ptr<JobHandle::State>>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
