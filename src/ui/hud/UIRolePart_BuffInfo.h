#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;

// One buff on the role panel: its icon and the seconds it has left.
class UIRolePart_BuffInfo : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<SpriteFromArchive> UIImage_Icon;
  engine::Handle<engine::Button> UIButton_Icon;
  engine::Handle<engine::Label> UIText_Timer;

  // Whether the countdown is drawn; an aura counts down unseen.
  bool ShowTimer = true;
  // Seconds left when the countdown starts; -1: endless.
  std::int64_t DurationSecond = -1;
  // Seconds counted since the countdown started.
  std::int64_t lifeTime = 0;

  std::function<void()> IconClick;
  // The countdown reached its end.
  std::function<void()> TimeOut;

  void LoadIcon(const std::string& bundleDir, const std::string& atlasName, const std::string& spriteName);
  // Stops the running countdown and, unless the buff is endless, starts it again from
  // DurationSecond. A buff with nothing left times out within the call.
  void RestartCountDown();

 protected:
  void Awake() override;

 private:
  engine::Sequence CountDown();
  engine::SequenceId countDown_ = 0;
};

}  // namespace game
