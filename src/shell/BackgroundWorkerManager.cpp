/*
 * Keeps the list of workers and a pool of their functions by worker id, and reports back on the
 * thread that runs Update. NewBackgroundWorker ties registration to the worker's start, and the
 * job then fetches its function through FindWork. Update passes on progress, completes finished
 * workers and drops them from both list and pool.
 */
#include "shell/BackgroundWorkerManager.h"

#include <algorithm>

#include "engine/Application.h"

namespace game {

void BackgroundWorkerManager::RegisterWork(int id, std::function<void()> work) {
  std::lock_guard lock(poolMutex_);
  worksPool_[id] = std::move(work);
}

std::function<void()> BackgroundWorkerManager::FindWork(int id) {
  std::lock_guard lock(poolMutex_);
  auto it = worksPool_.find(id);
  // Returns a copy, so the work runs outside the lock and survives being unregistered meanwhile.
  return it == worksPool_.end() ? nullptr : it->second;
}

void BackgroundWorkerManager::UnregisterWork(int id) {
  std::lock_guard lock(poolMutex_);
  worksPool_.erase(id);
}

std::size_t BackgroundWorkerManager::PoolSize() {
  std::lock_guard lock(poolMutex_);
  return worksPool_.size();
}

void BackgroundWorkerManager::ClearPool() {
  std::lock_guard lock(poolMutex_);
  worksPool_.clear();
}

void BackgroundWorkerManager::Awake() {
  instance_ = this;
  ClearPool();
  if (auto* app = engine::Application::Current()) quitToken_ = app->quitting.Subscribe([] { ClearPool(); });
}

void BackgroundWorkerManager::OnDestroy() {
  if (auto* app = engine::Application::Current()) app->quitting.Unsubscribe(quitToken_);
}

std::shared_ptr<BackgroundWorker> BackgroundWorkerManager::NewBackgroundWorker() {
  auto worker = std::make_shared<BackgroundWorker>();
  BackgroundWorker* w = worker.get();
  // A shared_ptr captured here would make the worker own itself and never be freed. DoWork is read
  // at the start, so it can be set after this.
  worker->BeforeDoWorkCallBack = [w] { RegisterWork(w->ID, w->DoWork); };
  works_.push_back(worker);
  return worker;
}

void BackgroundWorkerManager::Update() {
  // The worker that moves into a freed index is looked at in the next frame.
  for (std::size_t i = 0; i < works_.size(); ++i) {
    std::shared_ptr<BackgroundWorker> w = works_[i];
    if (!w->job) continue;
    // Clearing the flag while reading it merges several reports between frames into one call with
    // the latest percentage.
    if (w->IsProgressReported.exchange(false)) {
      if (w->ProgressChanged) w->ProgressChanged(w->ProgressPercentage.load());
    }
    if (w->job->IsCompleted()) {
      // Progress reported between the test above and the end of the work is not lost.
      if (w->IsProgressReported.exchange(false) && w->ProgressChanged) w->ProgressChanged(w->ProgressPercentage.load());
      w->completed = true;
      w->Error = w->job->Error();
      if (w->RunWorkerCompleted) w->RunWorkerCompleted();
      auto at = std::find(works_.begin(), works_.end(), w);
      if (at != works_.end()) works_.erase(at);
      UnregisterWork(w->ID);
    }
  }
}

}  // namespace game
