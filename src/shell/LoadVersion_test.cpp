/*
 * Runs the version check end to end against real files in three temporary folders. Each case
 * writes the version files it needs, then Run builds a fresh loop and scene object, steps until a
 * callback reports, and returns what was delivered. The cases cover the result chosen, the choice
 * of local record, byte order marks and the ways the check can stop. The folders outlive a single
 * case, so the loops overwrite or clear what the case before left behind.
 */
#include "shell/LoadVersion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using engine::testsupport::StepUntil;

// The UTF-8 bytes of the byte order mark.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Codes are text so that a case can hold a malformed one such as "1x" or an empty one. The shared
// default checksum means that a case which leaves out the picture has no picture change.
struct Codes {
  std::string app, resource, picture = "0cc175b9c0f1b6a831c399e269772661";
};

// Each code fills two attributes: application "11" gives VerText "1.11" and VerCode "11". The
// tests expect Version to equal the bare code, so a mix-up of the two attributes would show. The
// root's URL is a decoy, as the record is expected to carry the download address from the
// settings.
std::string VersionXml(const Codes& c) {
  return fmt::format(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Config URL=\"http://ignored.example/\">\n"
      "  <Application VerText=\"1.{0}\" VerCode=\"{0}\" />\n  <Resource VerText=\"r{1}\" VerCode=\"{1}\" />\n"
      "  <LoadingResourceScreen FileName=\"loading.png\" MD5=\"{2}\" />\n"
      "  <Store AppsIosUrl=\"i\" AppsAndroidUrl=\"a\" Msg=\"m\" />\n"
      "  <UpdateInfo PushVoiceUrl=\"p\" GetVoiceUrl=\"g\" ServerListUrl=\"s\" ServerListUrlBackUp=\"b\"\n"
      "              VerifyAccountSDK=\"v\" LoginAccountSDK=\"l\" RegisterAccountSDK=\"r\"\n"
      "              FileUpdateUrl=\"List.xml\" />\n"
      "</Config>\n",
      c.app, c.resource, c.picture);
}

void Write(const std::filesystem::path& file, std::string_view text) {
  // The server's "Android" folder does not exist until its first file is written.
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // check reads it.
  std::ofstream(file, std::ios::binary) << text;
}

// Reports are counted and collected, not just flagged, so that a second one would be noticed.
struct Report {
  int done = 0;
  std::optional<LoadVersionResult> result;
  GameInfo info;
  std::vector<std::string> failures;
  bool objectGone = false;
};

// Three folders: the built-in data, the persistent data and the download server (read as file://).
struct LoadVersionTest : ::testing::Test {
  LoadVersionTest() {
    engine::Log::SetEcho(false);
    // Appending an empty path leaves a trailing separator, which the check needs because it adds
    // the device folder directly to this address.
    nlohmann::json settings{{"defaultDownloadUrl", "file://" + (server.path() / "").string()},
                            {"defaultCdnUrl", "http://cdn.test/"},
                            {"secondServerListUrl", "http://list2.test/"},
                            {"downloadFolderIPhone", "IOS"},
                            {"downloadFolderOther", "Android"}};
    engine::Settings::Instance().LoadTexts(settings.dump());
  }
  // The settings and the log echo are shared by the whole process, so they are put back for the
  // tests that follow.
  ~LoadVersionTest() override {
    ResetGameState();
    engine::Settings::Instance().Reset();
    engine::Log::SetEcho(true);
  }

  void BuiltIn(std::string_view text) { Write(builtIn / "Version.xml", text); }
  void Local(std::string_view text) { Write(persistent / "Version.xml", text); }
  // The folder name must match downloadFolderOther in the settings, which is where the check looks
  // in these tests.
  void Server(std::string_view text) { Write(server / "Android" / "Version.xml", text); }

  Report Run() {
    engine::ApplicationConfig config;
    config.persistentDataPath = persistent.path();
    config.builtInDataPath = builtIn.path();
    engine::TestLoop loop(config);
    Report report;
    auto* check = loop.scene().CreateObject("LoadVersion")->AddComponent<LoadVersion>();
    // The callbacks are set before the loop is first stepped, and they write into this call's
    // report, which lives until the stepping is over.
    check->Done = [&](const GameInfo& info, LoadVersionResult result) {
      ++report.done;
      report.info = info;
      report.result = result;
    };
    check->Faild = [&](const std::string& failure) { report.failures.push_back(failure); };
    // Either kind of report ends the wait; the sum is above zero as soon as one callback has run.
    EXPECT_TRUE(StepUntil(loop, [&] { return report.done + report.failures.size() > 0; }));
    loop.Steps(3);  // a second report would come in these frames
    // Looked up after the extra frames, so a destruction that completes a little later than the
    // report still counts.
    report.objectGone = loop.scene().Find("LoadVersion") == nullptr;
    return report;
  }

  engine::TempFolder builtIn{"builtin"}, persistent{"persistent"}, server{"server"};
};

TEST_F(LoadVersionTest, TheComparisonDecidesWhatTheStartNeeds) {
  using R = LoadVersionResult;
  // In the first case 11 is below 12, which settles the result although the local resources are
  // ahead (9 against 7) and the picture differs too.
  struct Case {
    const char* name;
    Codes local, server;
    R result;
  } cases[] = {
      {"application newer, whatever the resources", {"11", "9"}, {"12", "7", "other"}, R::RequireReDownloadApp},
      {"resources newer", {"11", "5"}, {"11", "7"}, R::RequireDownloadResource},
      {"picture changed", {"11", "5"}, {"11", "5", "other"}, R::RequireDownloadLoadingScreen},
      {"picture checksum in another letter case", {"11", "5", "abc"}, {"11", "5", "ABC"},
       R::RequireDownloadLoadingScreen},
      {"both", {"11", "5"}, {"11", "7", "other"}, R::RequireDownloadResourceAndLoadingScreen},
      {"neither", {"11", "5"}, {"11", "5"}, R::PlayGame},
      {"local application newer counts as equal", {"13", "5"}, {"12", "5"}, R::PlayGame},
      {"local application newer, resources newer", {"13", "5"}, {"12", "6"}, R::RequireDownloadResource},
      {"local resources newer", {"11", "9"}, {"11", "5"}, R::PlayGame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are rewritten in each pass. No built-in file exists in this test, so the saved
    // record is used alone.
    Local(VersionXml(c.local));
    Server(VersionXml(c.server));
    Report report = Run();
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(report.failures.empty()) << report.failures.front();
    ASSERT_EQ(report.done, 1);
    EXPECT_EQ(report.result, c.result);
    EXPECT_EQ(report.info.Version, c.server.app) << "Done carries the server's record";
    EXPECT_EQ(report.info.LoadingScreenMD5Checksum, c.server.picture);
    EXPECT_EQ(report.info.URL, "file://" + (server.path() / "").string());
    EXPECT_TRUE(report.objectGone);
  }
}

// A wrong pick would give another result. A record with application 19 is below the server's 20
// and would ask for a new application; in the equal case the built-in resources 9 are not below 6,
// which would mean PlayGame.
TEST_F(LoadVersionTest, TheLocalRecordIsTheNewerApplicationsAndAnUnreadableSavedFileFallsBackToTheBuiltInOne) {
  // The server asks for resources 6: only a local record with resources 5 wants them.
  struct Case {
    const char* name;
    std::optional<Codes> builtIn;
    std::string local;  // empty: no persistent file
    LoadVersionResult result;
  } cases[] = {
      {"built-in 20 over persistent 19", Codes{"20", "5"}, VersionXml({"19", "9"}),
       LoadVersionResult::RequireDownloadResource},
      {"persistent 20 over built-in 19", Codes{"19", "9"}, VersionXml({"20", "5"}),
       LoadVersionResult::RequireDownloadResource},
      {"equal codes keep the persistent record", Codes{"20", "9"}, VersionXml({"20", "5"}),
       LoadVersionResult::RequireDownloadResource},
      {"persistent unreadable", Codes{"20", "5"}, "<Config><Application/></Config>",
       LoadVersionResult::RequireDownloadResource},
      {"no persistent file", Codes{"20", "5"}, "", LoadVersionResult::RequireDownloadResource},
      {"built-in unreadable", std::nullopt, VersionXml({"20", "5"}), LoadVersionResult::RequireDownloadResource},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the case with no persistent file would read the one left by the case before.
    // Removing a missing file is not an error.
    std::filesystem::remove(persistent / "Version.xml");
    // A case without built-in codes gets a file that does not parse, not a missing file.
    BuiltIn(c.builtIn ? VersionXml(*c.builtIn) : "not xml");
    if (!c.local.empty()) Local(c.local);
    Server(VersionXml({"20", "6"}));
    Report report = Run();
    EXPECT_TRUE(report.failures.empty()) << report.failures.front();
    EXPECT_EQ(report.result, c.result);
  }
}

TEST_F(LoadVersionTest, FilesWithByteOrderMarksReadLikeFilesWithout) {
  // The same marked text serves as built-in and local copy, so whichever is chosen holds resources
  // 5 against the server's 7. The expected result needs the resource code to be read correctly
  // behind the inner mark.
  std::string marked = std::string(kBom) + VersionXml({"11", "5"});
  // Once the text begins with a mark, a mark elsewhere goes as well.
  marked.insert(marked.find("<Resource"), kBom);
  BuiltIn(marked);
  Local(marked);
  Server(std::string(kBom) + VersionXml({"11", "7"}));
  Report report = Run();
  EXPECT_TRUE(report.failures.empty()) << report.failures.front();
  EXPECT_EQ(report.result, LoadVersionResult::RequireDownloadResource);
}

// The first two cases differ in where they stop: with no files the local request itself fails,
// while with an unreadable built-in file that request succeeds and the check stops because neither
// copy parsed.
TEST_F(LoadVersionTest, EveryStopReportsItsStepOnceThroughFaild) {
  struct Case {
    const char* name;
    std::optional<std::string> builtIn, local, server;
    // The beginning of the expected message; the rest may hold a path or a reason that varies.
    std::string step;
  } cases[] = {
      {"no version file at all", std::nullopt, std::nullopt, VersionXml({"1", "1"}), "local version file"},
      {"no usable local record", "not xml", std::nullopt, VersionXml({"1", "1"}), "no usable local version record"},
      {"no server file", std::nullopt, VersionXml({"1", "1"}), std::nullopt, "server version file"},
      {"unreadable server file", std::nullopt, VersionXml({"1", "1"}), "<Config/>", "server version file"},
      {"local application code", VersionXml({"1", "1"}), VersionXml({"1x", "1"}), VersionXml({"1", "1"}),
       "version code is not a decimal integer: local application \"1x\""},
      {"built-in application code", VersionXml({"1.0", "1"}), VersionXml({"1", "1"}), VersionXml({"1", "1"}),
       "version code is not a decimal integer: built-in application \"1.0\""},
      {"server application code", std::nullopt, VersionXml({"1", "1"}), VersionXml({"", "1"}),
       "version code is not a decimal integer: server application \"\""},
      {"server resource code", std::nullopt, VersionXml({"1", "1"}), VersionXml({"1", "0x7"}),
       "version code is not a decimal integer: server resource \"0x7\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An absent value must mean an absent file, so all three folders are emptied before the case
    // writes its own.
    for (auto* folder : {&builtIn, &persistent, &server}) {
      std::filesystem::remove_all(folder->path());
      std::filesystem::create_directories(folder->path());
    }
    if (c.builtIn) BuiltIn(*c.builtIn);
    if (c.local) Local(*c.local);
    if (c.server) Server(*c.server);
    Report report = Run();
    EXPECT_EQ(report.done, 0);
    ASSERT_EQ(report.failures.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(report.failures[0].rfind(c.step, 0), 0u) << report.failures[0];
    EXPECT_TRUE(report.objectGone);
  }
}

}  // namespace
}  // namespace game
