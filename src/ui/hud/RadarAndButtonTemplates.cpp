#include "engine/Label.h"
#include "engine/Slider.h"
#include "ui/core/UISliderText.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIControlButtons.h"
#include "ui/hud/UIDecorationText.h"
#include "ui/hud/UIProgressBar.h"
#include "ui/hud/UIRadarMap.h"
#include "ui/hud/UITopFunctionButtons.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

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
constexpr engine::Vector2 kCaption{360, 32};

void BuildRadarMap(engine::SceneObject& root) {
  auto* radar = P::Window<UIRadarMap>(root, P::Anchored({1, 1}, {-10, -10}, {220, 220}), kPanel);
  radar->UIText_MapName = P::Text(root, "MapName", P::Centre({0, 96}, {210, 24}), kFont);
}

}  // namespace

void BuildControlButtons(engine::SceneObject& controls) { controls.AddComponent<UIControlButtons>(); }

void RegisterRadarAndButtonTemplates() {
  Register(UIDecorationText::kAutoFindPath, [](engine::SceneObject& r) {
    P::Window<UIDecorationText>(r, P::Centre({0, 120}, kCaption), P::kPlain);
  });
  Register(UIDecorationText::kAutoAttack, [](engine::SceneObject& r) {
    P::Window<UIDecorationText>(r, P::Centre({0, 80}, kCaption), P::kPlain);
  });
  Register(UIProgressBar::kTemplate, BuildProgressBar);
  Register(UIRadarMap::kTemplate, BuildRadarMap);
  RegisterPanel<UITopFunctionButtons>(P::Anchored({0.5f, 1}, {0, -10}, {520, 60}));
}

}  // namespace game::hud_templates
