/*
 * Serves a folder through a local web server and lets the component fetch from it in a test loop.
 * Run carries out one complete download and returns what the callbacks reported; the tests then
 * compare that report and the persistent folder.
 */
#include "shell/LoadLoadingResourceScreenImage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/MainGame.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using engine::testsupport::StepUntil;

// The served folders mirror the address the component builds: platform folder, picture folder,
// file name. The failure cases log errors on purpose, so log echo is off for the duration.
struct LoadingPictureTest : ::testing::Test {
  LoadingPictureTest() {
    engine::Log::SetEcho(false);
    engine::Settings::Instance().LoadTexts(R"({"downloadFolderIPhone": "IOS", "downloadFolderOther": "Android",
                                               "downloadPictureFolder": "LoadingScreen"})");
    std::filesystem::create_directories(served / "Android/LoadingScreen");
    std::ofstream(served / "Android/LoadingScreen/màn hình.png", std::ios::binary) << picture;
    MainGame::GameInfo = std::make_shared<GameInfo>();
    MainGame::GameInfo->CdnUrl = web.Url("/");
    MainGame::GameInfo->LoadingScreenFileName = "màn hình.png";
  }
  ~LoadingPictureTest() override {
    ResetGameState();
    engine::Settings::Instance().Reset();
    engine::Log::SetEcho(true);
  }

  // failedBeforeDone starts as true and is only set by a failure, so it means something only when
  // failures is not empty.
  struct Report {
    int done = 0;
    std::vector<std::string> failures;
    bool failedBeforeDone = true;
    bool objectGone = false;
  };

  // Each call has its own loop and scene, so several cases can run within one test.
  Report Run() {
    engine::ApplicationConfig config;
    config.persistentDataPath = persistent.path();
    engine::TestLoop loop(config);
    Report report;
    auto* loader = loop.scene().CreateObject("Picture")->AddComponent<LoadLoadingResourceScreenImage>();
    // Both callbacks are in place before the loop takes its first step.
    loader->Done = [&] { ++report.done; };
    loader->Faild = [&](const std::string& failure) {
      report.failedBeforeDone = report.done == 0;
      report.failures.push_back(failure);
    };
    EXPECT_TRUE(StepUntil(loop, [&] { return report.done > 0; }));
    loop.Steps(3);  // a second report would come in these frames
    report.objectGone = loop.scene().Find("Picture") == nullptr;
    return report;
  }

  // A PNG signature and 3000 filler bytes. It need not decode, since the test only compares bytes;
  // the line breaks inside it are why the file is written in binary mode.
  const std::string picture = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, '\x07');
  engine::TempFolder served{"served"}, persistent{"persistent"};
  engine::testsupport::WebServer web{served.path()};
};

TEST_F(LoadingPictureTest, ThePictureIsSavedUnderItsNameAndDoneFollows) {
  Report report = Run();
  // The streamed text is evaluated only when the check fails, so front is not called on an empty
  // list.
  EXPECT_TRUE(report.failures.empty()) << report.failures.front();
  EXPECT_EQ(report.done, 1);
  EXPECT_TRUE(report.objectGone);
  EXPECT_EQ(engine::ReadWholeFile(persistent / "màn hình.png"), picture);
}

TEST_F(LoadingPictureTest, AFailureIsReportedAndDoneStillFollowsWithNothingWritten) {
  // The first case shows the name percent-encoded in the address, with á as its two UTF-8 bytes.
  // Code 0 stands for a request that got no answer.
  struct Case {
    const char* name;
    std::string cdnUrl, fileName, failure;
  } cases[] = {
      {"not on the server", web.Url("/"), "khác.png",
       "loading picture " + web.Url("/Android/LoadingScreen/kh%C3%A1c.png") + ": Error code: 404"},
      {"no server", "http://127.0.0.1:1/", "x.png",
       "loading picture http://127.0.0.1:1/Android/LoadingScreen/x.png: Error code: 0"},
      {"name leaves the folder", web.Url("/"), "../màn hình.png",
       "loading picture name is not a safe relative file name: \"../màn hình.png\""},
      {"absolute name", web.Url("/"), "/tmp/x.png",
       "loading picture name is not a safe relative file name: \"/tmp/x.png\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainGame::GameInfo->CdnUrl = c.cdnUrl;
    MainGame::GameInfo->LoadingScreenFileName = c.fileName;
    Report report = Run();
    EXPECT_EQ(report.done, 1);
    // Ends the test unless there is exactly one failure, because the next line reads the first.
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0], c.failure);
    EXPECT_TRUE(report.failedBeforeDone);
    EXPECT_TRUE(report.objectGone);
    // Joining an absolute name replaces the folder, so the last case checks /tmp/x.png itself.
    EXPECT_FALSE(std::filesystem::exists(persistent / c.fileName));
    EXPECT_FALSE(std::filesystem::exists(persistent.path().parent_path() / "màn hình.png"));
  }
}

}  // namespace
}  // namespace game
