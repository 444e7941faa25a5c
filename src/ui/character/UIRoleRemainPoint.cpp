/*
 * Lets the player spread free points over Str, Dex, Sta and Int before anything is sent. stored_
 * and _RemainPoint keep the values given from outside, while pending_ and tmpRemainPoint are the
 * working copies that the plus and minus buttons change one point at a time. Accept sends the
 * differences after a confirmation, Cancel copies the kept values back, and Close asks first only
 * when there are changes. The buttons start disabled, so SetAttribute and SetRemainPoint must
 * supply the values first.
 */
#include "ui/character/UIRoleRemainPoint.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "shell/RBGlobal.h"
#include "ui/core/BindClick.h"
#include "ui/core/UIHoverableObject.h"

namespace game {

namespace {

constexpr float kHoldSeconds = 0.2f;
constexpr float kRepeatSeconds = 0.05f;
constexpr double kStepGrowth = 1.2;
constexpr double kStepCap = 512;

void SetUsable(const engine::Handle<engine::Button>& button, bool usable) {
  if (button) button->interactable = usable;
}

}  // namespace

void UIRoleRemainPoint::Awake() {
  BindClick(UIButton_Accept, this, &UIRoleRemainPoint::Accept_Clicked);
  BindClick(UIButton_Cancel, this, &UIRoleRemainPoint::Cancel_Clicked);
  BindClick(UIButton_Close, this, &UIRoleRemainPoint::Close_Clicked);
  for (Attribute a : {Str, Dex, Sta, Int}) {
    // The handlers hold a handle, so a click that comes after the window is destroyed does
    // nothing.
    engine::Handle<UIRoleRemainPoint> self(this);
    if (auto add = AddButton(a)) add->onClick.Subscribe([self, a] {
      if (self) self->AddPoint(a);
    });
    if (auto sub = SubButton(a)) sub->onClick.Subscribe([self, a] {
      if (self) self->SubPoint(a);
    });
    HoldToRepeat(AddButton(a), &UIRoleRemainPoint::AddPoint, a);
    HoldToRepeat(SubButton(a), &UIRoleRemainPoint::SubPoint, a);
    SetUsable(AddButton(a), false);
    SetUsable(SubButton(a), false);
  }
  SetUsable(UIButton_Accept, false);
  SetUsable(UIButton_Cancel, false);
}

// The step grows by a fifth each tick (up to 512) and runs as many whole times as it counts.
void UIRoleRemainPoint::HoldToRepeat(const engine::Handle<engine::Button>& button,
                                     void (UIRoleRemainPoint::*step)(Attribute), Attribute which) {
  if (!button) return;
  auto* hold = button->gameObject().GetComponent<UIHoverableObject>();
  if (!hold) return;
  hold->_HoverDuration = kHoldSeconds;
  hold->_Continuously = true;
  hold->_HoverTick = kRepeatSeconds;
  // Shared by the two callbacks, which outlive this method; releasing the button sets the count
  // back for the next hold.
  auto counter = std::make_shared<double>(1.0);
  engine::Handle<UIRoleRemainPoint> self(this);
  hold->Tick = [self, step, which, counter] {
    // The count grows before it is used: 1.2, 1.44 and 1.73 give one step each, and the fourth
    // tick, 2.07, gives two. The limit is tested before growing, so about 492 still grows to about
    // 590 and stays there.
    if (*counter < kStepCap) *counter *= kStepGrowth;
    // Steps beyond the limit do no harm, since AddPoint and SubPoint return once their button is
    // off.
    for (int i = static_cast<int>(std::floor(*counter)); i > 0 && self; --i) ((*self).*step)(which);
  };
  hold->HoverEnd = [counter] { *counter = 1.0; };
}

engine::Handle<engine::Label> UIRoleRemainPoint::Label(Attribute which) const {
  // The attribute is used as the index, so this order must match the values of Str, Dex, Sta and
  // Int, as in the two button lists below.
  const engine::Handle<engine::Label> labels[] = {UIText_Str, UIText_Dex, UIText_Sta, UIText_Int};
  return labels[which];
}
engine::Handle<engine::Button> UIRoleRemainPoint::AddButton(Attribute which) const {
  const engine::Handle<engine::Button> buttons[] = {UIButton_AddStr, UIButton_AddDex, UIButton_AddSta, UIButton_AddInt};
  return buttons[which];
}
engine::Handle<engine::Button> UIRoleRemainPoint::SubButton(Attribute which) const {
  const engine::Handle<engine::Button> buttons[] = {UIButton_SubStr, UIButton_SubDex, UIButton_SubSta, UIButton_SubInt};
  return buttons[which];
}

void UIRoleRemainPoint::Show(Attribute which) {
  if (auto label = Label(which)) label->SetText(std::to_string(pending_[which]));
}
void UIRoleRemainPoint::ShowRemain() {
  if (UIText_RemainPoint) UIText_RemainPoint->SetText(std::to_string(tmpRemainPoint));
}
void UIRoleRemainPoint::SetAddUsable(bool usable) {
  for (Attribute a : {Str, Dex, Sta, Int}) SetUsable(AddButton(a), usable);
}
void UIRoleRemainPoint::SetCommitUsable() {
  SetUsable(UIButton_Accept, IsPointChanged());
  SetUsable(UIButton_Cancel, IsPointChanged());
}

bool UIRoleRemainPoint::IsPointChanged() const {
  return IsChanged(Str) || IsChanged(Dex) || IsChanged(Sta) || IsChanged(Int);
}

void UIRoleRemainPoint::SetAttribute(Attribute which, std::int64_t value) {
  // Setting both makes the difference zero, so any unsent points on this attribute are dropped and
  // its minus button goes off.
  stored_[which] = pending_[which] = value;
  Show(which);
  SetUsable(SubButton(which), false);
  SetCommitUsable();
}

void UIRoleRemainPoint::SetRemainPoint(std::int64_t points) {
  _RemainPoint = tmpRemainPoint = points;
  ShowRemain();
  SetAddUsable(points > 0);
}

void UIRoleRemainPoint::AddPoint(Attribute which) {
  auto add = AddButton(which);
  // The button's state is the limit for clicks and held repeats alike. With one point left, this
  // call spends it and turns every plus button off, so the remainder cannot fall below zero here.
  if (!add || !add->interactable) return;
  --tmpRemainPoint;
  ShowRemain();
  ++pending_[which];
  Show(which);
  if (tmpRemainPoint < 1) SetAddUsable(false);
  SetUsable(SubButton(which), IsChanged(which));
  SetCommitUsable();
}

void UIRoleRemainPoint::SubPoint(Attribute which) {
  auto sub = SubButton(which);
  if (!sub || !sub->interactable) return;
  ++tmpRemainPoint;
  ShowRemain();
  --pending_[which];
  Show(which);
  // One freed point may go to any attribute, so all four plus buttons come back.
  if (tmpRemainPoint > 0) SetAddUsable(true);
  // The minus button goes off once the pending value is back at the stored one, so points the role
  // already had cannot be taken away.
  SetUsable(sub, IsChanged(which));
  SetCommitUsable();
}

void UIRoleRemainPoint::Accept_Clicked() {
  engine::Handle<UIRoleRemainPoint> self(this);
  RBGlobal::ShowMessageBox("Xác nhận cộng điểm vào các thuộc tính này?", [self] {
    if (!self) return;
    std::array<std::int64_t, 4> added{};
    // The differences are taken when the player confirms, not when the box opens.
    for (Attribute a : {Str, Dex, Sta, Int}) added[a] = self->pending_[a] - self->stored_[a];
    for (std::int64_t n : added) {
      if (n < 0) {
        RBGlobal::AddNotification("Có sai sót trong thao tác dữ liệu, hãy thử mở lại khung!");
        return;
      }
    }
    self->Commit(added);
  }, true);
}

void UIRoleRemainPoint::Commit(const std::array<std::int64_t, 4>& added) {
  if (auto raise = Accept) raise(added[Str], added[Dex], added[Sta], added[Int]);
  // Stamina travels as constitution.
  if (GameInstance::Game) GameInstance::Game->SpriteRecommendPoint(added[Str], added[Int], added[Dex], added[Sta]);
}

void UIRoleRemainPoint::Dismiss() {
  // Copied before the window is destroyed, because the member must not be read afterwards.
  auto raise = Close;
  engine::Destroy(&gameObject());
  if (raise) raise();
}

void UIRoleRemainPoint::Cancel_Clicked() {
  engine::Handle<UIRoleRemainPoint> self(this);
  RBGlobal::ShowMessageBox(
      "Sau khi làm mới dữ liệu, các giá trị đã được phân phối sẽ mất, bạn phải tiến hành nhập lại. Xác nhận làm "
      "mới dữ liệu lại từ đầu?",
      [self] {
        if (!self) return;
        for (Attribute a : {Str, Dex, Sta, Int}) {
          self->pending_[a] = self->stored_[a];
          self->Show(a);
          SetUsable(self->SubButton(a), false);
        }
        self->tmpRemainPoint = self->_RemainPoint;
        self->ShowRemain();
        // The kept remainder may itself be zero, in which case the plus buttons stay off.
        self->SetAddUsable(self->tmpRemainPoint > 0);
        self->SetCommitUsable();
      },
      true);
}

void UIRoleRemainPoint::Close_Clicked() {
  engine::Handle<UIRoleRemainPoint> self(this);
  // One closure serves both the direct close and the confirmed one; the window may be gone by the
  // time the player answers.
  auto close = [self] {
    if (self) self->Dismiss();
  };
  if (!IsPointChanged()) {
    close();
    return;
  }
  RBGlobal::ShowMessageBox(
      "Điểm tiềm năng cộng vào vẫn chưa được lưu lại, nếu đóng khung lúc này, các giá trị đã được phân phối sẽ mất, "
      "và bạn phải bắt đầu lại từ lần kế tiếp mở khung. Xác nhận đóng khung?",
      close, true);
}

}  // namespace game
