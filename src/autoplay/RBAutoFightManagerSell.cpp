#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "data/ItemRules.h"
#include "engine/Clock.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "world/GGoodsPack.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

constexpr std::int64_t kPickUpEveryTick = 500;          // AutoFight_AutoPickUpItemsEveryTick
constexpr std::int64_t kClearIgnoredPacksTick = 60000;  // AutoFight_AutoClearListIgnoreGoodsPack
constexpr int kBagFullToPick = 400;

// Items in the bag, not worn.
int SellBagCount(const RoleData& role) {
  int n = 0;
  for (const GoodsData& g : role.goodsdatalist()) n += g.using_() < 0 ? 1 : 0;
  return n;
}

}  // namespace

std::shared_ptr<GGoodsPack> RBAutoFightManager::AutoPickUpItems() {
  const PickItemConfig& pick = RBAutoAttackSetting::AutoConfig.pickitemconfig();
  const std::int64_t now = Global::GetMyTimer();
  if (!pick.isautopickup() || now - lastPickUpTick_ < kPickUpEveryTick) return nullptr;
  lastPickUpTick_ = now;
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (role && SellBagCount(*role) >= kBagFullToPick) return nullptr;
  GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr;
  if (!scene || !scene->Leader) return nullptr;
  const GSprite& leader = *scene->Leader;
  return scene->FindNearestGoodsPack([&pick, &leader](const GGoodsPack& pack) {
    // A pack already clicked waits for the ignored set to be emptied.
    if (IgnoredGoodsPacks.contains(pack.AutoID)) return false;
    const double distance = std::hypot(static_cast<double>(pack.PosX()) - leader.PosX(),
                                       static_cast<double>(pack.PosY()) - leader.PosY());
    if (distance > pick.radiuspick()) return false;
    const bool crystal = RBAutoAttackSetting::IsCrytalItem(pack.GoodsID);
    const bool equip = RBAutoAttackSetting::IsEquip(pack.GoodsID);
    if (crystal && pick.isonlypickcrytal()) return RBAutoAttackSetting::IsCanPickCrytalItem(pack.GoodsID, pick.crytallevel());
    if (equip && pick.isonlypickequip()) return pack.Stars > pick.starpick();
    if (pick.pickupotheritems() && !equip) return !crystal;
    return false;
  });
}

void RBAutoFightManager::ResetListIgnoreGoodsPack() {
  const std::int64_t now = Global::GetMyTimer();
  if (now - lastClearIgnoreTick_ < kClearIgnoredPacksTick) return;
  lastClearIgnoreTick_ = now;
  IgnoredGoodsPacks.clear();
}

// The sale does nothing yet.
engine::Sequence RBAutoFightManager::DoSellItem() { co_return; }

}  // namespace game
