#pragma once

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;

// A picture cycling through sprite names of one archive; transparent while stopped.
class UIAnimatedSprite : public NXBehaviour {
 public:
  engine::Handle<engine::Image> UIImage;
  engine::Handle<SpriteFromArchive> Picture;
  float _Duration = 1.0f;
  float _Scale = 1.0f;
  bool _PixelPerfect = false;
  std::string BundleDir;
  std::string AtlasName;
  std::vector<std::string> _SpriteNames;
  bool _AutoPlay = false;
  bool _Loop = true;

  // From the first name again; only while active, and nothing without a duration or names.
  void Play();
  void Stop();
  bool Playing() const { return playing_; }
  int CurrentIndex() const { return current_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override { playing_ = false; }

 private:
  engine::Sequence Run();
  void SetAlpha(float alpha);

  engine::SequenceId sequence_{};
  bool playing_ = false;
  bool started_ = false;
  int current_ = -1;
};

}  // namespace game
