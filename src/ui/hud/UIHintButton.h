#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "ui/hud/HudPart.h"

namespace game {

// The buttons the server can show, hide, disable or mark.
enum class FunctionButtonType {
  OpenTokenShop = 0,
  OpenSeashellCircle = 1,
  OpenWelfareFirstRecharge = 2,
  OpenWelfare = 3,
  OpenActivityList = 4,
  OpenSystemSetting = 5,
  OpenFriendBox = 6,
  OpenGuildBox = 7,
  OpenTaskBox = 8,
  OpenBrowsePlayer = 9,
  OpenMailBox = 10,
  OpenBag = 11,
  OpenRoleInfo = 12,
  OpenSkill = 13,
  OpenLifeSkill = 14,
  OpenTopRanking = 15,
  OpenLuckyCircle = 16,
};

enum class FunctionButtonAction { Show = 0, Hide = 1, Enable = 2, Disable = 3, Hint = 4 };

// A button with a hint mark, on the HUD's button rows and the skill bar.
class UIHintButton : public HudPart {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<engine::SceneObject> UIImage_Hint;

  std::function<void()> Click;

  // Whether the button reacts.
  bool Enable() const { return UIButton && UIButton->interactable; }
  void SetEnable(bool on) {
    if (UIButton) UIButton->interactable = on;
  }
  // Whether the hint mark shows.
  bool Hint() const { return UIImage_Hint && UIImage_Hint->activeSelf(); }
  void SetHint(bool on) {
    if (UIImage_Hint) UIImage_Hint->SetActive(on);
  }

  // Shown, reacting and marked as the action says.
  void Apply(FunctionButtonAction action);

 protected:
  void Awake() override;
};

}  // namespace game
