#pragma once

#include <cstdint>
#include <string>

#include "engine/Image.h"
#include "engine/Label.h"

namespace game {

// A life bar of the faces and the companion portrait: the fill is HP / HPMax (none without a
// maximum of at least 1) and the text "{0}/{1}".
inline void ShowLife(engine::Image* fill, engine::Label* text, std::int64_t hp, std::int64_t max) {
  if (fill) {
    const float share = max >= 1 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f;
    fill->fillAmount = share < 0 ? 0 : (share > 1 ? 1 : share);
  }
  if (text) text->SetText(std::to_string(hp) + "/" + std::to_string(max));
}

}  // namespace game
