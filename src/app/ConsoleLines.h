#pragma once

#include <functional>
#include <string>
#include <thread>

namespace engine {
class Application;
}

namespace game {

// The lines typed on standard input, read on a thread of their own (the frame loop never waits
// for the terminal) and handed one by one, trimmed, to the main thread's completion queue. Blank
// lines are dropped; at the end of input the reader stops and the client goes on.
class ConsoleLines {
 public:
  using Handler = std::function<void(const std::string& line)>;

  ConsoleLines(engine::Application& app, Handler handler);
  ConsoleLines(const ConsoleLines&) = delete;
  ConsoleLines& operator=(const ConsoleLines&) = delete;
  // Stops the reader and joins it.
  ~ConsoleLines();

 private:
  void Read();
  void Hand(std::string line);

  engine::Application& app_;
  Handler handler_;
  int wake_[2] = {-1, -1};  // a byte on it ends the reader
  std::thread reader_;
};

}  // namespace game
