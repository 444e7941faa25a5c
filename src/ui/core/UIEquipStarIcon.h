#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;

enum class EquipStarType : std::int32_t {
  Half_Basic = 0, Basic = 1, Half_Blue = 2, Blue = 3, Half_Purple = 4,
  Purple = 5, Half_Orange = 6, Orange = 7, Half_Yellow = 8, Yellow = 9,
};

// One star of a tooltip's rating, cycling through its type's pictures.
class UIEquipStarIcon : public NXBehaviour {
 public:
  engine::Handle<SpriteFromArchive> Image;
  // Set in the template: the pictures of each type (the first entry of a type counts).
  std::vector<std::pair<EquipStarType, std::vector<std::string>>> SpriteNames;
  float AnimationDuration = 1.0f;
  std::string BundleDir;
  std::string AtlasName;
  bool PixelPerfect = false;

  EquipStarType Type() const { return type_; }
  // Stores the type and starts its animation again.
  void SetType(EquipStarType type);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Sequence Animate();
  void Restart();

  EquipStarType type_ = EquipStarType::Basic;
  engine::SequenceId animation_{};
  bool started_ = false;
};

}  // namespace game
