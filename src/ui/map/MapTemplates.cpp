#include "ui/map/MapTemplates.h"

namespace game {

void RegisterMapTemplates() {}

}  // namespace game
