#pragma once

#include <string>

#include "shell/NXBehaviour.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct SkillDataEx;

// The picture of the image on its object (an engine::Image on a UI rect, else a SpriteRenderer),
// taken from a UI sprite archive through RBUIResourceManager. It holds at most one archive
// reference, given back when it loads another archive or is disabled.
class SpriteFromArchive : public NXBehaviour {
 public:
  std::string BundleDir;   // the archive, relative to the image root ("Icon/EquipIcon1.rpk")
  std::string AtlasName;   // the sheet inside it
  std::string SpriteName;  // the picture on the sheet
  bool PixelPerfect = false;  // the picture's own size, times Scale
  bool PixelPerfectOnPlay = false;  // copied into PixelPerfect whenever the image is enabled
  float Scale = 1.0f;

  // Loads or reloads the named picture, releasing the archive held before. Nothing happens while a
  // name is empty. False when there is no picture to show (the image is then left empty, with an
  // error line naming the file or key).
  bool Load();
  // Names the picture, then loads it.
  bool Load(std::string bundleDir, std::string atlasName, std::string spriteName);

  // The archive key of a directory for this image: "Resources/UI/<dir>" on a UI rect,
  // "Resources/<dir>" on a world object.
  std::string BundleKey(const std::string& dir) const;
  const std::string& lastBundleDir() const { return lastBundleDir_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Release();
  void ApplyPixelSize(const engine::Sprite* sprite, engine::Image* image, engine::SpriteRenderer* renderer);
  std::string lastBundleDir_;
  // The key it was taken under: the object may lose its rect before the release (destruction).
  std::string lastBundleKey_;
  // What the image shows now, so that loading the same picture again costs nothing.
  std::string shownAtlas_;
  std::string shownSprite_;
};

// A skill's icon on the image, hidden without a skill.
void ShowSkillIcon(SpriteFromArchive* icon, const SkillDataEx* skill);

// Tooltip and role-info windows call it by the older name.
using SpriteFromAssetBundle = SpriteFromArchive;

}  // namespace game
