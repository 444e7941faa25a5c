/*
 * Checks the file logger and RBDebug by reading back the files they write. The fixture fixes the
 * clock and time zone and points the shared log sink at a temporary folder, so file names and time
 * stamps can be compared exactly.
 */
#include "shell/LogManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Clock.h"
#include "engine/TestSupport.h"
#include "engine/Log.h"
#include "shell/RBDebug.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using engine::ReadWholeFile;

struct LoggingTest : ::testing::Test {
  // In this notation the sign is reversed: -7 means seven hours ahead of UTC, which turns the
  // clock's 02:07:02 UTC into 09:07:02.
  engine::ScopedTimeZone zone{"ICT-7"};  // UTC+7, no daylight saving
  LoggingTest() {
    engine::LogSink::Instance().SetPersistentFolder(dir);
    engine::Log::SetEcho(false);
  }
  // The body runs before the members are destroyed, so the sink lets go of the folder while it
  // still exists.
  ~LoggingTest() override {
    ResetGameState();
    engine::Log::SetEcho(true);
    engine::LogSink::Instance().SetPersistentFolder({});
  }
  // 5 March 2024, 09:07:02 local (UTC+7).
  engine::ManualClock clock{engine::WallTime(std::chrono::seconds(1709604422))};
  engine::ScopedClock scoped{clock};
  engine::TempFolder temp;
  const std::filesystem::path& dir = temp.path();
};

TEST_F(LoggingTest, WriteLogAppendsTimeStampedLinesPerKindAndDay) {
  LogManager::WriteLog(LogTypes::Ignore, "never");
  LogManager::WriteLog(LogTypes::Info, "connected");
  LogManager::WriteLog(LogTypes::Info, "again");
  LogManager::WriteLog(LogTypes::SQL, "q");
  EXPECT_EQ(LogManager::LogPath(), dir / "log");
  EXPECT_EQ(ReadWholeFile(dir / "log" / "Info_20240305.log"),
            "2024-03-05 09:07:02: connected\n2024-03-05 09:07:02: again\n");
  EXPECT_EQ(ReadWholeFile(dir / "log" / "SQL_20240305.log"), "2024-03-05 09:07:02: q\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "log" / "Ignore_20240305.log"));

  LogManager::LogTypeToWrite = LogTypes::Error;
  LogManager::WriteLog(LogTypes::Warning, "below the bar");
  EXPECT_FALSE(std::filesystem::exists(dir / "log" / "Warning_20240305.log"));
  // The lowest bar lets every other kind through, so this shows that Ignore is refused for itself
  // and not by the comparison.
  LogManager::LogTypeToWrite = LogTypes::Ignore;
  LogManager::WriteLog(LogTypes::Ignore, "still never");
  EXPECT_FALSE(std::filesystem::exists(dir / "log" / "Ignore_20240305.log"));
}

TEST_F(LoggingTest, AFailedWriteGoesToTheSinkNotTheCaller) {
  std::filesystem::create_directories(dir);
  // A plain file named "log" stands where the folder must be created, which makes the write fail.
  std::ofstream(dir / "log") << "a file where the folder should be";
  int failures = 0;
  LogManager::DebugTextLog = [&](std::exception_ptr) { ++failures; };
  EXPECT_NO_THROW(LogManager::WriteLog(LogTypes::Error, "lost"));
  EXPECT_EQ(failures, 1);
  LogManager::DebugTextLog = nullptr;
  // With no callback set the failure is dropped, still without an exception.
  EXPECT_NO_THROW(LogManager::WriteLog(LogTypes::Error, "lost"));
}

TEST_F(LoggingTest, RBDebugWritesNothingWhileOffAndFormatsPositionallyWhenOn) {
  RBDebug::Log("{0} {1} {2}", 1);  // would not format, but is never formatted
  RBDebug::LogError("off");
  EXPECT_FALSE(std::filesystem::exists(dir / "log"));
  RBDebug::EnableDebug = true;
  // Placeholders pick arguments by number: {1} is 2 and {0} is "a", giving "2-a".
  RBDebug::Log("{1}-{0}", "a", 2);
  RBDebug::LogWarning("careful");
  RBDebug::LogException(std::runtime_error("bad"));
  // The missing second argument does not throw; the raw format is written with the reason behind
  // it.
  RBDebug::Log("{0} {1}", 1);
  EXPECT_EQ(ReadWholeFile(dir / "log" / "Log_20240305.log"),
            "2024-03-05 09:07:02: 2-a\n"
            "2024-03-05 09:07:02: {0} {1} [bad format: argument not found]\n");
  EXPECT_EQ(ReadWholeFile(dir / "log" / "Warning_20240305.log"), "2024-03-05 09:07:02: careful\n");
  EXPECT_EQ(ReadWholeFile(dir / "log" / "Error_20240305.log"), "2024-03-05 09:07:02: bad\n");
}

}  // namespace
}  // namespace game
