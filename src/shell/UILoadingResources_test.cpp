/*
 * Drives the download screen through a scene loop against a local server that can be told to fail
 * chosen paths. Open shows the screen and accepts the consent box; each test then steps the loop
 * until a box, a request count or the next-step callback shows that the run has got far enough.
 * Results are read from the data folder, the saved list and a snapshot of the screen, which is
 * destroyed right after a successful run. The last test feeds progress reports by hand to pin down
 * the timing.
 */
#include "shell/UILoadingResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/DownloadServerTestSupport.h"
#include "shell/FirstScene.h"
#include "shell/MainGame.h"
#include "shell/RBDownloadManager.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using UI::MessageBox::UIMessageBox;

const fs::path kRelease = CLIENT_RELEASE_DIR;
const fs::path kServed = kRelease / "Android/Resources";
constexpr const char* kNotice = "Thông báo.txt";
// Names the file in both request counts and fault rules. A rule such as path=500x5 applies to the
// first five requests; without the x part it applies to every one.
constexpr const char* kNoticePath = "/Android/Resources/Thông báo.txt";
constexpr const char* kTitle = "Lỗi tải tài nguyên";
constexpr const char* kSuccess = "Tải tài nguyên thành công!";

UpdateFiles ServedList() {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file((kRelease / "Android/UpdateList.xml").c_str()));
  return UpdateFiles::Parse(doc.document_element());
}

// The limit is written out as 5, so a change to MaxTriedRedownloadTimes shows up here as a failing
// test.
std::string Retry(const std::string& name, int attempt) {
  return "Có lỗi khi tải xuống File " + name + ", đang thử lại " + std::to_string(attempt) + "/5 lần.";
}

// The screen opened by Super over the main canvas, against the stand-in download server, on a
// manual clock; every box shown is recorded as "title|content".
struct DownloadScreen : ::testing::Test {
  DownloadScreen() {
    // These folder names must lead to the path in kNoticePath, which the fault rules and request
    // counts use.
    engine::Settings::Instance().LoadTexts(
        R"({"downloadFolderIPhone": "IOS", "downloadFolderOther": "Android", "downloadResourceFolder": "Resources"})");
    UILoadingResources::RegisterTemplates();
    // One box is reused for every message, so a retry text is overwritten later; the list keeps it
    // for Saw.
    box.Shown.Subscribe([this](const UIMessageBox& b) { boxes.push_back(b.Title + "|" + b.Content); });
  }
  // Runs before the members are destroyed, so the global state is reset while the loop and scene
  // still exist.
  ~DownloadScreen() override {
    ResetGameState();
    engine::Templates::Reset();
    engine::Settings::Instance().Reset();
  }

  // Copied from the screen in the next-step callback, because the screen is destroyed straight
  // after it.
  struct Seen {
    int files = 0;
    std::int64_t bytes = 0;
    std::string hint, count;
  };

  // Opens the screen for the list and answers the consent box.
  void Open(const testsupport::DownloadServer& server, UpdateFiles toDownload) {
    GameInfo info;
    info.CdnUrl = server.Url();
    info.FileUpdateURL = "UpdateList.xml";
    MainGame::GameInfo = std::make_shared<GameInfo>(info);
    // A list set by the test beforehand is kept, which the resume test relies on.
    if (!MainGame::UpdateFiles) MainGame::UpdateFiles = std::make_shared<UpdateFiles>();
    boxes.clear();
    Super::ShowLoadingResources(
        toDownload,
        [this] {
          ++nextSteps;
          UILoadingResources* s = Screen();
          atNextStep = {s->TotalDownloadedFiles, s->TotalDownloadedBytes, s->UIText_Hint->text(),
                        s->UIText_TotalDownloadedProgress->text()};
        },
        [this] { ++failures; });
    // One step runs Start, which puts up the consent box; nothing is requested before the click
    // below.
    loop.Step();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(&Screen()->gameObject().transform().parent()->gameObject(), canvas->DynamicUIRoot.get());
    ASSERT_TRUE(box.Visible());
    EXPECT_EQ(box.Title, "Có tài nguyên cần tải");
    EXPECT_EQ(box.Content, "Nhấn đồng ý để cho phép tải xuống gói tài nguyên " +
                               RBGlobal::BytesToString(toDownload.TotalBytes()) + ", bạn có đồng ý không?");
    box.ClickOK();
  }
  UILoadingResources* Screen() {
    engine::SceneObject* o = loop.scene().Find("UILoadingResources");
    return o ? o->GetComponent<UILoadingResources>() : nullptr;
  }
  bool StepUntil(const std::function<bool()>& done) {
    return engine::testsupport::StepUntil(loop, done, std::chrono::seconds(60));
  }
  // Waits for a count of exactly one, so a test that opens the screen again must set nextSteps
  // back to 0 first.
  bool Finished() { return StepUntil([this] { return nextSteps == 1; }); }
  // Retry messages carry no OK button, so this passes over them and stops at the final failure
  // box.
  bool BoxWithOK() { return StepUntil([this] { return box.Visible() && box.ShowButtonOK; }); }
  bool Saw(const std::string& shown) const { return std::find(boxes.begin(), boxes.end(), shown) != boxes.end(); }
  // The update list saved in the data folder.
  UpdateFiles Saved() {
    pugi::xml_document doc;
    if (!doc.load_file((dir / "UpdateList.xml").c_str())) return {};
    return UpdateFiles::Parse(doc.document_element());
  }

  engine::TempFolder temp;
  // The data folder, with room beside it to check that nothing lands there.
  const fs::path dir = [this] {
    fs::create_directories(temp / "data");
    return temp / "data";
  }();
  // Members are built in declaration order: dir must exist before the loop's configuration reads
  // it, and the canvas before box refers into it.
  engine::TestLoop loop{[this] {
    engine::ApplicationConfig c;
    c.persistentDataPath = dir;
    return c;
  }()};
  engine::CapturedLog log{"download_screen"};  // quiet; after the application, which points the log at its folder
  engine::SceneObject* root = loop.scene().CreateObject("Scene");
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*root);
  RBDownloadManager* manager = loop.scene().CreateObject("RBDownloadManager", root)->AddComponent<RBDownloadManager>();
  UIMessageBox& box = *canvas->UIMessageBox;
  std::vector<std::string> boxes;
  int nextSteps = 0, failures = 0;
  Seen atNextStep;
  const UpdateFiles served = ServedList();
  const UpdateFile notice = served.Files.at(0);
  // Taken by position, so the order in the served UpdateList.xml matters: a first-download
  // archive, a deferred one, and one whose checksum is the text "unknown".
  const UpdateZipFile sampleZip = served.ZipFiles.at(0), mapZip = served.ZipFiles.at(1), extraZip = served.ZipFiles.at(2);
};

UpdateFiles List(std::vector<UpdateFile> files, std::vector<UpdateZipFile> zips = {}) {
  UpdateFiles l;
  l.Files = std::move(files);
  l.ZipFiles = std::move(zips);
  return l;
}

TEST_F(DownloadScreen, AFileFailingFiveTimesIsAcceptedOnTheSixthAttemptAndSaved) {
  ASSERT_EQ(notice.FileName, kNotice);
  // Five error replies and then the real file: 5 + 1 = 6 requests, the last one allowed.
  testsupport::DownloadServer server(kRelease, {std::string(kNoticePath) + "=500x5"});
  Open(server, List({notice}));
  ASSERT_TRUE(Finished());
  EXPECT_EQ(server.RequestsFor(kNoticePath), 6);
  for (int attempt = 1; attempt <= 5; ++attempt) EXPECT_TRUE(Saw(kTitle + std::string("|") + Retry(kNotice, attempt)));
  EXPECT_FALSE(box.Visible());
  EXPECT_EQ(atNextStep.hint, kSuccess);
  EXPECT_EQ(engine::ReadWholeFile(dir / kNotice), engine::ReadWholeFile(kServed / kNotice));
  EXPECT_FALSE(fs::exists(dir / "Temp" / kNotice));
  UpdateFiles saved = Saved();
  ASSERT_EQ(saved.Files.size(), 1u);
  EXPECT_EQ(saved.Files[0].MD5, notice.MD5);
  loop.Step();
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(failures, 0);
}

TEST_F(DownloadScreen, SixFailuresEndTheRunNamingSixAttempts) {
  testsupport::DownloadServer server(kRelease, {std::string(kNoticePath) + "=500"});
  Open(server, List({notice}));
  ASSERT_TRUE(BoxWithOK());
  EXPECT_EQ(box.Title, kTitle);
  EXPECT_EQ(box.Content, "Có lỗi khi tải xuống File Thông báo.txt, đã thử 6 lần nhưng không có tác dụng. Hãy liên "
                         "hệ với Admin hoặc hỗ trợ để được trợ giúp!");
  // At 0.25 s a step, twenty steps cover two retry waits of 2 s, so a seventh request would have
  // shown up.
  loop.Steps(20);  // 5 s: longer than a retry's wait
  EXPECT_EQ(server.RequestsFor(kNoticePath), 6);
  EXPECT_FALSE(fs::exists(dir / kNotice));
  EXPECT_TRUE(Saved().Files.empty());
  box.ClickOK();
  EXPECT_EQ(failures, 1);
  loop.Step();
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(nextSteps, 0);
}

TEST_F(DownloadScreen, NotFoundStopsAtOnce) {
  testsupport::DownloadServer server(kRelease, {std::string(kNoticePath) + "=404"});
  // The archive listed after the missing file shows that the whole run stops: it must not be
  // requested.
  Open(server, List({notice}, {extraZip}));
  ASSERT_TRUE(BoxWithOK());
  EXPECT_EQ(box.Title, kTitle);
  EXPECT_EQ(box.Content, "Có lỗi khi tải xuống File Thông báo.txt, hãy liên hệ với Admin hoặc hỗ trợ để được xử lý");
  loop.Steps(20);
  EXPECT_EQ(server.Requests().size(), 1u);
  box.ClickOK();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(nextSteps, 0);
}

TEST_F(DownloadScreen, ANameThatLeavesTheDataFolderIsNeverRequestedNorWritten) {
  testsupport::DownloadServer server(kRelease);
  UpdateFile escape = notice;
  escape.FileName = "../escape.txt";
  Open(server, List({escape}));
  ASSERT_TRUE(BoxWithOK());
  EXPECT_EQ(box.Content, "Có lỗi khi tải xuống File ../escape.txt, hãy liên hệ với Admin hoặc hỗ trợ để được xử lý");
  EXPECT_TRUE(server.Requests().empty());
  // The data folder is temp/data, so ../escape.txt would land here, beside it.
  EXPECT_FALSE(fs::exists(temp / "escape.txt"));
  EXPECT_TRUE(Saved().Files.empty());
}

TEST_F(DownloadScreen, AShortOrWrongBodyIsRetriedAndNeverReplacesTheOldFile) {
  for (const char* kind : {"short", "wrong"}) {
    SCOPED_TRACE(kind);
    nextSteps = 0;
    std::ofstream(dir / kNotice) << "old";
    testsupport::DownloadServer server(kRelease, {std::string(kNoticePath) + "=" + kind + "x1"});
    Open(server, List({notice}));
    // Stops at the first retry message, after the bad body was checked but before the second
    // attempt can replace the file.
    ASSERT_TRUE(StepUntil([this] { return Saw(kTitle + std::string("|") + Retry(kNotice, 1)); }));
    EXPECT_EQ(engine::ReadWholeFile(dir / kNotice), "old");
    ASSERT_TRUE(Finished());
    EXPECT_EQ(server.RequestsFor(kNoticePath), 2);
    EXPECT_EQ(engine::ReadWholeFile(dir / kNotice), engine::ReadWholeFile(kServed / kNotice));
    // Lets the finished screen go, so that Screen finds the new one in the next round.
    loop.Step();
  }
}

TEST_F(DownloadScreen, AnUnpackFailureThenSuccessCountsTheArchiveOnce) {
  ASSERT_EQ(extraZip.MD5, "unknown");  // only its size can be checked
  // A wrong body passes the size check and, with no checksum to compare, is caught only when
  // unpacking fails.
  testsupport::DownloadServer server(kRelease, {"/Android/Resources/Extra.zip=wrongx1"});
  Open(server, List({}, {extraZip}));
  ASSERT_TRUE(Finished());
  EXPECT_TRUE(Saw("Lỗi giải nén|Giải nén Extra.zip bị lỗi. Đang thử tải lại 1/5 lượt."));
  EXPECT_EQ(server.RequestsFor("/Android/Resources/Extra.zip"), 2);
  // Two downloads but one count: the first one was taken back before the retry. Without that the
  // label below would read 2/1.
  EXPECT_EQ(atNextStep.files, 1);
  EXPECT_EQ(atNextStep.bytes, extraZip.FileSize);
  EXPECT_EQ(atNextStep.count, "Tổng số đã tải: 1/1");
  EXPECT_EQ(engine::ReadWholeFile(dir / "Data/Extra/Readme.txt"), "Tệp thêm.\n");
  EXPECT_FALSE(fs::exists(dir / "Temp/Extra.zip"));
  UpdateFiles saved = Saved();
  ASSERT_EQ(saved.ZipFiles.size(), 1u);
  EXPECT_EQ(saved.ZipFiles[0].MD5, "unknown");
}

TEST_F(DownloadScreen, ARetryMessageHidesOnlyItselfLeavingABoxShownDuringItsWait) {
  struct Case {
    const char* failure;
    std::string retry;
    bool zip;
  };
  // One case for each of the two waits in Fetch: after a failed download and after a failed
  // unpack.
  const Case cases[] = {
      {"/Android/Resources/Thông báo.txt=500x1", kTitle + std::string("|") + Retry(kNotice, 1), false},
      {"/Android/Resources/Extra.zip=wrongx1", "Lỗi giải nén|Giải nén Extra.zip bị lỗi. Đang thử tải lại 1/5 lượt.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    nextSteps = 0;
    testsupport::DownloadServer server(kRelease, {c.failure});
    Open(server, c.zip ? List({}, {extraZip}) : List({notice}));
    ASSERT_TRUE(StepUntil([&] { return Saw(c.retry); }));
    // Takes over the same box while the retry wait is running, so the hide at the end of that wait
    // must leave it alone.
    Super::ShowMessageBox("Thông báo", "Một hộp khác");
    ASSERT_TRUE(Finished());
    EXPECT_TRUE(box.Visible()) << "the retry's end leaves the other box up";
    EXPECT_EQ(box.Content, "Một hộp khác");
    Super::HideMessageBox();
    loop.Step();
  }
}

TEST_F(DownloadScreen, DeferredArchivesOnlyAreRecordedPendingWithoutADownload) {
  ASSERT_FALSE(mapZip.IsFirstDownload);
  testsupport::DownloadServer server(kRelease);
  Open(server, List({}, {mapZip}));
  ASSERT_TRUE(Finished());
  EXPECT_EQ(atNextStep.hint, kSuccess);
  EXPECT_TRUE(server.Requests().empty());
  UpdateFiles saved = Saved();
  ASSERT_EQ(saved.ZipFiles.size(), 1u);
  EXPECT_EQ(saved.ZipFiles[0].FileName, "Data/Resources/Map/BacSon.zip");
  EXPECT_EQ(saved.ZipFiles[0].MD5, "PENDING");
}

TEST_F(DownloadScreen, ARunStoppedMidListResumesAtTheNextStartWithTheOldFileIntact) {
  const std::string sampleZipPath = "/Android/Resources/SampleData.zip";
  std::ofstream(dir / kNotice) << "old";
  UpdateFile oldNotice = notice;
  oldNotice.MD5 = "0123456789abcdef0123456789abcdef";
  // The old entry has the notice's ID, so Record must update it: the saved list still holds one
  // file, with the new checksum.
  MainGame::UpdateFiles = std::make_shared<UpdateFiles>(List({oldNotice}));
  {
    testsupport::DownloadServer server(kRelease, {std::string(kNoticePath) + "=wrongx1", sampleZipPath + "=500"});
    Open(server, List({notice}, {sampleZip}));
    // The first archive request has failed and its retry message is up, so the run is inside a
    // wait when the screen is destroyed.
    ASSERT_TRUE(StepUntil([&] { return server.RequestsFor(sampleZipPath) == 1 && box.Visible(); }));
    // The file came on its second attempt and is in place and saved; the archive is not.
    EXPECT_EQ(engine::ReadWholeFile(dir / kNotice), engine::ReadWholeFile(kServed / kNotice));
    engine::Destroy(&Screen()->gameObject());
    loop.Step();
  }
  UpdateFiles saved = Saved();
  ASSERT_EQ(saved.Files.size(), 1u);
  EXPECT_EQ(saved.Files[0].MD5, notice.MD5);
  EXPECT_TRUE(saved.ZipFiles.empty());
  EXPECT_FALSE(fs::exists(dir / "Data/Config.rpk"));

  // The next start's comparison leaves the archive to download.
  MainGame::UpdateFiles = std::make_shared<UpdateFiles>(saved);
  testsupport::DownloadServer server(kRelease);
  Open(server, List({}, {sampleZip}));
  ASSERT_TRUE(Finished());
  saved = Saved();
  ASSERT_EQ(saved.ZipFiles.size(), 1u);
  EXPECT_EQ(saved.ZipFiles[0].MD5, sampleZip.MD5);
  // The second run lists only the archive; the file recorded by the first run stays in the list.
  EXPECT_EQ(saved.Files.size(), 1u);
  EXPECT_TRUE(fs::exists(dir / "Data/Config.rpk"));
  EXPECT_TRUE(fs::is_empty(dir / "Temp"));
}

TEST_F(DownloadScreen, ProgressShowsSpeedOncePerSecondAndTheByteTotalAtMostEvery500ms) {
  UpdateFile big = notice;
  // A round size makes each percent 100,000 bytes; nothing is transferred, so the real file's size
  // does not matter.
  big.FileSize = 10'000'000;
  // Loaded without Super, and the consent box is left unanswered, so no download sequence changes
  // the totals.
  auto* screen = CanvasManager::LoadUITemplate<UILoadingResources>(UILoadingResources::kTemplateName);
  ASSERT_NE(screen, nullptr);
  screen->ToDownloadFiles = List({big});
  canvas->AddUI(screen);
  loop.Step();
  const std::string total = "/" + RBGlobal::BytesToString(10'000'000);
  EXPECT_EQ(screen->UIText_Hint->text(), "Tổng số đã tải: 0B" + total);
  EXPECT_EQ(screen->UIText_DownloadProgress->text(), "Tiến độ: 0% | Tốc độ: 0B/s");
  EXPECT_EQ(screen->UIText_TotalDownloadedProgress->text(), "Tổng số đã tải: 0/1");

  UILoadingResources::SpeedRecord record;
  record.FileSize = big.FileSize;
  // The first measurement counts from now, so the speed stays 0 until more than 999 ms have been
  // added.
  record.LastTick = std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
  struct Step {
    double after;  // seconds since the previous report
    float percent;
    const char* progress;
    std::int64_t totalShown;  // the byte total the hint shows
  };
  // Times add up since the last measurement: 0.25 + 0.5 + 0.75 = 1.5 s at the third step, giving
  // 3,033,333 bytes per second, or 2.89 MB with 1,048,576 bytes to the MB. The 500 ms for the byte
  // total run separately, from its own last draw.
  const Step steps[] = {
      {0.25, 10, "Tiến độ: 10% | Tốc độ: 0B/s", 0},                // within the first second and 500 ms
      {0.5, 20, "Tiến độ: 20% | Tốc độ: 0B/s", 2'000'000},         // 750 ms since the total was drawn
      {0.75, 45.5f, "Tiến độ: 45% | Tốc độ: 2.89MB/s", 4'550'000},  // 4 550 000 B in 1.5 s
      {0.25, 50, "Tiến độ: 50% | Tốc độ: 2.89MB/s", 4'550'000},     // neither is due
      {1.0, 90, "Tiến độ: 90% | Tốc độ: 3.4MB/s", 9'000'000},       // 4 450 000 B in 1.25 s
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.progress);
    loop.clock().AdvanceSeconds(s.after);
    screen->ReportDownloadProgress(record, s.percent);
    EXPECT_EQ(screen->UIText_DownloadProgress->text(), s.progress);
    EXPECT_EQ(screen->UISlider_CurrentProgress->value(), static_cast<int>(s.percent));
    // The field follows every report, even when the hint still shows an older total.
    EXPECT_EQ(screen->TotalDownloadedBytes, static_cast<std::int64_t>(10'000'000 * s.percent / 100));
    EXPECT_EQ(screen->UIText_Hint->text(), "Tổng số đã tải: " + RBGlobal::BytesToString(s.totalShown) + total);
  }
  // Cancel on the consent box quits.
  box.ClickCancel();
  EXPECT_TRUE(loop.app().quitRequested());
}

}  // namespace
}  // namespace game
