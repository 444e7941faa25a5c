#pragma once

#include <array>
#include <cstdint>

#include "ui/hud/HudPart.h"

namespace game {

class SkillData;

// The skill buttons of the bottom bar: the main button and four others, showing the left or the
// right hand of the leader's ten quick keys.
class UISkillBar : public HudPart {
 public:
  struct SkillButton {
    std::int32_t SkillID = -1;  // -1: empty
    bool IgnoreTarget = false;
    // Seconds: the whole cooldown, and what is left of it (below 0 once it is over).
    float CooldownTick = 0;
    float CurrentCountDownTime = 0;
  };

  // The main button first.
  std::array<SkillButton, 5> Buttons;
  // The quick keys: 0 to 4 the left hand, 5 to 9 the right.
  std::array<std::int32_t, 10> Slots{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // The hand toggle: on shows the left hand.
  bool ShowMainSkill = true;
  // The aura button, the aura skill and whether the aura is switched on.
  SkillButton AruaButton;
  std::int32_t AruaSkillID = -1;
  bool ActivateArua = false;

  // Reads the leader's MainQuickBarKeys into the slots and shows the chosen hand; keys that are not
  // ten leave the slots as they were.
  void RefreshSkillIcon();
  // Reads the leader's OtherQuickBarKeys ("{id}_{1 or 0}") into the aura: a part that does not
  // parse keeps its earlier value (an unreadable id keeps the flag too), and keys that are not two
  // parts keep both. An aura the catalogue does not know empties the button.
  void RefreshAruaIcon();
  // Every button holding a learned skill of the leader takes that skill's cooldown.
  void RefreshCooldowns();
  // The same for the first learned skill with that id.
  void UpdateSkillCooldown(std::int32_t skillID);

 private:
  void ShowSkill(std::int32_t skillID, SkillButton& button, bool ignoreTarget);
  void AddAruaSkill(std::int32_t skillID);
  void SetCooldown(const SkillData& skill, std::int64_t now);
};

}  // namespace game
