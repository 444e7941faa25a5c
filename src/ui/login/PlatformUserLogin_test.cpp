/*
 * Checks the recent-server list and the login report against a local web server that echoes each
 * request back. The fixture points the server-list address at it and collects each finished report
 * through the ReportFinished hook, taking the echoed text apart into path, content type and body.
 * Since reports are started and not waited for, the tests step the loop until one arrives, while
 * the preferences can be checked straight after the call. The ordering function is tested by
 * itself, without fixture or network.
 */
#include "ui/login/PlatformUserLogin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/TestSupport.h"
#include "engine/WebRequest.h"
#include "engine/testdata/AssetTestSupport.h"
#include "net/TimeManager.h"
#include "shell/Global.h"
#include "shell/MD5Helper.h"
#include "shell/MainGame.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::testsupport::StepUntil;

// What the web service received of one report.
struct Received {
  std::string path, contentType, body;
  bool failed = false;
};

struct PlatformUserLoginTest : ::testing::Test {
  PlatformUserLoginTest() : web(folder.path()) {
    // Preferences, game info and root parameters are process-wide. The preferences are closed here
    // and again in the destructor so that no test starts with another's entries.
    engine::PlayerPrefs::Shared().Close();
    MainGame::GameInfo = std::make_shared<GameInfo>();
    // The address has to end in a slash, because the page name is appended to it directly.
    MainGame::GameInfo->ServerListURL = web.Url("/echo/");
    PlatformUserLogin::ReportFinished = [this](engine::WebRequest& r) {
      Received got;
      got.failed = r.isError();
      std::string text = r.text();
      // The echo is the path, the content type and the body, parted by newlines. The body is
      // everything after the second newline, since serialized bytes may contain newlines
      // themselves. With fewer than two newlines only the failed flag is kept.
      auto a = text.find('\n'), b = a == std::string::npos ? a : text.find('\n', a + 1);
      if (b != std::string::npos) got = {text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1), r.isError()};
      reports.push_back(got);
    };
  }
  ~PlatformUserLoginTest() override {
    PlatformUserLogin::Reset();
    MainGame::GameInfo = nullptr;
    Global::RootParams.clear();
    engine::PlayerPrefs::Shared().Close();
  }

  static BuffServerInfo Server(int id) {
    BuffServerInfo s;
    s.set_nserverid(id);
    s.set_strservername("S" + std::to_string(id));
    return s;
  }
  // Records one login and waits for its report when one is due, then a while for a stray one.
  void Record(int id, std::size_t reportsBefore, bool reportDue) {
    PlatformUserLogin::RecordLoginServerIDs(Server(id));
    // Waits for the count to pass the number of reports seen before, so an earlier report cannot
    // satisfy it. With none due it returns at once, and a stray report shows up in the final count
    // of the table test.
    if (reportDue) {
      ASSERT_TRUE(StepUntil(loop, [&] { return reports.size() > reportsBefore; }, 10s));
    }
  }

  // The web server is given the folder's path in the constructor, so the folder must be declared
  // before it. The reports are declared last and so are destroyed before the loop and the server.
  engine::TestLoop loop;
  engine::TempFolder folder;
  engine::testsupport::WebServer web;
  std::vector<Received> reports;
};

TEST(PlatformUserLoginOrderTest, TheOrderedList) {
  struct Case {
    std::string list;
    int id;
    std::string ordered;
  };
  // "1,2,3,4,5" is used twice: with 6 the list is full and loses its last entry, with 3 an entry
  // only moves and all five stay.
  const std::vector<Case> cases = {
      {"", 7, "7"},           {"7", 7, "7"},          {"9,7", 7, "7,9"},
      {"1,2,3,4,5", 6, "6,1,2,3,4"}, {"1,2,3,4,5", 3, "3,1,2,4,5"}, {"12,1", 1, "1,12"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlatformUserLogin::GetOrderServerIDs(c.list, c.id), c.ordered) << c.list << " + " << c.id;
}

// The recent-server table: each case starts on a fresh device, records its servers in turn and
// says which of them are reported, the list it ends with and the key it lives under.
TEST_F(PlatformUserLoginTest, TheRecentServerTable) {
  // No uid means that the parameter is missing altogether. The function "before" seeds the
  // preferences, "reported" runs parallel to "servers", and "key" is both where the list is stored
  // and the user id expected in each report.
  struct Case {
    std::string name;
    std::optional<std::string> uid;
    std::function<void(engine::PlayerPrefs&)> before;
    std::vector<int> servers;
    std::vector<bool> reported;
    std::string list;
    std::string key;
  };
  // In "7, 9, 7" the third login is reported although 7 is in the list, because 9 is in front by
  // then. In "six servers" the first one, 1, has dropped out at the end.
  const std::vector<Case> cases = {
      {"first on the device", "u1", nullptr, {7}, {true}, "7", "u1"},
      {"same server again", "u1", nullptr, {7, 7}, {true, false}, "7", "u1"},
      {"7, 9, 7", "u1", nullptr, {7, 9, 7}, {true, true, true}, "7,9", "u1"},
      {"six servers", "u1", nullptr, {1, 2, 3, 4, 5, 6}, {true, true, true, true, true, true}, "6,5,4,3,2", "u1"},
      {"old number, no flag", "u1", [](engine::PlayerPrefs& p) { p.SetInt("LastServerInfoID", 3); }, {3}, {true}, "3", "u1"},
      {"old number, flag set", "u1",
       [](engine::PlayerPrefs& p) {
         // The number 3 becomes the front of the list and the flag is set, so the login on 3 is
         // not reported; the one on 4 is, and leaves "4,3".
         p.SetInt("LastServerInfoID", 3);
         p.SetInt("IsSendedToServer", 1);
       },
       {3, 4}, {false, true}, "4,3", "u1"},
      {"flag from another user", "u2",
       [](engine::PlayerPrefs& p) {
         // The user u2 has no list yet, and the shared entry holds text where a number is looked
         // for. So 7 is reported, although the flag is set and another user has it in front.
         p.SetString("u1", "7");
         p.SetString("LastServerInfoID", "7");
         p.SetInt("IsSendedToServer", 1);
       },
       {7}, {true}, "7", "u2"},
      {"no uid", std::nullopt, nullptr, {5, 5}, {true, false}, "5", "LastServerInfoID"},
      {"uid -1", "-1", nullptr, {5}, {true}, "5", "LastServerInfoID"},
      {"uid with colons", "12:34", nullptr, {8}, {true}, "8", "1234"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& prefs = engine::PlayerPrefs::Shared();
    // Closed before the seeding below, so that each case's own entries are the only ones present.
    prefs.Close();
    reports.clear();
    Global::RootParams.clear();
    if (c.uid) Global::RootParams["uid"] = *c.uid;
    if (c.before) c.before(prefs);
    std::size_t due = 0;
    for (std::size_t i = 0; i < c.servers.size(); ++i) {
      // An ASSERT inside Record leaves only Record; this wrapper stops the test as well, before
      // later checks run on a missing report.
      ASSERT_NO_FATAL_FAILURE(Record(c.servers[i], due, c.reported[i]));
      if (c.reported[i]) ++due;
      // These two are written within the call itself, so they hold for a login that is not
      // reported too.
      EXPECT_EQ(prefs.GetInt("NewLastServerInfoID"), c.servers[i]);
      EXPECT_EQ(prefs.GetInt("IsSendedToServer"), 1);
    }
    // The condition is never true, so the loop runs for the full 300 ms and a report too many has
    // time to arrive before the count is compared.
    StepUntil(loop, [] { return false; }, 300ms);
    ASSERT_EQ(reports.size(), due);
    for (const auto& r : reports) {
      ClientServerListDataEx got;
      ASSERT_TRUE(got.ParseFromString(r.body));
      EXPECT_EQ(got.userid(), c.key);
    }
    EXPECT_EQ(prefs.GetString(c.key), c.list);
    EXPECT_EQ(prefs.GetString("LastServerInfoID"), c.list);
  }
}

// The report's address, content type and bytes, field by field and whole.
TEST_F(PlatformUserLoginTest, TheReportPostsTheRawRecordAsAForm) {
  Global::RootParams["uid"] = "u:9";
  const std::int64_t now = TimeManager::GetCorrectLocalTime();
  PlatformUserLogin::RecordLoginServerIDs(Server(1203));
  ASSERT_TRUE(StepUntil(loop, [&] { return !reports.empty(); }, 10s));
  const auto& r = reports.front();
  EXPECT_FALSE(r.failed);
  EXPECT_EQ(r.path, "/echo/WriteUserLogInServerId.aspx");
  EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
  ClientServerListDataEx expected;
  expected.set_time(now);
  expected.set_md5(MD5Helper::get_md5_string(std::to_string(now)));
  expected.set_serverid(1203);
  // The uid "u:9" loses its colon on the way.
  expected.set_userid("u9");
  // Comparing the whole serialized record also catches a field that was set but is not expected,
  // which the checks on single fields below would miss.
  EXPECT_EQ(r.body, expected.SerializeAsString());
  ClientServerListDataEx got;
  ASSERT_TRUE(got.ParseFromString(r.body));
  EXPECT_EQ(got.time(), now);
  EXPECT_EQ(got.md5().size(), 32u);
  EXPECT_EQ(got.md5(), MD5Helper::get_md5_string(std::to_string(now)));
}

// A refused report is logged; the device still counts as reported.
TEST_F(PlatformUserLoginTest, AFailedReportIsLogged) {
  // The capture has to be in place before the call, or the warning could pass unseen.
  engine::CapturedLog log("platform_user_login");
  MainGame::GameInfo->ServerListURL = web.Url("/nowhere/");
  Global::RootParams["uid"] = "u1";
  PlatformUserLogin::RecordLoginServerIDs(Server(7));
  // The hook also runs for a failed request, and after the warning has been logged, so the log can
  // be examined as soon as the report is here.
  ASSERT_TRUE(StepUntil(loop, [&] { return !reports.empty(); }, 10s));
  EXPECT_TRUE(reports.front().failed);
  EXPECT_NE(log.Text("Warning").find("the login server report failed"), std::string::npos) << log.Text("Warning");
  EXPECT_EQ(engine::PlayerPrefs::Shared().GetInt("IsSendedToServer"), 1);
  EXPECT_EQ(engine::PlayerPrefs::Shared().GetString("u1"), "7");
}

}  // namespace
}  // namespace game
