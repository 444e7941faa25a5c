/*
 * Holds the values of the character window's first tab and draws them. Plain values are stored and
 * written in one call by their setter. The three bars work in two steps: the owner assigns the
 * current and maximum fields, then calls the matching Refresh. The tab fetches nothing itself, and
 * its buttons only raise events.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Slider.h"
#include "shell/NXBehaviour.h"

namespace game {

// The character window's first tab: the three bars and the combat values.
class UIRoleInfo_PropertiesTab : public NXBehaviour {
 public:
  // One label for each setter below; an unbound label is skipped while its value is still stored.
  engine::Handle<engine::Label> UIText_RemainPoint, UIText_Energy, UIText_Potential, UIText_Damage, UIText_CritAtk,
      UIText_MoveSpeed, UIText_AtkSpeed, UIText_Hit, UIText_Dodge, UIText_Def, UIText_PoisonRes, UIText_LightningRes,
      UIText_IceRes, UIText_FireRes;
  engine::Handle<engine::Label> UIText_HPText, UIText_MPText, UIText_VitalityText;
  // Each bar gets a fraction, current divided by maximum, not the raw amount.
  engine::Handle<engine::Slider> UISlider_HPBar, UISlider_MPBar, UISlider_VitalityBar;
  engine::Handle<engine::Button> UIButton_FixAllEquips, UIButton_OpenRoleRemainPointFrame;

  // Both events are raised by the buttons hooked up in Start, and a click does nothing while its
  // event is empty.
  std::function<void()> FixAllEquip;
  std::function<void()> OpenRoleRemainPointFrame;

  // Each stores the value and writes it into its label.
  void SetRemainPoint(std::int64_t v) { Write(UIText_RemainPoint, RemainPoint = v); }
  // The assignment sits inside the argument and yields the stored value, so the field and the
  // label get the same number in one step. SetDamage(250) leaves Damage at 250 and the label
  // reading "250".
  void SetDamage(std::int64_t v) { Write(UIText_Damage, Damage = v); }
  void SetCritAtk(std::int64_t v) { Write(UIText_CritAtk, CritAtk = v); }
  void SetMoveSpeed(std::int64_t v) { Write(UIText_MoveSpeed, MoveSpeed = v); }
  void SetAtkSpeed(std::int64_t v) { Write(UIText_AtkSpeed, AtkSpeed = v); }
  void SetHit(std::int64_t v) { Write(UIText_Hit, Hit = v); }
  void SetDodge(std::int64_t v) { Write(UIText_Dodge, Dodge = v); }
  void SetDef(std::int64_t v) { Write(UIText_Def, Def = v); }
  void SetPoisonRes(std::int64_t v) { Write(UIText_PoisonRes, PoisonRes = v); }
  void SetLightningRes(std::int64_t v) { Write(UIText_LightningRes, LightningRes = v); }
  void SetIceRes(std::int64_t v) { Write(UIText_IceRes, IceRes = v); }
  void SetFireRes(std::int64_t v) { Write(UIText_FireRes, FireRes = v); }
  // Stored as 32 bits and widened for Write, which takes 64-bit values.
  void SetEnergy(std::int32_t v) { Write(UIText_Energy, Energy = v); }
  void SetPotential(std::int32_t v) { Write(UIText_Potential, Potential = v); }

  // Assigning one of these directly changes the number but not its label; use the setter to keep
  // them in step.
  std::int64_t RemainPoint = 0, Damage = 0, CritAtk = 0, MoveSpeed = 0, AtkSpeed = 0, Hit = 0, Dodge = 0, Def = 0,
               PoisonRes = 0, LightningRes = 0, IceRes = 0, FireRes = 0;
  std::int32_t Energy = 0, Potential = 0;
  // Stored only; the Refresh of each pair draws them.
  std::int64_t HP = 0, HPMax = 0;
  // These are narrower than the HP pair and are widened when handed to RefreshBar, so one helper
  // serves all three bars.
  std::int32_t MP = 0, MPMax = 0, Vitality = 0, VitalityMax = 0;

  // With a maximum of 1 or more: "current/maximum" and the bar at their ratio; else as they were.
  void RefreshHP() { RefreshBar(UIText_HPText, UISlider_HPBar, HP, HPMax); }
  // Call this after both MP and MPMax are set; in between, the text would mix a new value with an
  // old maximum.
  void RefreshMP() { RefreshBar(UIText_MPText, UISlider_MPBar, MP, MPMax); }
  void RefreshVitality() { RefreshBar(UIText_VitalityText, UISlider_VitalityBar, Vitality, VitalityMax); }

 protected:
  void Start() override;

 private:
  // Static, as it works on the label it is given and reads no state of the tab.
  static void Write(const engine::Handle<engine::Label>& label, std::int64_t value);
  // Text and bar are checked separately, so a tab with only one of them still shows that one.
  static void RefreshBar(const engine::Handle<engine::Label>& text, const engine::Handle<engine::Slider>& bar,
                         std::int64_t current, std::int64_t maximum);
};

}  // namespace game
