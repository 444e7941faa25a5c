#include "ui/events/EventTemplates.h"

namespace game {

void RegisterEventTemplates() {
  RegisterWheelTemplates();
  RegisterPrayerTemplates();
}

}  // namespace game
