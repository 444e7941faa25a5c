#include "autoplay/RBAutoAttackSetting.h"

#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"

namespace game {

bool RBAutoAttackSetting::IsEquip(int goodsID) { return RBGlobal::IsEquip(goodsID); }

void RBAutoAttackSetting::SetAutoConfig(const RoleData& role) { autoSettings_ = role.autosettings(); }

}  // namespace game
