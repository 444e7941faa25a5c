#include "engine/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/TestSupport.h"

namespace engine {
namespace {

struct LogTest : ::testing::Test {
  ScopedTimeZone zone{"ICT-7"};  // UTC+7, no daylight saving
  LogTest() {
    LogSink::Instance().SetPersistentFolder(dir);
    Log::SetEcho(false);
  }
  ~LogTest() override {
    Log::SetEcho(true);
    LogSink::Instance().SetPersistentFolder({});
  }
  // 2024-03-05 02:07:02 UTC is 09:07:02 in UTC+7.
  ManualClock clock{WallTime(std::chrono::seconds(1709604422))};
  ScopedClock scoped{clock};
  TempFolder temp;
  const std::filesystem::path& dir = temp.path();
};

TEST_F(LogTest, FileNameAndLinePrefixFollowTheLocalDay) {
  ASSERT_TRUE(LogSink::Instance().Append("Info", "hello"));
  EXPECT_EQ(LogSink::Instance().LogFolder(), dir / "log");
  EXPECT_EQ(ReadWholeFile(dir / "log" / "Info_20240305.log"), "2024-03-05 09:07:02: hello\n");
  // 17 hours later it is the 6th locally.
  clock.Advance(std::chrono::hours(17));
  LogSink::Instance().Append("Info", "next day");
  EXPECT_EQ(ReadWholeFile(dir / "log" / "Info_20240306.log"), "2024-03-06 02:07:02: next day\n");
}

TEST_F(LogTest, EngineLogSeveritiesGoToTheirFiles) {
  Log::Info("i");
  Log::Warning("w");
  Log::Error("e");
  Log::Exception(std::make_exception_ptr(std::runtime_error("x")), "ctx");
  EXPECT_EQ(ReadWholeFile(dir / "log" / "Log_20240305.log"), "2024-03-05 09:07:02: i\n");
  EXPECT_EQ(ReadWholeFile(dir / "log" / "Warning_20240305.log"), "2024-03-05 09:07:02: w\n");
  EXPECT_EQ(ReadWholeFile(dir / "log" / "Error_20240305.log"),
            "2024-03-05 09:07:02: e\n2024-03-05 09:07:02: ctx: x\n");
}

TEST_F(LogTest, ConcurrentWritersNeverInterleaveWithinALine) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) LogSink::Instance().Append("Info", std::string(50, static_cast<char>('a' + t)));
    });
  }
  for (auto& th : threads) th.join();
  std::istringstream in(ReadWholeFile(dir / "log" / "Info_20240305.log"));
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    ASSERT_EQ(line.size(), 21u + 50u);
    EXPECT_EQ(line.substr(21), std::string(50, line[21]));
  }
  EXPECT_EQ(lines, 800);
}

TEST_F(LogTest, AWriteFailureGoesToTheHookNotTheCaller) {
  // A file where the log folder should be.
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "log") << "not a folder";
  int failures = 0;
  LogSink::Instance().SetFailureHook([&](std::exception_ptr) { ++failures; });
  EXPECT_FALSE(LogSink::Instance().Append("Info", "lost"));
  EXPECT_EQ(failures, 1);
  LogSink::Instance().SetFailureHook(nullptr);
}

}  // namespace
}  // namespace engine
