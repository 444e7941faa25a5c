#include "ui/hud/HudTemplates.h"

#include <string>

#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Templates.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UISliderText.h"
#include "engine/JoyStick.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIBrowseOtherRoleInfo.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UIDecorationText.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UIJoyStick.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/hud/UIMonsterFace.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UIOtherRoleFace.h"
#include "ui/hud/UIPetFace.h"
#include "ui/hud/UIPetPart.h"
#include "ui/hud/UIProgressBar.h"
#include "ui/hud/UIRadarMap.h"
#include "ui/hud/UIRolePart.h"
#include "ui/hud/UIShortcutNPCTalk.h"
#include "ui/hud/UISkillBar.h"
#include "ui/hud/UISpecialChatBox.h"
#include "ui/hud/UISpecialEventButtons.h"
#include "ui/hud/UIStreakKillNotification.h"
#include "ui/hud/UITopFunctionButtons.h"

namespace game {

namespace {

using engine::Vector2;

constexpr engine::Color kPanel{0.08f, 0.08f, 0.1f, 0.8f};

// A root anchored at a point of the screen (0..1 each way), placed from there.
engine::RectTransform* Root(engine::SceneObject& root, Vector2 anchor, Vector2 at, Vector2 size) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return rect;
}

template <class Part>
void Panel(engine::SceneObject& root, Vector2 anchor, Vector2 at, Vector2 size) {
  Root(root, anchor, at, size);
  root.AddComponent<engine::Image>()->color = kPanel;
  root.AddComponent<Part>();
}

void BuildProgressBar(engine::SceneObject& root) {
  Root(root, {0.5f, 0.25f}, {0, 0}, {420, 64});
  auto* bar = root.AddComponent<UIProgressBar>();
  auto* text = TemplateParts::AtCentre(root, "Text", {0, 18}, {420, 26}).AddComponent<engine::Label>();
  text->fontSize = 18;
  bar->UIText = text;
  engine::SceneObject& track = TemplateParts::AtCentre(root, "Slider", {0, -14}, {400, 22});
  track.AddComponent<engine::Image>()->color = kPanel;
  track.AddComponent<engine::Slider>();
  auto* slider = track.AddComponent<UISliderText>();
  slider->UIText = TemplateParts::AtCentre(track, "Percent", {0, 0}, {400, 22}).AddComponent<engine::Label>();
  bar->UISlider = slider;
}

// The caption is a picture of its own.
void Caption(engine::SceneObject& root, Vector2 at) {
  Root(root, {0.5f, 0.5f}, at, {360, 32});
  root.AddComponent<engine::Image>();
  root.AddComponent<UIDecorationText>();
}

// The buff icons run along the panel's lower edge.
void BuildRolePart(engine::SceneObject& root) {
  Panel<UIRolePart>(root, {0, 1}, {10, -10}, {320, 110});
  engine::SceneObject& buffs = TemplateParts::AtCentre(root, "BuffList", {0, -70}, {320, 30});
  root.GetComponent<UIRolePart>()->_UIRolePart_BuffList = buffs.AddComponent<UIRolePart_BuffList>();
}

void BuildRadarMap(engine::SceneObject& root) {
  Panel<UIRadarMap>(root, {1, 1}, {-10, -10}, {220, 220});
  auto* name = TemplateParts::AtCentre(root, "MapName", {0, 96}, {210, 24}).AddComponent<engine::Label>();
  name->fontSize = 18;
  root.GetComponent<UIRadarMap>()->UIText_MapName = name;
}

void BuildJoyStick(engine::SceneObject& root) {
  Panel<UIJoyStick>(root, {0, 0}, {40, 40}, {200, 200});
  root.AddComponent<engine::JoyStick>();
}

// The skill bar shows first; the control buttons wait hidden in the same place.
void BuildBottomBar(engine::SceneObject& root) {
  Root(root, {0.5f, 0}, {0, 10}, {640, 110});
  auto* bar = root.AddComponent<UIBottomBar>();
  engine::SceneObject& controls = TemplateParts::AtCentre(root, "UIControlButtons", {0, 0}, {640, 110});
  controls.AddComponent<engine::Image>()->color = kPanel;
  controls.SetActive(false);
  bar->UIControlButtons = &controls;
  engine::SceneObject& skills = TemplateParts::AtCentre(root, "UISkillBar", {0, 0}, {640, 110});
  skills.AddComponent<engine::Image>()->color = kPanel;
  bar->_UISkillBar = skills.AddComponent<UISkillBar>();
}

constexpr auto Register = &CanvasManager::RegisterUITemplate;

}  // namespace

void RegisterHudTemplates() {
  Register(UIRolePart::kTemplate, BuildRolePart);
  Register(UIOtherRoleFace::kTemplate,
           [](engine::SceneObject& r) { Panel<UIOtherRoleFace>(r, {0, 1}, {340, -10}, {260, 90}); });
  Register(UIMonsterFace::kTemplate,
           [](engine::SceneObject& r) { Panel<UIMonsterFace>(r, {0, 1}, {340, -10}, {260, 90}); });
  Register(UIPetFace::kTemplate, [](engine::SceneObject& r) { Panel<UIPetFace>(r, {0, 1}, {340, -10}, {260, 90}); });
  Register(UIBrowseOtherRoleInfo::kTemplate,
           [](engine::SceneObject& r) { Panel<UIBrowseOtherRoleInfo>(r, {0, 1}, {340, -110}, {260, 420}); });
  Register(UIDecorationText::kAutoFindPath,
           [](engine::SceneObject& r) { Caption(r, {0, 120}); });
  Register(UIDecorationText::kAutoAttack, [](engine::SceneObject& r) { Caption(r, {0, 80}); });
  Register(UIProgressBar::kTemplate, BuildProgressBar);
  Register(UIRadarMap::kTemplate, BuildRadarMap);
  Register(UIJoyStick::kTemplate, BuildJoyStick);
  Register(UIBottomBar::kTemplate, BuildBottomBar);
  Register(UITopFunctionButtons::kTemplate,
           [](engine::SceneObject& r) { Panel<UITopFunctionButtons>(r, {0.5f, 1}, {0, -10}, {520, 60}); });
  Register(UIShortcutNPCTalk::kTemplate,
           [](engine::SceneObject& r) { Panel<UIShortcutNPCTalk>(r, {1, 0.5f}, {-10, -120}, {120, 60}); });
  Register(UIPetPart::kTemplate, [](engine::SceneObject& r) { Panel<UIPetPart>(r, {0, 1}, {10, -130}, {240, 60}); });
  Register(UIChatBoxMini::kTemplate,
           [](engine::SceneObject& r) { Panel<UIChatBoxMini>(r, {0, 0}, {260, 130}, {340, 100}); });
  Register(UISpecialChatBox::kTemplate,
           [](engine::SceneObject& r) { Panel<UISpecialChatBox>(r, {0.5f, 0}, {0, 130}, {480, 40}); });
  Register(UIMiniTaskAndTeamFrame::kTemplate,
           [](engine::SceneObject& r) { Panel<UIMiniTaskAndTeamFrame>(r, {0, 0.5f}, {10, 0}, {260, 220}); });
  Register(UINearbyEnemyPlayer::kTemplate,
           [](engine::SceneObject& r) { Panel<UINearbyEnemyPlayer>(r, {1, 0.5f}, {-10, 60}, {240, 200}); });
  // The nearby players and the event board take the task frame's place when they show.
  Register(UINearbyPlayer::kTemplate,
           [](engine::SceneObject& r) { Panel<UINearbyPlayer>(r, {0, 0.5f}, {10, 0}, {260, 220}); });
  Register(UIEventBroadboardMini::kTemplate,
           [](engine::SceneObject& r) { Panel<UIEventBroadboardMini>(r, {0, 0.5f}, {10, 0}, {260, 220}); });
  Register(UIStreakKillNotification::kTemplate,
           [](engine::SceneObject& r) { Panel<UIStreakKillNotification>(r, {0.5f, 0.5f}, {0, 200}, {300, 60}); });
  Register(UISpecialEventButtons::kTemplate,
           [](engine::SceneObject& r) { Panel<UISpecialEventButtons>(r, {1, 1}, {-240, -10}, {200, 60}); });
}

}  // namespace game
