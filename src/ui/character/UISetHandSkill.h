#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

class UISetHandSkill_Button;

// The eleven slots of the skill bar: five skills of each hand and the aura. A slot opens the
// chooser of its kind; a pick goes onto the skill bar, which saves it.
class UISetHandSkill : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<UISetHandSkill_Button> UIButton_LeftHandMainSkill;
  engine::Handle<UISetHandSkill_Button> UIButton_LeftHandSkill1;
  engine::Handle<UISetHandSkill_Button> UIButton_LeftHandSkill2;
  engine::Handle<UISetHandSkill_Button> UIButton_LeftHandSkill3;
  engine::Handle<UISetHandSkill_Button> UIButton_LeftHandSkill4;
  engine::Handle<UISetHandSkill_Button> UIButton_RightHandMainSkill;
  engine::Handle<UISetHandSkill_Button> UIButton_RightHandSkill1;
  engine::Handle<UISetHandSkill_Button> UIButton_RightHandSkill2;
  engine::Handle<UISetHandSkill_Button> UIButton_RightHandSkill3;
  engine::Handle<UISetHandSkill_Button> UIButton_RightHandSkill4;
  engine::Handle<UISetHandSkill_Button> UIButton_AuraSkill;
  engine::Handle<engine::Button> UIButton_Close;

  std::function<void()> Close;

  // The quick-bar skill ids shown in the ten hand slots; the aura's, -1 for none.
  std::array<std::int32_t, 10> skills{};
  std::int32_t AuraSkillID = -1;

  // The ten hand slots in quick-bar order.
  std::array<UISetHandSkill_Button*, 10> HandSlots() const;
  // What a pick of the chooser for that slot (-1: the aura) does.
  void Picked(int index, std::int32_t skillID);

 protected:
  void Start() override;

 private:
  void Refresh();
  static void Show(UISetHandSkill_Button* slot, std::int32_t skillID);
};

}  // namespace game
