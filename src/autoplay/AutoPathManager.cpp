#include "autoplay/AutoPathManager.h"

#include "shell/NXBehaviour.h"

namespace game {

void AutoPathManager::PrepareData() {}
void AutoPathManager::FindPathWithTeleportItem(std::int32_t, std::int32_t, std::int32_t) {}
void AutoPathManager::FindPathWithTeleportItem(std::int32_t, std::int32_t, const std::vector<std::int32_t>&) {}
void AutoPathManager::FindPathWithoutTeleportItem(std::int32_t, std::int32_t) {}
void AutoPathManager::FindPathWithoutTeleportItem(std::int32_t, const std::vector<std::int32_t>&) {}

void AutoPathManager::StopAutoPath() {
  currentPaths.reset();
  FinishMoveByPaths = nullptr;
}

void AutoPathManager::ShowTextAutoFightPath() {}
void AutoPathManager::HideTextAutoFindPath() {}
void AutoPathManager::StartLoop(NXBehaviour&) {}

}  // namespace game
