#include "ui/events/EventTemplates.h"

namespace game {

void RegisterRankingTemplates() {}

}  // namespace game
