#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"

namespace game {

// The resident queue of system messages on the main canvas: one message at a time, in the order
// they came, each scrolled from its place until it has passed fully out to the left, then a pause
// of DelayTime. At most kMaxWaiting wait behind the one shown; a newer message pushes out the
// oldest waiting one.
class UISystemNotification : public NXBehaviour {
 public:
  // A minute of messages: a line shown later than that tells of something long over.
  static constexpr std::size_t kMaxWaiting = 10;

  // Layout units a second; at or below 0 a message ends at once.
  float Velocity = 200;
  // Seconds after a message has scrolled out before the next may start.
  float DelayTime = 0;

  // Set where the widget is built; hidden while nothing is shown.
  engine::Handle<engine::Label> UIText_Message;

  void AddMessage(std::string text);

  // The message shown now first, then those waiting.
  const std::deque<std::string>& Queue() const { return queue_; }

 private:
  static engine::Sequence Play(UISystemNotification* self);
  static engine::Sequence Scroll(UISystemNotification* self);
  void ShowFront();

  std::deque<std::string> queue_;
  engine::SequenceId playing_ = 0;
};

}  // namespace game
