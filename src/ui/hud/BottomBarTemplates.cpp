/*
 * Builds the joystick and the bottom bar as scene objects in code and registers both builders
 * under their windows' template names. A builder creates the child objects, adds their components
 * and stores pointers to them in the window's fields, so the window finds its parts already wired.
 * The bar has two halves of equal size, control buttons and skill bar, which lie in the same place
 * and trade positions by a hidden offset. Small helpers make the repeated pieces: pictures, frame
 * effects, skill buttons, hint buttons and automatic-play buttons.
 */
#include <string>

#include "engine/Image.h"
#include "engine/JoyStick.h"
#include "engine/Toggle.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIHoverableObject.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIControlButtons.h"
#include "ui/hud/UIHintButton.h"
#include "ui/hud/UIJoyStick.h"
#include "ui/hud/UISkillBar.h"
#include "ui/hud/UISkillBar_SkillButton.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

// The bar's pictures: the main HUD sheet.
constexpr const char* kBottomBarBundle = "MainGame/MainUI.rpk";
constexpr const char* kBottomBarAtlas = "MainUI";
// The root and both halves take this size, but the places inside BuildSkillBar are plain numbers
// fitted to it: the main skill ends at 545 + 90 = 635 of 640. A new size means going through them
// as well.
constexpr engine::Vector2 kBottomBarSize{640, 110};
// Where a half waits off screen, below the bar.
constexpr engine::Vector2 kBottomBarHidden{0, -140};
// Black at 60 percent, so the icon under the mask stays visible during a cooldown.
constexpr engine::Color kCooldownMask{0, 0, 0, 0.6f};

void BuildJoyStick(engine::SceneObject& root) {
  auto* relay = P::Window<UIJoyStick>(root, P::Anchored({0, 0}, {40, 40}, {200, 200}), kPanel);
  relay->UIJoyStick_Control = root.AddComponent<engine::JoyStick>();
  // The background is the root's own image, so the root must already have one here. The thumb is a
  // separate child and can move over it.
  relay->UIImage_Background = root.GetComponent<engine::Image>();
  relay->UIImage_Thumb = P::Box(root, "Thumb", P::Centre({0, 0}, {80, 80}), P::kButtonFace).GetComponent<engine::Image>();
}

// Sets the archive and the atlas but no sprite name; which picture appears is left to the code
// that uses the returned component.
SpriteFromArchive* BarPicture(engine::SceneObject& parent, const char* name, P::Place place) {
  engine::SceneObject& object = P::Child(parent, name, place);
  object.AddComponent<engine::Image>();
  auto* picture = object.AddComponent<SpriteFromArchive>();
  picture->BundleDir = kBottomBarBundle;
  picture->AtlasName = kBottomBarAtlas;
  return picture;
}

// A frame animation over the whole of its parent, hidden until played.
UIAnimatedImage* BarEffect(engine::SceneObject& parent, const char* name, engine::Vector2 size, const char* frames,
                           bool repeat) {
  SpriteFromArchive* picture = BarPicture(parent, name, P::Centre({0, 0}, size));
  picture->gameObject().SetActive(false);
  auto* effect = picture->gameObject().AddComponent<UIAnimatedImage>();
  effect->Image = picture;
  effect->_UseOriginPos = true;
  effect->_FirstDuration = 0.4f;
  effect->_Repeat = repeat;
  effect->_RepeatDuration = 0.4f;
  effect->_RepeatFromID = 0;
  effect->_RepeatToID = 4;
  // Frame names are the prefix plus 0 to 3, so "skill_ready_" needs skill_ready_0 to skill_ready_3
  // in the main HUD sheet.
  for (int i = 0; i < 4; ++i)
    effect->Frames.push_back({kBottomBarBundle, kBottomBarAtlas, std::string(frames) + std::to_string(i), {}, false, 1});
  return effect;
}

// Builds one skill button with its parts layered from icon to cooldown mask to effects. The ready
// effect plays once and the aura effect repeats; without `aura` that field keeps its default, so
// code using it has to allow for a button that has none.
UISkillBar_SkillButton* SkillButton(engine::SceneObject& bar, const char* name, P::Place place, bool aura) {
  engine::SceneObject& object = P::Box(bar, name, place, P::kButtonFace);
  auto* button = object.AddComponent<UISkillBar_SkillButton>();
  button->UIImage_Icon = BarPicture(object, "Icon", P::Centre({0, 0}, place.size));
  // Hidden at the start, so a button without a skill shows just its face.
  button->UIImage_Icon->gameObject().SetActive(false);
  engine::SceneObject& mask = P::Box(object, "CooldownMask", P::Centre({0, 0}, place.size), kCooldownMask);
  button->UIImage_CooldownMask = mask.GetComponent<engine::Image>();
  // A fill of 0 covers nothing; otherwise a new button would look as if it were cooling down.
  button->UIImage_CooldownMask->fillAmount = 0;
  button->UIAnimatedImage_Complete = BarEffect(object, "Complete", place.size, "skill_ready_", false);
  if (aura) button->UIAnimatedImage_AruaEffect = BarEffect(object, "AruaEffect", place.size, "arua_effect_", true);
  return button;
}

UIHintButton* HintButton(engine::SceneObject& bar, const char* name, P::Place place, const char* caption) {
  engine::Button* button = P::Button(bar, name, place, P::kButtonFace, {caption, kFont - 4});
  auto* hint = button->gameObject().AddComponent<UIHintButton>();
  hint->UIButton = button;
  // The mark sits in the upper right corner with 2 units to spare: on a 54 by 48 button it starts
  // at 42, 36 and is 10 wide and high.
  engine::SceneObject& mark = P::Box(button->gameObject(), "Hint", P::Corner(place.size.x - 12, place.size.y - 12, 10, 10),
                                     engine::Color{1, 0.2f, 0.2f, 1});
  mark.SetActive(false);
  hint->UIImage_Hint = &mark;
  return hint;
}

// An automatic-play button: a click runs it, a long press opens its settings. Its picture comes
// with the first state the fight gives it.
engine::Button* AutoButton(engine::SceneObject& bar, const char* name, P::Place place, const char* caption,
                           engine::Handle<SpriteFromArchive>& picture, engine::Handle<UIHoverableObject>& hold) {
  // One call fills three fields of the bar: the button is returned, while the picture and the
  // long-press part are written straight into the handles passed in.
  engine::Button* button = P::Button(bar, name, place, P::kButtonFace, {caption, kFont - 4});
  picture = BarPicture(button->gameObject(), "Icon", P::Centre({0, 0}, place.size));
  hold = button->gameObject().AddComponent<UIHoverableObject>();
  return button;
}

void BuildSkillBar(engine::SceneObject& object) {
  auto* bar = object.AddComponent<UISkillBar>();
  // These names are looked up in the atlas that BarPicture sets, so the sheet must hold all four.
  bar->AutoFarmSprite_Enable = "auto_farm_on";
  bar->AutoFarmSprite_Disable = "auto_farm_off";
  bar->AutoPKSprite_Enable = "auto_pk_on";
  bar->AutoPKSprite_Disable = "auto_pk_off";
  // The small buttons stand in two rows: the lower runs from 5 to 53 and the upper from 57 to 105,
  // within the bar's height of 110.
  bar->UIToggle_RoleFace = P::Toggle(object, "UIToggle_RoleFace", P::Corner(4, 5, 60, 100), P::kButtonFace, nullptr);
  bar->UIButton_Jump = P::Button(object, "UIButton_Jump", P::Corner(70, 57, 50, 48), P::kButtonFace, {"Nhảy", kFont - 4});
  bar->UIButton_Sit = P::Button(object, "UIButton_Sit", P::Corner(125, 57, 50, 48), P::kButtonFace, {"Ngồi", kFont - 4});
  bar->UIButton_ToggleMount =
      P::Button(object, "UIButton_ToggleMount", P::Corner(180, 57, 50, 48), P::kButtonFace, {"Ngựa", kFont - 4});
  bar->UIButton_AutoFarm = AutoButton(object, "UIButton_AutoFarm", P::Corner(70, 5, 50, 48), "Luyện",
                                      bar->UIImage_AutoFarm, bar->UIHoverable_AutoFarm);
  bar->UIButton_AutoPK = AutoButton(object, "UIButton_AutoPK", P::Corner(125, 5, 50, 48), "PK",
                                    bar->UIImage_AutoPK, bar->UIHoverable_AutoPK);
  bar->UIToggle_LockJoyStickMove =
      P::Toggle(object, "UIToggle_LockJoyStickMove", P::Corner(180, 5, 50, 48), P::kButtonFace, nullptr);
  bar->UIHintButton_Bag = HintButton(object, "UIHintButton_Bag", P::Corner(240, 57, 54, 48), "Túi");
  bar->UIHintButton_RoleAttributes = HintButton(object, "UIHintButton_RoleAttributes", P::Corner(240, 5, 54, 48), "Thuộc tính");
  // Place 0 of Buttons is kept for the main skill, so sub skill i goes to place i + 1. The last
  // one, i = 3, is UIButton_SubSkill4 in Buttons[4], at x = 300 + 180 = 480, ending at 534 before
  // the main skill at 545.
  for (int i = 0; i < 4; ++i) {
    const std::string name = "UIButton_SubSkill" + std::to_string(i + 1);
    bar->Buttons[static_cast<std::size_t>(i + 1)] =
        SkillButton(object, name.c_str(), P::Corner(300 + 60.0f * static_cast<float>(i), 57, 54, 48), false);
  }
  bar->Buttons[0] = SkillButton(object, "UIButton_MainSkill", P::Corner(545, 10, 90, 90), false);
  bar->AruaButton = SkillButton(object, "UIButton_Arua", P::Corner(480, 5, 54, 48), true);
  // On: the left hand shows first, without a notice.
  bar->UIToggle_ShowMainSkill =
      P::Toggle(object, "UIToggle_ShowMainSkill", P::Corner(420, 5, 54, 48), P::kButtonFace, nullptr);
  bar->UIToggle_ShowMainSkill->SetIsOn(true);
}

// The skill bar shows first; the control buttons wait below the screen.
void BuildBottomBar(engine::SceneObject& root) {
  P::Root(root, P::Anchored({0.5f, 0}, {0, 10}, kBottomBarSize));
  auto* bar = root.AddComponent<UIBottomBar>();
  bar->AnimationTime = 0.25f;
  // The bar stands 10 above the screen's edge and is 110 high, reaching 120, so a shift of 140
  // down takes a half fully out of view.
  bar->UIControlButton_InvisibleOffset = kBottomBarHidden;
  bar->UISkillBar_InvisibleOffset = kBottomBarHidden;
  engine::SceneObject& controls = P::Box(root, "UIControlButtons", P::Centre({0, 0}, kBottomBarSize), kPanel);
  // The build call has to come before GetComponent, which picks up the component that the builder
  // puts on this object. The skill bar below follows the same order.
  BuildControlButtons(controls);
  bar->_UIControlButtons = controls.GetComponent<UIControlButtons>();
  engine::SceneObject& skills = P::Box(root, "UISkillBar", P::Centre({0, 0}, kBottomBarSize), kPanel);
  BuildSkillBar(skills);
  bar->_UISkillBar = skills.GetComponent<UISkillBar>();
  // A child of the root and not of a half, so it stays put while the halves slide. Its x of 646
  // places it just past the bar's right edge.
  bar->UIButton_NearbyPlayer =
      P::Button(root, "UIButton_NearbyPlayer", P::Corner(kBottomBarSize.x + 6, 30, 44, 50), P::kButtonFace, {"DS", kFont - 4});
}

}  // namespace

// The builders are local to this file, so this call is how the rest of the program gets at them;
// it must run before either template is asked for.
void RegisterBottomBarTemplates() {
  Register(UIJoyStick::kTemplate, BuildJoyStick);
  Register(UIBottomBar::kTemplate, BuildBottomBar);
}

}  // namespace game::hud_templates
