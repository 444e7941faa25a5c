#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SortingLayers.h"
#include "engine/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

// Draws a sprite with its pivot at its object's world position. One world unit is one map pixel;
// y points up. What it would draw is read through the draw list.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;

  AssetHandle<Sprite> sprite;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size;  // the drawn size when sliced
  Color color;
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // An unknown name is refused with an error line and puts the renderer on "Default".
  bool SetSortingLayerName(std::string_view name);

  // Simple: the sprite's size in pixels (nothing without a live sprite); sliced: `size`.
  Vector2 DrawnSize() const;

 private:
  friend class DrawList;
  // Every renderer in creation order, for the draw list.
  static std::vector<SpriteRenderer*>& Live();

  std::string sortingLayerName_{SortingLayers::kDefault};
};

}  // namespace engine
