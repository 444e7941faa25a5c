#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "engine/ActionQueue.h"
#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/JobSystem.h"
#include "engine/Scene.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct ApplicationConfig {
  std::filesystem::path persistentDataPath;  // writable: settings overrides, logs, downloads
  std::filesystem::path builtInDataPath;     // shipped with the executable, read-only
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string deviceUniqueIdentifier;
  std::string deviceModel = "Linux";
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::size_t workerThreads = JobSystem::DefaultThreads();
  int screenWidth = 1280;  // pixels; what a camera without a target texture draws to
  int screenHeight = 720;
};

// The way back to the main thread for a thread that the application does not wait for when it
// goes: from the start of its destruction on, Post drops the action and answers false.
class MainThreadLink {
 public:
  bool Post(ActionQueue::Action action);

 private:
  friend class Application;
  std::mutex mutex_;
  ActionQueue* queue_ = nullptr;
};

// The frame loop. One frame (Tick):
//   1. game time advances by dt (Time::deltaTime, Time::time, Time::frameCount), and the pointer
//      input fed since the last frame becomes this frame's (Input);
//   2. the completion queue is drained until it is observed empty;
//   3. the scene runs its frame (Start, Update with sequences, LateUpdate, deferred destruction);
//   4. a quit asked for during the frame raises `quitting`, once.
// Time comes from the installed Clock (Time::SetClock); tests install a ManualClock and call Tick,
// the executable calls Run, which ticks on the real clock at the target frame rate.
class Application {
 public:
  explicit Application(ApplicationConfig config = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  // Closes its main-thread link, frees the scene, then joins the worker threads.
  ~Application();

  // The live application, or nullptr.
  static Application* Current();

  void Tick(float dt);
  // Ticks until quit; returns exitCode().
  int Run();

  Scene& scene() { return *scene_; }
  // Work finished elsewhere (web requests, jobs, sockets) comes back to the main thread here.
  ActionQueue& completionQueue() { return completionQueue_; }
  void PostToMainThread(ActionQueue::Action action) { completionQueue_.Enqueue(std::move(action)); }
  // For threads that may outlive the application; taken on the main thread.
  std::shared_ptr<MainThreadLink> mainThreadLink() const { return link_; }
  JobSystem& jobs() { return *jobs_; }
  // Where a server-corrected clock gets its start and offset from.
  CorrectedClock& serverClock() { return serverClock_; }

  const std::filesystem::path& persistentDataPath() const { return config_.persistentDataPath; }
  const std::filesystem::path& builtInDataPath() const { return config_.builtInDataPath; }
  RuntimePlatform platform() const { return config_.platform; }
  const std::string& deviceUniqueIdentifier() const { return config_.deviceUniqueIdentifier; }
  const std::string& deviceModel() const { return config_.deviceModel; }
  NetworkReachability internetReachability() const { return config_.reachability; }
  int screenWidth() const { return config_.screenWidth; }
  int screenHeight() const { return config_.screenHeight; }
  void SetInternetReachability(NetworkReachability r) { config_.reachability = r; }

  static constexpr int kNeverSleep = -1;
  int targetFrameRate = -1;  // frames a second for Run; -1: as fast as possible
  bool runInBackground = false;
  int sleepTimeout = 0;  // kNeverSleep keeps the screen awake
  int globalShaderLevelOfDetail = 0;
  // The device's battery charge, 0 to 1; below 0 when the device does not tell (a desktop).
  float batteryLevel = -1;

  // Opens an address in the system's browser or store; headless, it is logged and remembered.
  void OpenURL(const std::string& url);
  const std::string& lastOpenedURL() const { return lastOpenedURL_; }
  // Frees assets nothing refers to any more.
  void UnloadUnusedAssets() {}

  bool isPaused() const { return paused_; }
  // Raises pauseChanged when the state changes.
  void SetPaused(bool paused);
  // Asks the loop to end: `quitting` is raised at the end of the current frame, or at once
  // outside a frame, and only once. A non-zero exit code is kept as the run's status.
  void Quit(int exitCode = 0);
  bool quitRequested() const { return quitRequested_; }
  // The status the run ends with: the first non-zero one given to Quit or SetExitCode, else 0.
  int exitCode() const { return exitCode_; }
  // Keeps a failure's status for whatever quit comes later (a signal included), quitting nothing.
  void SetExitCode(int code) {
    if (exitCode_ == 0) exitCode_ = code;
  }
  // Async-signal-safe: the next frame turns it into Quit.
  static void QuitFromSignal() noexcept;

  Event<bool> pauseChanged;
  Event<> quitting;

 private:
  void RaiseQuitting();

  ApplicationConfig config_;
  ActionQueue completionQueue_;
  std::shared_ptr<MainThreadLink> link_ = std::make_shared<MainThreadLink>();
  std::unique_ptr<JobSystem> jobs_;
  std::unique_ptr<Scene> scene_;
  CorrectedClock serverClock_;
  std::string lastOpenedURL_;
  bool inTick_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quitRaised_ = false;
  int exitCode_ = 0;
};

}  // namespace engine
