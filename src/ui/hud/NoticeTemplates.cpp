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

void BuildEventBoardLine(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 250, 22));
  auto* line = root.AddComponent<UIEventBroadboardMini_Content>();
  line->UIText = P::Text(root, "UIText", P::Corner(0, 0, 250, 22), 14);
}

// The event board takes the task frame's place when it shows, and slides the same way.
void BuildEventBoard(engine::SceneObject& root) {
  constexpr engine::Vector2 kShown{10, 0};
  auto* board = P::Window<UIEventBroadboardMini>(root, P::Anchored({0, 0.5f}, kShown, {260, 220}), kPanel);
  board->VisiblePosition = kShown;
  board->InvisiblePosition = {-270, 0};
  board->AnimationDuration = 0.3f;
  board->UIText_EventName = P::Text(root, "UIText_EventName", P::Corner(5, 5, 200, 24), 16);
  board->UIText_EventShortDetail = P::Text(root, "UIText_EventShortDetail", P::Corner(5, 30, 250, 22), 14);
  engine::SceneObject& list = P::Child(root, "transformCustomText", P::Corner(5, 56, 250, 160));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  board->transformCustomText = &list;
  board->UIButton_OpenTeamFrame =
      P::Button(root, "UIButton_OpenTeamFrame", P::Corner(210, 5, 45, 24), P::kButtonFace, {"Đội", 14});
  board->UIButton_Hide = P::Button(root, "UIButton_Hide", P::Corner(262, 90, 30, 40), P::kButtonFace, {"<", 18});
  board->UIButton_Show = P::Button(root, "UIButton_Show", P::Corner(262, 90, 30, 40), P::kButtonFace, {">", 18});
  root.SetActive(false);
}

}  // namespace

void RegisterNoticeTemplates() {
  Register(UIEventBroadboardMini_Content::kTemplate, BuildEventBoardLine);
  Register(UIEventBroadboardMini::kTemplate, BuildEventBoard);
  Register(UIStreakKillNotification::kDigitTemplate, BuildStreakDigit);
  Register(UIStreakKillNotification::kTemplate, BuildStreakKillNotification);
}

}  // namespace game::hud_templates
