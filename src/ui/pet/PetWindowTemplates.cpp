/*
 * Builds the companion window and its roster row in code and registers both builders with
 * CanvasManager. A builder gets the root object, adds the window or row component, then creates
 * each part and stores it in the matching handle of that component. BuildPet does much of this
 * from tables that pair an object name with a member pointer. The rules popup and the point panel
 * have functions of their own, open to other companion windows, and BuildPet calls them last.
 * Positions are corner coordinates with y growing upwards.
 */
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/pet/PetTemplates.h"
#include "ui/pet/UIPet.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kPetFont = 16;
// The corner positions in BuildPet are written for this size: the close button at x 1076, 36 wide,
// ends at 1112, 8 short of the right edge. Another size needs those numbers moved by hand.
constexpr engine::Vector2 kPetWindowSize{1120, 640};
// The roster list takes its width from here too, so row and list stay equally wide. The row's
// status text starts at 160 and is 76 wide, ending at 236 of the 240.
constexpr engine::Vector2 kPetRowSize{240, 56};
constexpr float kPetSlotSize = 80;
// The figure texts are this less 2 high and their lines this less 4 apart, so 24 and 22.
constexpr float kPetLine = 26;

// The slider sits on the 220 by 12 box itself; its value is not set here.
engine::Slider* PetBarPart(engine::SceneObject& parent, const char* name, float x, float y) {
  engine::SceneObject& track = P::Box(parent, name, P::Corner(x, y, 220, 12), P::kButtonFace);
  return track.AddComponent<engine::Slider>();
}

// The row keeps the UIToggleSprite as its toggle, and the sprite in turn needs the engine toggle,
// so both sit on the root and are joined before the row gets the sprite.
void BuildPetInfoRow(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kPetRowSize.x, kPetRowSize.y), P::kButtonFace);
  auto* row = root.AddComponent<UIPet_PetInfo>();
  engine::Toggle* toggle = root.AddComponent<engine::Toggle>();
  auto* sprite = root.AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  row->UIToggle = sprite;
  row->UIText_PetName = P::Text(root, "UIText_PetName", P::Corner(8, 28, 150, 24), kPetFont);
  row->UIText_PetResName = P::Text(root, "UIText_PetResName", P::Corner(8, 4, 150, 24), 14);
  row->UIText_Status = P::Text(root, "UIText_Status", P::Corner(160, 16, 76, 24), 14);
}

// Fills a popup component already on root. The numbers fit the 600 by 320 box of AddPetMoreHint:
// the text is 568 wide, leaving 16 on either side, and its top at 264 stays below the close button
// at 276.
void BuildMoreHint(engine::SceneObject& root, UIPet_MoreHintPopup& popup) {
  popup.UIText_Hint = P::Text(root, "UIText_Hint", P::Corner(16, 16, 568, 248), 14);
  popup.UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(548, 276, 36, 36), P::kButtonFace, {"X", 20});
}

// The roster on the left, the chosen companion's figures in the middle, its equipment around the
// preview and its skills and stars on the right, the actions along the bottom.
void BuildPet(engine::SceneObject& root) {
  auto* w = P::Window<UIPet>(root, P::Centre({0, 0}, kPetWindowSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 600, 300, 32), 22)->SetText("Đồng Hành");
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(1076, 598, 36, 36), P::kButtonFace, {"X", 20});

  engine::SceneObject& list = P::Child(root, "UI_PetList", P::Corner(16, 80, kPetRowSize.x, 500));
  auto* listLayout = list.AddComponent<engine::VerticalLayoutGroup>();
  listLayout->spacing = 4;
  list.AddComponent<engine::ToggleGroup>();
  w->UI_PetList = &list;

  // Figures: a caption and a value per line.
  const struct {
    const char* caption;
    // Names the value label and, with _Caption added, the text beside it. The member pointer below
    // picks the window handle that takes the label, so a new figure needs a row here and a handle
    // in UIPet.
    const char* name;
    engine::Handle<engine::Label> UIPet::*label;
  } figures[] = {
      {"Tên gốc", "UIText_PetResName", &UIPet::UIText_PetResName},
      {"Loại", "UIText_PetType", &UIPet::UIText_PetType},
      {"Cấp", "UIText_PetLevel", &UIPet::UIText_PetLevel},
      {"Kinh nghiệm", "UIText_PetExp", &UIPet::UIText_PetExp},
      {"Sinh lực", "UIText_PetHP", &UIPet::UIText_PetHP},
      {"Lĩnh ngộ", "UIText_PetEnlightenment", &UIPet::UIText_PetEnlightenment},
      {"Vui vẻ", "UIText_Joyful", &UIPet::UIText_Joyful},
      {"Tuổi thọ", "UIText_Life", &UIPet::UIText_Life},
      {"Sức mạnh", "UIText_Str", &UIPet::UIText_Str},
      {"Thân pháp", "UIText_Dex", &UIPet::UIText_Dex},
      {"Sinh khí", "UIText_Sta", &UIPet::UIText_Sta},
      {"Nội công", "UIText_Int", &UIPet::UIText_Int},
      {"Tiềm năng", "UIText_RemainPoints", &UIPet::UIText_RemainPoints},
      {"Ngoại công", "UIText_PAtk", &UIPet::UIText_PAtk},
      {"Nội công", "UIText_MAtk", &UIPet::UIText_MAtk},
      {"Chính xác", "UIText_Hit", &UIPet::UIText_Hit},
      {"Né tránh", "UIText_Dodge", &UIPet::UIText_Dodge},
      {"Tốc đánh", "UIText_AtkSpeed", &UIPet::UIText_AtkSpeed},
      {"Tốc xuất chiêu", "UIText_CastSpeed", &UIPet::UIText_CastSpeed},
      {"Phòng thủ", "UIText_Def", &UIPet::UIText_Def},
      {"Kháng độc", "UIText_PoisonRes", &UIPet::UIText_PoisonRes},
      {"Kháng băng", "UIText_IceRes", &UIPet::UIText_IceRes},
      {"Kháng hỏa", "UIText_FireRes", &UIPet::UIText_FireRes},
      {"Kháng lôi", "UIText_LightningRes", &UIPet::UIText_LightningRes},
  };
  // Lines go down from 560 in steps of 22: the third stands at 516 and the last of the 24 at 54.
  // The values end at x 554, just left of the equipment at 560.
  float y = 560;
  for (const auto& f : figures) {
    P::Text(root, std::string(f.name) + "_Caption", P::Corner(272, y, 110, kPetLine - 2), 14)->SetText(f.caption);
    w->*f.label = P::Text(root, f.name, P::Corner(384, y, 170, kPetLine - 2), 14);
    y -= kPetLine - 4;
  }
  w->UISlider_PetExp = PetBarPart(root, "UISlider_PetExp", 272, 60);
  w->UISlider_PetHP = PetBarPart(root, "UISlider_PetHP", 272, 44);
  w->UIText_SkillLevelText = P::Text(root, "UIText_SkillLevelText", P::Corner(900, 380, 200, 24), 14);

  w->UIInput_PetName = P::Field(root, "UIInput_PetName", P::Corner(580, 560, 200, 32), P::kButtonFace, kPetFont);
  w->UIButton_ChangeName =
      P::Button(root, "UIButton_ChangeName", P::Corner(786, 560, 90, 32), P::kButtonFace, {"Đổi tên", 14});
  w->UIImage_PetPreview = P::Add<engine::Image>(root, "UIImage_PetPreview", P::Corner(620, 260, 220, 260));

  // Five slots on either side of the preview, top to bottom.
  const char* left[] = {"UIItem_Head", "UIItem_Armor", "UIItem_Belt", "UIItem_Boot", "UIItem_Weapon"};
  // These two lists only place the boxes on screen. The index a box gets in Slots follows
  // kPetSlotNames, through i in the loop below.
  const char* right[] = {"UIItem_Necklace", "UIItem_Cuff", "UIItem_Ring", "UIItem_Amulet", "UIItem_Pendant"};
  for (std::size_t i = 0; i < kPetSlotCount; ++i) {
    const std::string name = kPetSlotNames[i];
    float x = 0, slotY = 0;
    for (int k = 0; k < 5; ++k) {
      // Each place is 86 below the one before: 470 for k 0, 384 for k 1, 126 for k 4. A name found
      // in neither list would stay at 0, 0, so a new slot has to join one of them.
      if (name == left[k]) x = 560, slotY = 470 - k * (kPetSlotSize + 6);
      if (name == right[k]) x = 852, slotY = 470 - k * (kPetSlotSize + 6);
    }
    w->Slots.Slots[i] =
        BuildItemBox<UIItemBox>(P::Child(root, name, P::Corner(x, slotY, kPetSlotSize, kPetSlotSize)));
  }

  engine::SceneObject& stars = P::Child(root, "UI_StarBox", P::Corner(940, 540, 170, 24));
  stars.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 2;
  w->UI_StarBox = &stars;
  engine::SceneObject& skills = P::Child(root, "UI_SkillList", P::Corner(940, 410, 170, 120));
  auto* grid = skills.AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {56, 56};
  grid->spacing = {4, 4};
  w->UI_SkillList = &skills;

  const struct {
    const char* name;
    const char* caption;
    engine::Handle<engine::Button> UIPet::*button;
  } buttons[] = {
      {"UIButton_GiveItems", "Tặng quà", &UIPet::UIButton_GiveItems},
      {"UIButton_FeedJoy", "Cho vui", &UIPet::UIButton_FeedJoy},
      {"UIButton_FeedLife", "Tăng thọ", &UIPet::UIButton_FeedLife},
      {"UIButton_Dispute", "Cộng điểm", &UIPet::UIButton_Dispute},
      {"UIButton_ResetAttributes", "Tẩy điểm", &UIPet::UIButton_ResetAttributes},
      {"UIButton_Call", "Xuất chiến", &UIPet::UIButton_Call},
      {"UIButton_CallBack", "Nghỉ ngơi", &UIPet::UIButton_CallBack},
      {"UIButton_Release", "Sa thải", &UIPet::UIButton_Release},
      {"UIButton_OpenStudySkill", "Học kỹ năng", &UIPet::UIButton_OpenStudySkill},
      {"UIButton_Advertise", "Quảng cáo", &UIPet::UIButton_Advertise},
      {"UIButton_ShowMoreHint", "?", &UIPet::UIButton_ShowMoreHint},
  };
  // Eleven buttons, each 50 wide with no gap, run from 560 to 1110, inside the window's 1120. A
  // twelfth would end at 1160, past the edge.
  float x = 560;
  for (const auto& b : buttons) {
    w->*b.button = P::Button(root, b.name, P::Corner(x, 8, 50, 32), P::kButtonFace, {b.caption, 12});
    x += 50;
  }

  w->UI_ExpandedHint = AddPetMoreHint(root);
  w->UI_AssignAttributes = AddPetAssignAttributes(root);
}

}  // namespace

// Returns the component rather than the box, so that the calling window can keep it in a handle,
// as BuildPet does with UI_ExpandedHint.
UIPet_MoreHintPopup* AddPetMoreHint(engine::SceneObject& root) {
  engine::SceneObject& hint = P::Box(root, "UI_ExpandedHint", P::Centre({0, 0}, {600, 320}), P::kPanel);
  auto* popup = hint.AddComponent<UIPet_MoreHintPopup>();
  BuildMoreHint(hint, *popup);
  return popup;
}

// The inner parts come from BuildRoleRemainPointParts, so only the 420 by 360 box and the
// component are settled here, and a change in that builder shows in this panel too.
UIPet_AssignAttributes* AddPetAssignAttributes(engine::SceneObject& root) {
  engine::SceneObject& assign = P::Box(root, "UI_AssignAttributes", P::Centre({0, 0}, {420, 360}), P::kPanel);
  auto* panel = assign.AddComponent<UIPet_AssignAttributes>();
  BuildRoleRemainPointParts(assign, *panel);
  return panel;
}

// Each builder is registered under the kTemplate of the component it adds, which keeps key and
// class paired.
void RegisterPetWindowTemplates() {
  CanvasManager::RegisterUITemplate(UIPet::kTemplate, BuildPet);
  CanvasManager::RegisterUITemplate(UIPet_PetInfo::kTemplate, BuildPetInfoRow);
}

}  // namespace game
