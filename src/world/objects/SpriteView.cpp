#include "world/objects/SpriteView.h"

#include <cmath>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectPoolManager.h"
#include "world/GMapData.h"
#include "world/GroupColor.h"

namespace game {

void SpriteView::Destroy() { engine::Destroy(&gameObject()); }

void SpriteView::SynsLocation(GroupColor* group, float maxAlpha) {
  const GMapData* map = Global::CurrentMapData.get();
  if (!map || !group) return;
  const engine::Vector3& at = transform().localPosition;
  engine::Vector2 cell = RBGlobal::WorldPositionToGridPosition(at.x, at.y);
  const int x = static_cast<int>(std::floor(cell.x));
  const int y = static_cast<int>(std::floor(cell.y));
  if (!map->BlurPositions.Contains(x, y)) return;
  group->SetAlpha(map->BlurPositions.Get(x, y) % 2 == 1 ? maxAlpha * 0.5f : maxAlpha);
}

void SpriteView::SortingOrderHandler() {
  engine::Vector3& at = transform().localPosition;
  at.z = at.y / 10000.0f;
}

void SpriteView::ReturnToPoolOrDestroy() { RBObjectPoolManager::ReturnToPoolOrDestroy(gameObject()); }

}  // namespace game
