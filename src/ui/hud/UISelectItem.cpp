/*
 * Fills a list with one button per known item and hands the tapped item to the owner. Show
 * rebuilds the buttons from Items and records each one's item in shown_; a tap goes to Choose,
 * which looks the item up there, hides the window and calls ItemSelected. Items must therefore be
 * set before Show.
 */
#include "ui/hud/UISelectItem.h"

#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

void UISelectItem::SetTitle(std::string title) {
  title_ = std::move(title);
  if (UIText_Title) UIText_Title->SetText(title_);
}

void UISelectItem::Start() {
  engine::Handle<UISelectItem> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    self->Hide();
    // Called through a copy, so a handler may reassign Close while it runs.
    if (std::function<void()> close = self->Close) close();
  });
}

void UISelectItem::Show() {
  gameObject().SetActive(true);
  shown_.clear();
  if (!UIList_Items) return;
  CanvasManager::DestroyChildren(UIList_Items);
  engine::Handle<UISelectItem> self(this);
  for (const std::shared_ptr<GoodsData>& item : Items) {
    const ItemData* data = item ? Loader::Items.Find(item->goodsid()) : nullptr;
    if (!data) continue;
    engine::SceneObject* object = engine::Templates::Instantiate(ItemTemplate, UIList_Items.get());
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) {
      if (object) engine::Destroy(object);
      engine::Log::Error("item chooser template '" + ItemTemplate + "' is missing or has no button");
      // The template is the same for every item, so the rest would fail too.
      break;
    }
    if (auto* icon = object->GetComponent<SpriteFromArchive>()) {
      icon->Load(data->IconBundleDir, data->IconAtlasName, data->Icon);
    }
    // Counts shown buttons, not Items: if the first item is unknown, the second gets index 0.
    const std::size_t index = shown_.size();
    shown_.push_back(item);
    button->onClick.Subscribe([self, index] {
      if (self) self->Choose(index);
    });
  }
  StartSequence(RebuildLater());
}

void UISelectItem::Choose(std::size_t index) {
  if (index >= shown_.size()) return;
  // Taken out first, because a handler that calls Show clears shown_.
  std::shared_ptr<GoodsData> item = shown_[index];
  Hide();
  if (std::function<void(std::shared_ptr<GoodsData>)> selected = ItemSelected) selected(std::move(item));
}

engine::Sequence UISelectItem::RebuildLater() {
  // The chooser may be hidden again by the next frame, hence the check.
  co_await engine::NextFrame{};
  if (gameObject().activeInHierarchy() && UIList_Items)
    if (auto* layout = UIList_Items->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
