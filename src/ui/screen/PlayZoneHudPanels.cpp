// The game screen's bindings of the HUD's panels: the nearby lists, the browse panel and the
// escort task frame.
#include "ui/screen/PlayZone.h"

namespace game {

// ---- nearby lists, shortcut NPC talk, browse panel ----

// ---- escort task frame ----

}  // namespace game
