/*
 * Runs the Python game server as a child process for a test and reads back what it logged. Start
 * makes a temporary folder, spawns the server with its files there and waits for the port file;
 * only after it succeeds does Port give a usable number. The log readers open the file afresh on
 * each call, so tests poll them while the server runs. The destructor kills the child, prints its
 * log if the test failed, and removes the folder.
 */
#pragma once

// The stand-in game server (tools/devserver/gameserver.py) for tests: started in a temporary folder
// of its own with a script of replies, killed and reaped when the test ends.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#ifndef CLIENT_PROTO_PY_DIR
#error "CLIENT_PROTO_PY_DIR (the generated Python record modules) comes from tools/devserver/CMakeLists.txt"
#endif

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace game::testing {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using json = nlohmann::json;

// What the server sends as 24 and 21 unless told otherwise (see src/net/testdata/wire_vectors.json).
constexpr std::uint16_t kStandInSeed = 48879;
constexpr std::uint32_t kStandInOffsetValue = 305419896;

constexpr auto kWait = 5s;

inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kWait) {
  // The steady clock keeps the limit right when the system time is changed.
  auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the deadline, so it runs at least once even with a limit of
  // zero.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

inline std::string ReadFile(const fs::path& path) {
  // A file that cannot be opened reads as an empty string, with no error raised.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// gameserver.py in a temporary folder of its own; killed and reaped when the test ends.
class StandInServer {
 public:
  // The script of replies is JSON text (tools/devserver/gameserver.py); empty for none.
  explicit StandInServer(std::string script = "", bool silent = false, std::uint16_t seed = kStandInSeed,
                         std::uint32_t offsetValue = kStandInOffsetValue)
      : script_(std::move(script)), silent_(silent), seed_(seed), offsetValue_(offsetValue) {}
  // A copy would kill the same process and delete the same folder a second time.
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  ::testing::AssertionResult Start() {
    const char* testdata = std::getenv("CLIENT_TESTDATA");
    if (!testdata) return ::testing::AssertionFailure() << "CLIENT_TESTDATA is not set";
    std::string pattern = (fs::temp_directory_path() / "standin-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable string.
    if (!mkdtemp(pattern.data())) return ::testing::AssertionFailure() << "no temporary folder";
    dir_ = pattern;

    std::vector<std::string> args = {"/usr/bin/python3",
                                      (fs::path(testdata).parent_path() / "tools/devserver/gameserver.py").string(),
                                      "--port-file", (dir_ / "port").string(),
                                      "--log", (dir_ / "log.jsonl").string(),
                                      "--record", (dir_ / "record.bin").string(),
                                      "--proto-py", CLIENT_PROTO_PY_DIR,
                                      "--seed", std::to_string(seed_),
                                      "--offset-value", std::to_string(offsetValue_),
                                      "--lifetime", "60"};
    if (!script_.empty()) {
      // The temporary stream closes at the end of this statement, so the script is completely on
      // disk before the server starts.
      std::ofstream(dir_ / "script.json") << script_;
      args.insert(args.end(), {"--script", (dir_ / "script.json").string()});
    }
    if (silent_) args.push_back("--silent");
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must not grow or change from here until
    // the spawn; the optional arguments are therefore added above.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string noCache = "PYTHONDONTWRITEBYTECODE=1";  // no __pycache__ in the source tree
    std::vector<char*> env;
    // The child gets a copy of the list with one entry more; the test's own environment stays as
    // it was.
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(noCache.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    std::string out = (dir_ / "stdout.txt").string(), err = (dir_ / "stderr.txt").string();
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn returns the error number itself instead of setting errno, and takes argv[0] as a
    // path without searching PATH.
    int rc = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
      pid_ = 0;
      return ::testing::AssertionFailure() << "cannot start the server: " << std::strerror(rc);
    }
    bool exited = false;
    bool ready = WaitUntil([&] {
      int status = 0;
      // WNOHANG makes this a poll. A server that ends early is reaped here and ends the wait at
      // once, instead of after the full ten seconds.
      if (waitpid(pid_, &status, WNOHANG) == pid_) exited = true;
      return exited || fs::exists(dir_ / "port");
    }, 10s);
    // The reaped process's number may be given to another process, so the destructor must not
    // signal it. After a mere timeout pid_ stays set and the destructor ends the server.
    if (exited) pid_ = 0;
    if (!ready || exited)
      return ::testing::AssertionFailure() << "the server did not start:\n" << ReadFile(dir_ / "stderr.txt");
    port_ = std::stoi(ReadFile(dir_ / "port"));
    return ::testing::AssertionSuccess();
  }

  ~StandInServer() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      // Waiting removes the zombie and makes sure the server has stopped writing before its folder
      // is read and deleted.
      waitpid(pid_, nullptr, 0);
    }
    // Empty when Start was not called or could not make the folder.
    if (dir_.empty()) return;
    if (::testing::Test::HasFailure())
      std::cerr << "server log:\n" << ReadFile(dir_ / "log.jsonl") << "server errors:\n" << ReadFile(dir_ / "stderr.txt");
    // With an error code the removal reports failure instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  int Port() const { return port_; }
  std::string Record() const { return ReadFile(dir_ / "record.bin"); }

  // Complete lines of the log so far.
  std::vector<json> Log() const {
    std::vector<json> lines;
    std::string text = ReadFile(dir_ / "log.jsonl");
    std::size_t start = 0;
    // Text after the last newline may be a line still being written, so it is left for a later
    // call: one full line and half of another give one entry.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(json::parse(text.substr(start, end - start)));
    return lines;
  }
  std::vector<json> Received() const {
    std::vector<json> packets;
    for (auto& line : Log())
      if (line.contains("cmd")) packets.push_back(line);
    return packets;
  }
  bool WaitForEvent(const std::string& event, std::chrono::milliseconds limit = kWait) const {
    return WaitUntil([&] {
      // The whole log is searched on each poll, so an event logged before the call counts too.
      for (auto& line : Log())
        if (line.value("event", "") == event) return true;
      return false;
    }, limit);
  }

 private:
  std::string script_;
  bool silent_;
  std::uint16_t seed_;
  std::uint32_t offsetValue_;
  fs::path dir_;
  // Above zero only while there is a child left to kill and reap.
  pid_t pid_ = 0;
  int port_ = 0;
};

}  // namespace game::testing
