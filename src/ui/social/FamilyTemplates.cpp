#include <string>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UICreateFamily.h"
#include "ui/social/UIFamily_UIFamilyList.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kFamilyFont = 16;
constexpr engine::Vector2 kFamilyWindow{960, 600};
constexpr engine::Vector2 kFamilyRow{680, 36};
constexpr engine::Vector2 kFamilyButton{130, 40};
constexpr engine::Color kFamilyField{0.16f, 0.16f, 0.2f, 1};

// A list that stacks its rows down, one of them selected at a time.
engine::SceneObject& FamilyRowList(engine::SceneObject& parent, const char* name, P::Place place) {
  engine::SceneObject& list = P::Child(parent, name, place);
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  list.AddComponent<engine::ToggleGroup>();
  return list;
}

engine::Button* FamilyButton(engine::SceneObject& parent, const char* name, P::Place place, const char* caption) {
  return P::Button(parent, name, place, P::kButtonFace, {caption, kFamilyFont});
}

// A row's toggle over the whole row, and its labels side by side.
template <class Row>
Row* FamilyRowRoot(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kFamilyRow.x, kFamilyRow.y), P::kPanel);
  auto* row = root.AddComponent<Row>();
  row->UIToggle = root.AddComponent<engine::Toggle>();
  return row;
}

engine::Label* FamilyCell(engine::SceneObject& root, const char* name, float x, float width) {
  return P::Text(root, name, P::Corner(x, 0, width, kFamilyRow.y), kFamilyFont);
}

void BuildCreateFamily(engine::SceneObject& root) {
  auto* w = P::Window<UICreateFamily>(root, P::Centre({0, 0}, {520, 260}), P::kPanel);
  P::Text(root, "UIText_Title", P::Centre({0, 90}, {480, 36}), 20)->SetText("Tạo gia tộc");
  w->UIInputFied_NameFamily = P::Field(root, "UIInputFied_NameFamily", P::Centre({0, 20}, {420, 44}), kFamilyField,
                                       kFamilyFont);
  w->UIButton_Create = FamilyButton(root, "UIButton_Create", P::Centre({-90, -80}, kFamilyButton), "Tạo");
  w->UIButton_Cancel = FamilyButton(root, "UIButton_Cancel", P::Centre({90, -80}, kFamilyButton), "Hủy");
  w->UIButton_Close = FamilyButton(root, "UIButton_Close", P::Corner(480, 220, 36, 36), "X");
}

void BuildFamilyInfo(engine::SceneObject& root) {
  auto* row = FamilyRowRoot<UIFamily_UIFamilyList_FamilyInfo>(root);
  row->UIText_FamilyName = FamilyCell(root, "UIText_FamilyName", 8, 170);
  row->UIText_FamilyMasterName = FamilyCell(root, "UIText_FamilyMasterName", 180, 170);
  row->UIText_MembersCount = FamilyCell(root, "UIText_MembersCount", 355, 70);
  row->UIText_TotalRank = FamilyCell(root, "UIText_TotalRank", 430, 90);
  row->UIText_GuildName = FamilyCell(root, "UIText_GuildName", 525, 150);
}

void BuildFamilyList(engine::SceneObject& root) {
  auto* w = P::Window<UIFamily_UIFamilyList>(root, P::Centre({0, 0}, kFamilyWindow), P::kPanel);
  w->UIButton_Close = FamilyButton(root, "UIButton_Close", P::Corner(916, 556, 36, 36), "X");
  w->UITransform_FamilyList = &FamilyRowList(root, "UITransform_FamilyList", P::Corner(10, 70, kFamilyRow.x, 480));
  w->UIText_FamilyAskToJoinRequirement =
      P::Text(root, "UIText_FamilyAskToJoinRequirement", P::Corner(700, 70, 250, 470), kFamilyFont);
  w->UIButton_AskToJoin = FamilyButton(root, "UIButton_AskToJoin", P::Corner(760, 16, 160, 40), "Xin gia nhập");
}

}  // namespace

void RegisterFamilyTemplates() {
  CanvasManager::RegisterUITemplate("MainGame/Family/UICreateFamily", BuildCreateFamily);
  CanvasManager::RegisterUITemplate(UIFamily_UIFamilyList_FamilyInfo::kTemplate, BuildFamilyInfo);
  CanvasManager::RegisterUITemplate("MainGame/Family/UIFamilyList", BuildFamilyList);
}

}  // namespace game
