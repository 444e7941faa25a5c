/*
 * Builds the face panels for a monster, another player and a pet, the companion panel, and the
 * side frame with the task box above the team list. Each builder lays out child objects at fixed
 * places and stores pointers to them in the window's fields; LifeBar is shared by the five parts
 * that show life. The two lists in the side frame are built empty, and their rows are templates of
 * their own, registered next to the windows.
 */
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIRichText.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/hud/UIMiniTaskAndTeamFrame_MiniTaskBox.h"
#include "ui/hud/UIMiniTaskAndTeamFrame_MiniTeamFrame.h"
#include "ui/hud/UIMonsterFace.h"
#include "ui/hud/UIOtherRoleFace.h"
#include "ui/hud/UIPetFace.h"
#include "ui/hud/UIPetPart.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

// The monster, player and pet faces share this place and size, so two of them shown together would
// cover each other.
constexpr engine::Vector2 kFaceAt{340, -10};
constexpr engine::Vector2 kFaceSize{260, 90};
constexpr engine::Color kLifeBack{0.2f, 0.05f, 0.05f, 1};
constexpr engine::Color kLife{0.8f, 0.1f, 0.1f, 1};
constexpr engine::Color kMark{0.9f, 0.8f, 0.2f, 1};

// A life bar at a place: its backing, the fill over it and the "hp/max" text on top.
template <class W>
void LifeBar(W& part, engine::SceneObject& parent, TemplateParts::Place place) {
  // Works for any part that has UIImage_HP and UIText_HP. Fill and text are both children of the
  // backing, so moving or hiding the backing takes the whole bar along, and the text keeps its
  // size when the fill changes.
  engine::SceneObject& back = P::Box(parent, "HPBar", place, kLifeBack);
  auto* fill = P::Add<engine::Image>(back, "Fill", P::Corner(0, 0, place.size.x, place.size.y));
  fill->color = kLife;
  part.UIImage_HP = fill;
  part.UIText_HP = P::Text(back, "UIText_HP", P::Centre({0, 0}, place.size), 14);
}

void BuildMonsterFace(engine::SceneObject& root) {
  auto* face = P::Window<UIMonsterFace>(root, P::Anchored({0, 1}, kFaceAt, kFaceSize), kPanel);
  face->UIImage_Elemental = P::Add<engine::Image>(root, "UIImage_Elemental", P::Corner(6, 20, 50, 50));
  face->UIText_Name = P::Text(root, "UIText_Name", P::Corner(64, 56, 150, 26), kFont);
  face->UIText_Level = P::Text(root, "UIText_Level", P::Corner(216, 56, 40, 26), kFont);
  // The bar ends at 64 + 150 = 214, which leaves room for the button that starts at 218 on the
  // same row.
  LifeBar(*face, root, P::Corner(64, 14, 150, 24));
  face->UIButton_ThuPhuc = P::Button(root, "UIButton_ThuPhuc", P::Corner(218, 10, 38, 32), P::kButtonFace,
                                     {"Thu phục", 12});
}

void BuildOtherRoleFace(engine::SceneObject& root) {
  auto* face = P::Window<UIOtherRoleFace>(root, P::Anchored({0, 1}, kFaceAt, kFaceSize), kPanel);
  engine::SceneObject& portrait = P::Child(root, "UIRoleAvarta", P::Corner(6, 14, 62, 62));
  // The portrait object carries both the component and the button, so the whole square takes the
  // click, and the picture is a child. BuildTeammateInfo wires the same portrait at 52 units; a
  // part added to one is needed in the other.
  auto* avarta = portrait.AddComponent<UIRoleAvarta>();
  avarta->UIButton = portrait.AddComponent<engine::Button>();
  avarta->UIImage_Avarta =
      P::Box(portrait, "UIImage_Avarta", P::Corner(0, 0, 62, 62), P::kPlain).AddComponent<SpriteFromArchive>();
  face->UIRoleAvarta = avarta;
  face->UIText_Name = P::Text(root, "UIText_Name", P::Corner(74, 60, 120, 24), kFont);
  face->UIText_Level = P::Text(root, "UIText_Level", P::Corner(198, 60, 56, 24), kFont);
  face->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(100, 36, 154, 22), 14);
  face->UIImage_FactionElemental = P::Add<engine::Image>(root, "UIImage_FactionElemental", P::Corner(74, 36, 22, 22));
  LifeBar(*face, root, P::Corner(74, 8, 180, 24));
}

void BuildPetFace(engine::SceneObject& root) {
  auto* face = P::Window<UIPetFace>(root, P::Anchored({0, 1}, kFaceAt, kFaceSize), kPanel);
  face->UIText_Name = P::Text(root, "UIText_Name", P::Corner(10, 56, 180, 26), kFont);
  face->UIText_Level = P::Text(root, "UIText_Level", P::Corner(196, 56, 58, 26), kFont);
  // No button shares this row, so the bar can run to 240 of the 260 units.
  LifeBar(*face, root, P::Corner(10, 14, 240, 24));
}

// The portrait's frame stays; what it shows sits on one inner panel, shown only while the companion
// is in the scene.
void BuildPetPart(engine::SceneObject& root) {
  auto* part = P::Window<UIPetPart>(root, P::Anchored({0, 1}, {10, -130}, {240, 60}), kPanel);
  engine::SceneObject& panel = P::Child(root, "UIPanel", P::Corner(0, 0, 240, 60));
  part->UIPanel = &panel;
  part->UIText_Level = P::Text(panel, "UIText_Level", P::Corner(6, 32, 40, 24), kFont);
  part->UIText_Name = P::Text(panel, "UIText_Name", P::Corner(50, 32, 184, 24), kFont);
  // Put on the inner panel and not on the root, so the life bar disappears together with the name
  // and level.
  LifeBar(*part, panel, P::Corner(6, 6, 228, 22));
}

// The row's three lines stack down; the completed mark sits at the end of the name line.
void BuildTaskInfo(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 250, 70));
  auto* row = root.AddComponent<UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo>();
  // The layout group places the lines, which is why their corners are all 0, 0. Their heights, 24
  // + 24 + 22, add up to the row's 70.
  root.AddComponent<engine::VerticalLayoutGroup>();
  row->UIButton = root.AddComponent<engine::Button>();
  row->UIText_Name = P::Text(root, "UIText_Name", P::Corner(0, 0, 250, 24), 16);
  engine::Label* detail = P::Text(root, "UIText_Detail", P::Corner(0, 0, 250, 24), 14);
  // The rich text sits on the label's own object and must be given that label, since adding the
  // component does not set the pointer here.
  row->UIText_Detail = detail->gameObject().AddComponent<UIRichText>();
  row->UIText_Detail->UIText = detail;
  row->UIText_Progress = P::Text(root, "UIText_Progress", P::Corner(0, 0, 250, 22), 14);
  // A child of the name line and not of the row; on the row the layout group would stack it as a
  // fourth line. 226 + 24 = 250 puts it flush with the right end.
  engine::SceneObject& mark =
      P::Box(row->UIText_Name->gameObject(), "UIImage_CompletedMark", P::Corner(226, 0, 24, 24), kMark);
  row->UIImage_CompletedMark = mark.GetComponent<engine::Image>();
}

// A teammate: the portrait on the left, name and level over the life bar, the faction and the
// leader's mark beside it, the more-functions button at the end.
void BuildTeammateInfo(engine::SceneObject& root) {
  // There is no layout group here, so the places must be kept apart by hand: the portrait ends at
  // 54, the texts start at 58, the life bar ends at 220 and the button starts at 224.
  P::Root(root, P::Corner(0, 0, 250, 56));
  auto* row = root.AddComponent<UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo>();
  engine::SceneObject& portrait = P::Child(root, "UIRoleAvarta", P::Corner(2, 2, 52, 52));
  auto* avarta = portrait.AddComponent<UIRoleAvarta>();
  avarta->UIButton = portrait.AddComponent<engine::Button>();
  avarta->UIImage_Avarta =
      P::Box(portrait, "UIImage_Avarta", P::Corner(0, 0, 52, 52), P::kPlain).AddComponent<SpriteFromArchive>();
  row->UIRoleAvarta = avarta;
  row->UIText_Name = P::Text(root, "UIText_Name", P::Corner(58, 32, 110, 22), 14);
  row->UIText_Level = P::Text(root, "UIText_Level", P::Corner(170, 32, 30, 22), 14);
  // Held as a scene object, while the task row's completed mark is held as an image; code that
  // shows or hides the two has to treat them differently.
  row->UIImage_TeamLeader = &P::Box(root, "UIImage_TeamLeader", P::Corner(202, 34, 18, 18), kMark);
  row->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(58, 4, 70, 20), 12);
  LifeBar(*row, root, P::Corner(130, 4, 90, 20));
  row->UIButton_MoreFunctions =
      P::Button(root, "UIButton_MoreFunctions", P::Corner(224, 14, 24, 28), P::kButtonFace, {"...", 12});
}

// The task box on top, the team list under it with its button to the team window.
void BuildMiniTaskAndTeamFrame(engine::SceneObject& root) {
  // Used both as the starting place and as VisiblePosition, so the frame starts out shown and
  // slides back to exactly where it was built.
  constexpr engine::Vector2 kShown{10, 0};
  auto* frame = P::Window<UIMiniTaskAndTeamFrame>(root, P::Anchored({0, 0.5f}, kShown, {260, 420}), kPanel);
  frame->VisiblePosition = kShown;
  // With its left edge at -270 the 260 wide frame ends at -10, off screen. The show button, at 262
  // inside the frame, then spans -8 to 22 and can still be clicked.
  frame->InvisiblePosition = {-270, 0};
  frame->AnimationDuration = 0.3f;
  // The frame's height of 420 is split at 200: tasks take the upper 220, the team the lower 200.
  // Both lists are 250 wide to match their rows.
  engine::SceneObject& box = P::Child(root, "UI_MiniTaskBox", P::Corner(0, 200, 260, 220));
  auto* tasks = box.AddComponent<UIMiniTaskAndTeamFrame_MiniTaskBox>();
  engine::SceneObject& list = P::Child(box, "UIList", P::Corner(5, 5, 250, 210));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  tasks->UIList = &list;
  frame->UI_MiniTaskBox = tasks;
  engine::SceneObject& team = P::Child(root, "UI_MiniTeamFrame", P::Corner(0, 0, 260, 200));
  auto* mates = team.AddComponent<UIMiniTaskAndTeamFrame_MiniTeamFrame>();
  engine::SceneObject& rows = P::Child(team, "UIList", P::Corner(5, 30, 250, 168));
  rows.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  mates->UIList = &rows;
  mates->UIButton_OpenTeamBox =
      P::Button(team, "UIButton_OpenTeamBox", P::Corner(5, 2, 250, 26), P::kButtonFace, {"Tổ đội", 14});
  frame->UI_MiniTeamFrame = mates;
  // Both buttons have the same place, one for each state of the frame, just outside its 260 width.
  frame->UIButton_Hide = P::Button(root, "UIButton_Hide", P::Corner(262, 190, 30, 40), P::kButtonFace, {"<", 18});
  frame->UIButton_Show = P::Button(root, "UIButton_Show", P::Corner(262, 190, 30, 40), P::kButtonFace, {">", 18});
}

}  // namespace

void RegisterFaceAndTaskTemplates() {
  Register(UIOtherRoleFace::kTemplate, BuildOtherRoleFace);
  Register(UIMonsterFace::kTemplate, BuildMonsterFace);
  Register(UIPetFace::kTemplate, BuildPetFace);
  Register(UIPetPart::kTemplate, BuildPetPart);
  // The two row templates are registered as well, because the lists start without rows and need
  // them to be filled.
  Register(UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo::kTemplate, BuildTaskInfo);
  Register(UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo::kTemplate, BuildTeammateInfo);
  Register(UIMiniTaskAndTeamFrame::kTemplate, BuildMiniTaskAndTeamFrame);
}

}  // namespace game::hud_templates
