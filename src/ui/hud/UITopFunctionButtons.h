#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UIHintButton.h"

namespace game {

// The row of function buttons at the top of the screen; it slides out of view and back.
class UITopFunctionButtons : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UITopFunctionButtons";

  // Set in the template.
  engine::Handle<UIHintButton> UIButton_TokenShop;
  engine::Handle<UIHintButton> UIButton_SeashellCircle;
  engine::Handle<UIHintButton> UIButton_WelfareFirstRecharge;
  engine::Handle<UIHintButton> UIButton_Welfare;
  engine::Handle<UIHintButton> UIButton_TopRanking;
  engine::Handle<UIHintButton> UIButton_ActivityList;
  engine::Handle<UIHintButton> UIButton_Ranking;
  engine::Handle<UIHintButton> UIButton_DauGia;
  engine::Handle<UIHintButton> UIButton_PlayerPray;
  engine::Handle<UIHintButton> UIButton_LuckyCircle;
  engine::Handle<engine::Button> UIButton_Show;
  engine::Handle<engine::Button> UIButton_Hide;
  // Where the row stands shown and hidden, and how long a slide takes (seconds).
  engine::Vector2 VisiblePos;
  engine::Vector2 InvisiblePos;
  float AnimationDuraiton = 0.3f;

  // Copied into the buttons when the row first shows: bind them before.
  std::function<void()> OpenTokenShop;
  std::function<void()> OpenSeashellCircle;
  std::function<void()> OpenWelfareFirstRecharge;
  std::function<void()> OpenWelfare;
  std::function<void()> OpenTopRanking;
  std::function<void()> OpenActivityList;
  std::function<void()> OpenRanking;
  std::function<void()> OpenDauGia;
  std::function<void()> OpenPlayerPray;
  std::function<void()> OpenLuckyCircle;

  // Whether the row is out: the hide button shows then, the show button otherwise.
  bool IsVisible() const { return UIButton_Hide && UIButton_Hide->gameObject().activeSelf(); }
  void SetIsVisible(bool on);
  bool Sliding() const { return sliding_; }

  // Applies the action to the button of that type; a type without a button here is ignored.
  void ChangeButtonState(FunctionButtonType type, FunctionButtonAction action);

  // What the show and hide buttons do.
  void SlideOut();
  void SlideIn();

 protected:
  void Start() override;

 private:
  UIHintButton* ButtonOf(FunctionButtonType type) const;
  void Slide(engine::Vector2 from, engine::Vector2 to, bool visibleAfter);
  bool sliding_ = false;
};

}  // namespace game
