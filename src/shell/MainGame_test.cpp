/*
 * Tests MainGame from creation to the running game, inside an engine loop that is stepped by hand.
 * Adding the component runs its set-up at once, the first Step runs the network check, and later
 * Steps run the loaders and, after StartGame, the per-frame work. Most tests call a start-up step
 * directly, then read the canvas's message box, click it and check what was created or whether the
 * application was asked to quit. Because MainGame keeps its records in statics, the fixture resets
 * the game state after a test, and tests that build two games reset in between.
 */
#include "shell/MainGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "net/PreGameTCPCmdHandler.h"
#include "shell/DispatcherTimer.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBResourceCrypto.h"
#include "shell/ResetGameState.h"
#include "shell/Super.h"
#include "shell/UILoadingResources.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"

namespace game {
namespace {

using UI::MessageBox::UIMessageBox;

// The resourceKey is a plain test pattern that CreationSetsTheProcessUp compares byte by byte. The
// start-up test replaces defaultDownloadUrl with a local folder.
constexpr const char* kSettings = R"({
  "resourceKey": "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3F404142434445464748494A4B4C4D4E4F505152535455565758595A5B5C5D5E5F606162636465666768696A6B6C6D6E6F707172737475767778797A7B7C7D7E7F",
  "defaultDownloadUrl": "http://dl.test/", "defaultCdnUrl": "http://cdn.test/",
  "secondServerListUrl": "http://list2.test/",
  "downloadFolderIPhone": "IOS", "downloadFolderOther": "Android"
})";

// The defaults, a local network and Android, let Start go straight to the version check without a
// box.
engine::ApplicationConfig GameConfig(const std::filesystem::path& dir,
                                 engine::NetworkReachability r = engine::NetworkReachability::ReachableViaLocalAreaNetwork,
                                 engine::RuntimePlatform platform = engine::RuntimePlatform::Android) {
  engine::ApplicationConfig c;
  // The folder where the tests look for the saved Version.xml and UpdateList.xml.
  c.persistentDataPath = dir;
  c.reachability = r;
  c.platform = platform;
  c.deviceUniqueIdentifier = "device-1";
  return c;
}

// Loads the settings in the constructor, so they are ready before a derived fixture or a test body
// creates a MainGame, whose Awake reads the resource key.
struct MainGameTest : ::testing::Test {
  MainGameTest() {
    engine::Log::SetEcho(false);
    engine::Settings::Instance().LoadTexts(kSettings);
  }
  ~MainGameTest() override {
    // A derived fixture's members are destroyed before this body runs, so the loop and its scene
    // are already gone when the statics are reset.
    ResetGameState();
    engine::Templates::Reset();
    engine::Settings::Instance().Reset();
    engine::Log::SetEcho(true);
  }
  // Declared before dir, which refers to its path. Swapping the two would bind dir before temp
  // exists.
  engine::TempFolder temp;
  const std::filesystem::path& dir = temp.path();
  // The box of the canvas made with the last game.
  static UIMessageBox& Box() { return *CanvasManager::Instance()->UIMessageBox; }
  // A game with the main canvas it shows its boxes on.
  static MainGame* AddMainGame(engine::TestLoop& loop) {
    Super::RegisterTemplates();
    // The canvas has to be there before a box is shown, because Box() dereferences CanvasManager's
    // instance without a check.
    FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
    return loop.scene().CreateObject("MainGame")->AddComponent<MainGame>();
  }
};

// For tests that need a single game with the default configuration. The loop is declared first
// because creating the game uses its scene. No Step has been taken yet, so Start has not run when
// the test body begins.
struct Started : MainGameTest {
  engine::TestLoop loop{GameConfig(dir)};
  MainGame* game = AddMainGame(loop);
};

// The checks before Step show that the set-up belongs to creation itself and does not wait for the
// first frame.
TEST_F(Started, CreationSetsTheProcessUp) {
  EXPECT_EQ(MainGame::Instance(), game);
  EXPECT_TRUE(loop.app().runInBackground);
  EXPECT_EQ(loop.app().targetFrameRate, 60);
  EXPECT_EQ(loop.app().sleepTimeout, engine::Application::kNeverSleep);
  // The key must have arrived as the 128 byte values 0 to 127 in order.
  std::vector<std::uint8_t> key;
  for (int i = 0; i < 128; ++i) key.push_back(static_cast<std::uint8_t>(i));
  EXPECT_EQ(RBResourceCrypto::KeyBytesArray, key);
  // The quality stays None because only the per-frame work changes it, and that waits for
  // StartGame.
  EXPECT_EQ(game->GetRenderQuality(), RenderQuality::None);
  loop.Step();
  // The first frame shows the first screen and starts the version check.
  EXPECT_TRUE(Super::FirstScreen);
  // The local network leads to the loader without a question, hence no visible box.
  EXPECT_NE(loop.scene().Find("LoadVersion"), nullptr);
  EXPECT_FALSE(Box().Visible());
}

// The flag starts as true so that the first half proves creation clears it. The second half passes
// "1" as the launch value and expects it back on.
TEST_F(MainGameTest, DebugLaunchValueTurnsTheLogOnRightAfterItIsTurnedOff) {
  RBDebug::EnableDebug = true;
  {
    engine::TestLoop loop(GameConfig(dir));
    AddMainGame(loop);
    EXPECT_FALSE(RBDebug::EnableDebug);
  }
  // The first loop has ended with its block. Clearing the statics lets the second game start
  // afresh.
  MainGame::Reset();
  Global::RootParams["debug"] = "1";
  engine::TestLoop loop(GameConfig(dir));
  AddMainGame(loop);
  EXPECT_TRUE(RBDebug::EnableDebug);
}

// Without a network there is only an OK, which quits, and no loader is made. On a carrier network
// the loader appears only after OK, and the application keeps running.
TEST_F(MainGameTest, TheNetworkCheckDecidesTheFirstStep) {
  {
    engine::TestLoop loop(GameConfig(dir, engine::NetworkReachability::NotReachable));
    AddMainGame(loop);
    loop.Step();
    EXPECT_EQ(Box().Title, "Lỗi kết nối");
    EXPECT_EQ(Box().Content, "Trò chơi yêu cầu có kết nối mạng, vui lòng kiểm tra và khởi động lại trò chơi.");
    EXPECT_TRUE(Box().ShowButtonOK);
    EXPECT_FALSE(Box().ShowButtonCancel);
    EXPECT_EQ(loop.scene().Find("LoadVersion"), nullptr);
    Box().ClickOK();
    EXPECT_TRUE(loop.app().quitRequested());
  }
  MainGame::Reset();
  // Forgets the first run's screen state before a second canvas and game are built.
  Super::Reset();
  engine::TestLoop loop(GameConfig(dir, engine::NetworkReachability::ReachableViaCarrierDataNetwork));
  AddMainGame(loop);
  loop.Step();
  EXPECT_EQ(Box().Title, "Chú ý");
  EXPECT_EQ(loop.scene().Find("LoadVersion"), nullptr);
  Box().ClickOK();
  EXPECT_NE(loop.scene().Find("LoadVersion"), nullptr);
  EXPECT_FALSE(loop.app().quitRequested());
}

// Three actions, a fourth that queues another, and a timer are all set before the game starts.
// Three frames must leave them untouched.
TEST_F(Started, NothingQueuedRunsBeforeStartGameAndAllRunInTheFirstFrameAfter) {
  std::vector<int> ran;
  DispatcherTimer timer("t");
  timer.Tick.Subscribe([&](DispatcherTimer*, const EventArgs&) { ran.push_back(100); });
  for (int i = 0; i < 3; ++i) game->QueueOnMainThread([&, i] { ran.push_back(i); });
  // This action queues a further one while the queue is being drained. The expected 3 shows that
  // it still runs in the same frame.
  game->QueueOnMainThread([&] { game->QueueOnMainThread([&] { ran.push_back(3); }); });
  loop.Steps(3);
  EXPECT_TRUE(ran.empty());
  game->StartGame();
  EXPECT_TRUE(game->InitOK);
  EXPECT_TRUE(Global::Data);
  loop.Step();
  // The queue keeps its order, and 100 comes last because RenderGame runs the timers after the
  // queue.
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 100}));
  EXPECT_EQ(game->GetRenderQuality(), RenderQuality::Low);  // no frame-rate counter yet
}

// The session does not exist before StartGame and hangs under the shell's own object afterwards.
TEST_F(Started, StartGameMakesThePreGameSessionBesideTheShell) {
  EXPECT_EQ(PreGameTCPCmdHandler::Instance(), nullptr);
  game->StartGame();
  PreGameTCPCmdHandler* pregame = PreGameTCPCmdHandler::Instance();
  ASSERT_NE(pregame, nullptr);
  EXPECT_EQ(pregame->transform().parent(), &game->transform());
}

// Covers both answers of Post: true while a MainGame lives, false once its loop has been torn
// down.
TEST_F(MainGameTest, PostReachesOnlyALiveMainGameFromAnyThread) {
  std::vector<int> ran;
  {
    engine::TestLoop loop(GameConfig(dir));
    MainGame* game = AddMainGame(loop);
    game->StartGame();
    // Joined at once, so the next check runs after Post has returned and an action run inline
    // would already show in ran.
    std::thread([&] { EXPECT_TRUE(MainGame::Post([&] { ran.push_back(1); })); }).join();
    EXPECT_TRUE(ran.empty()) << "never inline";
    loop.Step();
    EXPECT_EQ(ran, std::vector<int>{1});
  }
  // The loop's end destroyed the component, which withdrew its queue. The action is dropped, so
  // ran stays as it was.
  EXPECT_FALSE(MainGame::Post([&] { ran.push_back(2); }));
  EXPECT_EQ(ran, std::vector<int>{1});
}

// Tries values on and just past each bound, so that changing a <= to < would show: 20 and 40 must
// stay in the lower grade.
TEST_F(Started, RenderQualityBounds) {
  game->StartGame();
  struct Case {
    float fps;
    RenderQuality quality;
  } cases[] = {{0, RenderQuality::Low},      {20.0f, RenderQuality::Low},     {20.5f, RenderQuality::Medium},
               {40.0f, RenderQuality::Medium}, {40.01f, RenderQuality::High}, {60, RenderQuality::High}};
  for (const auto& c : cases) {
    // Set by hand before the frame, as the quality is worked out anew from FPS in each one.
    game->FPS = c.fps;
    loop.Step();
    EXPECT_EQ(game->GetRenderQuality(), c.quality) << c.fps;
  }
}

// The failing action is queued first, so the second one proves that the rest of the queue is not
// lost with it.
TEST_F(Started, AFailingActionIsLoggedAndTheOthersStillRun) {
  game->StartGame();
  int after = 0;
  game->QueueOnMainThread([] { throw std::runtime_error("bad action"); });
  game->QueueOnMainThread([&] { ++after; });
  loop.Step();
  EXPECT_EQ(after, 1);
}

// A version record with a separate store address for each platform, so a test can tell which was
// opened, and with the file name under which ExportUpdateList saves.
GameInfo Info() {
  GameInfo g;
  g.Name = "1.0";
  g.Version = "10";
  g.NewVersionHint = "Có bản mới";
  g.GameAndroidURL = "market://game";
  g.GameIoSURL = "itms://game";
  g.FileUpdateURL = "UpdateList.xml";
  return g;
}

// Feeds each version result to the chain by hand and answers its box with OK. The three download
// results must create the picture loader, while the new-application result must quit.
TEST_F(Started, VersionResultsAskTheRightQuestions) {
  const std::string resources = "Có tài nguyên cần tải, ấn OK để bắt đầu tải xuống.";
  struct Case {
    LoadVersionResult result;
    std::string title, text;
    const char* okMakes;      // the start-up object OK creates
    bool okQuits;
  } cases[] = {
      {LoadVersionResult::RequireDownloadLoadingScreen, "Thông báo", resources, "LoadLoadingResourceScreenImage", false},
      {LoadVersionResult::RequireDownloadResource, "Thông báo", resources, "LoadLoadingResourceScreenImage", false},
      {LoadVersionResult::RequireDownloadResourceAndLoadingScreen, "Thông báo", resources,
       "LoadLoadingResourceScreenImage", false},
      {LoadVersionResult::RequireReDownloadApp, "Cập nhật ứng dụng", "Có bản mới", nullptr, true},  // last: it quits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    game->ReadVersionCompleted(Info(), c.result);
    ASSERT_TRUE(Box().Visible());
    EXPECT_EQ(Box().Title, c.title);
    EXPECT_EQ(Box().Content, c.text);
    EXPECT_TRUE(Box().ShowButtonOK);
    EXPECT_TRUE(Box().ShowButtonCancel);
    Box().ClickOK();
    EXPECT_EQ(loop.app().quitRequested(), c.okQuits);
    if (c.okMakes) {
      engine::SceneObject* made = loop.scene().Find(c.okMakes);
      ASSERT_NE(made, nullptr);
      // Removed so that the next case's Find cannot be satisfied by this case's loader.
      engine::Destroy(made);
    }
    loop.Step();
  }
  EXPECT_EQ(loop.app().lastOpenedURL(), "market://game");  // an Android device goes to its store
  // The record is kept even though these results only asked a question.
  ASSERT_TRUE(MainGame::GameInfo);
  EXPECT_EQ(MainGame::GameInfo->Version, "10");

  // PlayGame asks nothing and reads the update lists.
  Box().Hide();
  // The box was hidden first, so a visible one could only come from this call.
  game->ReadVersionCompleted(Info(), LoadVersionResult::PlayGame);
  EXPECT_FALSE(Box().Visible());
  EXPECT_NE(loop.scene().Find("DownloadResource"), nullptr);
}

// Declining is an ordinary quit, so the application must end without a download having started.
TEST_F(MainGameTest, CancellingADownloadQuestionQuits) {
  engine::TestLoop loop(GameConfig(dir));
  auto* game = AddMainGame(loop);
  game->ReadVersionCompleted(Info(), LoadVersionResult::RequireDownloadResource);
  Box().ClickCancel();
  EXPECT_TRUE(loop.app().quitRequested());
}

// The three failures share one box, each call replacing the last text. The word "ignored" must not
// turn up in it, as the compared texts are the complete contents.
TEST_F(Started, FailuresEndInTheirFatalBox) {
  const std::string updateFailed =
      "Không thể tải dữ liệu bản cập nhật, xin hãy thử khởi động lại trò trơi. Nếu vẫn không được, xin hãy liên hệ "
      "với hỗ trợ để được trợ giúp!";
  game->ReadUpdateListFileFaild("ignored");
  EXPECT_EQ(Box().Title, "Lỗi nghiêm trọng");
  EXPECT_EQ(Box().Content, updateFailed);
  game->DownloadLoadingResourceImageFaild("ignored");
  EXPECT_EQ(Box().Content, updateFailed);
  game->ReadVersionFaild("ignored");
  EXPECT_EQ(Box().Content,
            "Không tìm thấy File quy định phiên bản trò chơi, hãy gỡ và thử cài đặt lại. Nếu vẫn không được, xin hãy "
            "liên hệ với hỗ trợ để được trợ giúp!");
  EXPECT_FALSE(Box().ShowButtonCancel);
  Box().ClickOK();
  EXPECT_TRUE(loop.app().quitRequested());
}

UpdateFile File(int id, const char* name) {
  UpdateFile f;
  f.ID = id;
  f.FileName = name;
  f.MD5 = "m";
  return f;
}

// first decides whether the zip belongs to the start-up download or to ListUpdateLaterFiles.
UpdateZipFile Zip(int id, const char* name, bool first) {
  UpdateZipFile z;
  z.ID = id;
  z.FileName = name;
  z.IsFirstDownload = first;
  return z;
}

// Separates the two ways of ending: a failure must leave exit code 1, a player's own choice 0.
TEST_F(MainGameTest, AFatalBoxsOKEndsTheRunWithTheFailureStatusAChoiceToLeaveWithNone) {
  enum class Answer { OK, Cancel, None };
  struct Case {
    const char* name;
    engine::NetworkReachability network;
    std::function<void(MainGame&, engine::TestLoop&)> fail;
    Answer answer;
    int status;
  };
  using enum engine::NetworkReachability;
  // The first case needs no failing call, since the network check already shows the fatal box.
  auto nothing = [](MainGame&, engine::TestLoop&) {};
  const Case cases[] = {
      {"no network", NotReachable, nothing, Answer::OK, MainGame::kFatalExitCode},
      {"version file", ReachableViaCarrierDataNetwork, [](MainGame& g, auto&) { g.ReadVersionFaild("x"); },
       Answer::OK, MainGame::kFatalExitCode},
      {"update list", ReachableViaCarrierDataNetwork, [](MainGame& g, auto&) { g.ReadUpdateListFileFaild("x"); },
       Answer::OK, MainGame::kFatalExitCode},
      {"loading picture", ReachableViaCarrierDataNetwork,
       [](MainGame& g, auto&) { g.DownloadLoadingResourceImageFaild("x"); }, Answer::OK, MainGame::kFatalExitCode},
      {"resource download given up", ReachableViaCarrierDataNetwork,
       [](MainGame& g, engine::TestLoop& loop) {
         UILoadingResources::RegisterTemplates();
         MainGame::GameInfo = std::make_shared<GameInfo>(Info());
         UpdateFiles toDownload;
         // One plain file makes the count 1, so the chain takes the download branch instead of
         // starting the game.
         toDownload.Files = {File(1, "a.txt")};
         g.ReadUpdateListFileComplete(UpdateFiles{}, toDownload);
         // The loading picture is dealt with first, so the download screen takes some frames to
         // appear. A failed ASSERT leaves only this lambda, and the checks in the loop below still
         // run.
         ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return loop.scene().Find("UILoadingResources"); }));
         // The screen's last box has told the player; its OK hands over to the shell.
         loop.scene().Find("UILoadingResources")->GetComponent<UILoadingResources>()->Faild();
       },
       Answer::None, MainGame::kFatalExitCode},
      {"a new application to fetch", ReachableViaCarrierDataNetwork,
       [](MainGame& g, auto&) { g.ReadVersionCompleted(Info(), LoadVersionResult::RequireReDownloadApp); },
       Answer::OK, 0},
      {"a download declined", ReachableViaCarrierDataNetwork,
       [](MainGame& g, auto&) { g.ReadVersionCompleted(Info(), LoadVersionResult::RequireDownloadResource); },
       Answer::Cancel, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      engine::TestLoop loop(GameConfig(dir, c.network));
      MainGame* game = AddMainGame(loop);
      // On the carrier network this leaves the warning box waiting, so no version loader runs
      // beside the case's own failure.
      loop.Step();  // the network check
      c.fail(*game, loop);
      // Answer::None clicks nothing, because that case has already called the quit through Faild.
      if (c.answer == Answer::OK) Box().ClickOK();
      if (c.answer == Answer::Cancel) Box().ClickCancel();
      EXPECT_TRUE(loop.app().quitRequested());
      EXPECT_EQ(loop.app().exitCode(), c.status);
    }
    // Outside the inner block, so the loop and its game are destroyed before the statics are reset
    // for the next case.
    ResetGameState();
  }
}

// The only entry is a zip for later, which must not count as something to download: the game
// starts at once and the zip is kept in ListUpdateLaterFiles.
TEST_F(Started, AnUpdateListWithNothingToDownloadStartsTheGame) {
  MainGame::GameInfo = std::make_shared<GameInfo>(Info());
  UpdateFiles toDownload;
  toDownload.ZipFiles = {Zip(7, "later.zip", false)};
  game->ReadUpdateListFileComplete(UpdateFiles{}, toDownload);
  EXPECT_TRUE(game->InitOK);
  ASSERT_TRUE(MainGame::ListUpdateLaterFiles);
  ASSERT_EQ(MainGame::ListUpdateLaterFiles->ZipFiles.size(), 1u);
  EXPECT_EQ(MainGame::ListUpdateLaterFiles->ZipFiles[0].FileName, "later.zip");
  // StartGame saved the version record.
  EXPECT_TRUE(std::filesystem::exists(dir / "Version.xml"));
}

// The files 5 a, 2 b, 5 c, 1 d become d, b, a: sorted by ID, with c dropped because a came first
// with ID 5. The zips lose z3 to z1 in the same way.
TEST_F(Started, StartGameKeepsTheFirstOfEachIdSorted) {
  MainGame::GameInfo = std::make_shared<GameInfo>(Info());
  MainGame::UpdateFiles = std::make_shared<UpdateFiles>();
  MainGame::UpdateFiles->Files = {File(5, "a"), File(2, "b"), File(5, "c"), File(1, "d")};
  MainGame::UpdateFiles->ZipFiles = {Zip(9, "z1", true), Zip(3, "z2", true), Zip(9, "z3", false)};
  game->StartGame();
  std::vector<std::string> files, zips;
  for (const auto& f : MainGame::UpdateFiles->Files) files.push_back(f.FileName);
  for (const auto& z : MainGame::UpdateFiles->ZipFiles) zips.push_back(z.FileName);
  EXPECT_EQ(files, (std::vector<std::string>{"d", "b", "a"}));
  EXPECT_EQ(zips, (std::vector<std::string>{"z2", "z1"}));
  // Writes to the name in FileUpdateURL, here UpdateList.xml in the data folder.
  game->ExportUpdateList();
  std::string saved = engine::ReadWholeFile(dir / "UpdateList.xml");
  EXPECT_NE(saved.find("<UpdateList>"), std::string::npos) << saved;
}

// Tries an empty, an absolute and two climbing names. The last one goes into a and then up twice,
// so it would land beside the data folder just like ../outside.xml, and that is where the checks
// look.
TEST_F(Started, AnUpdateListNameThatLeavesTheDataFolderIsRefused) {
  MainGame::UpdateFiles = std::make_shared<UpdateFiles>();
  for (const char* bad : {"", "/etc/passwd", "../outside.xml", "a/../../b.xml"}) {
    GameInfo g = Info();
    g.FileUpdateURL = bad;
    MainGame::GameInfo = std::make_shared<GameInfo>(g);
    game->ExportUpdateList();
  }
  EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "outside.xml"));
  EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "b.xml"));
}

// Runs the whole chain on real files: first with a complete server folder, then with the server's
// version file taken away.
TEST_F(MainGameTest, TheStartUpChecksTheVersionAndTheUpdateListsThenStartsTheGame) {
  const std::string version =
      "<Config><Application VerText=\"1.0\" VerCode=\"10\" /><Resource VerText=\"5\" VerCode=\"5\" />"
      "<LoadingResourceScreen FileName=\"l.png\" MD5=\"m\" /><Store AppsIosUrl=\"\" AppsAndroidUrl=\"\" Msg=\"\" />"
      "<UpdateInfo PushVoiceUrl=\"\" GetVoiceUrl=\"\" ServerListUrl=\"\" ServerListUrlBackUp=\"\" VerifyAccountSDK=\"\" "
      "LoginAccountSDK=\"\" RegisterAccountSDK=\"\" FileUpdateUrl=\"UpdateList.xml\" /></Config>";
  const std::string file = "<File ID=\"1\" FileSize=\"3\" Name=\"a.txt\" IsEncryption=\"False\" MD5=\"a\" />";
  // The server's list holds the plain file and a zip that is not for the first download. With the
  // file already listed locally, only the zip is new, and it is left for later.
  const std::string list =
      "<UpdateList>" + file +
      "<Zip ID=\"2\" FileSize=\"9\" Name=\"m.zip\" Flag=\"7\" IsMap=\"True\" IsFistDownload=\"False\" MD5=\"z\" />"
      "</UpdateList>";
  engine::TempFolder builtIn("builtin"), server("server");
  nlohmann::json settings = nlohmann::json::parse(kSettings);
  // Appending an empty path gives the folder a trailing separator, which the address needs before
  // "Android/..." is added.
  settings["defaultDownloadUrl"] = "file://" + (server.path() / "").string();
  engine::Settings::Instance().LoadTexts(settings.dump());
  std::filesystem::create_directories(server / "Android");
  // The built-in and the server's record are the same text, so the versions agree. These temporary
  // streams close at the end of their statements, so the files are complete before the loop
  // starts.
  std::ofstream(builtIn / "Version.xml") << version;
  std::ofstream(server / "Android/Version.xml") << version;
  std::ofstream(server / "Android/UpdateList.xml") << list;
  std::ofstream(dir / "UpdateList.xml") << "<UpdateList>" + file + "</UpdateList>";  // the plain file is there already
  engine::ApplicationConfig config = GameConfig(dir);
  config.builtInDataPath = builtIn.path();
  {
    engine::TestLoop loop(config);
    auto* game = AddMainGame(loop);
    // Stops on a box as well as on success, so a failed start-up ends the wait at once and the
    // next check prints the box's text.
    ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return game->InitOK || Box().Visible(); }));
    EXPECT_TRUE(game->InitOK) << Box().Content;
    ASSERT_TRUE(MainGame::ListUpdateLaterFiles);
    ASSERT_EQ(MainGame::ListUpdateLaterFiles->ZipFiles.size(), 1u);
    EXPECT_EQ(MainGame::ListUpdateLaterFiles->ZipFiles[0].FileName, "m.zip");
    EXPECT_TRUE(std::filesystem::exists(dir / "Version.xml"));
  }
  // Without the server's version file the start-up ends in its fatal box.
  ResetGameState();
  // The built-in record and the Version.xml saved by the first run are still there. Neither may
  // stand in for the server's.
  std::filesystem::remove(server / "Android/Version.xml");
  engine::TestLoop loop(config);
  auto* game = AddMainGame(loop);
  ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return game->InitOK || Box().Visible(); }));
  EXPECT_FALSE(game->InitOK);
  EXPECT_EQ(Box().Title, "Lỗi nghiêm trọng");
}

}  // namespace
}  // namespace game
