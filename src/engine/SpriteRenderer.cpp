/*
 * Adds a renderer to a shared list on construction and takes it out on destruction, checks layer
 * names against SortingLayers, and works out the drawn size.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { Live().push_back(this); }
SpriteRenderer::~SpriteRenderer() { std::erase(Live(), this); }

std::vector<SpriteRenderer*>& SpriteRenderer::Live() {
  static std::vector<SpriteRenderer*> live;
  return live;
}

bool SpriteRenderer::SetSortingLayerName(std::string_view name) {
  if (SortingLayers::IndexOf(name) < 0) {
    Log::Error("Unknown sorting layer '" + std::string(name) + "' for the renderer of '" + gameObject().name() +
               "'; it stays on \"Default\"");
    // The previous layer is not kept: a renderer on "2D Object" that is given "2D object" ends on
    // "Default".
    sortingLayerName_ = SortingLayers::kDefault;
    return false;
  }
  sortingLayerName_ = name;
  return true;
}

Vector2 SpriteRenderer::DrawnSize() const {
  // Comes before the sprite lookup, so a sliced size does not depend on a live sprite.
  if (drawMode == SpriteDrawMode::Sliced) return size;
  const Sprite* s = sprite.get();
  if (!s) return {};
  return {static_cast<float>(s->rect().width), static_cast<float>(s->rect().height)};
}

}  // namespace engine
