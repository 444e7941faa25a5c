/*
 * Builds the list of attribute rows from the Properties map. Build discards the old rows, makes a
 * row for each entry with a readable name, and leaves the layout to a coroutine that runs some
 * frames later. Names come from the property catalogue, whose descriptions are stripped of markup
 * and value places first.
 */
#include "ui/character/UIRoleInfo_AttributesTab.h"

#include <cctype>

#include "data/PropertyDefine.h"
#include "engine/LayoutGroup.h"
#include "shell/Utils.h"
#include "ui/character/UIRoleInfo_AttributesTab_PropertyInfo.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

constexpr int kAttributesLayoutFrames = 3;

// Drops every "{digits}" place.
std::string WithoutPlaces(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '{') {
      // Looks ahead for digits from here. The cast to unsigned char matters because isdigit is
      // undefined for negative values, which bytes of accented text can have.
      std::size_t j = i + 1;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      // At least one digit and a closing brace are required: "{0}" and "{12}" are dropped, while
      // "{}" and "{1" are copied as plain text.
      if (j > i + 1 && j < text.size() && text[j] == '}') {
        i = j + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

// Text made of nothing but spaces gives an empty string, as begin meets end.
std::string Trimmed(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

std::string UIRoleInfo_AttributesTab::PropertyName(std::int32_t id) {
  auto found = PropertyDefine::PropertiesByID.find(id);
  if (found == PropertyDefine::PropertiesByID.end()) return "Symbol '" + std::to_string(id) + "' not found";
  std::string name = Utils::RemoveAllHTMLTags(found->second.Description);
  std::erase(name, ':');
  // Trimming comes last because the earlier removals leave spaces behind: "Hit: {0}" becomes "Hit
  // {0}", then "Hit ", then "Hit".
  return Trimmed(WithoutPlaces(name));
}

void UIRoleInfo_AttributesTab::Build() {
  DropWindowRows(rows_);
  for (const auto& [id, value] : Properties) {
    auto* row = AddWindowRow<UIRoleInfo_AttributesTab_PropertyInfo>(UITransform_List.get(), "attribute");
    // When a row cannot be made the loop stops; the rows already made stay and are still laid out.
    if (!row) break;
    row->SetPropertyName(PropertyName(id));
    row->SetPropertyValue(value);
    rows_.emplace_back(row);
  }
  StartSequence(RebuildLater(UITransform_List));
}

std::vector<UIRoleInfo_AttributesTab_PropertyInfo*> UIRoleInfo_AttributesTab::Rows() const {
  return LiveWindowRows(rows_);
}

// The list is passed by value as a handle, so the coroutine has its own and can check after the
// wait whether the list still exists.
engine::Sequence UIRoleInfo_AttributesTab::RebuildLater(engine::Handle<engine::SceneObject> list) {
  co_await engine::WaitForFrames{kAttributesLayoutFrames};
  if (!list) co_return;
  if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
