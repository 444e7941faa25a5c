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

constexpr int kEnemyRows = 3;

// The three texts sit side by side; the whole row is the button.
void BuildNearbyPlayerRow(engine::SceneObject& root) {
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
  engine::SceneObject& list = P::Child(root, "UIList", P::Corner(5, 5, 250, 210));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  panel->listTransform = &list;
}

// Portraits in a column, each with its name beside it.
void BuildNearbyEnemies(engine::SceneObject& root) {
  auto* panel = P::Window<UINearbyEnemyPlayer>(root, P::Anchored({1, 0.5f}, {-10, 60}, {240, 200}), kPanel);
  for (int i = 0; i < kEnemyRows; ++i) {
    engine::SceneObject& rowObject =
        P::Child(root, "UINearbyEnemyPlayer_PlayerInfo" + std::to_string(i), P::Corner(4, 4 + i * 64, 232, 60));
    auto* row = rowObject.AddComponent<UINearbyEnemyPlayer_PlayerInfo>();
    engine::SceneObject& portrait = P::Child(rowObject, "UI_Avarta", P::Corner(0, 0, 60, 60));
    auto* avarta = portrait.AddComponent<UIRoleAvarta>();
    avarta->UIButton = portrait.AddComponent<engine::Button>();
    avarta->UIImage_Avarta =
        P::Box(portrait, "UIImage_Avarta", P::Corner(0, 0, 60, 60), P::kPlain).AddComponent<SpriteFromArchive>();
    row->UI_Avarta = avarta;
    row->UIText_Name = P::Text(rowObject, "UIText_Name", P::Corner(66, 16, 166, 28), kFont);
    rowObject.SetActive(false);
    panel->UI_PlayerInfos.emplace_back(row);
  }
}

void BuildShortcutNPCTalk(engine::SceneObject& root) {
  auto* part = P::Window<UIShortcutNPCTalk>(root, P::Anchored({1, 0.5f}, {-10, -120}, {120, 60}), P::kPlain);
  engine::Button* button = P::Button(root, "UIButton", P::Corner(0, 0, 120, 60), P::kButtonFace);
  part->UIButton = button;
  part->UIText_NPCName = P::Text(button->gameObject(), "UIText_NPCName", P::Corner(4, 4, 112, 52), kFont);
  button->gameObject().SetActive(false);
}

}  // namespace

void RegisterNearbyTemplates() {
  RegisterPanel<UIBrowseOtherRoleInfo>(P::Anchored({0, 1}, {340, -110}, {260, 420}));
  Register(UIShortcutNPCTalk::kTemplate, BuildShortcutNPCTalk);
  Register(UINearbyEnemyPlayer::kTemplate, BuildNearbyEnemies);
  Register(UINearbyPlayer_PlayerInfo::kTemplate, BuildNearbyPlayerRow);
  Register(UINearbyPlayer::kTemplate, BuildNearbyPlayers);
}

}  // namespace game::hud_templates
