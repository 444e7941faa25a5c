#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

class SpriteFromArchive;
struct SkillDataEx;

// A slot of the hand-skill setter: the icon of the skill it holds, if any.
class UISetHandSkill_Button : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<SpriteFromArchive> UIImage_SkillIcon;
  engine::Handle<engine::Button> UIButton;

  std::function<void()> Click;

  const SkillDataEx* Data() const { return data_; }
  // A record shows its icon; none hides the icon.
  void SetData(const SkillDataEx* skill);

 protected:
  void Awake() override;

 private:
  const SkillDataEx* data_ = nullptr;
};

}  // namespace game
