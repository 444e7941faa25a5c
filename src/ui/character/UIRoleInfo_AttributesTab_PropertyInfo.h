/*
 * Holds one row of the attributes tab, writing a name and a number into its two labels. The number
 * is also kept, so it can be read back without parsing the label.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// One attribute row: its name and value.
class UIRoleInfo_AttributesTab_PropertyInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/RoleInfo/UIRoleInfo_AttributesTab_PropertyInfo";

  // Both labels are optional; a setter skips one that is not bound.
  engine::Handle<engine::Label> UIText_PropertyName;
  engine::Handle<engine::Label> UIText_PropertyValue;

  void SetPropertyName(const std::string& name) {
    if (UIText_PropertyName) UIText_PropertyName->SetText(name);
  }
  std::int32_t PropertyValue() const { return value_; }
  void SetPropertyValue(std::int32_t value) {
    // Stored ahead of the label check, so PropertyValue is right even without a label.
    value_ = value;
    if (UIText_PropertyValue) UIText_PropertyValue->SetText(std::to_string(value));
  }

 private:
  std::int32_t value_ = 0;
};

}  // namespace game
