#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;

// A frame animation over a sprite-archive image: the frames once in order, then either the repeat
// range for ever or an end.
class UIAnimatedImage : public NXBehaviour {
 public:
  struct Frame {
    std::string BundleDir;
    std::string AtlasName;
    std::string SpriteName;
    engine::Vector2 Offset;
    bool PixelPerfect = false;
    float Scale = 1.0f;
  };

  // The image; the one on this object when none is set.
  engine::Handle<SpriteFromArchive> Image;
  bool _AutoStart = false;
  bool _Repeat = false;
  float _FirstDuration = 1.0f;
  float _RepeatDuration = 1.0f;
  std::int32_t _RepeatFromID = 0;
  std::int32_t _RepeatToID = 0;
  std::vector<Frame> Frames;
  bool _UseOriginPos = false;

  // Run when an animation without a repeat ends (also at once for one without frames).
  std::function<void()> Finish;
  // Run at each wrap of the repeat range.
  std::function<void()> CircleCompleted;

  // Starts from the first frame.
  void Play();
  void Stop();
  bool Playing() const { return playing_; }
  // The frame shown, -1 for none.
  int CurrentFrame() const { return current_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence Run();
  void Show(int index);
  void Hide();
  void RunFinish();

  bool playing_ = false;
  int current_ = -1;
  engine::SequenceId sequence_{};
};

}  // namespace game
