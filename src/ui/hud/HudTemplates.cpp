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
#include "ui/hud/UIBrowseOtherRoleInfo.h"
#include "ui/hud/UIDecorationText.h"
#include "ui/hud/UIMonsterFace.h"
#include "ui/hud/UIOtherRoleFace.h"
#include "ui/hud/UIPetFace.h"
#include "ui/hud/UIProgressBar.h"
#include "ui/hud/UIRolePart.h"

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

void Register(const char* name, void (*build)(engine::SceneObject&)) {
  std::string path = std::string(CanvasManager::kTemplateFolder) + name;
  if (!engine::Templates::Contains(path)) engine::Templates::Register(std::move(path), build);
}

}  // namespace

void RegisterHudTemplates() {
  Register(UIRolePart::kTemplate, [](engine::SceneObject& r) { Panel<UIRolePart>(r, {0, 1}, {10, -10}, {320, 110}); });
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
}

}  // namespace game
