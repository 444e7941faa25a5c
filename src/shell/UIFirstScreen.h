#pragma once

#include "shell/NXBehaviour.h"

namespace game {

// The splash screen: a window with no behaviour of its own.
class UIFirstScreen : public NXBehaviour {};

}  // namespace game
