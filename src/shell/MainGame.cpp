/*
 * Runs the client's start-up as a chain of callbacks and then its per-frame work. Awake publishes
 * the shared handles and the posting queue, and Start picks the first step from the network state.
 * From there the chain goes on through loader components, whose Done calls the next step and whose
 * Faild ends in a fatal box, until StartGame sets InitOK and Update begins to do its work. The
 * version record and the update lists are statics: the steps fill them, StartGame tidies and saves
 * them, and they outlast the component until Reset.
 */
#include "shell/MainGame.h"

#include <map>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "net/GameInstance.h"
#include "net/MyDateTime.h"
#include "net/PreGameTCPCmdHandler.h"
#include "shell/DispatcherTimerDriver.h"
#include "shell/DownloadResource.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/LoadLoadingResourceScreenImage.h"
#include "shell/LoadVersion.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBMonsterPreviewManager.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RBRolePreviewManager.h"
#include "shell/Super.h"
#include "shell/Utils.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

constexpr const char* kFatalTitle = "Lỗi nghiêm trọng";
constexpr const char* kUpdateListFailed =
    "Không thể tải dữ liệu bản cập nhật, xin hãy thử khởi động lại trò trơi. Nếu vẫn không được, xin hãy liên hệ với hỗ "
    "trợ để được trợ giúp!";
constexpr const char* kResourcesToDownload = "Có tài nguyên cần tải, ấn OK để bắt đầu tải xuống.";

// Keeps the first entry of each ID, sorted by ID.
template <class Entry>
void FirstOfEachIdSorted(std::vector<Entry>& list) {
  // try_emplace leaves an ID that is already in the map alone, so the earliest entry wins, and the
  // map's key order does the sorting: IDs 5, 2, 5, 1 come out as 1, 2, 5 with the first 5 kept.
  std::map<int, Entry> byId;
  for (const auto& e : list) byId.try_emplace(e.ID, e);
  list.clear();
  for (auto& [id, e] : byId) list.push_back(std::move(e));
}

}  // namespace

MainGame::~MainGame() {
  {
    // Withdraws only this component's own queue. If a later MainGame has published its queue in
    // Awake by now, the pointers differ and that one stays reachable for Post.
    std::lock_guard lock(postMutex_);
    if (postQueue_.lock() == waitToBeProcess) postQueue_.reset();
  }
  // The subscribed lambda holds this, so it must be gone before the component is.
  if (auto* app = engine::Application::Current()) app->quitting.Unsubscribe(quitToken_);
}

void MainGame::Awake() {
  // The flag is process-wide, so it is cleared first and an earlier run's value cannot carry over
  // when the launch value is absent.
  RBDebug::EnableDebug = false;
  if (Global::GetXapParamByName("debug", "0") == "1") RBDebug::EnableDebug = true;
  instance_ = this;
  {
    // Post reads postQueue_ from other threads, hence the lock. The pointer is weak, so it does
    // not keep the queue alive once its owner has gone.
    std::lock_guard lock(postMutex_);
    postQueue_ = waitToBeProcess;
  }
  auto* app = engine::Application::Current();
  app->runInBackground = true;
  app->targetFrameRate = 60;
  Global::ObjectPreviewCameraTemplate = ObjectPreviewCameraTemplate;
  Global::RadarMapCamera = RadarMapCamera;
  Global::MainCamera = MainCamera;
  Global::MainCanvas = MainCanvas;
  Global::MinimapCanvas = MinimapCanvas;
  Global::Recorder = Recorder;
  Global::RenderPipeline2D = RenderPipeline2D;
  RBGlobal::DeviceInfo = app->deviceUniqueIdentifier();
  app->sleepTimeout = engine::Application::kNeverSleep;
  RBResourceCrypto::SetKey(engine::Settings::Instance().GetString("resourceKey"));
  quitToken_ = app->quitting.Subscribe([this] { OnQuit(); });
}

// Only a local network goes straight on. Without a network the single way out is the fatal quit,
// and on a carrier network the version check starts from the box's OK, not from here.
void MainGame::Start() {
  Super::ShowFirstScreen();
  // Entry names in the archives are read as UTF-8 by the archive layer itself.
  switch (engine::Application::Current()->internetReachability()) {
    case engine::NetworkReachability::NotReachable:
      Super::ShowMessageBox("Lỗi kết nối",
                            "Trò chơi yêu cầu có kết nối mạng, vui lòng kiểm tra và khởi động lại trò chơi.",
                            Super::Action(QuitAfterFatalError));
      break;
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
      Super::ShowMessageBox("Chú ý",
                            "Bạn đang sử dụng kết nốt trực tiếp từ các thiết bị di động. Điều này có thể làm bạn mất "
                            "phí. Hệ thống khuyên bạn nên sử dụng kết nối WiFi để trải nghiệm trò chơi tốt hơn.",
                            Super::Action([this] { ReadVersionFile(); }));
      break;
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
      ReadVersionFile();
      break;
  }
}

void MainGame::QuitApplication() {
  if (auto* app = engine::Application::Current()) app->Quit();
}

void MainGame::QuitAfterFatalError() {
  if (auto* app = engine::Application::Current()) app->Quit(kFatalExitCode);
}

void MainGame::KeepFatalExitCode() {
  if (auto* app = engine::Application::Current()) app->SetExitCode(kFatalExitCode);
}

void MainGame::FatalBox(const char* text) {
  Super::ShowMessageBox(kFatalTitle, text, Super::Action(QuitAfterFatalError));
}

void MainGame::ReadVersionFile() {
  RBDebug::Log("ReadVersionFile");
  auto* loader = scene().CreateObject("LoadVersion")->AddComponent<LoadVersion>();
  // The result arrives through these callbacks, and nothing else here moves the chain on.
  loader->Done = [this](const ::game::GameInfo& info, LoadVersionResult result) { ReadVersionCompleted(info, result); };
  loader->Faild = [this](const std::string& failure) { ReadVersionFaild(failure); };
}

void MainGame::ReadVersionCompleted(const ::game::GameInfo& info, LoadVersionResult result) {
  // Stored before the result is looked at, so the record is there for StartGame and
  // ExportUpdateList whichever case follows.
  GameInfo = std::make_shared<::game::GameInfo>(info);
  RBDebug::Log("ReadVersionCompleted");
  switch (result) {
    case LoadVersionResult::PlayGame:
      ReadUpdateListFile();
      break;
    case LoadVersionResult::RequireReDownloadApp:
      Super::ShowMessageBox(
          "Cập nhật ứng dụng", info.NewVersionHint,
          [link = info] {
            // Runs when the player answers, so it works on the copy in link rather than on the
            // caller's info. A platform other than these two opens no page and just quits.
            auto* app = engine::Application::Current();
            if (app->platform() == engine::RuntimePlatform::IPhonePlayer) app->OpenURL(link.GameIoSURL);
            if (app->platform() == engine::RuntimePlatform::Android) app->OpenURL(link.GameAndroidURL);
            QuitApplication();
          },
          QuitApplication);
      break;
    case LoadVersionResult::RequireDownloadLoadingScreen:
      // This path skips the update lists, so StartGame can be reached with UpdateFiles still null.
      Super::ShowMessageBox(
          "Thông báo", kResourcesToDownload, [this] { DownloadLoadingResourceImage([this] { StartGame(); }); },
          QuitApplication);
      break;
    case LoadVersionResult::RequireDownloadResource:
    case LoadVersionResult::RequireDownloadResourceAndLoadingScreen:
      // The loading picture comes first, and the update lists are read only once it is there.
      Super::ShowMessageBox(
          "Thông báo", kResourcesToDownload,
          [this] { DownloadLoadingResourceImage([this] { ReadUpdateListFile(); }); }, QuitApplication);
      break;
  }
}

void MainGame::ReadVersionFaild(const std::string&) {
  RBDebug::Log("ReadVersionFaild");
  FatalBox(
      "Không tìm thấy File quy định phiên bản trò chơi, hãy gỡ và thử cài đặt lại. Nếu vẫn không được, xin hãy liên "
      "hệ với hỗ trợ để được trợ giúp!");
}

void MainGame::DownloadLoadingResourceImage(std::function<void()> followUp) {
  auto* loader = scene().CreateObject("LoadLoadingResourceScreenImage")->AddComponent<LoadLoadingResourceScreenImage>();
  loader->Done = [followUp = std::move(followUp)] {
    if (followUp) followUp();
  };
  loader->Faild = [this](const std::string& failure) { DownloadLoadingResourceImageFaild(failure); };
}

void MainGame::DownloadLoadingResourceImageFaild(const std::string&) { FatalBox(kUpdateListFailed); }

void MainGame::ReadUpdateListFile() {
  RBDebug::Log("ReadUpdateListFile");
  auto* reader = scene().CreateObject("DownloadResource")->AddComponent<DownloadResource>();
  reader->Done = [this](const ::game::UpdateFiles& local, const ::game::UpdateFiles& toDownload) {
    ReadUpdateListFileComplete(local, toDownload);
  };
  reader->Faild = [this](const std::string& failure) { ReadUpdateListFileFaild(failure); };
}

void MainGame::ReadUpdateListFileComplete(const ::game::UpdateFiles& local, const ::game::UpdateFiles& toDownload) {
  RBDebug::Log("ReadUpdateListFileComplete");
  // Both arguments are references handed in by the reader, so what must last is copied.
  UpdateFiles = std::make_shared<::game::UpdateFiles>(local);
  ListUpdateLaterFiles = std::make_shared<::game::UpdateFiles>();
  // Filled before the count is tested, so the list of later zips exists even when the game starts
  // at once.
  for (const auto& zip : toDownload.ZipFiles) {
    if (!zip.IsFirstDownload) ListUpdateLaterFiles->ZipFiles.push_back(zip);
  }
  if (toDownload.Count() >= 1) {
    DownloadLoadingResourceImage([this, toDownload] {
      Super::ShowLoadingResources(
          toDownload,
          [this, toDownload] {
            // Reset can have cleared the static while the download was running.
            if (!UpdateFiles) UpdateFiles = std::make_shared<::game::UpdateFiles>();
            // The downloaded entries join the local list only after the download has succeeded.
            // Repeated IDs are allowed at this point, as StartGame reduces them.
            UpdateFiles->Files.insert(UpdateFiles->Files.end(), toDownload.Files.begin(), toDownload.Files.end());
            UpdateFiles->ZipFiles.insert(UpdateFiles->ZipFiles.end(), toDownload.ZipFiles.begin(),
                                         toDownload.ZipFiles.end());
            StartGame();
          },
          QuitAfterFatalError);
    });
  } else {
    StartGame();
  }
}

void MainGame::ReadUpdateListFileFaild(const std::string&) {
  RBDebug::Log("ReadUpdateListFileFaild");
  FatalBox(kUpdateListFailed);
}

void MainGame::StartGame() {
  Super::CloseFirstScreen();
  // Null when the chain came here without reading the update lists.
  if (UpdateFiles) {
    FirstOfEachIdSorted(UpdateFiles->Files);
    FirstOfEachIdSorted(UpdateFiles->ZipFiles);
  }
  if (GameInfo) {
    pugi::xml_document doc;
    GameInfo->ToXML(doc);
    Utils::SaveXElementToFile(doc.document_element(), "Version.xml");
  }
  Global::Data = std::make_unique<GData>();
  MyDateTime::Init();
  GameInstance::Init();
  // The one pre-game session, beside the shell for the whole run.
  if (!PreGameTCPCmdHandler::Instance())
    scene().CreateObject("PreGameTCPCmdHandler", &gameObject())->AddComponent<PreGameTCPCmdHandler>();
  // Opens the gate in Update. Actions queued during start-up have been waiting in waitToBeProcess
  // and run in the next frame.
  InitOK = true;
  if (auto* preload = PreloadObjects.get()) preload->SetActive(true);
  Super::ShowLoadingGame();
  RBRolePreviewManager::NewInstance();
  RBMonsterPreviewManager::NewInstance();
  engine::Application::Current()->globalShaderLevelOfDetail = 1;
}

void MainGame::ExportUpdateList() {
  if (!GameInfo || !UpdateFiles) return;
  pugi::xml_document doc;
  UpdateFiles->ToXML(doc);
  Utils::SaveXElementToFile(doc.document_element(), GameInfo->FileUpdateURL);
}

void MainGame::Update() {
  if (InitOK) RenderGame();
}

void MainGame::RenderGame() {
  // An exception that gets this far is logged and costs the rest of this frame's steps, not the
  // frames after it. The queue is drained before the timers run, so a timer sees what the actions
  // have done.
  try {
    UpdateRenderQuality();
    DoQueueMainActions();
    DispatcherTimerDriver::ExecuteTimers();
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "MainGame.RenderGame");
  }
}

void MainGame::UpdateRenderQuality() {
  // Both bounds belong to the lower grade: 20 is Low, 20.5 and 40 are Medium, 40.01 is High. The
  // initial FPS of 0 gives Low.
  mRenderQuality = FPS <= 20 ? RenderQuality::Low : FPS <= 40 ? RenderQuality::Medium : RenderQuality::High;
}

void MainGame::DoQueueMainActions() { waitToBeProcess->Drain(); }

bool MainGame::Post(std::function<void()> action) {
  // The lock covers only the copy of the pointer. The shared copy then keeps the queue valid
  // through Enqueue even if the component is destroyed meanwhile, so true means queued, not that
  // the action will run.
  std::shared_ptr<engine::ActionQueue> queue;
  {
    std::lock_guard lock(postMutex_);
    queue = postQueue_.lock();
  }
  if (!queue) return false;
  queue->Enqueue(std::move(action));
  return true;
}

void MainGame::OnQuit() {
  // There may be no play zone yet if the player quits during start-up.
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->CloseSocket();
  engine::Application::Current()->UnloadUnusedAssets();
}

void MainGame::Reset() {
  // Leaves postQueue_ alone, since the destructor withdraws it.
  instance_.Reset();
  GameInfo.reset();
  UpdateFiles.reset();
  ListUpdateLaterFiles.reset();
}

}  // namespace game
