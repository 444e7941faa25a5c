#include <string>

#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UIStreakKillNotification.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

// The notice's pictures: the main HUD sheet.
constexpr const char* kNoticeBundle = "MainGame/MainUI.rpk";
constexpr const char* kNoticeAtlas = "MainUI";

SpriteFromArchive* NoticePicture(engine::SceneObject& object, const char* sprite) {
  object.AddComponent<engine::Image>();
  auto* picture = object.AddComponent<SpriteFromArchive>();
  picture->BundleDir = kNoticeBundle;
  picture->AtlasName = kNoticeAtlas;
  picture->SpriteName = sprite;
  return picture;
}

void BuildStreakDigit(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 36, 48));
  NoticePicture(root, "");
}

// Hidden until a streak comes.
void BuildStreakKillNotification(engine::SceneObject& root) {
  P::Root(root, P::Anchored({0.5f, 0.5f}, {0, 200}, {300, 60}));
  auto* notice = root.AddComponent<UIStreakKillNotification>();
  notice->UIImage_Background = NoticePicture(root, "streak_background")->gameObject().GetComponent<engine::Image>();
  engine::SceneObject& row = P::Child(root, "UITransform_Digits", P::Corner(10, 6, 280, 48));
  row.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 2;
  notice->UITransform_Digits = &row;
  for (int i = 0; i < 10; ++i)
    notice->Sprites.push_back({static_cast<NumberSprite::Digit>(i), "streak_number_" + std::to_string(i)});
  root.SetActive(false);
}

}  // namespace

void RegisterNoticeTemplates() {
  // The event board takes the task frame's place when it shows.
  RegisterPanel<UIEventBroadboardMini>(P::Anchored({0, 0.5f}, {10, 0}, {260, 220}));
  Register(UIStreakKillNotification::kDigitTemplate, BuildStreakDigit);
  Register(UIStreakKillNotification::kTemplate, BuildStreakKillNotification);
}

}  // namespace game::hud_templates
