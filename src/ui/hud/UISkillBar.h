#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Toggle.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UIHintButton.h"
#include "ui/hud/UISkillBar_SkillButton.h"
#include "world/objects/GSprite.h"

namespace game {

class SkillData;
class SpriteFromArchive;
class UIHoverableObject;

// The skill buttons of the bottom bar: the main button and four others, showing the left or the
// right hand of the leader's ten quick keys; the aura, the hand toggle and the action buttons. It
// acts through its events, which the game screen binds.
class UISkillBar : public HudPart {
 public:
  static constexpr double kQuickKeySaveDelay = 10;  // seconds
  static constexpr double kAuraSaveDelay = 1;

  // Set in the template.
  engine::Handle<engine::Toggle> UIToggle_RoleFace;
  // The main button first.
  std::array<engine::Handle<UISkillBar_SkillButton>, 5> Buttons;
  engine::Handle<UISkillBar_SkillButton> AruaButton;
  engine::Handle<engine::Toggle> UIToggle_ShowMainSkill;
  engine::Handle<engine::Button> UIButton_Jump;
  engine::Handle<engine::Button> UIButton_Sit;
  engine::Handle<engine::Button> UIButton_ToggleMount;
  engine::Handle<engine::Button> UIButton_AutoFarm;
  engine::Handle<engine::Button> UIButton_AutoPK;
  engine::Handle<SpriteFromArchive> UIImage_AutoFarm;
  engine::Handle<SpriteFromArchive> UIImage_AutoPK;
  engine::Handle<UIHoverableObject> UIHoverable_AutoFarm;
  engine::Handle<UIHoverableObject> UIHoverable_AutoPK;
  engine::Handle<engine::Toggle> UIToggle_LockJoyStickMove;
  engine::Handle<UIHintButton> UIHintButton_Bag;
  engine::Handle<UIHintButton> UIHintButton_RoleAttributes;
  std::string AutoFarmSprite_Enable;
  std::string AutoFarmSprite_Disable;
  std::string AutoPKSprite_Enable;
  std::string AutoPKSprite_Disable;

  // The quick keys: 0 to 4 the left hand, 5 to 9 the right; -1 is empty. Slot n and n + 5 share
  // a button.
  std::array<std::int32_t, 10> skills{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // The aura skill and whether the aura is switched on.
  std::int32_t AruaSkillID = -1;
  bool ActivateArua = false;

  std::function<void(std::int32_t skillID, bool ignoreTarget)> SkillButtonClicked;
  std::function<void(std::int32_t skillID)> SkillButtonHeld;
  std::function<void()> AruaButtonClicked;
  std::function<void()> AruaButtonHeld;
  std::function<void()> JumpClicked;
  std::function<void()> SitClicked;
  std::function<void()> ToggleMountClicked;
  std::function<void()> AutoFarm;
  std::function<void()> AutoPK;
  std::function<void()> OpenAutoSetting;
  std::function<void()> OpenRoleAttributes;
  std::function<void()> OpenBag;
  std::function<void(bool)> RoleFaceSelected;
  std::function<void(bool)> LockJoyStickMove;

  // The hand toggle: on shows the left hand. Changing it shows the hand's notice and redraws.
  bool ShowMainSkill() const;
  void SetShowMainSkill(bool on);
  // Whether the automatic fight runs on monsters, or on players: the button's picture.
  bool AutoFarmEnable() const { return autoFarmEnable_; }
  void SetAutoFarmEnable(bool on);
  bool AutoPKEnable() const { return autoPKEnable_; }
  void SetAutoPKEnable(bool on);

  // Reads the leader's MainQuickBarKeys into the slots, puts the worn weapon's basic attack in
  // place of a newbie attack, and shows the chosen hand; keys that are not ten leave the slots.
  void RefreshSkillIcon();
  // Reads the leader's OtherQuickBarKeys ("{id}_{1 or 0}") into the aura: a part that does not
  // parse keeps its earlier value (an unreadable id keeps the flag too), and keys that are not two
  // parts keep both; then AddAruaSkill with the id.
  void RefreshAruaIcon();
  // Every button holding a learned skill of the leader takes that skill's cooldown.
  void RefreshCooldowns();
  // The same for the first learned skill with that id.
  void UpdateSkillCooldown(std::int32_t skillID);
  // Puts a catalogued skill into slot 0..9, mirrors the keys in the role and saves them 10 s after
  // the last change.
  void AddSkill(std::int32_t skillID, int slot);
  // Makes a catalogued skill the aura and saves the aura 1 s later; an unknown one empties the
  // button and keeps the aura.
  void AddAruaSkill(std::int32_t skillID);

  // Whether a save waits.
  bool QuickKeySavePending() const { return quickKeySave_.Running(); }
  bool AuraSavePending() const { return auraSave_.Running(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ItemToSkillButton(std::int32_t skillID, UISkillBar_SkillButton& button, bool ignoreTarget);
  void SetCooldown(const SkillData& skill, std::int64_t now);
  std::int32_t BasicAttack(std::int32_t kept) const;
  void WriteAuraKey() const;
  void ClickArua();
  void HandChanged(bool on);
  void StartQuickKeySave();
  void StartAuraSave();
  static engine::Sequence SaveQuickKeysLater(engine::Handle<UISkillBar> bar, std::array<std::int32_t, 10> last);
  static engine::Sequence SaveAuraLater(engine::Handle<UISkillBar> bar, std::int32_t id, bool active);

  bool showMainSkill_ = true;  // without a hand toggle
  bool autoFarmEnable_ = false;
  bool autoPKEnable_ = false;
  GSprite::SequenceHandle quickKeySave_;
  GSprite::SequenceHandle auraSave_;
};

}  // namespace game
