#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Toggle.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UIFriendBox.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kFriendFont = 16;
constexpr engine::Vector2 kFriendWindowSize{760, 560};
constexpr engine::Vector2 kFriendRowSize{600, 76};
constexpr engine::Vector2 kFriendButtonSize{120, 40};

// The shared portrait, in a holder at the place.
UIRoleAvarta* FriendPortrait(engine::SceneObject& parent, std::string name, P::Place place) {
  engine::SceneObject& holder = P::Child(parent, std::move(name), place);
  engine::SceneObject* portrait =
      engine::Templates::Instantiate(std::string(CanvasManager::kTemplateFolder) + UIRoleAvarta::kTemplate, &holder);
  return portrait ? portrait->GetComponent<UIRoleAvarta>() : nullptr;
}

engine::SceneObject& FriendColumn(engine::SceneObject& parent, std::string name, P::Place place) {
  engine::SceneObject& column = P::Child(parent, std::move(name), place);
  column.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  return column;
}

engine::Button* FriendButton(engine::SceneObject& parent, std::string name, P::Place place, std::string caption) {
  return P::Button(parent, std::move(name), place, P::kButtonFace, {std::move(caption), kFriendFont});
}

engine::Toggle* FriendToggle(engine::SceneObject& parent, std::string name, float y, engine::ToggleGroup* group,
                             const char* caption) {
  engine::Toggle* toggle = P::Toggle(parent, std::move(name), P::Corner(16, y, 110, 40), P::kButtonFace, group);
  P::Text(toggle->gameObject(), "Text", P::Centre({0, 0}, {110, 40}), kFriendFont)->SetText(caption);
  return toggle;
}

void BuildFriendRow(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kFriendRowSize.x, kFriendRowSize.y), P::kButtonFace);
  auto* row = root.AddComponent<UIFriendBox_PlayerInfo>();
  row->UIButton = root.AddComponent<engine::Button>();
  row->UIImage_Avarta = FriendPortrait(root, "UIImage_Avarta", P::Corner(2, 2, 72, 72));
  row->UIText_Name = P::Text(root, "UIText_Name", P::Corner(84, 40, 240, 28), kFriendFont);
  row->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(84, 8, 160, 28), kFriendFont);
  row->UIText_Level = P::Text(root, "UIText_Level", P::Corner(340, 40, 80, 28), kFriendFont);
  row->UIText_OnlineState = P::Text(root, "UIText_OnlineState", P::Corner(460, 24, 100, 28), kFriendFont);
}

void BuildAskToBeFriendRow(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 360, 36), P::kButtonFace);
  auto* row = root.AddComponent<UIFriendBox_AskToBeFriendFrame_PlayerInfo>();
  row->UIButton = root.AddComponent<engine::Button>();
  row->UI_Selected = &P::Box(root, "UI_Selected", P::Corner(0, 0, 6, 36), engine::Color{1, 0.8f, 0.2f, 1});
  row->UIText_Name = P::Text(root, "UIText_Name", P::Corner(12, 4, 170, 28), kFriendFont);
  row->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(186, 4, 100, 28), kFriendFont);
  row->UIText_Level = P::Text(root, "UIText_Level", P::Corner(290, 4, 60, 28), kFriendFont);
}

// Built hidden; touching a row shows it there.
void BuildFriendInteractionBox(engine::SceneObject& parent, UIFriendBox& window) {
  engine::SceneObject& root = P::Box(parent, "UI_InteractionBox", P::Corner(300, 200, 160, 140), P::kPanel);
  root.SetActive(false);
  auto* box = root.AddComponent<UIFriendBox_InteractionBox>();
  box->UIButton_BrowseInfo = FriendButton(root, "UIButton_BrowseInfo", P::Corner(10, 76, 140, 40), "Xem thông tin");
  box->UIButton_Remove = FriendButton(root, "UIButton_Remove", P::Corner(10, 28, 140, 40), "Xóa");
  box->UIButton_Close = FriendButton(root, "UIButton_Close", P::Corner(130, 118, 22, 22), "X");
  window.UI_InteractionBox = box;
}

// Built hidden; the request button shows it.
void BuildAskToBeFriendFrame(engine::SceneObject& parent, UIFriendBox& window) {
  engine::SceneObject& root = P::Box(parent, "UI_AskToBeFriendFrame", P::Corner(180, 60, 400, 440), P::kPanel);
  root.SetActive(false);
  auto* frame = root.AddComponent<UIFriendBox_AskToBeFriendFrame>();
  frame->UI_ListRoot = &FriendColumn(root, "UI_ListRoot", P::Corner(20, 70, 360, 320));
  frame->UIButton_Add = FriendButton(root, "UIButton_Add", P::Corner(60, 16, 120, 40), "Đồng ý");
  frame->UIButton_Reject = FriendButton(root, "UIButton_Reject", P::Corner(220, 16, 120, 40), "Từ chối");
  frame->UIButton_Close = FriendButton(root, "UIButton_Close", P::Corner(360, 400, 36, 36), "X");
  window.UI_AskToBeFriendFrame = frame;
}

// The list toggles down the left, six rows, the page bar under them.
void BuildFriendBox(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, kFriendWindowSize), P::kPanel);
  auto* w = root.AddComponent<UIFriendBox>();
  w->UIButton_Close = FriendButton(root, "UIButton_Close", P::Corner(716, 516, 36, 36), "X");
  engine::SceneObject& toggles = P::Child(root, "UI_ToggleRoot", P::Corner(0, 0, 140, 560));
  auto* group = toggles.AddComponent<engine::ToggleGroup>();
  w->UIToggle_FriendList = FriendToggle(toggles, "UIToggle_FriendList", 480, group, "Hảo hữu");
  w->UIToggle_BlackList = FriendToggle(toggles, "UIToggle_BlackList", 432, group, "Chặn");
  w->UIToggle_EnemyList = FriendToggle(toggles, "UIToggle_EnemyList", 384, group, "Kẻ thù");
  w->UIToggle_FriendList->SetIsOn(true);
  w->UI_ListRoot = &FriendColumn(root, "UI_ListRoot", P::Corner(144, 66, kFriendRowSize.x, 480));
  w->UIButton_PreviousPage = FriendButton(root, "UIButton_PreviousPage", P::Corner(300, 14, 60, 40), "<");
  w->UIText_CurrentPage = P::Text(root, "UIText_CurrentPage", P::Corner(370, 20, 80, 28), kFriendFont);
  w->UIButton_NextPage = FriendButton(root, "UIButton_NextPage", P::Corner(460, 14, 60, 40), ">");
  w->UIButton_AskToBeFriendList = FriendButton(root, "UIButton_AskToBeFriendList",
                                               P::Corner(16, 14, kFriendButtonSize.x, kFriendButtonSize.y), "Lời mời");
  BuildFriendInteractionBox(root, *w);
  BuildAskToBeFriendFrame(root, *w);
}

}  // namespace

void RegisterFriendTemplates() {
  // The rows' portraits.
  RegisterRoleInfoTemplates();
  CanvasManager::RegisterUITemplate(UIFriendBox::kTemplate, BuildFriendBox);
  CanvasManager::RegisterUITemplate(UIFriendBox_PlayerInfo::kTemplate, BuildFriendRow);
  CanvasManager::RegisterUITemplate(UIFriendBox_AskToBeFriendFrame_PlayerInfo::kTemplate, BuildAskToBeFriendRow);
}

}  // namespace game
