/*
 * Builds the object trees behind the nearby players, the nearby enemies, the NPC talk button and
 * the panel about another role. The builders share one pattern: put the component on the root,
 * create the children, and store them in the component's members, through which the component
 * reaches them later. RegisterNearbyTemplates ties the builders to their template names. The enemy
 * rows are built in advance and hidden, while the player list starts empty and its row is a
 * template of its own.
 */
#include <string>
#include <utility>

#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIBrowseOtherRoleInfo.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UIShortcutNPCTalk.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

// Three rows fill the panel: the last starts at 4 + 2 * 64 = 132 and ends at 192 of 200. A fourth
// would end at 256, so a change here needs a taller panel.
constexpr int kEnemyRows = 3;

// The three texts sit side by side; the whole row is the button.
void BuildNearbyPlayerRow(engine::SceneObject& root) {
  // The row is as wide as the list in BuildNearbyPlayers. Its texts use that width up with gaps of
  // 4: 120 + 4 + 40 + 4 + 82 = 250.
  P::Root(root, P::Corner(0, 0, 250, 30));
  auto* row = root.AddComponent<UINearbyPlayer_PlayerInfo>();
  row->UIText_PlayerName = P::Text(root, "UIText_PlayerName", P::Corner(0, 0, 120, 30), kFont);
  row->UIText_PlayerLevel = P::Text(root, "UIText_PlayerLevel", P::Corner(124, 0, 40, 30), kFont);
  row->UIText_PlayerFaction = P::Text(root, "UIText_PlayerFaction", P::Corner(168, 0, 82, 30), kFont);
  row->UIButton = root.AddComponent<engine::Button>();
}

void BuildNearbyPlayers(engine::SceneObject& root) {
  // The nearby players take the task frame's place when they show.
  auto* panel = P::Window<UINearbyPlayer>(root, P::Anchored({0, 0.5f}, {10, 0}, {260, 220}), kPanel);
  // The list keeps a margin of 5 on all sides of the 260 x 220 panel. It gets no rows here; the
  // layout group stacks whatever is added to it.
  engine::SceneObject& list = P::Child(root, "UIList", P::Corner(5, 5, 250, 210));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  panel->listTransform = &list;
}

// Portraits in a column, each with its name beside it.
void BuildNearbyEnemies(engine::SceneObject& root) {
  auto* panel = P::Window<UINearbyEnemyPlayer>(root, P::Anchored({1, 0.5f}, {-10, 60}, {240, 200}), kPanel);
  for (int i = 0; i < kEnemyRows; ++i) {
    // The index in the name keeps the rows apart, from UINearbyEnemyPlayer_PlayerInfo0 to
    // UINearbyEnemyPlayer_PlayerInfo2.
    engine::SceneObject& rowObject =
        P::Child(root, "UINearbyEnemyPlayer_PlayerInfo" + std::to_string(i), P::Corner(4, 4 + i * 64, 232, 60));
    auto* row = rowObject.AddComponent<UINearbyEnemyPlayer_PlayerInfo>();
    engine::SceneObject& portrait = P::Child(rowObject, "UI_Avarta", P::Corner(0, 0, 60, 60));
    auto* avarta = portrait.AddComponent<UIRoleAvarta>();
    // The button sits on the portrait object, so the name beside it is not part of its face.
    avarta->UIButton = portrait.AddComponent<engine::Button>();
    avarta->UIImage_Avarta =
        P::Box(portrait, "UIImage_Avarta", P::Corner(0, 0, 60, 60), P::kPlain).AddComponent<SpriteFromArchive>();
    row->UI_Avarta = avarta;
    row->UIText_Name = P::Text(rowObject, "UIText_Name", P::Corner(66, 16, 166, 28), kFont);
    // Rows start hidden, so an empty panel shows no blank portraits.
    rowObject.SetActive(false);
    // The vector keeps the order of building: entry i is the row placed at 4 + i * 64.
    panel->UI_PlayerInfos.emplace_back(row);
  }
}

void BuildShortcutNPCTalk(engine::SceneObject& root) {
  auto* part = P::Window<UIShortcutNPCTalk>(root, P::Anchored({1, 0.5f}, {-10, -120}, {120, 60}), P::kPlain);
  engine::Button* button = P::Button(root, "UIButton", P::Corner(0, 0, 120, 60), P::kButtonFace);
  part->UIButton = button;
  // The name is a child of the button, so it hides and shows together with it.
  part->UIText_NPCName = P::Text(button->gameObject(), "UIText_NPCName", P::Corner(4, 4, 112, 52), kFont);
  // Hides the button and not the root: the part itself stays active while there is nothing to talk
  // to.
  button->gameObject().SetActive(false);
}

// Portrait, name, level and sect on top; the action buttons in two columns below.
void BuildBrowseOtherRoleInfo(engine::SceneObject& root) {
  auto* panel = P::Window<UIBrowseOtherRoleInfo>(root, P::Anchored({0, 1}, {340, -110}, {260, 420}), kPanel);
  panel->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(226, 386, 30, 30), P::kButtonFace, {"X", 16});
  panel->UIImage_RoleAvarta =
      P::Box(root, "UIImage_RoleAvarta", P::Corner(8, 330, 80, 80), P::kPlain).AddComponent<SpriteFromArchive>();
  panel->UIText_RoleName = P::Text(root, "UIText_RoleName", P::Corner(96, 380, 126, 26), kFont);
  panel->UIText_RoleLevel = P::Text(root, "UIText_RoleLevel", P::Corner(96, 354, 126, 24), kFont);
  panel->UIText_RoleFaction = P::Text(root, "UIText_RoleFaction", P::Corner(96, 330, 126, 24), kFont);
  // Ties a button member to its object name and caption. The order of the entries decides the
  // places, so a new entry in the middle shifts those after it.
  const struct {
    engine::Handle<engine::Button> UIBrowseOtherRoleInfo::*member;
    const char* name;
    const char* caption;
  } buttons[] = {
      {&UIBrowseOtherRoleInfo::UIButton_InviteToTeam, "UIButton_InviteToTeam", "Mời tổ đội"},
      {&UIBrowseOtherRoleInfo::UIButton_AskToJoinTeam, "UIButton_AskToJoinTeam", "Xin vào đội"},
      {&UIBrowseOtherRoleInfo::UIButton_OpenEquipInfo, "UIButton_OpenEquipInfo", "Trang bị"},
      {&UIBrowseOtherRoleInfo::UIButton_OpenPetInfo, "UIButton_OpenPetInfo", "Đồng hành"},
      {&UIBrowseOtherRoleInfo::UIButton_AddFriend, "UIButton_AddFriend", "Kết bạn"},
      {&UIBrowseOtherRoleInfo::UIButton_Exchange, "UIButton_Exchange", "Giao dịch"},
      {&UIBrowseOtherRoleInfo::UIButton_Fight, "UIButton_Fight", "Tuyên chiến"},
      {&UIBrowseOtherRoleInfo::UIButton_Challenge, "UIButton_Challenge", "Tỉ thí"},
      {&UIBrowseOtherRoleInfo::UIButton_PrivateChat, "UIButton_PrivateChat", "Mật đàm"},
      {&UIBrowseOtherRoleInfo::UIButton_InviteToGuild, "UIButton_InviteToGuild", "Mời vào bang"},
      {&UIBrowseOtherRoleInfo::UIButton_AskToJoinGuild, "UIButton_AskToJoinGuild", "Xin vào bang"},
  };
  int i = 0;
  for (const auto& [member, name, caption] : buttons) {
    // Integer division gives the row and the remainder the column. Entry 3 gets x = 8 + 124 = 132
    // and y = 276 - 52 = 224; the eleventh and last, i = 10, stands alone in its row at x = 8, y =
    // 16. Two more entries after the twelfth would put y below 0.
    const float x = 8 + static_cast<float>(i % 2) * 124, y = 276 - static_cast<float>(i / 2) * 52;
    ++i;
    (*panel).*member = P::Button(root, name, P::Corner(x, y, 120, 46), P::kButtonFace, {caption, 16});
  }
}

}  // namespace

// The player row is registered beside its panel because the list holds no rows of its own; the
// enemy panel needs no such second template.
void RegisterNearbyTemplates() {
  Register(UIBrowseOtherRoleInfo::kTemplate, BuildBrowseOtherRoleInfo);
  Register(UIShortcutNPCTalk::kTemplate, BuildShortcutNPCTalk);
  Register(UINearbyEnemyPlayer::kTemplate, BuildNearbyEnemies);
  Register(UINearbyPlayer_PlayerInfo::kTemplate, BuildNearbyPlayerRow);
  Register(UINearbyPlayer::kTemplate, BuildNearbyPlayers);
}

}  // namespace game::hud_templates
