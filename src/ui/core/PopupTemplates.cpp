/*
 * Builds the popups' object trees in code. A builder receives a bare root object, gives it a rect
 * and a panel, creates the child widgets, adds the popup's component and stores the widgets in its
 * fields; the component is usable once the builder has returned. RegisterPopupTemplates hands the
 * popup builders to CanvasManager under their template names, to be built on request.
 * BuildCanvasResidents instead builds its widgets at once below the canvas's resident root and
 * records them in the manager. Both kinds of message box share AddBoxWidgets.
 */
#include "ui/core/PopupTemplates.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIAnimatedSprite.h"
#include "ui/core/UIDisconnected.h"
#include "ui/core/UIFadeOutText.h"
#include "ui/core/UIInputNumber.h"
#include "ui/core/UIInputSecondPassword.h"
#include "ui/core/UIInputString.h"
#include "ui/core/UILoadingProgress.h"
#include "ui/core/UIMessageBox.h"
#include "ui/core/UINotificationTip.h"
#include "ui/core/UIReviveFrame.h"
#include "ui/core/UISystemNotification.h"

namespace game {

namespace {

using engine::Vector2;
using P = TemplateParts;

constexpr engine::Color kField{0.2f, 0.2f, 0.22f, 1};
// Shared by the popups' buttons, so a change moves edges in all of them. Button centres are 200
// apart in the two-button rows and 195 apart in the revive frame, which leaves gaps of 30 and 25;
// a width of 195 or more would make the revive buttons touch.
constexpr Vector2 kButtonSize{170, 48};
constexpr int kFont = 20;
constexpr int kTitleFont = 24;
constexpr int kCountDownFont = 28;

// Plain pointers to widgets that live in the object tree. The struct lets two unrelated message
// box classes be wired from one layout, as they share field names but not a type.
struct BoxWidgets {
  engine::Label* title;
  engine::Label* content;
  engine::Button* ok;
  engine::Button* cancel;
};

// Positions are offsets from the panel's centre. On the 300 high panel, which runs from -150 to
// 150, the title covers 95 to 135, the content -50 to 90 and the buttons -129 to -81, so the rows
// do not overlap.
BoxWidgets AddBoxWidgets(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {560, 300}), P::kPanel);
  // A braced list is evaluated left to right, so the children are created in the order title,
  // content, OK, cancel, which must also stay the order of the struct's fields.
  return {P::Text(root, "Title", P::Centre({0, 115}, {520, 40}), kTitleFont),
          P::Text(root, "Content", P::Centre({0, 20}, {520, 140}), kFont),
          P::Button(root, "ButtonOK", P::Centre({-100, -105}, kButtonSize), P::kButtonFace, {"Đồng ý", kFont}),
          P::Button(root, "ButtonCancel", P::Centre({100, -105}, kButtonSize), P::kButtonFace, {"Hủy", kFont})};
}

void BuildMessageBox(engine::SceneObject& root) {
  BoxWidgets w = AddBoxWidgets(root);
  auto* box = root.AddComponent<UIMessageBox>();
  // The fields are filled after AddComponent has returned, so code the component runs while it is
  // being added cannot use them yet. The same holds for the other builders.
  box->UIText_Title = w.title;
  box->UIText_Content = w.content;
  box->UIButton_OK = w.ok;
  box->UIButton_Cancel = w.cancel;
}

// The two step buttons share the field's height of 5, one on either side of it, while OK and
// cancel keep the places they have in the message box.
void BuildInputNumber(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {560, 300}), P::kPanel);
  auto* box = root.AddComponent<UIInputNumber>();
  box->UIText_Text = P::Text(root, "Text", P::Centre({0, 90}, {520, 80}), kFont);
  box->UIInput_Value = P::Field(root, "InputValue", P::Centre({0, 5}, {260, 50}), kField, kFont);
  box->UIButton_Minus = P::Button(root, "ButtonMinus", P::Centre({-200, 5}, kButtonSize), P::kButtonFace, {"-", kFont});
  box->UIButton_Plus = P::Button(root, "ButtonPlus", P::Centre({200, 5}, kButtonSize), P::kButtonFace, {"+", kFont});
  box->UIButton_OK =
      P::Button(root, "ButtonOK", P::Centre({-100, -105}, kButtonSize), P::kButtonFace, {"Đồng ý", kFont});
  box->UIButton_Cancel =
      P::Button(root, "ButtonCancel", P::Centre({100, -105}, kButtonSize), P::kButtonFace, {"Hủy", kFont});
}

// Same panel and buttons as the number box, with one field instead of a field and step buttons; at
// 480 wide it leaves 40 on both sides of the 560 panel.
void BuildInputString(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {560, 300}), P::kPanel);
  auto* box = root.AddComponent<UIInputString>();
  box->UIText_Description = P::Text(root, "Description", P::Centre({0, 90}, {520, 80}), kFont);
  box->UIInput_Text = P::Field(root, "InputText", P::Centre({0, 5}, {480, 50}), kField, kFont);
  box->UIButton_OK =
      P::Button(root, "ButtonOK", P::Centre({-100, -105}, kButtonSize), P::kButtonFace, {"Đồng ý", kFont});
  box->UIButton_Cancel =
      P::Button(root, "ButtonCancel", P::Centre({100, -105}, kButtonSize), P::kButtonFace, {"Hủy", kFont});
}

void BuildInputSecondPassword(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {560, 300}), P::kPanel);
  // The caption is fixed, so it is set here and the label is not handed to the component.
  P::Text(root, "Title", P::Centre({0, 110}, {520, 40}), kTitleFont)->SetText("Mật khẩu cấp 2");
  auto* box = root.AddComponent<UIInputSecondPassword>();
  box->UIInput_Password = P::Field(root, "InputPassword", P::Centre({0, 10}, {300, 50}), kField, kFont);
  box->UIButton_Accept =
      P::Button(root, "ButtonAccept", P::Centre({-100, -105}, kButtonSize), P::kButtonFace, {"Xác nhận", kFont});
  box->UIButton_Close =
      P::Button(root, "ButtonClose", P::Centre({100, -105}, kButtonSize), P::kButtonFace, {"Đóng", kFont});
}

// The panel is wider than the others to hold three buttons in a row. With centres at -195, 0 and
// 195 they cover -280 to -110, -85 to 85 and 110 to 280, which leaves 30 to the panel's edges at
// 310.
void BuildReviveFrame(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {620, 320}), P::kPanel);
  auto* frame = root.AddComponent<UIReviveFrame>();
  frame->UIText_Message = P::Text(root, "Message", P::Centre({0, 90}, {580, 100}), kFont);
  frame->UIText_CountDown = P::Text(root, "CountDown", P::Centre({0, 10}, {200, 40}), kCountDownFont);
  frame->UIButton_UseRevivePill = P::Button(root, "ButtonUseRevivePill", P::Centre({-195, -110}, kButtonSize),
                                            P::kButtonFace, {"Dùng thuốc hồi sinh", kFont});
  frame->UIButton_ReviveAtPos = P::Button(root, "ButtonReviveAtPos", P::Centre({0, -110}, kButtonSize), P::kButtonFace,
                                          {"Hồi sinh tại chỗ", kFont});
  frame->UIButton_BackToCity =
      P::Button(root, "ButtonBackToCity", P::Centre({195, -110}, kButtonSize), P::kButtonFace, {"Về thành", kFont});
}

// The message never changes and stays out of the component, which receives the countdown label and
// the two buttons. The panel is 260 high, so the buttons sit at -80 rather than -105; their lower
// edge at -104 keeps 26 clear of the border.
void BuildDisconnected(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, {560, 260}), P::kPanel);
  P::Text(root, "Message", P::Centre({0, 70}, {520, 60}), kFont)->SetText("Mất kết nối với máy chủ!");
  auto* notice = root.AddComponent<UIDisconnected>();
  notice->UIText_CountDownAutoQuit = P::Text(root, "CountDown", P::Centre({0, 10}, {200, 40}), kCountDownFont);
  notice->UIButton_Reconnect =
      P::Button(root, "ButtonReconnect", P::Centre({-100, -80}, kButtonSize), P::kButtonFace, {"Kết nối lại", kFont});
  notice->UIButton_QuitGame =
      P::Button(root, "ButtonQuitGame", P::Centre({100, -80}, kButtonSize), P::kButtonFace, {"Thoát", kFont});
}

// One line of the notification tip: shown for two seconds, then faded over one.
constexpr const char* UINotificationTip_kLine = "MainGame/UINotificationTip/Line";

void BuildNotificationLine(engine::SceneObject& root) {
  // As wide as the tip that holds the lines and a quarter of its height; change it together with
  // the tip's size in BuildCanvasResidents.
  root.AddComponent<engine::RectTransform>()->sizeDelta = {600, 28};
  auto* label = root.AddComponent<engine::Label>();
  label->fontSize = 18;
  auto* line = root.AddComponent<UIFadeOutText>();
  line->UIText = label;
  line->_DelayTime = 2.0f;
  line->_FadeDuration = 1.0f;
}

// A static member, so it is called through a plain function pointer and needs no canvas.
constexpr auto Register = &CanvasManager::RegisterUITemplate;

}  // namespace

// A new popup needs a builder above and a line here, under the name its class gives as kTemplate.
// The notification line is not among them: BuildCanvasResidents registers it.
void RegisterPopupTemplates() {
  Register(UIMessageBox::kTemplate, BuildMessageBox);
  Register(UIInputNumber::kTemplate, BuildInputNumber);
  Register(UIInputString::kTemplate, BuildInputString);
  Register(UIInputSecondPassword::kTemplate, BuildInputSecondPassword);
  Register(UIReviveFrame::kTemplate, BuildReviveFrame);
  Register(UIDisconnected::kTemplate, BuildDisconnected);
}

// ResidentUIRoot must be set before the call. The blocks run in stacking order, so moving one
// changes which widget covers another.
void BuildCanvasResidents(CanvasManager& canvas) {
  engine::SceneObject& root = *canvas.ResidentUIRoot;
  engine::Scene& scene = root.scene();

  engine::SceneObject* system = scene.CreateObject("UISystemNotification", &root);
  auto* systemRect = system->AddComponent<engine::RectTransform>();
  // Both anchors at the middle of the top edge keep the strip at a fixed distance from the top on
  // any screen height: centred 60 below it and 40 high, it covers 40 to 80.
  systemRect->anchorMin = systemRect->anchorMax = {0.5f, 1};
  systemRect->anchoredPosition = {0, -60};
  systemRect->sizeDelta = {900, 40};
  auto* queue = system->AddComponent<UISystemNotification>();
  queue->UIText_Message = P::Text(*system, "Message", P::Centre({0, 0}, {900, 40}), kFont);
  // Hides the label alone; the object carrying the queue component stays active.
  queue->UIText_Message->gameObject().SetActive(false);
  canvas.UISystemNotification = queue;

  engine::SceneObject* tip = scene.CreateObject("UINotificationTip", &root);
  auto* tipRect = tip->AddComponent<engine::RectTransform>();
  tipRect->anchoredPosition = {0, 160};
  // Room for four lines of 28, thus 112.
  tipRect->sizeDelta = {600, 4 * 28};
  tip->AddComponent<engine::VerticalLayoutGroup>();
  const std::string line = std::string(CanvasManager::kTemplateFolder) + UINotificationTip_kLine;
  // Templates outlive a canvas, so a second canvas may find the line registered already; the check
  // keeps that first registration.
  if (!engine::Templates::Contains(line)) engine::Templates::Register(line, BuildNotificationLine);
  canvas.UINotificationTip = tip->AddComponent<UINotificationTip>();
  canvas.UINotificationTip->LineTemplate = line;

  engine::SceneObject* loading = scene.CreateObject("UILoadingProgress", &root);
  // Switched off before the children and components are added, so the frame is complete by the
  // time it is first shown. The message box below does the same.
  loading->SetActive(false);
  P::Root(*loading, P::Centre({0, 0}, {360, 160}), P::kPanel);
  auto* frame = loading->AddComponent<UILoadingProgress>();
  frame->UIText_Hint = P::Text(*loading, "Hint", P::Centre({0, -50}, {340, 40}), kFont);
  engine::SceneObject* busy = &P::Box(*loading, "Busy", P::Centre({0, 20}, {64, 64}), P::kPlain);
  busy->AddComponent<SpriteFromArchive>();
  auto* spinner = busy->AddComponent<UIAnimatedSprite>();
  spinner->BundleDir = "MainGame/Loading.rpk";
  spinner->AtlasName = "Loading";
  spinner->_Duration = 0.8f;
  spinner->_AutoPlay = true;
  spinner->_SpriteNames = {"loading_0", "loading_1", "loading_2", "loading_3"};
  frame->UIAnimatedSprite_Busy = spinner;
  canvas.UILoadingProgress = frame;

  engine::SceneObject* boxObject = scene.CreateObject("UIMessageBox", &root);
  boxObject->SetActive(false);
  BoxWidgets w = AddBoxWidgets(*boxObject);
  // The qualified name matters: plain UIMessageBox in this namespace is the popup that
  // BuildMessageBox wires.
  auto* box = boxObject->AddComponent<UI::MessageBox::UIMessageBox>();
  box->UIText_Title = w.title;
  box->UIText_Content = w.content;
  box->UIButton_OK = w.ok;
  box->UIButton_Cancel = w.cancel;
  canvas.UIMessageBox = box;
}

}  // namespace game
