#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Toggle.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UIRolePart_BuffList.h"
#include "ui/hud/UIRolePart_PKSelectionBox.h"
#include "ui/hud/UIRolePart_PingInfo.h"

namespace game {

class UIButtonSprite;
class UIRoleAvarta;

// How the PK button looks in one mode.
struct UI_PKModeSprite {
  ::game::PKMode PKMode = ::game::PKMode::Peace;
  std::string SpriteName;
  engine::Color Color;
};

// The leader's own panel: portrait, name and level, element, the three bars, experience, the PK
// button, the buffs and the status line. Each setter keeps the value and redraws at once.
class UIRolePart : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIRolePart";

  // Set in the template.
  engine::Handle<engine::Label> UIText_RoleName;
  engine::Handle<engine::Label> UIText_RoleLevel;
  engine::Handle<::game::UIRoleAvarta> UIRoleAvarta;
  engine::Handle<engine::Toggle> UIToggle_Avarta;
  engine::Handle<engine::Image> UIImage_Element;
  // The bars: each fill is an image drawn to a part of its width.
  engine::Handle<engine::Image> UISlider_HP;
  engine::Handle<engine::Label> UIText_HP;
  engine::Handle<engine::Image> UISlider_MP;
  engine::Handle<engine::Label> UIText_MP;
  engine::Handle<engine::Image> UISlider_Vitality;
  engine::Handle<engine::Label> UIText_Vitality;
  engine::Handle<engine::Image> UISlider_Exp;
  engine::Handle<engine::Label> UIText_ExpPercent;
  engine::Handle<UIButtonSprite> UIButton_PKMode;
  engine::Handle<UIRolePart_PKSelectionBox> _UIRolePart_PKSelectionBox;
  engine::Handle<UIRolePart_BuffList> _UIRolePart_BuffList;
  engine::Handle<UIRolePart_PingInfo> _UIRolePart_PingInfo;
  // The PK button's look per mode; a mode without one looks as Peace.
  std::vector<UI_PKModeSprite> UI_PKModeSprites;

  // The player toggled the portrait.
  std::function<void(bool)> RoleFaceSelected;

  const std::string& RoleName() const { return roleName_; }
  void SetRoleName(std::string name);
  std::int32_t RoleLevel() const { return roleLevel_; }
  void SetRoleLevel(std::int32_t level);
  std::int32_t RoleAvartaID() const { return roleAvartaID_; }
  void SetRoleAvartaID(std::int32_t id);
  // A maximum of 0 or less leaves its bar and text as they were.
  std::int64_t HP() const { return hp_; }
  void SetHP(std::int64_t value);
  std::int64_t HPMax() const { return hpMax_; }
  void SetHPMax(std::int64_t value);
  std::int32_t MP() const { return mp_; }
  void SetMP(std::int32_t value);
  std::int32_t MPMax() const { return mpMax_; }
  void SetMPMax(std::int32_t value);
  std::int32_t Vitality() const { return vitality_; }
  void SetVitality(std::int32_t value);
  std::int32_t VitalityMax() const { return vitalityMax_; }
  void SetVitalityMax(std::int32_t value);
  std::int64_t Exp() const { return exp_; }
  void SetExp(std::int64_t value);
  std::int64_t ExpMax() const { return expMax_; }
  void SetExpMax(std::int64_t value);
  // An unknown faction, or one whose element has no picture, hides the element icon.
  std::int32_t FactionID() const { return factionID_; }
  void SetFactionID(std::int32_t id);
  std::int32_t PKMode() const { return pkMode_; }
  void SetPKMode(std::int32_t mode);

 protected:
  void Awake() override;

 private:
  void RefreshHP();
  void RefreshMP();
  void RefreshVitality();
  void RefreshExp();
  void RefreshElement();
  void RefreshPKMode();

  std::string roleName_;
  std::int32_t roleLevel_ = 0;
  std::int32_t roleAvartaID_ = 0;
  std::int64_t hp_ = 0;
  std::int64_t hpMax_ = 0;
  std::int32_t mp_ = 0;
  std::int32_t mpMax_ = 0;
  std::int32_t vitality_ = 0;
  std::int32_t vitalityMax_ = 0;
  std::int64_t exp_ = 0;
  std::int64_t expMax_ = 0;
  std::int32_t factionID_ = 0;
  std::int32_t pkMode_ = 0;
};

}  // namespace game
