// Atomic writes, player preferences and the settings file.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/TestSupport.h"

namespace engine {
namespace {

// The write hook is global, so the destructor clears it even when an assertion ends a test early;
// otherwise the next test's writes would throw too.
struct StorageTest : ::testing::Test {
  StorageTest() { Log::SetEcho(false); }
  ~StorageTest() override {
    SetAtomicWriteHookForTesting(nullptr);
    Log::SetEcho(true);
  }
  TempFolder temp;
  // Refers into temp, so it must be declared after it.
  const std::filesystem::path& dir = temp.path();
};

TEST_F(StorageTest, AtomicWriteKeepsTheOldFileWhenTheWriteFails) {
  auto file = dir / "sub" / "list.xml";
  AtomicWriteFile(file, "old");
  EXPECT_EQ(ReadWholeFile(file), "old");
  // Stands in for a failing disk: what the hook throws comes out of AtomicWriteFile, and the old
  // content must survive it.
  SetAtomicWriteHookForTesting([](const std::filesystem::path&) { throw std::runtime_error("power cut"); });
  EXPECT_THROW(AtomicWriteFile(file, "new"), std::runtime_error);
  EXPECT_EQ(ReadWholeFile(file), "old");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "sub"), {}), 1);
  SetAtomicWriteHookForTesting(nullptr);
  AtomicWriteFile(file, "new");
  EXPECT_EQ(ReadWholeFile(file), "new");
}

TEST_F(StorageTest, PreferencesSurviveARestartAndKeepTheirTypes) {
  auto file = dir / "prefs.json";
  {
    // This scope ends the first object before the second opens the file, so the values below can
    // only come from disk.
    PlayerPrefs p;
    p.Open(file);
    p.SetInt("NewLastServerInfoID", 12);
    p.SetFloat("volume", 0.5f);
    p.SetString("user", "Nguyễn");
    p.SetString("gone", "x");
    p.DeleteKey("gone");
  }
  PlayerPrefs p;
  p.Open(file);
  EXPECT_EQ(p.GetInt("NewLastServerInfoID"), 12);
  EXPECT_FLOAT_EQ(p.GetFloat("volume"), 0.5f);
  EXPECT_EQ(p.GetString("user"), "Nguyễn");
  EXPECT_FALSE(p.HasKey("gone"));
  EXPECT_EQ(p.GetInt("user", -1), -1);  // another type reads as the default
  EXPECT_EQ(p.GetString("missing", "d"), "d");
}

TEST_F(StorageTest, ACorruptPreferencesFileIsSetAsideAndReplaced) {
  auto file = dir / "prefs.json";
  // The last three hold values their types cannot: a wrapped or an infinite value would be read.
  for (const char* bad : {"{not json", "[1,2]", R"({"a": {"int": "x"}})", R"({"a": 5})", R"({"a": {"int": 2147483648}})",
                          R"({"a": {"int": -2147483649}})", R"({"a": {"float": 1e39}})"}) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before Open
    // reads it.
    std::ofstream(file) << bad;
    PlayerPrefs p;
    p.Open(file);
    // 2147483648 is one past the largest 32-bit int, -2147483649 one below the smallest, and 1e39
    // is above the largest float, about 3.4e38.
    EXPECT_FALSE(p.HasKey("a")) << bad;
    // The folder is shared by all rounds, so from the second round on this also shows that an
    // older set-aside file is replaced.
    EXPECT_EQ(ReadWholeFile(dir / "prefs.json.corrupt"), bad);
    p.SetInt("b", 1);
    // Opened while p is still alive, so SetInt must have reached the file without waiting for p's
    // destructor.
    PlayerPrefs again;
    again.Open(file);
    EXPECT_EQ(again.GetInt("b"), 1) << bad;
    std::filesystem::remove(file);
  }
}

TEST(SettingsTest, OverridesReplaceKeyByKeyAndErrorsNameFileAndKey) {
  Settings s;
  s.LoadTexts(R"({"url": "http://a/", "version": 5, "ratio": 1.5, "on": true})", R"({"url": "http://b/", "ratio": 2})",
              "data/settings.json", "persistent/settings.json");
  EXPECT_EQ(s.GetString("url"), "http://b/");
  EXPECT_EQ(s.GetInt("version"), 5);
  EXPECT_DOUBLE_EQ(s.GetDouble("ratio"), 2);
  EXPECT_TRUE(s.GetBool("on"));

  // Turns a SettingsError into its text. Without an error the result is "no error", which holds
  // none of the names looked for, so the check fails.
  auto message = [](auto&& f) {
    try {
      f();
    } catch (const SettingsError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  {
    std::string m = message([&] { s.GetString("missing"); });
    EXPECT_NE(m.find("\"missing\""), std::string::npos) << m;
    EXPECT_NE(m.find("data/settings.json"), std::string::npos) << m;
    m = message([&] { s.GetInt("url"); });
    EXPECT_NE(m.find("\"url\""), std::string::npos) << m;
    m = message([&] { Settings t; t.LoadTexts(R"({"a": 1})", "{oops", "d.json", "o.json"); });
    EXPECT_NE(m.find("o.json"), std::string::npos) << m;
    // Nothing is read here: LoadTexts itself must refuse an override whose type differs from the
    // base value's.
    m = message([&] { Settings t; t.LoadTexts(R"({"a": 1})", R"({"a": "text"})", "d.json", "o.json"); });
    EXPECT_NE(m.find("\"a\""), std::string::npos) << m;
    m = message([&] { Settings t; t.LoadTexts(R"({"a": 1})", R"({"a": 1e999})", "d.json", "o.json"); });
    EXPECT_NE(m.find("o.json"), std::string::npos) << m;  // a number no double holds is malformed
    m = message([&] { Settings t; t.Load("/nonexistent/settings.json", {}); });
    EXPECT_NE(m.find("/nonexistent/settings.json"), std::string::npos) << m;
  }
}

}  // namespace
}  // namespace engine
