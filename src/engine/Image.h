#pragma once

#include "engine/Asset.h"
#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

// A sprite stretched over its rect, tinted by its colour; without a live sprite, a plain box of
// its colour.
class Image : public Graphic {
 public:
  AssetHandle<Sprite> sprite;
  // How much of the rect is drawn, from its left edge: 0 to 1 (bars, cooldown masks).
  float fillAmount = 1;

 protected:
  bool Fill(DrawItem& item) const override;
  float DrawnWidth() const override;
};

}  // namespace engine
