/*
 * Builds the team window and the two kinds of entry its lists hold, a member slot and a join
 * request. Each builder adds the behaviour class to the root, creates the child parts and stores
 * them in that class's fields, which is how the behaviour finds them later. RegisterTeamTemplates
 * hands the builders to CanvasManager under the names the classes give. The window builder leaves
 * both lists empty; it only sets up their containers and layouts.
 */
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UITeamFrame.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kTeamFont = 16;
constexpr engine::Vector2 kTeamWindowSize{1000, 600};
// The slot and the request sizes are each used for an entry's root and must fit the lists in
// BuildTeamFrame; changing one means checking the sums there.
constexpr engine::Vector2 kTeamSlotSize{105, 330};
constexpr engine::Vector2 kTeamRequestSize{300, 70};
constexpr engine::Vector2 kTeamButtonSize{150, 44};
constexpr engine::Color kTeamSlotFace{0.16f, 0.14f, 0.12f, 1};
constexpr engine::Color kTeamLeaderMark{0.95f, 0.8f, 0.2f, 1};
constexpr engine::Color kTeamEmptyMark{0.3f, 0.3f, 0.3f, 1};

// The name and level on top, the model in the middle, faction and place under it; the leader's
// mark in the corner and the empty-slot icon over everything.
void BuildTeamMemberInfo(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kTeamSlotSize.x, kTeamSlotSize.y));
  auto* slot = root.AddComponent<UITeamFrame_TeamMemberInfo>();
  // Covers the whole slot, so a press anywhere on it selects the member, and is created first so
  // that the texts and the preview come after it.
  slot->UIToggle = P::Toggle(root, "UIToggle", P::Corner(0, 0, kTeamSlotSize.x, kTeamSlotSize.y), kTeamSlotFace,
                             nullptr);
  // Places are x, y, width and height with y counted from the bottom, so the name at 296 stands
  // above the level, which ends at 270 + 24 = 294.
  slot->UIText_Name = P::Text(root, "UIText_Name", P::Corner(6, 296, 95, 26), kTeamFont);
  slot->UIText_Level = P::Text(root, "UIText_Level", P::Corner(6, 270, 95, 24), 14);
  slot->UIImage_RolePreview = P::Add<engine::Image>(root, "UIImage_RolePreview", P::Corner(6, 70, 93, 196));
  slot->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(6, 38, 95, 24), 14);
  slot->UIText_Location = P::Text(root, "UIText_Location", P::Corner(6, 10, 95, 24), 14);
  // The mark and the empty icon are kept as scene objects rather than images, so they can be
  // switched on and off as a whole.
  slot->UIImage_TeamLeader = &P::Box(root, "UIImage_TeamLeader", P::Corner(75, 300, 26, 26), kTeamLeaderMark);
  slot->UIImage_Empty = &P::Box(root, "UIImage_Empty", P::Centre({0, 0}, {80, 80}), kTeamEmptyMark);
}

void BuildAskToJoinPlayerInfo(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kTeamRequestSize.x, kTeamRequestSize.y));
  auto* row = root.AddComponent<UITeamFrame_AskToJoinPlayerInfo>();
  // The portrait is put together by hand here: one object carries both the avatar behaviour and
  // the button it refers to, with the picture as a child.
  engine::SceneObject& portrait = P::Child(root, "UIRoleAvarta", P::Corner(4, 4, 62, 62));
  auto* avarta = portrait.AddComponent<UIRoleAvarta>();
  avarta->UIButton = portrait.AddComponent<engine::Button>();
  avarta->UIImage_Avarta =
      P::Box(portrait, "UIImage_Avarta", P::Corner(0, 0, 62, 62), P::kPlain).AddComponent<SpriteFromArchive>();
  row->UIRoleAvarta = avarta;
  row->UIText_Name = P::Text(root, "UIText_Name", P::Corner(72, 38, 120, 26), kTeamFont);
  row->UIText_Level = P::Text(root, "UIText_Level", P::Corner(72, 8, 60, 24), 14);
  row->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(134, 8, 70, 24), 14);
  // The two buttons are stacked at the right: Refuse fills 4 to 34 and Agree 36 to 66 in a row 70
  // high, and both end at 208 + 88 = 296 of 300.
  row->UIButton_Agree = P::Button(root, "UIButton_Agree", P::Corner(208, 36, 88, 30), P::kButtonFace, {"Đồng ý", 14});
  row->UIButton_Refuse = P::Button(root, "UIButton_Refuse", P::Corner(208, 4, 88, 30), P::kButtonFace, {"Từ chối", 14});
}

// Six slots in a row across the top, the requests down the right, the actions along the bottom.
void BuildTeamFrame(engine::SceneObject& root) {
  auto* window = P::Window<UITeamFrame>(root, P::Centre({0, 0}, kTeamWindowSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 560, 300, 30), 20)->SetText("Tổ đội");
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(950, 556, 40, 40), P::kButtonFace, {"X", 18});
  engine::SceneObject& members = P::Child(root, "UIList_TeamMembers", P::Corner(10, 200, 660, 340));
  // Six slots fill the list exactly: 6 * 105 + 5 * 6 = 660, the width of the container. A wider
  // slot or gap would run over into the requests, which begin at 680.
  auto* row = members.AddComponent<engine::GridLayoutGroup>();
  row->cellSize = kTeamSlotSize;
  row->spacing = {6, 0};
  row->columns = UITeamFrame::MaxTeamSize;
  window->UIList_TeamMembers = &members;
  engine::SceneObject& requests = P::Child(root, "UIList_AskToJoin", P::Corner(680, 70, 310, 470));
  // With rows of 70 and gaps of 4, six requests take 6 * 70 + 5 * 4 = 440 of the 470 in height; a
  // seventh would need 514.
  requests.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  window->UIList_AskToJoin = &requests;
  // The four action buttons are 150 wide and start 160 apart, so the last one ends at 650, still
  // left of the requests.
  window->UIButton_CreateTeam =
      P::Button(root, "UIButton_CreateTeam", P::Corner(20, 20, kTeamButtonSize.x, kTeamButtonSize.y), P::kButtonFace,
                {"Tạo nhóm", 18});
  window->UIButton_LeaveTeam =
      P::Button(root, "UIButton_LeaveTeam", P::Corner(180, 20, kTeamButtonSize.x, kTeamButtonSize.y), P::kButtonFace,
                {"Rời nhóm", 18});
  window->UIButton_ApproveTeamLeader =
      P::Button(root, "UIButton_ApproveTeamLeader", P::Corner(340, 20, kTeamButtonSize.x, kTeamButtonSize.y),
                P::kButtonFace, {"Bổ nhiệm", 18});
  window->UIButton_KickOut =
      P::Button(root, "UIButton_KickOut", P::Corner(500, 20, kTeamButtonSize.x, kTeamButtonSize.y), P::kButtonFace,
                {"Trục xuất", 18});
}

}  // namespace

void RegisterTeamTemplates() {
  CanvasManager::RegisterUITemplate(UITeamFrame_TeamMemberInfo::kTemplate, BuildTeamMemberInfo);
  CanvasManager::RegisterUITemplate(UITeamFrame_AskToJoinPlayerInfo::kTemplate, BuildAskToJoinPlayerInfo);
  CanvasManager::RegisterUITemplate(UITeamFrame::kTemplate, BuildTeamFrame);
}

}  // namespace game
