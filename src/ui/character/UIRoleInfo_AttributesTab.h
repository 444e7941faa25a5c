#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIRoleInfo_AttributesTab_PropertyInfo;

// The character window's tab of every other attribute, by name.
class UIRoleInfo_AttributesTab : public NXBehaviour {
 public:
  engine::Handle<engine::SceneObject> UITransform_List;
  // Attribute id -> value; ascending ids are the rows' order.
  std::map<std::int32_t, std::int32_t> Properties;

  // Empties the list and makes one row per attribute; the layout follows 3 frames later.
  void Build();
  std::vector<UIRoleInfo_AttributesTab_PropertyInfo*> Rows() const;

  // The catalogue's description without markup, colons and "{n}" places, trimmed; a note for an id
  // the catalogue lacks.
  static std::string PropertyName(std::int32_t id);

 private:
  engine::Sequence RebuildLater(engine::Handle<engine::SceneObject> list);
  std::vector<engine::Handle<UIRoleInfo_AttributesTab_PropertyInfo>> rows_;
};

}  // namespace game
