#include "engine/Image.h"

namespace engine {

bool Image::Fill(DrawItem& item) const {
  const Sprite* s = sprite.get();
  const Picture* picture = s ? s->texture() : nullptr;
  if (picture) item.picture = {picture->archiveName(), picture->name(), s->name(), s->rect()};
  return true;
}

}  // namespace engine
