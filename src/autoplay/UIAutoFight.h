#pragma once

#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

struct ItemData;
struct SkillDataEx;
class UIAutoFight_AutoFarmTab;
class UIAutoFight_AutoPickUpItemTab;
class UIAutoFight_AutoPKTab;
class UIAutoFight_SelectItem;
class UIAutoFight_SelectSkill;

// The automatic-play settings window: three tabs over the settings record, which only Save
// writes back.
class UIAutoFight : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIAutoFight";
  static constexpr int NumberOfSkills = 5;
  static constexpr const char* kSavedNotice = "Lưu thiết lập tự đánh thành công!";

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Button> UIButton_Save;
  engine::Handle<UIAutoFight_AutoFarmTab> UI_AutoFarmTab;
  engine::Handle<UIAutoFight_AutoPickUpItemTab> UI_AutoPickUpItemTab;
  engine::Handle<UIAutoFight_AutoPKTab> UI_AutoPKTab;
  engine::Handle<UIAutoFight_SelectSkill> UI_SelectSkillFrame;
  engine::Handle<UIAutoFight_SelectItem> UI_SelectItemFrame;

  std::function<void()> Close;
  std::function<void()> SaveSetting;

  // Every control from the current settings record; each tab takes a copy of its skill list.
  void Load();
  // The confirmation's own part: every control into the record, both slot lists rebuilt, the
  // record saved with its notice; then SaveSetting.
  void Save();
  void ShowSelectSkill(std::function<void(const SkillDataEx*)> action);
  void ShowSelectItem(std::vector<const ItemData*> items, std::function<void(const ItemData*)> action);

 protected:
  void Awake() override;
};

}  // namespace game
