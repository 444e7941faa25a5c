#include "ui/social/SocialTemplates.h"

namespace game {

void RegisterFamilyTemplates() {}

}  // namespace game
