/*
 * Cycles an icon through the pictures listed for its type, giving them equal shares of
 * AnimationDuration. A type set before Start is only stored; afterwards it restarts the cycle from
 * the first picture.
 */
#include "ui/core/UIEquipStarIcon.h"

#include "engine/SceneObject.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

void UIEquipStarIcon::Awake() {
  if (!Image) Image = gameObject().GetComponent<SpriteFromArchive>();
}

void UIEquipStarIcon::Start() {
  started_ = true;
  Restart();
}

void UIEquipStarIcon::SetType(EquipStarType type) {
  type_ = type;
  if (started_) Restart();
}

void UIEquipStarIcon::Restart() {
  if (animation_) StopSequence(animation_);
  animation_ = StartSequence(Animate());
}

engine::Sequence UIEquipStarIcon::Animate() {
  for (;;) {
    // This points into SpriteNames across the waits below, so the list must not change while its
    // pictures are being shown.
    const std::vector<std::string>* names = nullptr;
    for (const auto& [type, list] : SpriteNames) {
      if (type == type_) {
        names = &list;
        break;
      }
    }
    // With no pictures the loop must still wait a frame, or it would spin without end.
    if (!names || names->empty()) {
      co_await engine::NextFrame{};
      continue;
    }
    // Four pictures over 1 second show for 0.25 seconds each.
    const float each = AnimationDuration / static_cast<float>(names->size());
    for (std::size_t i = 0; i < names->size(); ++i) {
      if (Image) {
        Image->BundleDir = BundleDir;
        Image->AtlasName = AtlasName;
        Image->SpriteName = (*names)[i];
        Image->PixelPerfect = PixelPerfect;
        Image->Load();
      }
      co_await engine::WaitForSeconds{each};
    }
  }
}

}  // namespace game
