#include "app/ConsoleLines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/Application.h"
#include "engine/ParseInteger.h"

namespace game {

ConsoleLines::ConsoleLines(engine::Application& app, Handler handler) : app_(app), handler_(std::move(handler)) {
  if (pipe(wake_) != 0) {
    std::perror("client: console input");
    return;
  }
  reader_ = std::thread([this] { Read(); });
}

ConsoleLines::~ConsoleLines() {
  if (reader_.joinable()) {
    char stop = 0;
    while (write(wake_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    reader_.join();
  }
  for (int fd : wake_) {
    if (fd >= 0) close(fd);
  }
}

void ConsoleLines::Read() {
  std::string pending;
  char block[512];
  for (;;) {
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[1].revents != 0) return;
    if (watched[0].revents == 0) continue;
    ssize_t got = read(STDIN_FILENO, block, sizeof block);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) break;
    pending.append(block, static_cast<std::size_t>(got));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      Hand(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
  }
  Hand(std::move(pending));  // a last line without its newline
}

void ConsoleLines::Hand(std::string line) {
  // A line's own newline is gone already; a CR before it goes with the other blanks.
  line = std::string(engine::TrimNumberBlanks(line));
  if (line.empty()) return;
  // The handler goes with the line: the reader may be gone by the time the queue runs.
  app_.PostToMainThread([handler = handler_, line = std::move(line)] { handler(line); });
}

}  // namespace game
