/*
 * Builds the family windows and their list rows out of scene objects and registers the builders as
 * named templates. A builder takes a root object, puts the window or row component on it, creates
 * the children and stores the ones the component works with in its fields. The lists are built
 * without rows, because a row is a template of its own, to be made once per entry. The builders
 * set captions but attach no click handlers and load no data. Corner places count from the
 * parent's lower left corner, Centre places from its middle. RegisterFamilyTemplates has to run
 * before one of these templates is asked for.
 */
#include <string>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/social/SloganEditor.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UICreateFamily.h"
#include "ui/social/UIFamily.h"
#include "ui/social/UIFamily_AskToJoinFrame.h"
#include "ui/social/UIFamily_ChangeAskToJoinRequirement.h"
#include "ui/social/UIFamily_ChangeSlogan.h"
#include "ui/social/UIFamily_MemberList.h"
#include "ui/social/UIFamily_MemberList_ApproveFrame.h"
#include "ui/social/UIFamily_MemberList_MemberInfo.h"
#include "ui/social/UIFamily_UIFamilyList.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kFamilyFont = 16;
constexpr engine::Vector2 kFamilyWindow{960, 600};
// The area right of the summary column, shared by the member list, the join requests and the two
// text editors. Placed at 240, 20 it ends at 940, 490, which leaves 20 to the window's right edge
// and 50 below the header buttons at 540.
constexpr engine::Vector2 kFamilyFrame{700, 470};
// The width is the frame's 700 less 10 on either side. The row builders place their cells by hand
// inside these 680, so a narrower row means moving the cells too.
constexpr engine::Vector2 kFamilyRow{680, 36};
constexpr engine::Vector2 kFamilyButton{130, 40};
constexpr engine::Color kFamilyField{0.16f, 0.16f, 0.2f, 1};

// A list that stacks its rows down, one of them selected at a time.
engine::SceneObject& FamilyRowList(engine::SceneObject& parent, const char* name, P::Place place) {
  engine::SceneObject& list = P::Child(parent, name, place);
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  // The group sits on the list object, beside the layout, so a row's toggle needs this object's
  // group to take part in the single selection.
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
  // The toggle goes on the root itself, so the row as a whole is what gets selected. It is given
  // no group here, since the template is built apart from the list that will hold it.
  row->UIToggle = root.AddComponent<engine::Toggle>();
  return row;
}

// Cells do not flow: a caller picks x and width so that one cell ends before the next begins, as
// with 8 + 200 = 208 before the cell at 210. The height is the full row's.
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
  // The one Corner place in a window otherwise laid out from its middle: 480 + 36 = 516 of 520
  // across and 220 + 36 = 256 of 260 up, so 4 units are left on both sides.
  w->UIButton_Close = FamilyButton(root, "UIButton_Close", P::Corner(480, 220, 36, 36), "X");
}

void BuildMemberInfo(engine::SceneObject& root) {
  auto* row = FamilyRowRoot<UIFamily_MemberList_MemberInfo>(root);
  row->UIText_MemberName = FamilyCell(root, "UIText_MemberName", 8, 200);
  row->UIText_MemberFaction = FamilyCell(root, "UIText_MemberFaction", 210, 120);
  row->UIText_MemberLevel = FamilyCell(root, "UIText_MemberLevel", 335, 70);
  row->UIText_MemberRank = FamilyCell(root, "UIText_MemberRank", 410, 130);
  // The last cell ends at 545 + 130 = 675, just inside the row's 680. A wider column has to take
  // its room from the others.
  row->UIText_MemberState = FamilyCell(root, "UIText_MemberState", 545, 130);
}

void BuildRankInfo(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 160, 40));
  auto* row = root.AddComponent<UIFamily_MemberList_ApproveFrame_RankInfo>();
  row->UIButton = FamilyButton(root, "UIButton", P::Corner(0, 0, 160, 40), "");
  // The rank name has no label of its own: it is written on the button's caption label, found
  // among the button's children. This relies on P::Button having made that label, so the lookup
  // must follow the button's creation.
  row->UIText_RankName = row->UIButton->gameObject().GetComponentInChildren<engine::Label>();
}

void BuildPlayerInfo(engine::SceneObject& root) {
  auto* row = FamilyRowRoot<UIFamily_AskToJoinFrame_PlayerInfo>(root);
  row->UIText_PlayerName = FamilyCell(root, "UIText_PlayerName", 8, 190);
  row->UIText_PlayerFaction = FamilyCell(root, "UIText_PlayerFaction", 200, 110);
  row->UIText_PlayerLevel = FamilyCell(root, "UIText_PlayerLevel", 315, 60);
  row->UIText_DateJoinFamily = FamilyCell(root, "UIText_DateJoinFamily", 380, 190);
  row->UIText_RolePrestige = FamilyCell(root, "UIText_RolePrestige", 575, 100);
}

void BuildFamilyInfo(engine::SceneObject& root) {
  auto* row = FamilyRowRoot<UIFamily_UIFamilyList_FamilyInfo>(root);
  row->UIText_FamilyName = FamilyCell(root, "UIText_FamilyName", 8, 170);
  row->UIText_FamilyMasterName = FamilyCell(root, "UIText_FamilyMasterName", 180, 170);
  row->UIText_MembersCount = FamilyCell(root, "UIText_MembersCount", 355, 70);
  row->UIText_TotalRank = FamilyCell(root, "UIText_TotalRank", 430, 90);
  row->UIText_GuildName = FamilyCell(root, "UIText_GuildName", 525, 150);
}

// Fills one part of the family window, so the window component must exist before the call. The
// frame stays active, unlike the join requests built at the same place, which makes the members
// the view that shows first.
void BuildMemberList(engine::SceneObject& parent, UIFamily& family) {
  engine::SceneObject& frame = P::Child(parent, "UI_FamilyMembersFrame", P::Corner(240, 20, kFamilyFrame.x, kFamilyFrame.y));
  auto* list = frame.AddComponent<UIFamily_MemberList>();
  family.UI_FamilyMembersFrame = list;
  // The list starts at 60, above the buttons that end at 50. Ten rows fit its height: 10 * 36 + 9
  // * 2 = 378 of 400, while an eleventh would need 416.
  list->UITransform_MemberList = &FamilyRowList(frame, "UITransform_MemberList", P::Corner(10, 60, kFamilyRow.x, 400));
  list->UIButton_Approve = FamilyButton(frame, "UIButton_Approve", P::Corner(10, 10, 130, 40), "Bổ nhiệm");
  list->UIButton_KickOut = FamilyButton(frame, "UIButton_KickOut", P::Corner(150, 10, 130, 40), "Trục xuất");
  list->UIButton_QuitFamily = FamilyButton(frame, "UIButton_QuitFamily", P::Corner(560, 10, 130, 40), "Rời gia tộc");
  // A child of the member frame rather than of the window, so it is hidden together with the
  // member list. Its own state is turned off at the end, once its parts are in place.
  engine::SceneObject& approve = P::Box(frame, "UIApproveMemberFrame", P::Centre({0, 0}, {220, 240}), P::kPanel);
  auto* approveFrame = approve.AddComponent<UIFamily_MemberList_ApproveFrame>();
  approveFrame->UIButton_Close = FamilyButton(approve, "UIButton_Close", P::Corner(184, 204, 32, 32), "X");
  // Sized for four rank buttons of 160 by 40: 4 * 40 + 3 * 6 = 178 of 180. A fifth rank would run
  // past the list.
  engine::SceneObject& ranks = P::Child(approve, "UITransform_RankList", P::Corner(30, 20, 160, 180));
  ranks.AddComponent<engine::VerticalLayoutGroup>()->spacing = 6;
  approveFrame->UITransform_RankList = &ranks;
  list->UIApproveMemberFrame = approveFrame;
  approve.SetActive(false);
}

void BuildAskToJoinFrame(engine::SceneObject& parent, UIFamily& family) {
  engine::SceneObject& frame =
      P::Child(parent, "UI_AskToJoinFamilyFrame", P::Corner(240, 20, kFamilyFrame.x, kFamilyFrame.y));
  auto* asks = frame.AddComponent<UIFamily_AskToJoinFrame>();
  family.UI_AskToJoinFamilyFrame = asks;
  asks->UITransform_PlayerList = &FamilyRowList(frame, "UITransform_PlayerList", P::Corner(10, 60, kFamilyRow.x, 400));
  asks->UIButton_Accept = FamilyButton(frame, "UIButton_Accept", P::Corner(10, 10, 130, 40), "Đồng ý");
  asks->UIButton_Refuse = FamilyButton(frame, "UIButton_Refuse", P::Corner(150, 10, 130, 40), "Từ chối");
  asks->UIButton_Back = FamilyButton(frame, "UIButton_Back", P::Corner(560, 10, 130, 40), "Quay lại");
  // Hidden from the start, since it lies exactly over the member list.
  frame.SetActive(false);
}

void BuildFamily(engine::SceneObject& root) {
  auto* w = P::Window<UIFamily>(root, P::Centre({0, 0}, kFamilyWindow), P::kPanel);
  w->UIButton_Close = FamilyButton(root, "UIButton_Close", P::Corner(916, 556, 36, 36), "X");
  engine::SceneObject& summary = P::Child(root, "UI_Summary", P::Corner(10, 20, 220, 560));
  summary.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  // The place's 0, 0 is only a filler, as the summary's layout group stacks the lines; the size is
  // what counts. The order of the calls below is therefore the order of the lines in the column.
  auto line = [&summary](const char* name) { return P::Text(summary, name, P::Corner(0, 0, 220, 30), kFamilyFont); };
  w->UIText_FamilyName = line("UIText_FamilyName");
  w->UIText_FamilyMasterName = line("UIText_FamilyMasterName");
  w->UIText_FamilyViceMasterName = line("UIText_FamilyViceMasterName");
  w->UIText_TotalPoint = line("UIText_TotalPoint");
  w->UIText_MoneyCount = line("UIText_MoneyCount");
  w->UIText_WeeklyCopySceneTimes = line("UIText_WeeklyCopySceneTimes");
  w->UIText_FamilySlogan = P::Text(summary, "UIText_FamilySlogan", P::Corner(0, 0, 220, 200), kFamilyFont);
  // The same object as the slogan label, kept a second time by its rectangle so that the window
  // can reach the size as well as the text.
  w->UIRect_FamilySlogan = w->UIText_FamilySlogan->gameObject().GetComponent<engine::RectTransform>();
  w->UIButton_ChangeSlogan = FamilyButton(root, "UIButton_ChangeSlogan", P::Corner(240, 540, 160, 40), "Sửa tôn chỉ");
  w->UIButton_ChangeAskToJoinFamilyRequirement = FamilyButton(
      root, "UIButton_ChangeAskToJoinFamilyRequirement", P::Corner(410, 540, 160, 40), "Sửa điều kiện");
  w->UIButton_OpenAskToJoinFamilyFrame =
      FamilyButton(root, "UIButton_OpenAskToJoinFamilyFrame", P::Corner(580, 540, 160, 40), "Đơn xin vào");
  BuildMemberList(root, *w);
  BuildAskToJoinFrame(root, *w);
  // Both editors take the place of the member list, so the window has to see to it that one of the
  // overlapping frames shows at a time.
  const P::Place editorPlace = P::Corner(240, 20, kFamilyFrame.x, kFamilyFrame.y);
  w->UI_ChangeSloganFrame = AddSloganEditor<UIFamily_ChangeSlogan>(root, "UI_ChangeSloganFrame", editorPlace);
  w->UI_ChangeFamilyJoinRequirementFrame = AddSloganEditor<UIFamily_ChangeAskToJoinRequirement>(
      root, "UI_ChangeFamilyJoinRequirementFrame", editorPlace);
}

void BuildFamilyList(engine::SceneObject& root) {
  auto* w = P::Window<UIFamily_UIFamilyList>(root, P::Centre({0, 0}, kFamilyWindow), P::kPanel);
  w->UIButton_Close = FamilyButton(root, "UIButton_Close", P::Corner(916, 556, 36, 36), "X");
  // Twelve rows fit: 12 * 36 + 11 * 2 = 454 of 480. The list ends at 690 across, and the
  // requirement text takes the strip from 700 to 950 beside it.
  w->UITransform_FamilyList = &FamilyRowList(root, "UITransform_FamilyList", P::Corner(10, 70, kFamilyRow.x, 480));
  w->UIText_FamilyAskToJoinRequirement =
      P::Text(root, "UIText_FamilyAskToJoinRequirement", P::Corner(700, 70, 250, 470), kFamilyFont);
  w->UIButton_AskToJoin = FamilyButton(root, "UIButton_AskToJoin", P::Corner(760, 16, 160, 40), "Xin gia nhập");
}

}  // namespace

// Rows are registered under their class's kTemplate and the windows under literal paths, so a
// renamed window path has to be changed wherever it is asked for too.
void RegisterFamilyTemplates() {
  CanvasManager::RegisterUITemplate("MainGame/Family/UICreateFamily", BuildCreateFamily);
  CanvasManager::RegisterUITemplate(UIFamily_MemberList_MemberInfo::kTemplate, BuildMemberInfo);
  CanvasManager::RegisterUITemplate(UIFamily_MemberList_ApproveFrame_RankInfo::kTemplate, BuildRankInfo);
  CanvasManager::RegisterUITemplate(UIFamily_AskToJoinFrame_PlayerInfo::kTemplate, BuildPlayerInfo);
  CanvasManager::RegisterUITemplate(UIFamily_UIFamilyList_FamilyInfo::kTemplate, BuildFamilyInfo);
  CanvasManager::RegisterUITemplate("MainGame/Family/UIFamily", BuildFamily);
  CanvasManager::RegisterUITemplate("MainGame/Family/UIFamilyList", BuildFamilyList);
}

}  // namespace game
