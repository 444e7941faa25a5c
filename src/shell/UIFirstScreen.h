#pragma once

#include "shell/NXBehaviour.h"

namespace game {

// The splash screen: a window with no behaviour of its own.
class UIFirstScreen : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "FirstScreen/UIFirstScreen";
};

}  // namespace game
