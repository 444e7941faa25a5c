#include "autoplay/RBAutoFightManager.h"

#include "world/objects/GSprite.h"

namespace game {

// The side tasks do nothing yet.

engine::Sequence RBAutoFightManager::AutoUseFoodAndMedicine() { co_return; }
void RBAutoFightManager::AutoUseFood() {}
void RBAutoFightManager::AutoUseMedicine() {}
void RBAutoFightManager::AutoDrinkWine() {}
void RBAutoFightManager::AutoEMBuff() {}
void RBAutoFightManager::AutoPositiveBuff() {}

engine::Sequence RBAutoFightManager::AutoFireCamp(std::vector<std::weak_ptr<GSprite>>,
                                                  std::function<void(const std::shared_ptr<GSprite>&)>) {
  co_return;
}

std::shared_ptr<GSprite> RBAutoFightManager::FindNearestFireCamp(const std::function<bool(const GSprite&)>&) const {
  return nullptr;
}

std::shared_ptr<GSprite> RBAutoFightManager::FindNearestFireCampWood(
    const std::function<bool(const GSprite&)>&) const {
  return nullptr;
}

void RBAutoFightManager::RemoveFireCampWoodsFromIgnoreList() {}
void RBAutoFightManager::ProcessInviteToTeam() {}
engine::Sequence RBAutoFightManager::AutoPet() { co_return; }

}  // namespace game
