/*
 * Adds feedback lines from a template and keeps their number within the capacity. The list runs
 * from oldest to newest and shrinks either from the front, to make room, or when a line reports
 * its Finish. The layout is rebuilt after each of these changes.
 */
#include "ui/core/UINotificationTip.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"

namespace game {

void UINotificationTip::SetMaxCapacity(std::int32_t capacity) {
  _MaxCapacity = std::max(1, capacity);
  RemoveOldestWhileFull();
  Rebuild();
}

void UINotificationTip::RemoveOldestWhileFull() {
  std::erase_if(listContents_, [](const engine::Handle<UIFadeOutText>& line) { return !line; });
  // Stops one below the limit to leave room for a new line: with a limit of 4 and four lines, one
  // goes and three stay. Empty handles were dropped above, so front() can be dereferenced.
  while (!listContents_.empty() && static_cast<std::int32_t>(listContents_.size()) >= _MaxCapacity) {
    engine::Destroy(&listContents_.front()->gameObject());
    listContents_.erase(listContents_.begin());
  }
}

void UINotificationTip::Rebuild() {
  if (auto* layout = gameObject().GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

void UINotificationTip::AddText(std::string text) {
  engine::SceneObject* object = engine::Templates::Instantiate(LineTemplate, &gameObject());
  auto* line = object ? object->GetComponent<UIFadeOutText>() : nullptr;
  if (!line || !line->UIText) {
    if (object) engine::Destroy(object);
    engine::Log::Error("notification line template '" + LineTemplate + "' gives no fading text");
    // Returning before the trimming means a failed line costs no old one.
    return;
  }
  object->SetActive(true);
  line->UIText->SetText(std::move(text));
  engine::Handle<UINotificationTip> self(this);
  engine::Handle<UIFadeOutText> held(line);
  line->Finish = [self, held] {
    if (!self) return;
    std::erase_if(self->listContents_, [&](const engine::Handle<UIFadeOutText>& l) { return !l || l.get() == held.get(); });
    self->Rebuild();
  };
  // Trimming comes before the append, so even with a limit of 1 the new line stays.
  RemoveOldestWhileFull();
  listContents_.emplace_back(line);
  Rebuild();
}

}  // namespace game
