#include "ui/screen/PlayZone.h"

namespace game {

// ---- the chat window

// ---- end of the chat window

}  // namespace game
