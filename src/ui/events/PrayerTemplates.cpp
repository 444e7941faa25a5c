#include "ui/events/EventTemplates.h"

namespace game {

void RegisterPrayerTemplates() {}

}  // namespace game
