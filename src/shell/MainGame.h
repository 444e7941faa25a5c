#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/ActionQueue.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "shell/GameInfo.h"
#include "shell/LoadVersionResult.h"
#include "shell/NXBehaviour.h"
#include "shell/UpdateFiles.h"

namespace game {

class AudioRecorderAndPlayer;

enum class RenderQuality { None = -1, Low = 0, Medium = 1, High = 2 };

// The first component of the client's own code: sets the process up, drives the start-up chain,
// and once StartGame has run, drives the render-quality estimate, the main-thread action queue and
// the dispatcher timers every frame.
class MainGame : public NXBehaviour {
 public:
  MainGame() = default;
  ~MainGame() override;

  static MainGame* Instance() { return instance_.get(); }

  // Set in the first scene (FirstScene).
  engine::Handle<engine::SceneObject> PreloadObjects;
  engine::Handle<engine::Camera> RadarMapCamera;
  engine::Handle<engine::Camera> ObjectPreviewCameraTemplate;
  engine::Handle<engine::Camera> MainCamera;
  engine::Handle<engine::Canvas> MainCanvas;
  engine::Handle<engine::Canvas> MinimapCanvas;
  engine::Handle<AudioRecorderAndPlayer> Recorder;
  engine::Handle<engine::SceneObject> RenderPipeline2D;

  bool InitOK = false;
  RenderQuality mRenderQuality = RenderQuality::None;
  float FPS = 0;

  // The server's version record, the local update list, and the packed updates kept for later.
  static inline std::shared_ptr<::game::GameInfo> GameInfo;
  static inline std::shared_ptr<::game::UpdateFiles> UpdateFiles;
  static inline std::shared_ptr<::game::UpdateFiles> ListUpdateLaterFiles;

  // From any thread; never blocks, never runs the action inline.
  void QueueOnMainThread(std::function<void()> action) { waitToBeProcess->Enqueue(std::move(action)); }
  // From any thread, without a reference to the component (which the main thread may be
  // destroying): queues on the live MainGame's queue; false when there is none.
  static bool Post(std::function<void()> action);
  RenderQuality GetRenderQuality() const { return mRenderQuality; }
  static void ExportUpdateList();
  void StartGame();

  // The start-up chain's steps; the components that call them back come with the start-up.
  void ReadVersionFile();
  void ReadVersionCompleted(const ::game::GameInfo& info, LoadVersionResult result);
  void ReadVersionFaild(const std::string& failure);
  void DownloadLoadingResourceImage(std::function<void()> followUp);
  void DownloadLoadingResourceImageFaild(const std::string& failure);
  void ReadUpdateListFile();
  void ReadUpdateListFileComplete(const ::game::UpdateFiles& local, const ::game::UpdateFiles& toDownload);
  void ReadUpdateListFileFaild(const std::string& failure);

  // Asks the application to end; nothing without one.
  static void QuitApplication();
  // The process's status after a fatal error box: the start, or the map, could not go on.
  static constexpr int kFatalExitCode = 1;
  // The OK of a fatal error box: the application ends with kFatalExitCode.
  static void QuitAfterFatalError();
  // A fatal box without a button: whatever quit comes later ends with kFatalExitCode.
  static void KeepFatalExitCode();

  static void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void RenderGame();
  void UpdateRenderQuality();
  void DoQueueMainActions();
  void OnQuit();
  void FatalBox(const char* text);

  std::shared_ptr<engine::ActionQueue> waitToBeProcess = std::make_shared<engine::ActionQueue>();
  engine::Event<>::Token quitToken_ = 0;
  static inline engine::Handle<MainGame> instance_;
  static inline std::mutex postMutex_;
  static inline std::weak_ptr<engine::ActionQueue> postQueue_;
};

}  // namespace game
