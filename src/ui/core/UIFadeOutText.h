#pragma once

#include <functional>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// A line of text that waits, fades out, reports it and destroys itself.
class UIFadeOutText : public NXBehaviour {
 public:
  engine::Handle<engine::Label> UIText;
  float _DelayTime = 2.0f;
  float _FadeDuration = 1.0f;
  std::function<void()> Finish;

 protected:
  void Start() override;

 private:
  engine::Sequence FadeOut();
};

}  // namespace game
