/*
 * Schedules a worker's DoWork as an engine job that carries just the worker's id and looks the
 * function up in the manager's pool when it runs.
 */
#include "shell/BackgroundWorker.h"

#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "shell/BackgroundWorkerManager.h"

namespace game {

void BackgroundWork::Execute() const {
  auto action = BackgroundWorkerManager::FindWork(id);
  // Work taken out of the pool before the job starts ends quietly, without an error.
  if (!action) return;
  try {
    action();
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "background work " + std::to_string(id) + " failed");
    throw;
  }
}

BackgroundWorker::BackgroundWorker() : ID(++lastId_) {}

void BackgroundWorker::RunWorkerAsync() {
  // Must come before Schedule: for the manager's workers this puts DoWork in the pool.
  if (BeforeDoWorkCallBack) BeforeDoWorkCallBack();
  work = BackgroundWork{ID};
  auto* app = engine::Application::Current();
  if (!app) throw std::logic_error("no application to run background work on");
  job = app->jobs().Schedule([w = work] { w.Execute(); });
}

void BackgroundWorker::RunWorker() {
  RunWorkerAsync();
  job->Wait();
}

void BackgroundWorker::ReportProgress(int percentage) {
  ProgressPercentage.store(percentage);
  IsProgressReported.store(true);
}

}  // namespace game
