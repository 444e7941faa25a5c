#pragma once

#include <atomic>
#include <cstdint>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

class UISliderText;

// The role panel's status line: the ping to the game server, the frame rate, the local clock and
// the battery. It is redrawn only by a ping reply and by a ping left unanswered.
class UIRolePart_PingInfo : public NXBehaviour {
 public:
  // When the last ping reply arrived: the monotonic clock in milliseconds, as the first dispatch
  // stamped it.
  static inline std::atomic<std::int64_t> LastReceivePingTick{0};

  static constexpr float kTimeOutSeconds = 10;
  // What a reply stamped before its ping was sent shows, and what a ping left unanswered shows.
  static constexpr std::int64_t kNoDelay = 20;
  static constexpr std::int64_t kNoReply = 9999;

  // Set in the template.
  engine::Handle<engine::Label> UIText;
  engine::Handle<UISliderText> UISlider_Battery;

  // A ping is out.
  bool state = false;
  // Seconds spent waiting for it.
  float onceTicks = 0;
  // When it was sent: the monotonic clock in milliseconds, as the arrival is stamped.
  std::int64_t sendTick = 0;
  // The last ping in milliseconds.
  std::int64_t serviceRespondTick = kNoDelay;

  void SendPing();
  void ReceivePing();

  static void Reset() { LastReceivePingTick = 0; }

 protected:
  // The wait is counted per frame, not at fixed physics steps: the engine has none.
  void Update() override;

 private:
  void ShowPing(std::int64_t ping);
};

}  // namespace game
