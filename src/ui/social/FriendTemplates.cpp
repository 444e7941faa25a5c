/*
 * Builds the friend box, the player search window and their rows out of scene objects, and
 * registers the builders as named templates. A window builder puts its component on the root,
 * fills the component's fields with the children it creates, then calls helpers that add the
 * pop-up frames as hidden children and store them in the same component. Rows are separate
 * templates, so the lists start without them. Portraits are not built here but instantiated from
 * the shared template, which must be registered before a row or the location report is built.
 * Corner places count from the parent's lower left corner.
 */
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Toggle.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIRichText.h"
#include "ui/social/SocialTemplates.h"
#include "ui/social/UIBrowsePlayer.h"
#include "ui/social/UIFriendBox.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kFriendFont = 16;
constexpr engine::Vector2 kFriendWindowSize{760, 560};
// The height drives the friend list's capacity: with the column's spacing of 4, six rows take 6 *
// 76 + 5 * 4 = 476 of the 480 the list has. A taller row would push the sixth one out.
constexpr engine::Vector2 kFriendRowSize{600, 76};
constexpr engine::Vector2 kFriendButtonSize{120, 40};
constexpr engine::Vector2 kBrowseWindowSize{720, 560};
constexpr engine::Vector2 kBrowseRowSize{520, 40};

// The shared portrait, in a holder at the place.
UIRoleAvarta* FriendPortrait(engine::SceneObject& parent, std::string name, P::Place place) {
  engine::SceneObject& holder = P::Child(parent, std::move(name), place);
  // The lookup wants the full path, template folder first, whereas the registrations at the end of
  // the file pass kTemplate alone. The holder becomes the parent, so it is the holder that fixes
  // where the portrait stands in the row.
  engine::SceneObject* portrait =
      engine::Templates::Instantiate(std::string(CanvasManager::kTemplateFolder) + UIRoleAvarta::kTemplate, &holder);
  // Without an instance the result is null and the caller's portrait field stays empty; the rest
  // of the row is built all the same. Code that fills a row has to allow for that.
  return portrait ? portrait->GetComponent<UIRoleAvarta>() : nullptr;
}

// Only stacks its children. There is no toggle group as the rows here are buttons, and what a
// touched row means is left to the window's code.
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
  // The toggles share x and size, and only y tells them apart. The group passed in is what makes
  // them exclude one another, so toggles of one set must get the same group.
  engine::Toggle* toggle = P::Toggle(parent, std::move(name), P::Corner(16, y, 110, 40), P::kButtonFace, group);
  P::Text(toggle->gameObject(), "Text", P::Centre({0, 0}, {110, 40}), kFriendFont)->SetText(caption);
  return toggle;
}

void BuildFriendRow(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kFriendRowSize.x, kFriendRowSize.y), P::kButtonFace);
  auto* row = root.AddComponent<UIFriendBox_PlayerInfo>();
  // The button is on the root, so the whole row can be touched and not just one of its parts.
  row->UIButton = root.AddComponent<engine::Button>();
  // A square of 72 with a margin of 2 fills the row's height of 76. The texts begin at 84, clear
  // of its right edge at 74.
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
  // A strip of 6 along the left edge that marks the chosen row. The name starts at 12, so the
  // strip can be switched on and off without covering text.
  row->UI_Selected = &P::Box(root, "UI_Selected", P::Corner(0, 0, 6, 36), engine::Color{1, 0.8f, 0.2f, 1});
  row->UIText_Name = P::Text(root, "UIText_Name", P::Corner(12, 4, 170, 28), kFriendFont);
  row->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(186, 4, 100, 28), kFriendFont);
  row->UIText_Level = P::Text(root, "UIText_Level", P::Corner(290, 4, 60, 28), kFriendFont);
}

// Built hidden; touching a row shows it there.
void BuildFriendInteractionBox(engine::SceneObject& parent, UIFriendBox& window) {
  // The place here is only where the box is first put inside the window; being hidden, it is not
  // seen there until it is shown.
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
  // As wide as the 360 of a request row. Eight rows fit: 8 * 36 + 7 * 4 = 316 of 320, and the list
  // starts at 70, above the two buttons that end at 56.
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
  // Placed at 0, 0, so the toggles' own places read as window coordinates. Moving this root shifts
  // all three toggles together.
  engine::SceneObject& toggles = P::Child(root, "UI_ToggleRoot", P::Corner(0, 0, 140, 560));
  auto* group = toggles.AddComponent<engine::ToggleGroup>();
  // Tops go down in steps of 48, which is the toggle height of 40 and a gap of 8: 480, 432, 384.
  w->UIToggle_FriendList = FriendToggle(toggles, "UIToggle_FriendList", 480, group, "Hảo hữu");
  w->UIToggle_BlackList = FriendToggle(toggles, "UIToggle_BlackList", 432, group, "Chặn");
  w->UIToggle_EnemyList = FriendToggle(toggles, "UIToggle_EnemyList", 384, group, "Kẻ thù");
  // Picks the list the window starts on. It comes after the three toggles have joined the group,
  // so the group already knows them all when one goes on.
  w->UIToggle_FriendList->SetIsOn(true);
  w->UI_ListRoot = &FriendColumn(root, "UI_ListRoot", P::Corner(144, 66, kFriendRowSize.x, 480));
  w->UIButton_PreviousPage = FriendButton(root, "UIButton_PreviousPage", P::Corner(300, 14, 60, 40), "<");
  w->UIText_CurrentPage = P::Text(root, "UIText_CurrentPage", P::Corner(370, 20, 80, 28), kFriendFont);
  w->UIButton_NextPage = FriendButton(root, "UIButton_NextPage", P::Corner(460, 14, 60, 40), ">");
  w->UIButton_AskToBeFriendList = FriendButton(root, "UIButton_AskToBeFriendList",
                                               P::Corner(16, 14, kFriendButtonSize.x, kFriendButtonSize.y), "Lời mời");
  // The helpers write into the window's fields, so they need the component made above.
  BuildFriendInteractionBox(root, *w);
  BuildAskToBeFriendFrame(root, *w);
}

// The cells are fixed by hand in the 520 of the row: 10 to 250, 260 to 340 and 350 to 510.
void BuildBrowseRow(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kBrowseRowSize.x, kBrowseRowSize.y), P::kButtonFace);
  auto* row = root.AddComponent<UIBrowsePlayer_PlayerInfo>();
  row->UIButton = root.AddComponent<engine::Button>();
  row->UIText_Name = P::Text(root, "UIText_Name", P::Corner(10, 6, 240, 28), kFriendFont);
  row->UIText_Level = P::Text(root, "UIText_Level", P::Corner(260, 6, 80, 28), kFriendFont);
  row->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(350, 6, 160, 28), kFriendFont);
}

// Built hidden; a row shows it.
void BuildBrowsePopup(engine::SceneObject& parent, UIBrowsePlayer& window) {
  engine::SceneObject& root = P::Box(parent, "UI_PlayerInfoPopup", P::Corner(420, 40, 280, 480), P::kPanel);
  root.SetActive(false);
  auto* popup = root.AddComponent<UIBrowsePlayer_PlayerInfoPopup>();
  popup->UIText_Name = P::Text(root, "UIText_Name", P::Corner(16, 440, 200, 28), kFriendFont);
  popup->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(16, 410, 120, 28), kFriendFont);
  popup->UIText_Level = P::Text(root, "UIText_Level", P::Corner(150, 410, 80, 28), kFriendFont);
  popup->UIText_GuildName = P::Text(root, "UIText_GuildName", P::Corner(16, 380, 240, 28), kFriendFont);
  // Pointers to the popup's button fields, each with its caption, so that one loop can create the
  // buttons and store them. This works because the fields are all of the same handle type. The
  // order here is the order from top to bottom.
  const std::pair<engine::Handle<engine::Button> UIBrowsePlayer_PlayerInfoPopup::*, const char*> buttons[] = {
      {&UIBrowsePlayer_PlayerInfoPopup::UIButton_PrivateChat, "Mật đàm"},
      {&UIBrowsePlayer_PlayerInfoPopup::UIButton_AddFriend, "Kết bạn"},
      {&UIBrowsePlayer_PlayerInfoPopup::UIButton_AddToBlackList, "Chặn"},
      {&UIBrowsePlayer_PlayerInfoPopup::UIButton_AddEnemy, "Kẻ thù"},
      {&UIBrowsePlayer_PlayerInfoPopup::UIButton_CheckLocation, "Vị trí"},
      {&UIBrowsePlayer_PlayerInfoPopup::UIButton_InviteToTeam, "Mời vào đội"},
      {&UIBrowsePlayer_PlayerInfoPopup::UIButton_AskToJoinTeam, "Xin vào đội"},
  };
  // Runs parallel to the array above: the entry at an index names the object of the button at that
  // index. The loop counts by buttons alone, so a new button needs its name here at the same
  // position, or names would be read past its end.
  const char* names[] = {"UIButton_PrivateChat",   "UIButton_AddFriend",    "UIButton_AddToBlackList",
                         "UIButton_AddEnemy",      "UIButton_CheckLocation", "UIButton_InviteToTeam",
                         "UIButton_AskToJoinTeam"};
  float y = 320;
  // A step of 46 leaves 6 between buttons of 40. The first is at 320, under the guild name at 380,
  // and the seventh at 320 - 6 * 46 = 44, so one more would start at -2, below the popup's edge.
  for (std::size_t i = 0; i < std::size(buttons); ++i, y -= 46) {
    // The pointer to member picks the field, so this assignment fills a different button of the
    // popup on each round.
    popup->*buttons[i].first = FriendButton(root, names[i], P::Corner(40, y, 200, 40), buttons[i].second);
  }
  popup->UIButton_Close = FriendButton(root, "UIButton_Close", P::Corner(240, 440, 36, 36), "X");
  window.UI_PlayerInfoPopup = popup;
}

// Built hidden; the location reply shows it.
void BuildLocationReport(engine::SceneObject& parent, UIBrowsePlayer& window) {
  engine::SceneObject& root = P::Box(parent, "UI_PlayerLocationReport", P::Corner(160, 120, 400, 320), P::kPanel);
  root.SetActive(false);
  auto* report = root.AddComponent<UIBrowsePlayer_PlayerLocationReport>();
  report->UIImage_Avarta = FriendPortrait(root, "UIImage_Avarta", P::Corner(16, 232, 72, 72));
  report->UIText_Name = P::Text(root, "UIText_Name", P::Corner(100, 270, 200, 28), kFriendFont);
  report->UIText_Level = P::Text(root, "UIText_Level", P::Corner(310, 270, 70, 28), kFriendFont);
  report->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(100, 236, 200, 28), kFriendFont);
  report->UIText_GuildName = P::Text(root, "UIText_GuildName", P::Corner(16, 190, 360, 28), kFriendFont);
  report->UIText_FamilyName = P::Text(root, "UIText_FamilyName", P::Corner(16, 156, 360, 28), kFriendFont);
  auto* location = P::Text(root, "UIText_Location", P::Corner(16, 100, 370, 40), kFriendFont);
  // The field holds the rich text component, not the label. Both sit on the same object, and the
  // component is told which label it works on through UIText, so the label has to be created
  // first.
  report->UIText_Location = location->gameObject().AddComponent<UIRichText>();
  report->UIText_Location->UIText = location;
  report->UIButton_Close = FriendButton(root, "UIButton_Close", P::Corner(140, 20, 120, 40), "Đóng");
  window.UI_PlayerLocationReport = report;
}

// The search bar on top, the found players under it.
void BuildBrowsePlayer(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, kBrowseWindowSize), P::kPanel);
  auto* w = root.AddComponent<UIBrowsePlayer>();
  w->UIButton_Close = FriendButton(root, "UIButton_Close", P::Corner(676, 516, 36, 36), "X");
  w->UIInput_PlayerName = P::Field(root, "UIInput_PlayerName", P::Corner(16, 470, 380, 40), P::kButtonFace, kFriendFont);
  w->UIButton_Search = FriendButton(root, "UIButton_Search", P::Corner(404, 470, 120, 40), "Tìm kiếm");
  // Ten rows fit under the search bar: 10 * 40 + 9 * 4 = 436 of 440. The list ends at 456 and the
  // bar starts at 470.
  w->UI_ListRoot = &FriendColumn(root, "UI_ListRoot", P::Corner(16, 16, kBrowseRowSize.x, 440));
  // The popup spans 420 to 700 across and so lies over the right part of the list, which ends at
  // 536; it is hidden until it is needed.
  BuildBrowsePopup(root, *w);
  BuildLocationReport(root, *w);
}

}  // namespace

// The portrait template is registered along with this file's own, because FriendPortrait asks for
// it by name while a builder runs. Leaving that call out would give rows without portraits.
void RegisterFriendTemplates() {
  // The rows' portraits.
  RegisterRoleInfoTemplates();
  CanvasManager::RegisterUITemplate(UIFriendBox::kTemplate, BuildFriendBox);
  CanvasManager::RegisterUITemplate(UIFriendBox_PlayerInfo::kTemplate, BuildFriendRow);
  CanvasManager::RegisterUITemplate(UIFriendBox_AskToBeFriendFrame_PlayerInfo::kTemplate, BuildAskToBeFriendRow);
  CanvasManager::RegisterUITemplate(UIBrowsePlayer::kTemplate, BuildBrowsePlayer);
  CanvasManager::RegisterUITemplate(UIBrowsePlayer_PlayerInfo::kTemplate, BuildBrowseRow);
}

}  // namespace game
