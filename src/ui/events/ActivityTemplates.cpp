#include "ui/events/EventTemplates.h"

namespace game {

void RegisterActivityTemplates() {}

}  // namespace game
