/*
 * Drives one skill's box: its point buttons move a pending level kept apart from the learned one,
 * and each step that counts is passed to the owner through a callback. Setting the learned level
 * resets the pending one and redraws the texts and the icon tint. The level setters leave the
 * buttons alone, so after changing the level or SkillMaxLevel a caller needs RefreshButtons for
 * them to follow.
 */
#include "ui/character/SkillTree_SkillItemBox.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

void SkillTree_SkillItemBox::Awake() {
  engine::Handle<SkillTree_SkillItemBox> self(this);
  if (UIButton_Icon) UIButton_Icon->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> show = self->ShowSkillInfo) show();
  });
  if (UIButton_AddPoint) UIButton_AddPoint->onClick.Subscribe([self] {
    if (self) self->Step(1);
  });
  if (UIButton_SubPoint) UIButton_SubPoint->onClick.Subscribe([self] {
    if (self) self->Step(-1);
  });
}

void SkillTree_SkillItemBox::SetSkillLevel(std::int32_t level) {
  skillLevel_ = level;
  tempSkillLevel_ = level;
  Refresh();
}

void SkillTree_SkillItemBox::SetAdditionLevel(std::int32_t level) {
  additionLevel_ = level;
  Refresh();
}

void SkillTree_SkillItemBox::SetCanStudy(bool on) {
  canStudy_ = on;
  if (UIButton_AddPoint) UIButton_AddPoint->gameObject().SetActive(on);
  if (UIButton_SubPoint) UIButton_SubPoint->gameObject().SetActive(on);
}

void SkillTree_SkillItemBox::SetIcon(const std::string& bundleDir, const std::string& atlasName,
                                     const std::string& spriteName) {
  if (UIImage_Icon) UIImage_Icon->Load(bundleDir, atlasName, spriteName);
}

void SkillTree_SkillItemBox::Refresh() {
  const bool learned = skillLevel_ >= 1;
  if (UIText_Level) UIText_Level->SetText(learned ? std::to_string(tempSkillLevel_) : "Chưa học");
  if (UIText_AdditionLevel) UIText_AdditionLevel->SetText(learned ? "+" + std::to_string(additionLevel_) : "");
  if (UIImage_Icon)
    if (auto* image = UIImage_Icon->gameObject().GetComponent<engine::Image>())
      image->color = learned ? kLearnedTint : kNotLearnedTint;
}

void SkillTree_SkillItemBox::RefreshButtons() {
  // With level 3 learned, 3 pending and a maximum of 5, add is on and take-back off; after two
  // adds the pending level is 5, so add goes off and take-back on.
  const bool shown = canStudy_ && SkillMaxLevel > 0;
  if (UIButton_AddPoint) {
    UIButton_AddPoint->gameObject().SetActive(shown);
    UIButton_AddPoint->interactable = tempSkillLevel_ < SkillMaxLevel;
  }
  if (UIButton_SubPoint) {
    UIButton_SubPoint->gameObject().SetActive(shown);
    UIButton_SubPoint->interactable = tempSkillLevel_ >= 1 && tempSkillLevel_ > skillLevel_;
  }
}

void SkillTree_SkillItemBox::DisableAddButton() {
  if (UIButton_AddPoint) UIButton_AddPoint->interactable = false;
}

void SkillTree_SkillItemBox::Step(int by) {
  if (!canStudy_) return;
  tempSkillLevel_ += by;
  // A pending level shows even on a skill not learned yet.
  if (UIText_Level) UIText_Level->SetText(std::to_string(tempSkillLevel_));
  // Runs before the callback, so a handler that calls DisableAddButton has the last word.
  RefreshButtons();
  std::function<void()> raise = by > 0 ? PointAdd : PointSub;
  if (raise) raise();
}

}  // namespace game
