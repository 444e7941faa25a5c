/*
 * Replaces a file through a sibling that is created, written, flushed, closed and only then
 * renamed. A failure after its creation ends in one handler, which closes the descriptor if still
 * open and removes the sibling.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

namespace {
std::function<void(const std::filesystem::path&)> gHook;
std::atomic<unsigned> gCounter{0};

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& p) {
  throw std::system_error(errno, std::generic_category(), what + " " + p.string());
}
}  // namespace

void SetAtomicWriteHookForTesting(std::function<void(const std::filesystem::path&)> hook) { gHook = std::move(hook); }

void AtomicWriteFile(const std::filesystem::path& target, std::string_view bytes) {
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::filesystem::path tmp = target;
  // Process id and counter keep concurrent writers apart, as in "a.txt.tmp812_0"; staying in the
  // same folder lets rename replace the target in one step.
  tmp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(gCounter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot create", tmp);
  try {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      ssize_t n = ::write(fd, p, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail("cannot write", tmp);
      }
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) Fail("cannot flush", tmp);
    if (::close(fd) != 0) {
      // Marked as gone even though close failed, so the handler does not close it again.
      fd = -1;
      Fail("cannot close", tmp);
    }
    fd = -1;
    if (gHook) gHook(tmp);
    std::filesystem::rename(tmp, target);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    // The non-throwing form keeps a failed removal from replacing the original exception.
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    throw;
  }
}

}  // namespace engine
