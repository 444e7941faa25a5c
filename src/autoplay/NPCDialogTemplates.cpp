#include "autoplay/AutoplayTemplates.h"

namespace game {

void RegisterNPCDialogTemplates() {}

}  // namespace game
