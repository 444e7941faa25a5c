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

constexpr engine::Color kPanel{0.08f, 0.08f, 0.1f, 0.92f};
constexpr engine::Color kButton{0.32f, 0.26f, 0.16f, 1};
constexpr engine::Color kField{0.2f, 0.2f, 0.22f, 1};
constexpr Vector2 kButtonSize{170, 48};

// A child placed by its centre relative to its parent's centre.
engine::SceneObject* Place(engine::SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
  return &TemplateParts::AtCentre(parent, name, at, size);
}

void Frame(engine::SceneObject& root, Vector2 size) {
  root.AddComponent<engine::RectTransform>()->sizeDelta = size;
  root.AddComponent<engine::Image>()->color = kPanel;
}

engine::Label* AddLabel(engine::SceneObject& parent, const char* name, Vector2 at, Vector2 size, int fontSize = 20) {
  auto* label = Place(parent, name, at, size)->AddComponent<engine::Label>();
  label->fontSize = fontSize;
  return label;
}

engine::Button* AddButton(engine::SceneObject& parent, const char* name, const char* text, Vector2 at) {
  engine::SceneObject* object = Place(parent, name, at, kButtonSize);
  object->AddComponent<engine::Image>()->color = kButton;
  auto* button = object->AddComponent<engine::Button>();
  AddLabel(*object, "Text", {0, 0}, kButtonSize)->SetText(text);
  return button;
}

// A field that draws what is typed as it stands, tags included.
engine::InputField* AddField(engine::SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
  engine::SceneObject* object = Place(parent, name, at, size);
  object->AddComponent<engine::Image>()->color = kField;
  auto* field = object->AddComponent<engine::InputField>();
  engine::Handle<engine::Label> shown(AddLabel(*object, "Text", {0, 0}, size));
  field->onValueChanged.Subscribe([shown](const std::string& text) {
    if (shown) shown->SetText("<noparse>" + text + "</noparse>");
  });
  return field;
}

struct BoxWidgets {
  engine::Label* title;
  engine::Label* content;
  engine::Button* ok;
  engine::Button* cancel;
};

BoxWidgets AddBoxWidgets(engine::SceneObject& root) {
  Frame(root, {560, 300});
  return {AddLabel(root, "Title", {0, 115}, {520, 40}, 24), AddLabel(root, "Content", {0, 20}, {520, 140}),
          AddButton(root, "ButtonOK", "Đồng ý", {-100, -105}), AddButton(root, "ButtonCancel", "Hủy", {100, -105})};
}

void BuildMessageBox(engine::SceneObject& root) {
  BoxWidgets w = AddBoxWidgets(root);
  auto* box = root.AddComponent<UIMessageBox>();
  box->UIText_Title = w.title;
  box->UIText_Content = w.content;
  box->UIButton_OK = w.ok;
  box->UIButton_Cancel = w.cancel;
}

void BuildInputNumber(engine::SceneObject& root) {
  Frame(root, {560, 300});
  auto* box = root.AddComponent<UIInputNumber>();
  box->UIText_Text = AddLabel(root, "Text", {0, 90}, {520, 80});
  box->UIInput_Value = AddField(root, "InputValue", {0, 5}, {260, 50});
  box->UIButton_Minus = AddButton(root, "ButtonMinus", "-", {-200, 5});
  box->UIButton_Plus = AddButton(root, "ButtonPlus", "+", {200, 5});
  box->UIButton_OK = AddButton(root, "ButtonOK", "Đồng ý", {-100, -105});
  box->UIButton_Cancel = AddButton(root, "ButtonCancel", "Hủy", {100, -105});
}

void BuildInputString(engine::SceneObject& root) {
  Frame(root, {560, 300});
  auto* box = root.AddComponent<UIInputString>();
  box->UIText_Description = AddLabel(root, "Description", {0, 90}, {520, 80});
  box->UIInput_Text = AddField(root, "InputText", {0, 5}, {480, 50});
  box->UIButton_OK = AddButton(root, "ButtonOK", "Đồng ý", {-100, -105});
  box->UIButton_Cancel = AddButton(root, "ButtonCancel", "Hủy", {100, -105});
}

void BuildInputSecondPassword(engine::SceneObject& root) {
  Frame(root, {560, 300});
  AddLabel(root, "Title", {0, 110}, {520, 40}, 24)->SetText("Mật khẩu cấp 2");
  auto* box = root.AddComponent<UIInputSecondPassword>();
  box->UIInput_Password = AddField(root, "InputPassword", {0, 10}, {300, 50});
  box->UIButton_Accept = AddButton(root, "ButtonAccept", "Xác nhận", {-100, -105});
  box->UIButton_Close = AddButton(root, "ButtonClose", "Đóng", {100, -105});
}

void BuildReviveFrame(engine::SceneObject& root) {
  Frame(root, {620, 320});
  auto* frame = root.AddComponent<UIReviveFrame>();
  frame->UIText_Message = AddLabel(root, "Message", {0, 90}, {580, 100});
  frame->UIText_CountDown = AddLabel(root, "CountDown", {0, 10}, {200, 40}, 28);
  frame->UIButton_UseRevivePill = AddButton(root, "ButtonUseRevivePill", "Dùng thuốc hồi sinh", {-195, -110});
  frame->UIButton_ReviveAtPos = AddButton(root, "ButtonReviveAtPos", "Hồi sinh tại chỗ", {0, -110});
  frame->UIButton_BackToCity = AddButton(root, "ButtonBackToCity", "Về thành", {195, -110});
}

void BuildDisconnected(engine::SceneObject& root) {
  Frame(root, {560, 260});
  AddLabel(root, "Message", {0, 70}, {520, 60})->SetText("Mất kết nối với máy chủ!");
  auto* notice = root.AddComponent<UIDisconnected>();
  notice->UIText_CountDownAutoQuit = AddLabel(root, "CountDown", {0, 10}, {200, 40}, 28);
  notice->UIButton_Reconnect = AddButton(root, "ButtonReconnect", "Kết nối lại", {-100, -80});
  notice->UIButton_QuitGame = AddButton(root, "ButtonQuitGame", "Thoát", {100, -80});
}

// One line of the notification tip: shown for two seconds, then faded over one.
constexpr const char* UINotificationTip_kLine = "MainGame/UINotificationTip/Line";

void BuildNotificationLine(engine::SceneObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta = {600, 28};
  auto* label = root.AddComponent<engine::Label>();
  label->fontSize = 18;
  auto* line = root.AddComponent<UIFadeOutText>();
  line->UIText = label;
  line->_DelayTime = 2.0f;
  line->_FadeDuration = 1.0f;
}

constexpr auto Register = &CanvasManager::RegisterUITemplate;

}  // namespace

void RegisterPopupTemplates() {
  Register(UIMessageBox::kTemplate, BuildMessageBox);
  Register(UIInputNumber::kTemplate, BuildInputNumber);
  Register(UIInputString::kTemplate, BuildInputString);
  Register(UIInputSecondPassword::kTemplate, BuildInputSecondPassword);
  Register(UIReviveFrame::kTemplate, BuildReviveFrame);
  Register(UIDisconnected::kTemplate, BuildDisconnected);
}

void BuildCanvasResidents(CanvasManager& canvas) {
  engine::SceneObject& root = *canvas.ResidentUIRoot;
  engine::Scene& scene = root.scene();

  engine::SceneObject* system = scene.CreateObject("UISystemNotification", &root);
  auto* systemRect = system->AddComponent<engine::RectTransform>();
  systemRect->anchorMin = systemRect->anchorMax = {0.5f, 1};
  systemRect->anchoredPosition = {0, -60};
  systemRect->sizeDelta = {900, 40};
  auto* queue = system->AddComponent<UISystemNotification>();
  queue->UIText_Message = AddLabel(*system, "Message", {0, 0}, {900, 40});
  queue->UIText_Message->gameObject().SetActive(false);
  canvas.UISystemNotification = queue;

  engine::SceneObject* tip = scene.CreateObject("UINotificationTip", &root);
  auto* tipRect = tip->AddComponent<engine::RectTransform>();
  tipRect->anchoredPosition = {0, 160};
  tipRect->sizeDelta = {600, 4 * 28};
  tip->AddComponent<engine::VerticalLayoutGroup>();
  const std::string line = std::string(CanvasManager::kTemplateFolder) + UINotificationTip_kLine;
  if (!engine::Templates::Contains(line)) engine::Templates::Register(line, BuildNotificationLine);
  canvas.UINotificationTip = tip->AddComponent<UINotificationTip>();
  canvas.UINotificationTip->LineTemplate = line;

  engine::SceneObject* loading = scene.CreateObject("UILoadingProgress", &root);
  loading->SetActive(false);
  Frame(*loading, {360, 160});
  auto* frame = loading->AddComponent<UILoadingProgress>();
  frame->UIText_Hint = AddLabel(*loading, "Hint", {0, -50}, {340, 40});
  engine::SceneObject* busy = Place(*loading, "Busy", {0, 20}, {64, 64});
  busy->AddComponent<engine::Image>();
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
  auto* box = boxObject->AddComponent<UI::MessageBox::UIMessageBox>();
  box->UIText_Title = w.title;
  box->UIText_Content = w.content;
  box->UIButton_OK = w.ok;
  box->UIButton_Cancel = w.cancel;
  canvas.UIMessageBox = box;
}

}  // namespace game
