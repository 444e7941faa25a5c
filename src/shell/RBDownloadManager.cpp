#include "shell/RBDownloadManager.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SafePath.h"
#include "engine/Settings.h"
#include "engine/UrlPath.h"
#include "engine/WebRequest.h"
#include "shell/Global.h"
#include "shell/MD5Core.h"
#include "shell/MainGame.h"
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

bool IsMd5(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// The file's digest as lower-case hexadecimal; empty when it cannot be read.
std::string FileMd5(const std::filesystem::path& path) {
  std::optional<MD5Core::Digest> digest = MD5Core::GetFileHash(path);
  if (!digest) return {};
  std::string hex;
  for (std::uint8_t byte : *digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

std::string RBDownloadManager::ResourceAddress(const std::string& name) {
  std::string cdn = MainGame::GameInfo ? MainGame::GameInfo->CdnUrl : std::string();
  return cdn + Global::GetDeviceForWebURL() + "/" + engine::Settings::Instance().GetString("downloadResourceFolder") +
         "/" + engine::EncodeUrlPath(name);
}

std::string RBDownloadManager::CheckDownloaded(const std::filesystem::path& path, int size, const std::string& md5) {
  std::error_code ec;
  std::uintmax_t got = std::filesystem::file_size(path, ec);
  if (ec) return "cannot read " + path.string() + ": " + ec.message();
  if (got != static_cast<std::uintmax_t>(size)) {
    return fmt::format("{} has {} bytes where the update list says {}", path.string(), got, size);
  }
  if (!IsMd5(md5)) return {};
  std::string actual = FileMd5(path);
  if (!SameIgnoringCase(actual, md5)) {
    return fmt::format("{} has MD5 {} where the update list says {}", path.string(), actual, md5);
  }
  return {};
}

void Downloader::Cancel() {
  cancelled_ = true;
  Complete = nullptr;
  Faild = nullptr;
  PreportProgress = nullptr;
  if (auto request = request_.lock()) request->Cancel();
}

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
  if (d->cancelled_) {
    Finish(*d, 0, "cancelled before it started");
    co_return;
  }
  CancelUnlessDone guard{engine::WebRequest::GetToFile(d->URL, folder / d->OutputFileDir)};
  d->request_ = guard.request;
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
