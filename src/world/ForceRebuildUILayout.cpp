/*
 * Runs one layout pass on the object's layout group as it starts; without a RectTransform or a
 * layout group it does nothing.
 */
#include "world/ForceRebuildUILayout.h"

#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace game {

void ForceRebuildUILayout::Start() {
  if (!gameObject().GetComponent<engine::RectTransform>()) return;
  if (auto* layout = gameObject().GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
