/*
 * Builds the object trees of the streak-kill notice, the mini event board and the escort task icon
 * with its frame. The builders create the children, store them in the component's members and hide
 * what must not show at first. Pieces that are repeated in a list (a streak digit, an event line,
 * a money line) are templates of their own, sized to the list they go into.
 * RegisterNoticeTemplates ties the builders to their template names.
 */
#include <string>

#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/hud/UICargoCarriageTaskInfo.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UIStreakKillNotification.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

// The notice's pictures: the main HUD sheet.
constexpr const char* kNoticeBundle = "MainGame/MainUI.rpk";
constexpr const char* kNoticeAtlas = "MainUI";

// Gives the object an image and the component that names its picture by bundle, atlas and sprite.
// The bundle and atlas are fixed here, so callers pass just the sprite's name.
SpriteFromArchive* NoticePicture(engine::SceneObject& object, const char* sprite) {
  object.AddComponent<engine::Image>();
  auto* picture = object.AddComponent<SpriteFromArchive>();
  picture->BundleDir = kNoticeBundle;
  picture->AtlasName = kNoticeAtlas;
  picture->SpriteName = sprite;
  return picture;
}

// One digit of a streak count. Seven of them with gaps of 2 take 7 * 36 + 6 * 2 = 264 of the 280
// units of the notice's digit row; an eighth would need 302.
void BuildStreakDigit(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 36, 48));
  NoticePicture(root, "");
}

// Hidden until a streak comes.
void BuildStreakKillNotification(engine::SceneObject& root) {
  P::Root(root, P::Anchored({0.5f, 0.5f}, {0, 200}, {300, 60}));
  auto* notice = root.AddComponent<UIStreakKillNotification>();
  // The background is the root's own image, so the digit row lies inside it as a child.
  notice->UIImage_Background = NoticePicture(root, "streak_background")->gameObject().GetComponent<engine::Image>();
  engine::SceneObject& row = P::Child(root, "UITransform_Digits", P::Corner(10, 6, 280, 48));
  row.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 2;
  notice->UITransform_Digits = &row;
  // Pairs a digit with its sprite, 7 with "streak_number_7" for example. The cast relies on the
  // values of Digit being the numbers 0 to 9.
  for (int i = 0; i < 10; ++i)
    notice->Sprites.push_back({static_cast<NumberSprite::Digit>(i), "streak_number_" + std::to_string(i)});
  root.SetActive(false);
}

// One line of the event board's list. Six lines with gaps of 2 take 6 * 22 + 5 * 2 = 142 of its
// 160 units; a seventh would need 166.
void BuildEventBoardLine(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 250, 22));
  auto* line = root.AddComponent<UIEventBroadboardMini_Content>();
  line->UIText = P::Text(root, "UIText", P::Corner(0, 0, 250, 22), 14);
}

// The event board takes the task frame's place when it shows, and slides the same way.
void BuildEventBoard(engine::SceneObject& root) {
  // One constant both places the board and fills VisiblePosition, so the place it is built at
  // cannot drift from the place it slides back to.
  constexpr engine::Vector2 kShown{10, 0};
  auto* board = P::Window<UIEventBroadboardMini>(root, P::Anchored({0, 0.5f}, kShown, {260, 220}), kPanel);
  board->VisiblePosition = kShown;
  // Lies 280 units left of the shown place, more than the board's width of 260.
  board->InvisiblePosition = {-270, 0};
  board->AnimationDuration = 0.3f;
  board->UIText_EventName = P::Text(root, "UIText_EventName", P::Corner(5, 5, 200, 24), 16);
  board->UIText_EventShortDetail = P::Text(root, "UIText_EventShortDetail", P::Corner(5, 30, 250, 22), 14);
  engine::SceneObject& list = P::Child(root, "transformCustomText", P::Corner(5, 56, 250, 160));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  board->transformCustomText = &list;
  board->UIButton_OpenTeamFrame =
      P::Button(root, "UIButton_OpenTeamFrame", P::Corner(210, 5, 45, 24), P::kButtonFace, {"Đội", 14});
  // The hide and show buttons share one place, so one must be inactive for the other to be seen.
  // At x = 262 both stand just outside the board's 260 units.
  board->UIButton_Hide = P::Button(root, "UIButton_Hide", P::Corner(262, 90, 30, 40), P::kButtonFace, {"<", 18});
  board->UIButton_Show = P::Button(root, "UIButton_Show", P::Corner(262, 90, 30, 40), P::kButtonFace, {">", 18});
  root.SetActive(false);
}

// The label sits on the root itself, so a line is a single object without children.
void BuildEscortMoneyLine(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 200, 20));
  root.AddComponent<engine::Label>()->fontSize = 14;
}

// A list of lines under a frame, one below the other.
engine::SceneObject& EscortList(engine::SceneObject& parent, const char* name, P::Place place) {
  engine::SceneObject& list = P::Child(parent, name, place);
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  return list;
}

// The escort icon with its countdown; the frame under it stays hidden until the icon is tapped.
void BuildCargoCarriageTaskInfo(engine::SceneObject& root) {
  auto* icon = P::Window<UICargoCarriageTaskInfo>(root, P::Anchored({1, 0.5f}, {-60, 120}, {80, 80}), kPanel);
  icon->UIButton_Icon = P::Button(root, "UIButton_Icon", P::Corner(10, 0, 60, 60), P::kButtonFace, {"Tiêu", 16});
  icon->UIText_CountdownTimer = P::Text(root, "UIText_CountdownTimer", P::Corner(0, 60, 80, 20), 14);

  // The frame is a child of the icon's object: it moves with the icon, and hiding the icon's
  // object hides it too.
  engine::SceneObject& frameObject = P::Box(root, "UI_Frame", P::Corner(-440, -120, 420, 360), kPanel);
  auto* frame = frameObject.AddComponent<UICargoCarriageTaskInfo_Frame>();
  frame->UIButton_Close =
      P::Button(frameObject, "UIButton_Close", P::Corner(385, 5, 30, 30), P::kButtonFace, {"X", 16});
  engine::SceneObject& description = EscortList(frameObject, "Description", P::Corner(10, 10, 370, 130));
  // The four texts start at the same corner because the list's layout group places them one below
  // the other.
  frame->UIText_Description = P::Text(description, "UIText_Description", P::Corner(0, 0, 370, 22), 14);
  frame->UIText_CarriageType = P::Text(description, "UIText_CarriageType", P::Corner(0, 0, 370, 22), 16);
  frame->UIText_SourceNPC = P::Text(description, "UIText_SourceNPC", P::Corner(0, 0, 300, 40), 14);
  frame->UIText_DestinationNPC = P::Text(description, "UIText_DestinationNPC", P::Corner(0, 0, 300, 40), 14);
  // The two buttons hang on the frame and not in the description list, so the layout group leaves
  // them where they are put.
  frame->UIButton_SourceNPC =
      P::Button(frameObject, "UIButton_SourceNPC", P::Corner(330, 60, 80, 30), P::kButtonFace, {"Đi", 14});
  frame->UIButton_DestinationNPC =
      P::Button(frameObject, "UIButton_DestinationNPC", P::Corner(330, 100, 80, 30), P::kButtonFace, {"Đi", 14});
  frame->UITransform_RequireList = &EscortList(frameObject, "RequireList", P::Corner(10, 150, 200, 90));
  frame->UITransform_AwardMoneyList = &EscortList(frameObject, "AwardMoneyList", P::Corner(215, 150, 200, 90));
  frame->UITransform_AwardItemList = &P::Child(frameObject, "AwardItemList", P::Corner(10, 250, 400, 70));
  // Award items run side by side, unlike the requirements and the money, which are stacked lines.
  frame->UITransform_AwardItemList->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 4;
  frame->UIMark_Completed = &P::Box(frameObject, "UIMark_Completed", P::Corner(330, 300, 80, 50), P::kButtonFace);
  // The mark starts hidden, so a fresh frame does not show the task as completed.
  frame->UIMark_Completed->SetActive(false);
  icon->UI_Frame = frame;
  frameObject.SetActive(false);
}

}  // namespace

// The digit and the money line are registered under names kept by the class that uses them, as
// they have no component class of their own.
void RegisterNoticeTemplates() {
  Register(UIEventBroadboardMini_Content::kTemplate, BuildEventBoardLine);
  Register(UIEventBroadboardMini::kTemplate, BuildEventBoard);
  Register(UIStreakKillNotification::kDigitTemplate, BuildStreakDigit);
  Register(UIStreakKillNotification::kTemplate, BuildStreakKillNotification);
  Register(UICargoCarriageTaskInfo_Frame::kMoneyLineTemplate, BuildEscortMoneyLine);
  Register(UICargoCarriageTaskInfo::kTemplate, BuildCargoCarriageTaskInfo);
}

}  // namespace game::hud_templates
