/*
 * Makes a lone bag grid or money box in a test scene and reads a grid back as plain item ids. Both
 * makers keep the object inactive until the component's fields are set.
 */
#pragma once

#include <string>
#include <vector>

#include "data/Enum.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Item.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIMoneyBox.h"

namespace game::testing {

// A bag grid of item-slot templates, its fields set before it wakes, as a window's template does.
inline UIBag_Grid* MakeBagGrid(engine::Scene& scene) {
  // Registers the slot template that ItemTemplate names below, before the grid wakes.
  RegisterBagTemplates();
  engine::SceneObject* object = scene.CreateObject("UIBag_Grid");
  object->SetActive(false);
  auto* grid = object->AddComponent<UIBag_Grid>();
  // The grid's own object serves as its slot list.
  grid->UITransform_SlotList = object;
  grid->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  object->SetActive(true);
  return grid;
}

// Each slot's item Id, 0 for an empty slot.
inline std::vector<int> SlotIds(const UIBag_Grid& grid) {
  std::vector<int> ids;
  // A null slot and a slot without data both give 0, so positions are kept: items 7 and 9 around
  // an empty slot read 7, 0, 9.
  for (const auto& slot : grid.Slots()) ids.push_back(slot && slot->Data() ? slot->Data()->id() : 0);
  return ids;
}

inline UIMoneyBox* MakeMoneyBox(engine::Scene& scene, Enum::MoneyType type) {
  engine::SceneObject* object = scene.CreateObject("UIMoneyBox");
  object->SetActive(false);
  auto* box = object->AddComponent<UIMoneyBox>();
  box->_Type = type;
  box->UIText_Amount = object->AddComponent<engine::Label>();
  object->SetActive(true);
  return box;
}

}  // namespace game::testing
