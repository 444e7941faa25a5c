#include "autoplay/RBAutoAttackSetting.h"

#include "net/proto/RoleRecords.pb.h"

namespace game {

void RBAutoAttackSetting::SetAutoConfig(const RoleData& role) { autoSettings_ = role.autosettings(); }

}  // namespace game
