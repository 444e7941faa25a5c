/*
 * Checks the helpers of Global together with the neighbours they lean on: the path rules of
 * PathUtils, the corrected clock and the stored server choice in GData. Global and the settings
 * are process-wide, so the fixture clears both after each test. Tests that need an application or
 * preferences create their own TestLoop.
 */
#include "shell/Global.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "net/MyDateTime.h"
#include "shell/GData.h"
#include "shell/PathUtils.h"

namespace game {
namespace {

// root is a reference to the path inside temp, so temp has to be declared first.
struct GlobalTest : ::testing::Test {
  ~GlobalTest() override {
    Global::Reset();
    engine::Settings::Instance().Reset();
  }
  engine::TempFolder temp;
  const std::filesystem::path& root = temp.path();
};

TEST_F(GlobalTest, LaunchValuesAndPortsWithTheirDefaults) {
  EXPECT_EQ(Global::GetXapParamByName("serverip", "127.0.0.1"), "127.0.0.1");
  EXPECT_EQ(Global::GetGameServerPort(), 4503);
  EXPECT_EQ(Global::GetUserLoginPort(), 4502);
  EXPECT_EQ(Global::GetLineServerPort(), 4504);
  // Surrounding blanks are tolerated, while text without a number gives 0 and not the default
  // port.
  Global::RootParams["gameport"] = " 5000 ";
  Global::RootParams["loginport"] = "abc";
  Global::RootParams["serverip"] = "10.0.0.1";
  EXPECT_EQ(Global::GetGameServerPort(), 5000);
  EXPECT_EQ(Global::GetUserLoginPort(), 0);
  EXPECT_EQ(Global::GetXapParamByName("serverip", "127.0.0.1"), "10.0.0.1");
}

TEST_F(GlobalTest, MyTimerCountsPastTheIntRange) {
  struct Restart {
    ~Restart() { MyDateTime::Init(); }  // on the real clock again, once the manual one is gone
  } restart;
  engine::ManualClock clock;
  engine::ScopedClock installed(clock);
  // Has to follow the installation of the manual clock, so that the starting point is taken from
  // it.
  MyDateTime::Init();
  // 30 days are 2,592,000,000 ms, above the int limit of 2,147,483,647.
  clock.Advance(std::chrono::hours(24 * 30));  // beyond 2^31 ms, about 24.9 days
  EXPECT_EQ(Global::GetMyTimer(), 30LL * 24 * 3600 * 1000);
}

TEST_F(GlobalTest, BitValues) {
  struct Case {
    int n, value;
  } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {31, 1 << 30}, {32, INT_MIN}, {40, INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(Global::GetBitValue(c.n), c.value) << c.n;
  // 5 is binary 101, so bit 2 is set and bit 1 is not. Index 63 lands on bit 31 of element 1, and
  // 33 asks for element 1 of a one-element list.
  std::vector<int> list{5, -1};
  EXPECT_TRUE(Global::GetBitValue(list, 2));
  EXPECT_FALSE(Global::GetBitValue(list, 1));
  EXPECT_TRUE(Global::GetBitValue(list, 63));  // the sign bit of the second element
  EXPECT_FALSE(Global::GetBitValue({5}, 33));
  EXPECT_FALSE(Global::GetBitValue(list, -1));
}

TEST_F(GlobalTest, ReplaceAllAndTheStoredServerChoice) {
  EXPECT_EQ(Global::StringReplaceAll("a-b-c", "-", "::"), "a::b::c");
  // Matches are taken from the left without overlap: the first two letters become b and the third
  // stays.
  EXPECT_EQ(Global::StringReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Global::StringReplaceAll("abc", "", "x"), "abc");
  engine::TestLoop loop;
  GData data;
  EXPECT_EQ(data.GameServerID(), 1);
  // A stored 0 counts as no choice and gives server 1, like a missing entry.
  engine::PlayerPrefs::Shared().SetInt("NewLastServerInfoID", 0);
  EXPECT_EQ(data.GameServerID(), 1);
  engine::PlayerPrefs::Shared().SetInt("NewLastServerInfoID", 7);
  EXPECT_EQ(data.GameServerID(), 7);
}

TEST_F(GlobalTest, WebPathPrefersTheDownloadedCopy) {
  engine::ApplicationConfig c;
  c.persistentDataPath = root / "persistent";
  c.builtInDataPath = root / "builtin";
  engine::TestLoop loop(c);
  // Nothing has been downloaded yet, so the built-in copy is named, with a file address prefix.
  // Once the persistent copy exists, the result is its plain path.
  EXPECT_EQ(Global::WebPath("Version.xml", false), "file://" + (root / "builtin" / "Version.xml").string());
  // Also creates the persistent folder itself, which the stream on the next line needs.
  std::filesystem::create_directories(root / "persistent" / "Data");
  std::ofstream(root / "persistent" / "Version.xml") << "x";
  EXPECT_EQ(Global::WebPath("Version.xml", false), (root / "persistent" / "Version.xml").string());
  EXPECT_EQ(Global::WebPath("Data", true), (root / "persistent" / "Data").string());
  EXPECT_EQ(PathUtils::GetWWWPath("http://a/b"), "http://a/b");
  EXPECT_EQ(PathUtils::StreamingAssetsPath_OnDisk("x"), (root / "builtin" / "x").string());
}

TEST_F(GlobalTest, PhonesReadFilesThroughFileAddresses) {
  engine::ApplicationConfig c;
  c.persistentDataPath = "/p";
  c.builtInDataPath = "jar:file:///app.apk!/assets";
  c.platform = engine::RuntimePlatform::Android;
  engine::TestLoop loop(c);
  // A plain path gains the file prefix; text that already is an address, such as a jar one, stays
  // unchanged.
  EXPECT_EQ(PathUtils::GetWWWPath("/p/a"), "file:///p/a");
  EXPECT_EQ(PathUtils::GetWWWPath("jar:file:///x"), "jar:file:///x");
  EXPECT_EQ(PathUtils::SteamingAssetsPath("v.xml"), "jar:file:///app.apk!/assets/v.xml");
  engine::Settings::Instance().LoadTexts(R"({"downloadFolderIPhone": "IOS", "downloadFolderOther": "Android"})");
  // Only the iPhone has its own folder; Android takes the other one.
  EXPECT_EQ(Global::GetDeviceForWebURL(), "Android");
}

}  // namespace
}  // namespace game
