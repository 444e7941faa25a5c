/*
 * Registers the three groups of window templates through one call.
 */
#include "autoplay/AutoplayTemplates.h"

namespace game {

void RegisterAutoplayTemplates() {
  RegisterNPCDialogTemplates();
  RegisterTaskBoxTemplates();
  RegisterAutoFightTemplates();
}

}  // namespace game
