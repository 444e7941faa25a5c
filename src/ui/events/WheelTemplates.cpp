#include "ui/events/EventTemplates.h"

namespace game {

void RegisterWheelTemplates() {}

}  // namespace game
