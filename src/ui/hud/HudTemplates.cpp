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
using P = TemplateParts;

constexpr engine::Color kPanel{0.08f, 0.08f, 0.1f, 0.8f};
constexpr int kFont = 18;

void BuildProgressBar(engine::SceneObject& root) {
  P::Root(root, P::Anchored({0.5f, 0.25f}, {0, 0}, {420, 64}));
  auto* bar = root.AddComponent<UIProgressBar>();
  bar->UIText = P::Text(root, "Text", P::Centre({0, 18}, {420, 26}), kFont);
  engine::SceneObject& track = P::Box(root, "Slider", P::Centre({0, -14}, {400, 22}), kPanel);
  track.AddComponent<engine::Slider>();
  auto* slider = track.AddComponent<UISliderText>();
  slider->UIText = P::Add<engine::Label>(track, "Percent", P::Centre({0, 0}, {400, 22}));
  bar->UISlider = slider;
}

// The captions are pictures of their own.
constexpr Vector2 kCaption{360, 32};

// The buff icons run along the panel's lower edge.
void BuildRolePart(engine::SceneObject& root) {
  auto* part = P::Window<UIRolePart>(root, P::Anchored({0, 1}, {10, -10}, {320, 110}), kPanel);
  part->_UIRolePart_BuffList = P::Add<UIRolePart_BuffList>(root, "BuffList", P::Centre({0, -70}, {320, 30}));
}

void BuildRadarMap(engine::SceneObject& root) {
  auto* radar = P::Window<UIRadarMap>(root, P::Anchored({1, 1}, {-10, -10}, {220, 220}), kPanel);
  radar->UIText_MapName = P::Text(root, "MapName", P::Centre({0, 96}, {210, 24}), kFont);
}

void BuildJoyStick(engine::SceneObject& root) {
  P::Window<UIJoyStick>(root, P::Anchored({0, 0}, {40, 40}, {200, 200}), kPanel);
  root.AddComponent<engine::JoyStick>();
}

// The skill bar shows first; the control buttons wait hidden in the same place.
void BuildBottomBar(engine::SceneObject& root) {
  P::Root(root, P::Anchored({0.5f, 0}, {0, 10}, {640, 110}));
  auto* bar = root.AddComponent<UIBottomBar>();
  engine::SceneObject& controls = P::Box(root, "UIControlButtons", P::Centre({0, 0}, {640, 110}), kPanel);
  controls.SetActive(false);
  bar->UIControlButtons = &controls;
  bar->_UISkillBar = P::Box(root, "UISkillBar", P::Centre({0, 0}, {640, 110}), kPanel).AddComponent<UISkillBar>();
}

constexpr auto Register = &CanvasManager::RegisterUITemplate;

// A part that is, so far, its component on a panel at a place.
template <class W>
void RegisterPanel(P::Place place) {
  Register(W::kTemplate, [place](engine::SceneObject& r) { P::Window<W>(r, place, kPanel); });
}

}  // namespace

void RegisterHudTemplates() {
  Register(UIRolePart::kTemplate, BuildRolePart);
  RegisterPanel<UIOtherRoleFace>(P::Anchored({0, 1}, {340, -10}, {260, 90}));
  RegisterPanel<UIMonsterFace>(P::Anchored({0, 1}, {340, -10}, {260, 90}));
  RegisterPanel<UIPetFace>(P::Anchored({0, 1}, {340, -10}, {260, 90}));
  RegisterPanel<UIBrowseOtherRoleInfo>(P::Anchored({0, 1}, {340, -110}, {260, 420}));
  Register(UIDecorationText::kAutoFindPath, [](engine::SceneObject& r) {
    P::Window<UIDecorationText>(r, P::Centre({0, 120}, kCaption), P::kPlain);
  });
  Register(UIDecorationText::kAutoAttack, [](engine::SceneObject& r) {
    P::Window<UIDecorationText>(r, P::Centre({0, 80}, kCaption), P::kPlain);
  });
  Register(UIProgressBar::kTemplate, BuildProgressBar);
  Register(UIRadarMap::kTemplate, BuildRadarMap);
  Register(UIJoyStick::kTemplate, BuildJoyStick);
  Register(UIBottomBar::kTemplate, BuildBottomBar);
  RegisterPanel<UITopFunctionButtons>(P::Anchored({0.5f, 1}, {0, -10}, {520, 60}));
  RegisterPanel<UIShortcutNPCTalk>(P::Anchored({1, 0.5f}, {-10, -120}, {120, 60}));
  RegisterPanel<UIPetPart>(P::Anchored({0, 1}, {10, -130}, {240, 60}));
  RegisterPanel<UIChatBoxMini>(P::Anchored({0, 0}, {260, 130}, {340, 100}));
  RegisterPanel<UISpecialChatBox>(P::Anchored({0.5f, 0}, {0, 130}, {480, 40}));
  RegisterPanel<UIMiniTaskAndTeamFrame>(P::Anchored({0, 0.5f}, {10, 0}, {260, 220}));
  RegisterPanel<UINearbyEnemyPlayer>(P::Anchored({1, 0.5f}, {-10, 60}, {240, 200}));
  // The nearby players and the event board take the task frame's place when they show.
  RegisterPanel<UINearbyPlayer>(P::Anchored({0, 0.5f}, {10, 0}, {260, 220}));
  RegisterPanel<UIEventBroadboardMini>(P::Anchored({0, 0.5f}, {10, 0}, {260, 220}));
  RegisterPanel<UIStreakKillNotification>(P::Anchored({0.5f, 0.5f}, {0, 200}, {300, 60}));
  RegisterPanel<UISpecialEventButtons>(P::Anchored({1, 1}, {-240, -10}, {200, 60}));
}

}  // namespace game
