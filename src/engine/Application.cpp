/*
 * Sets up the engine's services around one application, runs its frames and takes the services
 * down in an order that late completions can live with. Run repeats Tick until a quit is asked
 * for. Quits from code and from a signal both end up in quitRequested_, and RaiseQuitting turns
 * them into a single event.
 */
#include "engine/Application.h"

#include <thread>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Microphone.h"
#include "engine/PlayerPrefs.h"
#include "engine/WebRequest.h"

namespace engine {

namespace {
Application* gCurrent = nullptr;
std::atomic<bool> gSignalQuit{false};
// A signal handler may only touch atomics that are lock-free; elsewhere this must not compile.
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

bool MainThreadLink::Post(ActionQueue::Action action) {
  // Held across Enqueue, so the queue cannot go between the check and its use.
  std::lock_guard lock(mutex_);
  if (!queue_) return false;
  queue_->Enqueue(std::move(action));
  return true;
}

Application::Application(ApplicationConfig config) : config_(std::move(config)) {
  link_->queue_ = &completionQueue_;
  Time::ResetGameTime();
  Input::Reset();
  // A signal left over from an earlier application would otherwise end this one's run before its
  // first frame.
  gSignalQuit = false;
  LogSink::Instance().SetPersistentFolder(config_.persistentDataPath);
  PlayerPrefs::Shared().Open(config_.persistentDataPath.empty() ? std::filesystem::path{}
                                                                : config_.persistentDataPath / "prefs.json");
  jobs_ = std::make_unique<JobSystem>(config_.workerThreads);
  scene_ = std::make_unique<Scene>();
  serverClock_.Start();
  gCurrent = this;
}

Application::~Application() {
  {
    // Waits out a post under way; none gets in after this.
    std::lock_guard lock(link_->mutex_);
    link_->queue_ = nullptr;
  }
  scene_.reset();
  // A request without a time-out would hold up the join of the workers.
  WebRequest::CancelAll();
  // Stops the workers but keeps the object: completions drained below may still call jobs()
  // through Current().
  jobs_->Stop();
  // Completions of the last jobs have nowhere to go now; work they would start is refused.
  completionQueue_.Drain();
  jobs_.reset();
  if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::Current() { return gCurrent; }

void Application::QuitFromSignal() noexcept { gSignalQuit.store(true); }

void Application::Tick(float dt) {
  inTick_ = true;
  // A plain read first: the exchange is a locked instruction, paid every frame otherwise.
  if (gSignalQuit.load(std::memory_order_relaxed) && gSignalQuit.exchange(false)) quitRequested_ = true;
  Time::AdvanceFrame(dt);
  Input::BeginFrame();
  completionQueue_.Drain();
  Microphone::Advance();
  scene_->RunFrame();
  inTick_ = false;
  if (quitRequested_) RaiseQuitting();
}

int Application::Run() {
  using namespace std::chrono;
  auto last = Time::Monotonic();
  while (!quitRequested_ && !gSignalQuit.load()) {
    auto frameStart = Time::Monotonic();
    float dt = duration<float>(frameStart - last).count();
    last = frameStart;
    Tick(dt);
    if (targetFrameRate > 0) {
      // At 200 frames a second a frame is 5 ms; after 2 ms of work the loop sleeps 3.
      auto frame = duration_cast<nanoseconds>(duration<double>(1.0 / targetFrameRate));
      auto spent = Time::Monotonic() - frameStart;
      if (spent < frame) std::this_thread::sleep_for(frame - spent);
    }
  }
  // Takes in a signal that came after the last Tick had looked.
  if (gSignalQuit.exchange(false)) quitRequested_ = true;
  RaiseQuitting();
  return exitCode_;
}

void Application::OpenURL(const std::string& url) {
  lastOpenedURL_ = url;
  Log::Info("open address: " + url);
}

void Application::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  pauseChanged.Invoke(paused);
}

void Application::Quit(int exitCode) {
  SetExitCode(exitCode);
  quitRequested_ = true;
  if (!inTick_) RaiseQuitting();
}

void Application::RaiseQuitting() {
  if (quitRaised_) return;
  // Set before the handlers run, so a handler that calls Quit does not raise the event again.
  quitRaised_ = true;
  try {
    quitting.Invoke();
  } catch (...) {
    Log::Exception(std::current_exception(), "quit handler failed");
  }
  WebRequest::CancelAll();
}

}  // namespace engine
