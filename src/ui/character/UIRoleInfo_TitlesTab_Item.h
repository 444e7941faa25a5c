#pragma once

#include <functional>
#include <optional>

#include "data/ContentRecords.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "shell/NXBehaviour.h"

namespace game {

// One owned title: its name, a mark when it is the shown one, and a toggle to pick it.
class UIRoleInfo_TitlesTab_Item : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/RoleInfo/UIRoleInfo_TitlesTab_Item";

  engine::Handle<engine::Toggle> UIToggle;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::SceneObject> UITransform_SetAsCurrentTitle;
  // Raised when the row's toggle turns on.
  std::function<void()> Select;

  const std::optional<KTitleXML>& Data() const { return data_; }
  void SetData(const KTitleXML& title);
  bool IsCurrentTitle() const { return UITransform_SetAsCurrentTitle && UITransform_SetAsCurrentTitle->activeSelf(); }
  void SetIsCurrentTitle(bool current) {
    if (UITransform_SetAsCurrentTitle) UITransform_SetAsCurrentTitle->SetActive(current);
  }

 protected:
  void Awake() override;

 private:
  std::optional<KTitleXML> data_;
};

}  // namespace game
