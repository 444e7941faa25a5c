#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <optional>

#include "engine/JobSystem.h"

namespace game {

// The job a worker schedules: it finds its work by the worker's id.
struct BackgroundWork {
  int id = 0;
  // Runs on a worker thread. A failure is written to the engine's error log and raised to the
  // job system, which keeps it for the worker.
  void Execute() const;
};

// Work on a worker thread, with progress and completion reported back on the main thread by the
// BackgroundWorkerManager.
class BackgroundWorker {
 public:
  BackgroundWorker();
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  std::optional<engine::JobHandle> job;
  bool completed = false;
  BackgroundWork work;
  const int ID;
  std::function<void()> DoWork;
  std::function<void()> RunWorkerCompleted;
  std::function<void(int)> ProgressChanged;
  std::atomic<bool> IsProgressReported{false};
  std::atomic<int> ProgressPercentage{0};
  std::function<void()> BeforeDoWorkCallBack;
  // What escaped DoWork, once completed; empty on success.
  std::exception_ptr Error;

  bool IsBusy() const { return !completed; }
  void RunWorkerAsync();
  // RunWorkerAsync, then blocks until the job has finished.
  void RunWorker();
  // From inside DoWork.
  void ReportProgress(int percentage);

 private:
  static inline std::atomic<int> lastId_{0};
};

}  // namespace game
