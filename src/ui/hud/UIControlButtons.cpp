/*
 * Connects the row of window buttons to the events its controller binds, and lets the server's
 * button actions reach them. Start gives each button a handler that raises the matching event; in
 * the other direction ChangeButtonState finds a button by type and passes the action on to it.
 */
#include "ui/hud/UIControlButtons.h"

namespace game {

void UIControlButtons::Start() {
  engine::Handle<UIControlButtons> self(this);
  // Each click reads its event then, so the controller may bind the events at any time.
  const auto bind = [&self](const engine::Handle<UIHintButton>& button,
                            std::function<void()> UIControlButtons::*event) {
    if (!button) return;
    button->Click = [self, event] {
      if (!self) return;
      // The event is copied before the call, so a handler that rebinds it does not destroy the
      // function that is running. An empty event is skipped.
      if (std::function<void()> raise = (*self).*event) raise();
    };
  };
  bind(UIButton_OpenPet, &UIControlButtons::OpenPet);
  bind(UIButton_OpenRoleAttributes, &UIControlButtons::OpenRoleAttributes);
  bind(UIButton_OpenBag, &UIControlButtons::OpenBag);
  bind(UIButton_OpenSkillTree, &UIControlButtons::OpenSkillTree);
  bind(UIButton_OpenQuestManager, &UIControlButtons::OpenQuestManager);
  bind(UIButton_OpenFriendsFrame, &UIControlButtons::OpenFriendsFrame);
  bind(UIButton_OpenGuildManager, &UIControlButtons::OpenGuildManager);
  bind(UIButton_OpenFamilyManager, &UIControlButtons::OpenFamilyManager);
  bind(UIButton_OpenSystemSetting, &UIControlButtons::OpenSystemSetting);
  bind(UIButton_OpenLifeSkill, &UIControlButtons::OpenLifeSkill);
  bind(UIButton_OpenBrowsePlayer, &UIControlButtons::OpenBrowsePlayer);
  bind(UIButton_OpenMailBox, &UIControlButtons::OpenMailBox);
  // This one is a plain engine button without a hint mark, so it is subscribed directly and
  // ButtonOf cannot return it.
  if (UIButton_GMCommand) {
    UIButton_GMCommand->onClick.Subscribe([self] {
      if (!self) return;
      if (std::function<void()> raise = self->OpenGMCommand) raise();
    });
  }
}

// Type names and button names differ in places: OpenRoleInfo is the role attributes button. The
// pet and family buttons have no type, so ChangeButtonState cannot reach them. The result is also
// null for a button the template left unset.
UIHintButton* UIControlButtons::ButtonOf(FunctionButtonType type) const {
  switch (type) {
    case FunctionButtonType::OpenSystemSetting: return UIButton_OpenSystemSetting.get();
    case FunctionButtonType::OpenFriendBox: return UIButton_OpenFriendsFrame.get();
    case FunctionButtonType::OpenGuildBox: return UIButton_OpenGuildManager.get();
    case FunctionButtonType::OpenTaskBox: return UIButton_OpenQuestManager.get();
    case FunctionButtonType::OpenBrowsePlayer: return UIButton_OpenBrowsePlayer.get();
    case FunctionButtonType::OpenMailBox: return UIButton_OpenMailBox.get();
    case FunctionButtonType::OpenBag: return UIButton_OpenBag.get();
    case FunctionButtonType::OpenRoleInfo: return UIButton_OpenRoleAttributes.get();
    case FunctionButtonType::OpenSkill: return UIButton_OpenSkillTree.get();
    case FunctionButtonType::OpenLifeSkill: return UIButton_OpenLifeSkill.get();
    default: return nullptr;
  }
}

void UIControlButtons::ChangeButtonState(FunctionButtonType type, FunctionButtonAction action) {
  if (UIHintButton* button = ButtonOf(type)) button->Apply(action);
}

}  // namespace game
