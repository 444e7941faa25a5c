#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

// The window template a window's object was made from, relative to the window folder
// ("LoginGame/UILoginGame"): the object itself is named after its last part only.
class UITemplateName : public engine::Component {
 public:
  std::string Name;
};

}  // namespace game
