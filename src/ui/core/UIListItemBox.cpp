/*
 * Builds a popup's slots from Items when it starts and reports a slot click through ItemClick.
 * Items and ItemTemplate must be set before Start runs, since later changes to them make no slots.
 * The close button goes through DoClose.
 */
#include "ui/core/UIListItemBox.h"

#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "ui/core/UIItemBox.h"

namespace game {

void UIListItemBox::SetDescription(std::string text) {
  if (UIText_Description) UIText_Description->SetText(std::move(text));
}

void UIListItemBox::Start() {
  engine::Handle<UIListItemBox> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) self->DoClose();
  });
  for (auto& entry : entries_)
    if (entry) engine::Destroy(&entry->gameObject());
  entries_.clear();
  for (const auto& item : Items) {
    engine::SceneObject* object = engine::Templates::Instantiate(ItemTemplate, UIList_Items.get());
    auto* slot = object ? object->GetComponent<UIItemBox>() : nullptr;
    if (!slot) {
      if (object) engine::Destroy(object);
      engine::Log::Error("item list entry template '" + ItemTemplate + "' is missing or has no item slot");
      break;
    }
    object->SetActive(true);
    slot->SetData(item);
    // The slot holds its own item pointer but looks up ItemClick on each click, so the handler may
    // be set or replaced after the slots are built.
    slot->Click = [self, item] {
      if (!self) return;
      auto click = self->ItemClick;
      if (click) click(item);
    };
    entries_.emplace_back(slot);
  }
  StartSequence(RebuildLater());
}

engine::Sequence UIListItemBox::RebuildLater() {
  co_await engine::NextFrame{};
  if (gameObject().activeInHierarchy() && UIList_Items)
    if (auto* layout = UIList_Items->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

void UIListItemBox::DoClose() {
  auto close = Close;
  // The callback runs before the destruction, so it can still read the box.
  if (close) close();
  engine::Destroy(&gameObject());
}

}  // namespace game
