#include "ui/core/UINotificationTip.h"

#include <algorithm>

#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace game {

void UINotificationTip::AddText(std::string text) {
  std::erase_if(listContents_, [](const engine::Handle<engine::Label>& line) { return !line; });
  engine::SceneObject* object = scene().CreateObject("Line", &gameObject());
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {600, 28};
  auto* line = object->AddComponent<engine::Label>();
  line->fontSize = 18;
  line->SetText(std::move(text));
  while (static_cast<int>(listContents_.size()) >= kMaxCapacity) {
    engine::Destroy(&listContents_.front()->gameObject());
    listContents_.erase(listContents_.begin());
  }
  listContents_.emplace_back(line);
  if (auto* layout = gameObject().GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
