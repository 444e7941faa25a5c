#include "engine/Image.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Item.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kBagSlotSize{80, 80};
constexpr engine::Color kBagLock{0, 0, 0, 0.6f};

// An item slot with a shade over it while its place is locked.
void BuildBagItem(engine::SceneObject& root) {
  auto* item = root.AddComponent<UIBag_Item>();
  item->UIItemBox = BuildItemBox<UIItemBox>(root);
  engine::SceneObject& lock = P::Box(root, "LockIcon", P::Centre({0, 0}, kBagSlotSize), kBagLock);
  lock.SetActive(false);
  item->LockIcon = lock.GetComponent<engine::Image>();
}

}  // namespace

void RegisterBagTemplates() {
  RegisterWidgetTemplates();
  CanvasManager::RegisterUITemplate(UIBag_Item::kTemplate, BuildBagItem);
}

}  // namespace game
