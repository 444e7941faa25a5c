/*
 * Runs the update check against real files in temporary folders, one standing for the device and
 * one for the server, and compares what comes out of its two callbacks. A test writes the lists
 * with the XML helpers, then Run builds a new loop and component, steps until something is
 * reported and returns it as a Report. The version record and the settings are global, so the
 * fixture sets them up and resets them around each test. Tables of cases share one fixture and
 * must clear the files of the case before.
 */
#include "shell/DownloadResource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/MainGame.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using engine::testsupport::StepUntil;

// The values go into the XML unescaped, so a name must not contain markup characters.
std::string FileXml(int id, const std::string& md5, const std::string& name = "a.txt", int size = 10) {
  return fmt::format(R"(<File ID="{}" FileSize="{}" Name="{}" IsEncryption="False" MD5="{}" />)", id, size, name, md5);
}
// The file name is built from the ID, as z2.zip for 2, so different IDs never share a name.
std::string ZipXml(int id, const std::string& md5, bool first = true, int size = 100) {
  return fmt::format(
      R"(<Zip ID="{}" FileSize="{}" Name="z{}.zip" Flag="0" IsMap="False" IsFistDownload="{}" MD5="{}" />)", id, size,
      id, first ? "True" : "False", md5);
}
std::string ListXml(const std::string& entries) { return "<UpdateList>" + entries + "</UpdateList>"; }

// The folders are made first because an output stream does not create them; binary mode keeps the
// bytes as given.
void Write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

using Ids = std::vector<std::pair<int, std::string>>;

// Each entry as (ID, MD5), zips with a negative ID to tell them apart.
Ids Listed(const UpdateFiles& list) {
  // Files come before zips whatever their order in the XML, and IDs must be positive for the sign
  // to tell the kinds apart.
  Ids out;
  for (const auto& f : list.Files) out.emplace_back(f.ID, f.MD5);
  for (const auto& z : list.ZipFiles) out.emplace_back(-z.ID, z.MD5);
  return out;
}

struct Report {
  // Copies of what Done received, so they can be read after the loop and the component are gone;
  // both stay empty when Done was not called.
  std::optional<UpdateFiles> local, toDownload;
  std::vector<std::string> failures;
  bool objectGone = false;
};

// The persistent folder and the download server (read as file://); MainGame's record names the list.
struct DownloadResourceTest : ::testing::Test {
  DownloadResourceTest() {
    engine::Log::SetEcho(false);
    engine::Settings::Instance().LoadTexts(R"({"downloadFolderIPhone": "IOS", "downloadFolderOther": "Android"})");
    MainGame::GameInfo = std::make_shared<GameInfo>();
    // Joining an empty name adds a trailing separator, which the record's URL needs because the
    // device folder is appended directly to it.
    MainGame::GameInfo->URL = "file://" + (server.path() / "").string();
    MainGame::GameInfo->FileUpdateURL = "Update/List.xml";
  }
  ~DownloadResourceTest() override {
    ResetGameState();
    engine::Settings::Instance().Reset();
    engine::Log::SetEcho(true);
  }

  void Local(std::string_view text) { Write(persistent / "Update/List.xml", text); }
  // The Android folder matches downloadFolderOther in the settings above, the one these runs are
  // expected to ask for.
  void Server(std::string_view text) { Write(server / "Android/Update/List.xml", text); }

  // Each call has its own loop and scene, so a table can call it repeatedly; the record and the
  // files are taken as the test left them.
  Report Run() {
    engine::ApplicationConfig config;
    config.persistentDataPath = persistent.path();
    config.builtInDataPath = builtIn.path();
    engine::TestLoop loop(config);
    Report report;
    auto* reader = loop.scene().CreateObject("DownloadResource")->AddComponent<DownloadResource>();
    // Both callbacks are in place before the first frame is stepped.
    reader->Done = [&](const UpdateFiles& local, const UpdateFiles& toDownload) {
      EXPECT_FALSE(report.local) << "reported twice";
      report.local = local;
      report.toDownload = toDownload;
    };
    reader->Faild = [&](const std::string& failure) { report.failures.push_back(failure); };
    // Either callback ends the wait, so an unexpected failure shows up in the report and not as a
    // timeout.
    EXPECT_TRUE(StepUntil(loop, [&] { return report.local || !report.failures.empty(); }));
    loop.Steps(3);  // a second report would come in these frames
    report.objectGone = loop.scene().Find("DownloadResource") == nullptr;
    return report;
  }

  // No test writes to builtIn, so a missing local list cannot be replaced by one shipped with the
  // game.
  engine::TempFolder builtIn{"builtin"}, persistent{"persistent"}, server{"server"};
};

// In the duplicate case the server's 1:b is listed although the local list has it too: the search
// stops at the first local entry, 1:a, and b differs from a.
TEST_F(DownloadResourceTest, TheListToDownloadHoldsWhatIsNewOrChangedOnTheServer) {
  struct Case {
    const char* name;
    // An empty text is not the same as none: it writes a list without entries.
    std::optional<std::string> local;  // entries; none: no local list
    std::string server;
    Ids toDownload;
  } cases[] = {
      {"no local list: everything", std::nullopt, FileXml(1, "a") + ZipXml(2, "b"), {{1, "a"}, {-2, "b"}}},
      {"same MD5 stays, other MD5 goes", FileXml(1, "a") + FileXml(2, "b") + ZipXml(3, "c") + ZipXml(4, "d"),
       FileXml(1, "a") + FileXml(2, "B2") + ZipXml(3, "c") + ZipXml(4, "x"), {{2, "B2"}, {-4, "x"}}},
      {"MD5 compared exactly, letter case too", FileXml(1, "abc") + ZipXml(2, "def"),
       FileXml(1, "ABC") + ZipXml(2, "DEF"), {{1, "ABC"}, {-2, "DEF"}}},
      {"duplicate ids: each against the first local entry", FileXml(1, "a") + FileXml(1, "b"),
       FileXml(1, "a") + FileXml(1, "b") + FileXml(1, "c"), {{1, "b"}, {1, "c"}}},
      {"a kind in the other kind's list is not the same entry", ZipXml(1, "a"), FileXml(1, "a"), {{1, "a"}}},
      {"server order kept", "", FileXml(3, "c") + FileXml(1, "a") + ZipXml(9, "z") + ZipXml(5, "y"),
       {{3, "c"}, {1, "a"}, {-9, "z"}, {-5, "y"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left a local list; removing a file that does not exist is not an
    // error. The server list is overwritten each time.
    std::filesystem::remove(persistent / "Update/List.xml");
    if (c.local) Local(ListXml(*c.local));
    Server(ListXml(c.server));
    Report report = Run();
    // The streamed text is evaluated only if the check fails, and then there is a first failure to
    // show.
    EXPECT_TRUE(report.failures.empty()) << report.failures.front();
    ASSERT_TRUE(report.toDownload);
    EXPECT_EQ(Listed(*report.toDownload), c.toDownload);
    EXPECT_TRUE(report.objectGone);
  }
}

TEST_F(DownloadResourceTest, LocalEntriesTheServerDropsAreKeptAndDeferredZipsAreListedButNotCounted) {
  Local(ListXml(FileXml(1, "a") + FileXml(9, "gone") + ZipXml(8, "gone")));
  Server(ListXml(FileXml(1, "new", "a.txt", 10) + ZipXml(2, "now", true, 100) + ZipXml(3, "later", false, 1000)));
  Report report = Run();
  ASSERT_TRUE(report.local && report.toDownload);
  EXPECT_EQ(Listed(*report.local), (Ids{{1, "a"}, {9, "gone"}, {-8, "gone"}}));
  EXPECT_EQ(Listed(*report.toDownload), (Ids{{1, "new"}, {-2, "now"}, {-3, "later"}}));
  // The two counted entries are the file of 10 bytes and the zip of 100, which make the 110 below;
  // the zip of 1000 is marked as not for the first download.
  EXPECT_EQ(report.toDownload->Count(), 2);
  EXPECT_EQ(report.toDownload->TotalBytes(), 110);
}

// Each case breaks one thing and keeps the rest good, so the start of the message shows which step
// stopped. The last run, without a version record, stops before any request.
TEST_F(DownloadResourceTest, EveryStopReportsItsStepOnceThroughFaild) {
  const std::string good = ListXml(FileXml(1, "a"));
  struct Case {
    const char* name;
    // None means that the file is not written at all.
    std::optional<std::string> local, server;
    std::string step;
    std::string fileUpdateUrl = "Update/List.xml";
  } cases[] = {
      {"no server list", good, std::nullopt, "server update list"},
      {"server list not XML", good, "<UpdateList>", "server update list"},
      {"server list with a missing attribute", good, ListXml(R"(<File ID="1" />)"), "server update list"},
      {"server file name leaves the folder", good, ListXml(FileXml(1, "a", "../../x.txt")), "server update list"},
      {"server zip name is absolute", good, ListXml(R"(<Zip ID="1" FileSize="1" Name="/tmp/z.zip" Flag="0" )"
                                                    R"(IsMap="False" IsFistDownload="True" MD5="m" />)"),
       "server update list"},
      {"local list not XML", "garbage", good, "local update list"},
      {"local file name leaves the folder", ListXml(FileXml(1, "a", "a\\..\\..\\x")), good, "local update list"},
      {"list name leaves the folder", good, good, "update list name is not a safe relative file name",
       "../Update/List.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Whole folders go, so a case without a server list cannot find the one written for an earlier
    // case.
    std::filesystem::remove_all(persistent / "Update");
    std::filesystem::remove_all(server / "Android");
    if (c.local) Local(*c.local);
    if (c.server) Server(*c.server);
    MainGame::GameInfo->FileUpdateURL = c.fileUpdateUrl;
    Report report = Run();
    EXPECT_FALSE(report.local);
    ASSERT_EQ(report.failures.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(report.failures[0].rfind(c.step, 0), 0u) << report.failures[0];
    EXPECT_TRUE(report.objectGone);
  }
  MainGame::GameInfo.reset();
  Report report = Run();
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_EQ(report.failures[0], "no version record names the update list");
}

TEST_F(DownloadResourceTest, TheServerListIsAskedForUnderItsPercentEncodedName) {
  Server(ListXml(""));  // keeps the folder; the served file is below
  Write(server / "Android/Danh sách/Cập nhật.xml", ListXml(FileXml(4, "d")));
  // A web server takes the place of the file URL here, so the name really travels as a request
  // path.
  engine::testsupport::WebServer web(server.path());
  MainGame::GameInfo->URL = web.Url("/");
  MainGame::GameInfo->FileUpdateURL = "Danh sách/Cập nhật.xml";
  Report report = Run();
  EXPECT_TRUE(report.failures.empty()) << report.failures.front();
  ASSERT_TRUE(report.toDownload);
  // Entry 4 is found only in the file with the accented name, as the plain list is empty; seeing
  // it proves which one was served.
  EXPECT_EQ(Listed(*report.toDownload), (Ids{{4, "d"}}));
}

}  // namespace
}  // namespace game
