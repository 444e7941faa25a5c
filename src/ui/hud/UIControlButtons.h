#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UIHintButton.h"

namespace game {

// The row of window buttons that shares the bottom bar with the skill bar.
class UIControlButtons : public HudPart {
 public:
  // Set in the template.
  engine::Handle<UIHintButton> UIButton_OpenPet;
  engine::Handle<UIHintButton> UIButton_OpenRoleAttributes;
  engine::Handle<UIHintButton> UIButton_OpenBag;
  engine::Handle<UIHintButton> UIButton_OpenSkillTree;
  engine::Handle<UIHintButton> UIButton_OpenQuestManager;
  engine::Handle<UIHintButton> UIButton_OpenFriendsFrame;
  engine::Handle<UIHintButton> UIButton_OpenGuildManager;
  engine::Handle<UIHintButton> UIButton_OpenFamilyManager;
  engine::Handle<UIHintButton> UIButton_OpenSystemSetting;
  engine::Handle<UIHintButton> UIButton_OpenLifeSkill;
  engine::Handle<UIHintButton> UIButton_OpenBrowsePlayer;
  engine::Handle<UIHintButton> UIButton_OpenMailBox;
  engine::Handle<engine::Button> UIButton_GMCommand;

  // Each raised by the button of the same name.
  std::function<void()> OpenPet;
  std::function<void()> OpenRoleAttributes;
  std::function<void()> OpenBag;
  std::function<void()> OpenSkillTree;
  std::function<void()> OpenQuestManager;
  std::function<void()> OpenFriendsFrame;
  std::function<void()> OpenGuildManager;
  std::function<void()> OpenFamilyManager;
  std::function<void()> OpenSystemSetting;
  std::function<void()> OpenLifeSkill;
  std::function<void()> OpenBrowsePlayer;
  std::function<void()> OpenMailBox;
  std::function<void()> OpenGMCommand;

  // Whether the game-master console's button shows.
  bool ShowButtonGMCommand() const { return UIButton_GMCommand && UIButton_GMCommand->gameObject().activeSelf(); }
  void SetShowButtonGMCommand(bool on) {
    if (UIButton_GMCommand) UIButton_GMCommand->gameObject().SetActive(on);
  }

  // Applies the action to the button of that type; a type without a button here is ignored.
  void ChangeButtonState(FunctionButtonType type, FunctionButtonAction action);

 protected:
  // The buttons are bound once the template has set them.
  void Start() override;

 private:
  UIHintButton* ButtonOf(FunctionButtonType type) const;
};

}  // namespace game
