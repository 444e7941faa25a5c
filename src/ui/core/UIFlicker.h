#pragma once

#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// Fades a text and an image in and out for ever while playing.
class UIFlicker : public NXBehaviour {
 public:
  float _Duration = 1.0f;
  bool _AutoPlay = false;
  engine::Handle<engine::Label> UIText;
  engine::Handle<engine::Image> UIImage;

  void Play();
  void Stop();
  bool Playing() const { return sequence_ != 0; }
  // Full opacity, stopped.
  void Show();
  // Zero opacity, stopped.
  void Hide();
  float Alpha() const { return alpha_; }

 protected:
  void OnEnable() override;
  void OnDisable() override { sequence_ = 0; }

 private:
  engine::Sequence Run();
  void SetAlpha(float alpha);
  engine::SequenceId sequence_{};
  float alpha_ = 1;
};

}  // namespace game
