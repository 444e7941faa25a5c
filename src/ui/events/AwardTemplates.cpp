#include "ui/events/EventTemplates.h"

namespace game {

void RegisterAwardTemplates() {}

}  // namespace game
