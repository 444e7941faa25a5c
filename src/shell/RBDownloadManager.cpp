#include "shell/RBDownloadManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SafePath.h"
#include "engine/WebRequest.h"
#include "shell/RequestOutcome.h"

namespace game {

namespace {

// Cancels a transfer still in flight when the sequence waiting on it is stopped.
struct CancelUnlessDone {
  std::shared_ptr<engine::WebRequest> request;
  ~CancelUnlessDone() {
    if (request && !request->isDone()) request->Cancel();
  }
};

}  // namespace

void RBDownloadManager::Run(std::shared_ptr<Downloader> downloader) {
  downloader->completed_ = false;
  downloader->hasError_ = false;
  StartSequence<bool>(Download(std::move(downloader)));
}

void RBDownloadManager::Finish(Downloader& d, int status, const std::string& failure) {
  d.responseCode_ = status;
  if (!failure.empty()) {
    d.hasError_ = true;
    if (d.Faild) d.Faild(failure);
  }
  d.completed_ = true;
  if (d.Complete) d.Complete();
}

engine::Sequence RBDownloadManager::Download(std::shared_ptr<Downloader> d) {
  auto* app = engine::Application::Current();
  std::filesystem::path folder = app ? app->persistentDataPath() : std::filesystem::path();
  // The name comes from outside data: it is never written outside the folder.
  if (!engine::LandsInside(folder, d->OutputFileDir)) {
    std::string failure = "refused to write " + d->OutputFileDir + " for " + d->URL + ": not inside the data folder";
    engine::Log::Error(failure);
    Finish(*d, 0, failure);
    co_return;
  }
  CancelUnlessDone guard{engine::WebRequest::GetToFile(d->URL, folder / d->OutputFileDir)};
  guard.request->Send();
  while (!guard.request->isDone()) {
    if (d->PreportProgress) d->PreportProgress(guard.request->downloadProgress() * 100);
    co_await engine::WaitForSeconds{kProgressInterval};
  }
  const engine::WebRequest& request = *guard.request;
  int status = static_cast<int>(request.responseCode());
  std::string failure = RequestFailure(request).value_or("");
  if (!failure.empty()) engine::Log::Warning(d->URL + ": " + failure);
  Finish(*d, status, failure);
}

}  // namespace game
