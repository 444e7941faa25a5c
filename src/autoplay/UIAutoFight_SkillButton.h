#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;
struct SkillDataEx;

// One skill slot of the settings window, or one entry of its skill chooser: the skill's icon and,
// between the slots of a tab, an arrow to the next one.
class UIAutoFight_SkillButton : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIAutoFight_SkillButton";

  // Set in the template.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<SpriteFromArchive> UIImage_Icon;
  engine::Handle<engine::SceneObject> UIImage_Arrow;

  // 1 to 5 in a tab; 0 in the chooser.
  int Slot = 0;
  std::function<void()> Click;

  const SkillDataEx* Data() const { return data_; }
  // Shows the skill's icon; none shows an empty slot.
  void SetData(const SkillDataEx* skill);
  bool ShowArrow() const;
  void SetShowArrow(bool show);

 protected:
  void Awake() override;

 private:
  const SkillDataEx* data_ = nullptr;
};

}  // namespace game
