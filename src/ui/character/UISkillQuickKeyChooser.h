#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

class UISkillQuickKeyChooser_Item;

// The learned skills that fit a slot of the hand-skill setter, in the role's order: aura skills
// for the aura slot, the other skills the leader may use for a hand slot.
class UISkillQuickKeyChooser : public NXBehaviour {
 public:
  // Set in the template; the list holds the items.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::SceneObject> UITransform_List;

  // 0 hand skills, 1 aura skills.
  int Type = 0;

  std::function<void(std::int32_t)> SkillClick;
  std::function<void()> Close;

  std::vector<UISkillQuickKeyChooser_Item*> Items() const;

 protected:
  void Start() override;

 private:
  void BuildList();
  std::vector<engine::Handle<UISkillQuickKeyChooser_Item>> items_;
};

}  // namespace game
