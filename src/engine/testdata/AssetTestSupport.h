#pragma once

// Test helpers for archives and web requests: the Python fixture maker and the local web server
// (both in this folder, standard library only), and bounded frame stepping. Temporary folders are
// TestSupport.h's.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/TestLoop.h"
#include "engine/TestSupport.h"

extern char** environ;

namespace engine::testsupport {

inline std::filesystem::path TestDataDir() {
  const char* root = std::getenv("CLIENT_TESTDATA");
  return std::filesystem::path(root ? root : "src") / "engine" / "testdata";
}

using ::engine::TempFolder;  // the one of TestSupport.h, under the name these tests use

// Starts a program; returns its id. Standard output goes to `outFd` when given.
inline pid_t Spawn(const std::vector<std::string>& args, int outFd = -1) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
  return pid;
}

inline int Wait(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunPython(const std::string& script, const std::vector<std::string>& args) {
  std::vector<std::string> all{"/usr/bin/python3", (TestDataDir() / script).string()};
  all.insert(all.end(), args.begin(), args.end());
  return Wait(Spawn(all));
}

// Runs a script of this folder and returns what it printed; empty when it failed.
inline std::string PythonOutput(const std::string& script, const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> all{"/usr/bin/python3", (TestDataDir() / script).string()};
  all.insert(all.end(), args.begin(), args.end());
  pid_t pid = Spawn(all, fds[1]);
  close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  return Wait(pid) == 0 ? out : std::string();
}

// Writes a zip made by Python's zipfile (fixtures.py describes what it holds), scrambled when a key is given.
inline void MakeZip(const std::filesystem::path& out, const nlohmann::json& entries, const std::string& scrambleKey = {}) {
  nlohmann::json order{{"out", out.string()}, {"entries", entries}};
  if (!scrambleKey.empty()) order["scramble"] = scrambleKey;
  if (RunPython("fixtures.py", {order.dump()}) != 0) throw std::runtime_error("fixtures.py failed for " + out.string());
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a starting program printed up to its first line end, waiting at most `limit`.
inline std::string ReadFirstLine(int fd, std::chrono::seconds limit = std::chrono::seconds(20)) {
  std::string line;
  pollfd p{fd, POLLIN, 0};
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[64];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    line.append(buf, static_cast<std::size_t>(n));
  }
  return line;
}

// The local web server of webserver.py over a folder, stopped (and waited for) on destruction.
class WebServer {
 public:
  explicit WebServer(const std::filesystem::path& folder) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    pid_ = Spawn({"/usr/bin/python3", (TestDataDir() / "webserver.py").string(), folder.string()}, fds[1]);
    close(fds[1]);
    std::string line = ReadFirstLine(fds[0]);
    close(fds[0]);
    if (line.rfind("PORT ", 0) != 0) {
      Stop();
      throw std::runtime_error("the test web server did not start");
    }
    port_ = std::stoi(line.substr(5));
  }
  ~WebServer() { Stop(); }
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    Wait(pid_);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
};

// Steps frames until the condition holds, for at most `limit` of real time; returns the condition.
inline bool StepUntil(TestLoop& loop, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    loop.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace engine::testsupport
