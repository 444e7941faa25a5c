#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace engine {
class WebRequest;
}  // namespace engine

namespace game {

// One download of an address into a file of the persistent data folder. Made by
// RBDownloadManager::Create; the outcome members are set by the manager only.
class Downloader {
 public:
  bool IsBackground = false;
  std::string URL;
  // Relative to the persistent data folder.
  std::string OutputFileDir;
  bool Completed() const { return completed_; }
  bool HasError() const { return hasError_; }
  int ResponseCode() const { return responseCode_; }
  std::function<void()> Complete;
  std::function<void(const std::string&)> Faild;
  // The share received so far, 0 to 100.
  std::function<void(float)> PreportProgress;
  // For an owner that goes away: the transfer ends as a failure unless it already finished, and
  // none of the callbacks above runs again.
  void Cancel();

 private:
  friend class RBDownloadManager;
  std::weak_ptr<engine::WebRequest> request_;
  bool cancelled_ = false;
  bool completed_ = false;
  bool hasError_ = false;
  int responseCode_ = 0;
};

// The first scene's downloader of addresses into files: each download a timed sequence on this
// component. The file is streamed beside its place and moved there only when the whole body came.
class RBDownloadManager : public NXBehaviour {
 public:
  static constexpr float kProgressInterval = 0.1f;  // seconds of game time

  static RBDownloadManager* Instance() { return instance_.get(); }

  std::shared_ptr<Downloader> Create() const { return std::make_shared<Downloader>(); }
  // Clears the outcome and starts the download; the caller polls Completed once a frame.
  void Run(std::shared_ptr<Downloader> downloader);

  // The download server's address of an update-list file name.
  static std::string ResourceAddress(const std::string& name);
  // What is wrong with a downloaded file, or empty: its size, then its MD5 when the list gives a
  // real one (32 hexadecimal digits, any letter case).
  static std::string CheckDownloaded(const std::filesystem::path& path, int size, const std::string& md5);

 protected:
  void Awake() override { instance_ = this; }

 private:
  static engine::Sequence Download(std::shared_ptr<Downloader> downloader);
  static void Finish(Downloader& downloader, int status, const std::string& failure);

  static inline engine::Handle<RBDownloadManager> instance_;
};

}  // namespace game
