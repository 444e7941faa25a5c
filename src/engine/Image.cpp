#include "engine/Image.h"

namespace engine {

bool Image::Fill(DrawItem& item) const {
  const Sprite* s = sprite.get();
  const Picture* picture = s ? s->texture() : nullptr;
  if (picture) item.picture = {picture->archiveName(), picture->name(), s->name(), s->rect()};
  return true;
}

// A fill that is not a number draws nothing rather than a rect of no known size.
float Image::DrawnWidth() const { return fillAmount >= 0 ? (fillAmount <= 1 ? fillAmount : 1) : 0; }

}  // namespace engine
