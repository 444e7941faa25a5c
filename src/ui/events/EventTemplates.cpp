/*
 * Registers all event templates by calling each group's registration function in turn.
 */
#include "ui/events/EventTemplates.h"

namespace game {

void RegisterEventTemplates() {
  RegisterWheelTemplates();
  RegisterPrayerTemplates();
  RegisterRankingTemplates();
  RegisterAwardTemplates();
  RegisterActivityTemplates();
}

}  // namespace game
