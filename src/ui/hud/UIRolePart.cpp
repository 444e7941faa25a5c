/*
 * Keeps the leader's figures and draws each one as it is set. The bars share one pattern: a setter
 * stores its half of a value and maximum pair, then a refresh draws from both halves, so the two
 * may arrive in either order. The element icon and the PK button are instead looked up, in the
 * loaded tables and in the template's list of looks. Input runs the other way: the portrait toggle
 * goes out through a callback, while the PK button only opens or closes the selection box.
 */
#include "ui/hud/UIRolePart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/SceneObject.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/UIButtonSprite.h"

namespace game {

namespace {

// A bar of value over maximum; a maximum of 0 or less leaves it.
template <class T>
void DrawBar(engine::Image* fill, engine::Label* text, T value, T max) {
  // Also covers a value set before its maximum: the bar waits, and the maximum's setter draws it.
  // It keeps the division below away from zero.
  if (max <= 0) return;
  const double ratio = static_cast<double>(value) / static_cast<double>(max);
  // Only the fill is clamped; the text shows the raw figures, so 150 of 100 is a full bar reading
  // 150/100.
  if (fill) fill->fillAmount = static_cast<float>(std::clamp(ratio, 0.0, 1.0));
  if (text) text->SetText(fmt::format("{0}/{1}", value, max));
}

}  // namespace

void UIRolePart::Awake() {
  if (UIText_ExpPercent) UIText_ExpPercent->SetText("0%");
  engine::Handle<UIRolePart> self(this);
  if (UIToggle_Avarta) {
    UIToggle_Avarta->onValueChanged.Subscribe([self](bool on) {
      if (!self) return;
      // Called through a copy, so the handler may replace RoleFaceSelected while it runs.
      auto selected = self->RoleFaceSelected;
      if (selected) selected(on);
    });
  }
  if (UIButton_PKMode) {
    UIButton_PKMode->Click = [self] {
      UIRolePart_PKSelectionBox* box = self ? self->_UIRolePart_PKSelectionBox.get() : nullptr;
      if (box) box->SetVisible(!box->Visible());
    };
  }
}

void UIRolePart::SetRoleName(std::string name) {
  roleName_ = std::move(name);
  if (UIText_RoleName) UIText_RoleName->SetText(roleName_);
}

void UIRolePart::SetRoleLevel(std::int32_t level) {
  roleLevel_ = level;
  if (UIText_RoleLevel) UIText_RoleLevel->SetText(std::to_string(level));
}

void UIRolePart::SetRoleAvartaID(std::int32_t id) {
  roleAvartaID_ = id;
  if (UIRoleAvarta) UIRoleAvarta->SetAvartaID(id);
}

void UIRolePart::SetHP(std::int64_t value) {
  hp_ = value;
  RefreshHP();
}
void UIRolePart::SetHPMax(std::int64_t value) {
  hpMax_ = value;
  RefreshHP();
}
void UIRolePart::SetMP(std::int32_t value) {
  mp_ = value;
  RefreshMP();
}
void UIRolePart::SetMPMax(std::int32_t value) {
  mpMax_ = value;
  RefreshMP();
}
void UIRolePart::SetVitality(std::int32_t value) {
  vitality_ = value;
  RefreshVitality();
}
void UIRolePart::SetVitalityMax(std::int32_t value) {
  vitalityMax_ = value;
  RefreshVitality();
}
void UIRolePart::SetExp(std::int64_t value) {
  exp_ = value;
  RefreshExp();
}
void UIRolePart::SetExpMax(std::int64_t value) {
  expMax_ = value;
  RefreshExp();
}
void UIRolePart::SetFactionID(std::int32_t id) {
  factionID_ = id;
  RefreshElement();
}
void UIRolePart::SetPKMode(std::int32_t mode) {
  pkMode_ = mode;
  RefreshPKMode();
}

void UIRolePart::RefreshHP() { DrawBar(UISlider_HP.get(), UIText_HP.get(), hp_, hpMax_); }
void UIRolePart::RefreshMP() { DrawBar(UISlider_MP.get(), UIText_MP.get(), mp_, mpMax_); }
void UIRolePart::RefreshVitality() {
  DrawBar(UISlider_Vitality.get(), UIText_Vitality.get(), vitality_, vitalityMax_);
}

void UIRolePart::RefreshExp() {
  if (expMax_ <= 0) return;
  // In single precision, halves to even: 1 of 8 is 12%, 3 of 8 is 38%.
  const float ratio = static_cast<float>(exp_) / static_cast<float>(expMax_);
  if (UISlider_Exp) UISlider_Exp->fillAmount = std::clamp(ratio, 0.0f, 1.0f);
  // Taken from the unclamped ratio: 3 of 2 fills the bar but reads 150%.
  const std::int32_t percent = RBGlobal::TruncateToInt32(std::nearbyint(ratio * 100.0f));
  if (UIText_ExpPercent) UIText_ExpPercent->SetText(std::to_string(percent) + "%");
  RBDebug::Log("percentRounded:" + std::to_string(percent));
}

void UIRolePart::RefreshElement() {
  if (!UIImage_Element) return;
  const FactionXML* faction = Loader::Factions.Find(factionID_);
  // A record whose ID is 0 counts as no faction, so it hides the icon just as an unknown id does.
  const ElementData* element = faction && faction->ID != 0 ? Loader::Elements.Find(faction->Elemental) : nullptr;
  if (!element || !element->NormalSprite) {
    UIImage_Element->gameObject().SetActive(false);
    return;
  }
  UIImage_Element->sprite = engine::AssetHandle<engine::Sprite>(element->NormalSprite);
  UIImage_Element->gameObject().SetActive(true);
}

void UIRolePart::RefreshPKMode() {
  // Finds the first look listed for a mode. The pointer leads into UI_PKModeSprites, so it holds
  // only while that list is unchanged.
  const auto of = [this](std::int32_t mode) {
    auto it = std::find_if(UI_PKModeSprites.begin(), UI_PKModeSprites.end(),
                           [mode](const UI_PKModeSprite& s) { return static_cast<std::int32_t>(s.PKMode) == mode; });
    return it == UI_PKModeSprites.end() ? nullptr : &*it;
  };
  const UI_PKModeSprite* look = of(pkMode_);
  // Custom, say, without a look of its own takes the one for Peace; if that is missing too, the
  // button stays as it was. The enum needs its full name here because the PKMode() method hides it
  // inside the class.
  if (!look) look = of(static_cast<std::int32_t>(::game::PKMode::Peace));
  if (!look || !UIButton_PKMode) return;
  // Both states get the same sprite, so disabling the button does not change its picture.
  UIButton_PKMode->_NormalSpriteName = look->SpriteName;
  UIButton_PKMode->_DisabledSpriteName = look->SpriteName;
  if (auto* face = UIButton_PKMode->gameObject().GetComponent<engine::Image>()) face->color = look->Color;
  UIButton_PKMode->Refresh();
}

}  // namespace game
