#pragma once

#include <string>

#include "shell/NXBehaviour.h"

namespace game {

// The picture of the image on its object, taken from a cached UI sprite archive.
class SpriteFromArchive : public NXBehaviour {
 public:
  std::string BundleDir;   // the archive
  std::string AtlasName;   // the sheet inside it
  std::string SpriteName;  // the picture on the sheet
  bool PixelPerfect = false;  // the picture's own size

  // Loads or reloads the named picture; the archive used before is released. Without the picture
  // the image is left without one.
  void Load();

 protected:
  void OnDestroy() override;

 private:
  std::string loadedBundle_;
};

}  // namespace game
