/*
 * Fills the battlefield sign-up window and passes its two button clicks on to callbacks. Start
 * subscribes the buttons, and Refresh stores the latest values in the fields before writing them
 * to whichever labels are bound.
 */
#include "ui/events/UIActivityTongKim.h"

#include "engine/Button.h"

namespace game {

void UIActivityTongKim::Start() {
  engine::Handle<UIActivityTongKim> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // The callback is copied before the call, so it stays alive even if it destroys the window or
    // replaces the field.
    if (auto raise = self->Close) raise();
  });
  if (UIButton_BaoDanh) UIButton_BaoDanh->onClick.Subscribe([self] {
    if (!self) return;
    if (auto raise = self->BaoDanhTK) raise();
  });
}

void UIActivityTongKim::Refresh(std::string timeBaoDanh, std::string tongTime, std::int32_t soLuongPheT,
                                std::int32_t soLuongPheK, std::string status) {
  TimeBaoDanhTxt = std::move(timeBaoDanh);
  TongTimeBD = std::move(tongTime);
  SoLuongPheT = soLuongPheT;
  SoLuongPheK = soLuongPheK;
  // This label also decides the time line: the sign-up time appears there only when a status line
  // exists.
  if (Text_CoDangBDK) {
    Text_CoDangBDK->SetText(std::move(status));
    if (Text_TimeBaoDanh) Text_TimeBaoDanh->SetText(TimeBaoDanhTxt);
  } else if (Text_TimeBaoDanh) {
    // A sign-up window without its status line says so in the time line.
    Text_TimeBaoDanh->SetText("<color=#FFFFCC>Hiện không có Chiến Trường</color>");
  }
  if (Text_TongTimeBD) Text_TongTimeBD->SetText(TongTimeBD);
  if (Text_SLT) Text_SLT->SetText(std::to_string(SoLuongPheT));
  if (Text_SLK) Text_SLK->SetText(std::to_string(SoLuongPheK));
}

}  // namespace game
