#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "ui/core/CanvasManager.h"

namespace game {

// The rows of a window's list, each made from its class's template (Row::kTemplate).

// A list whose rows changed is laid out again at the end of the frame.
inline void RelayOutWindowRows(engine::SceneObject* list) {
  if (auto* layout = list ? list->GetComponent<engine::LayoutGroup>() : nullptr) layout->SetDirty();
}

// A row made from the named template (in the window templates' folder) under the list; null (and a
// log line naming `what`) when the template is missing or holds no Row.
template <class Row>
Row* AddWindowRow(engine::SceneObject* list, std::string_view templateName, std::string_view what) {
  if (!list) return nullptr;
  const std::string name = std::string(CanvasManager::kTemplateFolder) + std::string(templateName);
  engine::SceneObject* object = engine::Templates::Instantiate(name, list);
  Row* row = object ? object->GetComponent<Row>() : nullptr;
  if (!row) {
    if (object) engine::Destroy(object);
    engine::Log::Error(std::string(what) + " row template '" + name + "' is missing");
    return nullptr;
  }
  object->SetActive(true);
  RelayOutWindowRows(list);
  return row;
}

// A row made from its class's template.
template <class Row>
Row* AddWindowRow(engine::SceneObject* list, std::string_view what) {
  return AddWindowRow<Row>(list, Row::kTemplate, what);
}

// Rows go at the end of the frame; hidden at once, they leave the list's layout now.
template <class Row>
void DropWindowRows(std::vector<engine::Handle<Row>>& rows) {
  for (engine::Handle<Row>& row : rows) {
    if (!row) continue;
    if (engine::Transform* parent = row->transform().parent()) RelayOutWindowRows(&parent->gameObject());
    row->gameObject().SetActive(false);
    engine::Destroy(&row->gameObject());
  }
  rows.clear();
}

template <class Row>
std::vector<Row*> LiveWindowRows(const std::vector<engine::Handle<Row>>& rows) {
  std::vector<Row*> live;
  for (const engine::Handle<Row>& row : rows)
    if (row && !row->gameObject().destroyed()) live.push_back(row.get());
  return live;
}

}  // namespace game
