#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"

namespace game {

// The resident queue of system messages on the main canvas: one message at a time, each for
// kShowSeconds of game time, in the order they came. At most kMaxWaiting wait behind the one shown;
// a newer message pushes out the oldest waiting one.
class UISystemNotification : public NXBehaviour {
 public:
  static constexpr float kShowSeconds = 6;
  // A minute of messages: a line shown later than that tells of something long over.
  static constexpr std::size_t kMaxWaiting = 10;

  // Set where the widget is built; hidden while nothing is shown.
  engine::Handle<engine::Label> UIText_Message;

  void AddMessage(std::string text);

  // The message shown now first, then those waiting.
  const std::deque<std::string>& Queue() const { return queue_; }

 private:
  static engine::Sequence Play(UISystemNotification* self);
  void ShowFront();

  std::deque<std::string> queue_;
  engine::SequenceId playing_ = 0;
};

}  // namespace game
