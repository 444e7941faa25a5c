/*
 * Runs real downloads through RBDownloadManager into a temporary data folder and checks the
 * callbacks, the response code and the files left on disk. The fixture's Run puts recording
 * callbacks on a downloader, starts it and steps the engine loop until Completed is true. The
 * cases cover success, HTTP errors, a short transfer, a refused connection and destinations
 * outside the data folder. A failed download still has to complete, or a caller that polls
 * Completed would wait forever.
 */
#include "shell/RBDownloadManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/DownloadServerTestSupport.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kRelease = CLIENT_RELEASE_DIR;
// The leading slash is the form a server order uses for a path. The URLs below append the same
// path without it, directly after server.Url().
constexpr const char* kExtra = "/Android/Resources/Extra.zip";

engine::ApplicationConfig Config(const fs::path& dir) {
  engine::ApplicationConfig c;
  c.persistentDataPath = dir;
  return c;
}

// The members are built in the order they are declared, and later ones need earlier ones: temp
// holds dir, loop is configured with dir, and manager lives in the loop's scene. The destructor
// body runs before any member is destroyed, so ResetGameState still finds them alive.
struct DownloadManagerTest : ::testing::Test {
  ~DownloadManagerTest() override { ResetGameState(); }

  struct Outcome {
    std::vector<std::string> failures;
    std::vector<float> progress;
    int completes = 0;
  };
  // Runs one download to its end; the outcome's callbacks recorded.
  Outcome Run(const std::shared_ptr<Downloader>& d) {
    Outcome out;
    d->Faild = [&out](const std::string& f) { out.failures.push_back(f); };
    d->PreportProgress = [&out](float p) { out.progress.push_back(p); };
    d->Complete = [&out] { ++out.completes; };
    manager->Run(d);
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
    // void. If the wait fails, the outcome is returned as far as it got.
    EXPECT_TRUE(engine::testsupport::StepUntil(loop, [&] { return d->Completed(); }));
    return out;
  }

  engine::TempFolder temp;
  // The data folder, with room beside it to check that nothing lands there.
  const fs::path dir = [this] {
    fs::create_directories(temp / "data");
    return temp / "data";
  }();
  engine::TestLoop loop{Config(dir)};
  engine::CapturedLog log{"download_manager"};  // after the application, which points the log at its folder
  RBDownloadManager* manager = loop.scene().CreateObject("RBDownloadManager")->AddComponent<RBDownloadManager>();
};

TEST_F(DownloadManagerTest, OnlyStatus200WithoutAnErrorSucceeds) {
  const std::string served = engine::ReadWholeFile(kRelease / "Android/Resources/Extra.zip");
  struct Case {
    const char* fail;       // the server's order for the path, or nothing
    int status;
    const char* failure;    // what Faild gets (a part of it), or nothing for success
  };
  // The last row is the reason status and failure are separate columns: the server answers 200,
  // yet the download must fail because the body is not whole.
  const Case cases[] = {
      {nullptr, 200, nullptr},
      {"500", 500, "Error code: 500"},
      {"404", 404, "Error code: 404"},
      {"short", 200, "Extra.zip"},  // the transfer's own text, naming the address
  };
  EXPECT_EQ(RBDownloadManager::Instance(), manager);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fail ? c.fail : "none");
    std::vector<std::string> orders;
    if (c.fail) orders.push_back(std::string(kExtra) + "=" + c.fail);
    testsupport::DownloadServer server(kRelease, orders);
    fs::create_directories(dir / "Temp");
    // The old content makes both results visible: success must replace it, failure must leave it.
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // download starts.
    std::ofstream(dir / "Temp/Extra.zip") << "old";
    auto d = manager->Create();
    d->URL = server.Url() + "Android/Resources/Extra.zip";
    d->OutputFileDir = "Temp/Extra.zip";
    Outcome out = Run(d);
    EXPECT_EQ(d->ResponseCode(), c.status);
    EXPECT_EQ(out.completes, 1);
    EXPECT_FALSE(out.progress.empty());
    for (float p : out.progress) EXPECT_TRUE(p >= 0 && p <= 100) << p;
    if (!c.failure) {
      EXPECT_FALSE(d->HasError());
      EXPECT_TRUE(out.failures.empty());
      EXPECT_EQ(engine::ReadWholeFile(dir / "Temp/Extra.zip"), served);
    } else {
      EXPECT_TRUE(d->HasError());
      ASSERT_EQ(out.failures.size(), 1u);
      EXPECT_NE(out.failures[0].find(c.failure), std::string::npos) << out.failures[0];
      // What came is never put where the file was.
      EXPECT_EQ(engine::ReadWholeFile(dir / "Temp/Extra.zip"), "old");
    }
    EXPECT_FALSE(fs::exists(dir / "Temp/Extra.zip.part"));
  }
}

TEST_F(DownloadManagerTest, ATransportErrorIsErrorCodeZeroAndItsTextIsLogged) {
  auto d = manager->Create();
  d->URL = "http://127.0.0.1:1/Android/Resources/Extra.zip";  // nothing listens there
  d->OutputFileDir = "Temp/Extra.zip";
  Outcome out = Run(d);
  EXPECT_TRUE(d->HasError());
  EXPECT_EQ(d->ResponseCode(), 0);
  EXPECT_EQ(out.failures, std::vector<std::string>{"Error code: 0"});
  EXPECT_NE(log.Text("Error").find("http://127.0.0.1:1/Android/Resources/Extra.zip failed"), std::string::npos)
      << log.Text("Error");
}

TEST_F(DownloadManagerTest, ADestinationOutsideTheDataFolderIsNeverRequestedNorWritten) {
  testsupport::DownloadServer server(kRelease);
  const std::string absolute = (temp / "outside.zip").string();
  // A climbing path, an absolute one, and one that enters the folder before leaving it. All three
  // resolve to temp/outside.zip, so one existence check after the loop covers them.
  for (const std::string& bad : {std::string("../outside.zip"), absolute, std::string("Temp/../../outside.zip")}) {
    SCOPED_TRACE(bad);
    auto d = manager->Create();
    d->URL = server.Url() + "Android/Resources/Extra.zip";
    d->OutputFileDir = bad;
    Outcome out = Run(d);
    EXPECT_TRUE(d->HasError());
    ASSERT_EQ(out.failures.size(), 1u);
    EXPECT_NE(out.failures[0].find(bad), std::string::npos);
    EXPECT_EQ(out.completes, 1);
  }
  EXPECT_FALSE(fs::exists(temp / "outside.zip"));
  // The server has no orders and would serve the file, so an empty request list shows that the
  // destination is refused before anything is sent.
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace game
