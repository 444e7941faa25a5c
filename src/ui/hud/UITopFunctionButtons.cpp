/*
 * Wires the row's buttons to the bound events and moves the row between its shown and hidden
 * places. SlideOut and SlideIn both go through Slide, whose end callback settles which of the hide
 * and show buttons is active. IsVisible reads that same active state, so the hide button doubles
 * as the record of where the row stands.
 */
#include "ui/hud/UITopFunctionButtons.h"

#include "engine/RectTransform.h"
#include "ui/hud/HudSlide.h"

namespace game {

void UITopFunctionButtons::Start() {
  const auto copy = [](const engine::Handle<UIHintButton>& button, const std::function<void()>& event) {
    if (button) button->Click = event;
  };
  copy(UIButton_TokenShop, OpenTokenShop);
  copy(UIButton_SeashellCircle, OpenSeashellCircle);
  copy(UIButton_WelfareFirstRecharge, OpenWelfareFirstRecharge);
  copy(UIButton_Welfare, OpenWelfare);
  copy(UIButton_TopRanking, OpenTopRanking);
  copy(UIButton_ActivityList, OpenActivityList);
  copy(UIButton_Ranking, OpenRanking);
  copy(UIButton_DauGia, OpenDauGia);
  copy(UIButton_PlayerPray, OpenPlayerPray);
  // The lucky circle is reached through the first-recharge button; its own button does nothing.
  engine::Handle<UITopFunctionButtons> self(this);
  // The handlers keep a handle and test it on each click, so a click after the row is gone does
  // nothing.
  if (UIButton_Hide) UIButton_Hide->onClick.Subscribe([self] {
    if (self) self->SlideOut();
  });
  if (UIButton_Show) UIButton_Show->onClick.Subscribe([self] {
    if (self) self->SlideIn();
  });
  SetIsVisible(true);
}

void UITopFunctionButtons::SetIsVisible(bool on) {
  if (UIButton_Hide) UIButton_Hide->gameObject().SetActive(on);
  if (UIButton_Show) UIButton_Show->gameObject().SetActive(!on);
}

void UITopFunctionButtons::SlideOut() {
  // IsVisible is also false in a row without a hide button, so such a row never slides out.
  if (sliding_ || !IsVisible()) return;
  Slide(VisiblePos, InvisiblePos, false);
}

void UITopFunctionButtons::SlideIn() {
  // Also ignored while sliding out: the show button is hidden then, and the row is not yet away.
  if (sliding_ || IsVisible()) return;
  Slide(InvisiblePos, VisiblePos, true);
}

void UITopFunctionButtons::Slide(engine::Vector2 from, engine::Vector2 to, bool visibleAfter) {
  // With both buttons off no click can start a second slide, and sliding_ stops calls from code.
  if (UIButton_Hide) UIButton_Hide->gameObject().SetActive(false);
  if (UIButton_Show) UIButton_Show->gameObject().SetActive(false);
  sliding_ = true;
  engine::Handle<UITopFunctionButtons> self(this);
  StartSequence(SlidePanel(gameObject().GetComponent<engine::RectTransform>(), from, to, AnimationDuraiton,
                           [self, visibleAfter] {
                             // visibleAfter was fixed when the slide began: false after SlideOut
                             // turns the show button on, true after SlideIn the hide button.
                             if (!self) return;
                             self->sliding_ = false;
                             self->SetIsVisible(visibleAfter);
                           }));
}

UIHintButton* UITopFunctionButtons::ButtonOf(FunctionButtonType type) const {
  switch (type) {
    case FunctionButtonType::OpenTokenShop: return UIButton_TokenShop.get();
    case FunctionButtonType::OpenSeashellCircle: return UIButton_SeashellCircle.get();
    case FunctionButtonType::OpenWelfare: return UIButton_Welfare.get();
    case FunctionButtonType::OpenActivityList: return UIButton_ActivityList.get();
    // The first-recharge state drives the lucky-circle button.
    case FunctionButtonType::OpenWelfareFirstRecharge:
    case FunctionButtonType::OpenLuckyCircle: return UIButton_LuckyCircle.get();
    // An unlisted type gives null, as an unset handle does, and ChangeButtonState then changes
    // nothing.
    default: return nullptr;
  }
}

void UITopFunctionButtons::ChangeButtonState(FunctionButtonType type, FunctionButtonAction action) {
  if (UIHintButton* button = ButtonOf(type)) button->Apply(action);
}

}  // namespace game
