/*
 * Builds the object trees of the companion detail windows and their list rows in code, and
 * registers each builder under its window's template name. A builder gives the root its rect and
 * face, adds the window's component, then makes the children and stores each in a handle of that
 * component. Small helpers make the parts the windows have in common: text lines, close button,
 * star row, skill grid and figure columns. Positions are written out by hand in the root's own
 * coordinates with y growing upwards, so moving or resizing one part means checking its
 * neighbours.
 */
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/pet/PetCommon.h"
#include "ui/pet/PetTemplates.h"
#include "ui/pet/UIAdvertisePet.h"
#include "ui/pet/UIChanNguyen.h"
#include "ui/pet/UIOtherRolePet.h"
#include "ui/pet/UIOtherRolePet_PetInfo.h"
#include "ui/pet/UIPetInfo.h"
#include "ui/pet/UIPet_PetChanNguyenInfo.h"
#include "ui/pet/UIPet_StudySkill.h"
#include "ui/pet/UISelectPet.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kPetDetailFont = 16;
// Both the height of a text line and the step between the rows of PetFigureColumn, so a change
// moves the figures as well.
constexpr float kPetDetailLine = 24;
constexpr engine::Vector2 kPetSkillCell{48, 48};
// The width is shared by the row templates and the lists that hold them; the row in
// BuildChanNguyenRow is 20 higher for a third line of text.
constexpr engine::Vector2 kPetRow{260, 40};
// The side of a square item slot. The slot columns step by this plus 2, so ten slots take 10 * 58
// - 2 = 578 in height.
constexpr float kPetSlot = 56;

// The default width of 180 fits the 190 step between figure columns, leaving a gap of 10. Labels
// placed closer together have to pass a smaller width.
engine::Label* PetDetailText(engine::SceneObject& root, const char* name, float x, float y, float width = 180) {
  return P::Text(root, name, P::Corner(x, y, width, kPetDetailLine), kPetDetailFont);
}

// The button is 36 square and starts 44 in from the right and top edges, which leaves a margin of
// 8. `size` must be the size given to the root, or the button leaves its corner: for 640 by 600 it
// lies at (596, 556).
engine::Button* PetDetailClose(engine::SceneObject& root, engine::Vector2 size) {
  return P::Button(root, "UIButton_Close", P::Corner(size.x - 44, size.y - 44, 36, 36), P::kButtonFace, {"X", 20});
}

// A horizontal row of star icons sharing its container with the short description.
engine::Handle<engine::SceneObject> PetStarContainer(engine::SceneObject& root, float x, float y,
                                                     engine::Handle<engine::Label>& description) {
  engine::SceneObject& stars = P::Child(root, "Stars", P::Corner(x, y, 300, 24));
  stars.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 2;
  // The description is a child of the star container, so the layout group places it in one row
  // with the icons. DrawPetStars destroys only the icons it is handed in its vector, so this label
  // outlives every redraw. The caller's handle is filled through the reference, as the return
  // value is the container.
  description = P::Text(stars, "UIText_ShortDescription", P::Corner(0, 0, 120, 24), 14);
  return engine::Handle<engine::SceneObject>(&stars);
}

engine::Handle<engine::SceneObject> PetSkillContainer(engine::SceneObject& root, float x, float y) {
  engine::SceneObject& skills = P::Child(root, "SkillList", P::Corner(x, y, 420, 110));
  // Seven cells fit across the width of 420: 7 * 48 + 6 * 6 = 372, while an eighth would need 426.
  // Two rows take 102 of the 110 in height.
  auto* grid = skills.AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kPetSkillCell;
  grid->spacing = {6, 6};
  return engine::Handle<engine::SceneObject>(&skills);
}

// The derived figures, two columns of labels from (x, y) down, in the order they are given.
template <std::size_t N>
void PetFigureColumn(engine::SceneObject& root, float x, float y,
                     const std::pair<const char*, engine::Handle<engine::Label>*> (&labels)[N]) {
  // Even indexes go to the left column and odd ones to the right, with a new row after each pair.
  // For i = 5 the offsets are 190 and 2 * 24 = 48, so from (290, 220) the label lands at (480,
  // 172). Each made label is written through the pointer into the window's own handle, and N comes
  // from the braced list, so an added pair needs no count changed.
  for (std::size_t i = 0; i < N; ++i) {
    const float col = static_cast<float>(i % 2) * 190;
    const float row = static_cast<float>(i / 2) * kPetDetailLine;
    *labels[i].second = PetDetailText(root, labels[i].first, x + col, y - row);
  }
}

void BuildPetInfo(engine::SceneObject& root) {
  // One constant feeds both the root's rect and the close button, which keeps the button in the
  // corner when the window is resized.
  constexpr engine::Vector2 size{640, 600};
  P::Root(root, P::Centre({0, 0}, size), P::kPanel);
  auto* w = root.AddComponent<UIPetInfo>();
  w->UIButton_Close = PetDetailClose(root, size);
  // This also fills UIText_ShortDescription, which is why no separate line makes that label.
  w->transformStarList = PetStarContainer(root, 16, 560, w->UIText_ShortDescription);
  w->UIText_ResName = PetDetailText(root, "UIText_ResName", 16, 530);
  w->UIText_Type = PetDetailText(root, "UIText_Type", 200, 530);
  w->UI_Preview = P::Add<engine::Image>(root, "UI_Preview", P::Corner(16, 320, 200, 200));
  // PetPreview shows and hides the image it is given, so it has to hold the same object as
  // UI_Preview before the window first calls Show.
  w->petPreview.Image = w->UI_Preview;
  w->UIText_Name = PetDetailText(root, "UIText_Name", 230, 490);
  w->UIText_Level = PetDetailText(root, "UIText_Level", 230, 466);
  w->UIText_Joyful = PetDetailText(root, "UIText_Joyful", 230, 442);
  w->UIText_Life = PetDetailText(root, "UIText_Life", 230, 418);
  w->UIText_Enlightenment = PetDetailText(root, "UIText_Enlightenment", 230, 394);
  w->transformSkillList = PetSkillContainer(root, 16, 190);
  // The order of the pairs is the order on screen, read left to right and then down. The defence
  // label is UIText_PDef in this window, while the other two windows with these figures name it
  // UIText_Def.
  PetFigureColumn(root, 16, 160,
                  {{"UIText_Str", &w->UIText_Str}, {"UIText_Dex", &w->UIText_Dex}, {"UIText_Sta", &w->UIText_Sta},
                   {"UIText_Int", &w->UIText_Int}, {"UIText_RemainPoints", &w->UIText_RemainPoints},
                   {"UIText_PAtk", &w->UIText_PAtk}, {"UIText_MAtk", &w->UIText_MAtk}, {"UIText_Hit", &w->UIText_Hit},
                   {"UIText_Dodge", &w->UIText_Dodge}, {"UIText_AtkSpeed", &w->UIText_AtkSpeed},
                   {"UIText_CastSpeed", &w->UIText_CastSpeed}, {"UIText_PDef", &w->UIText_PDef},
                   {"UIText_PoisonRes", &w->UIText_PoisonRes}, {"UIText_IceRes", &w->UIText_IceRes},
                   {"UIText_FireRes", &w->UIText_FireRes}, {"UIText_LightningRes", &w->UIText_LightningRes}});
}

void BuildOtherRolePetRow(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kPetRow.x, kPetRow.y), P::kButtonFace);
  auto* row = root.AddComponent<UIOtherRolePet_PetInfo>();
  // The toggle sits on the row's root object and not on a child, unlike in BuildChanNguyenRow.
  auto* toggle = root.AddComponent<engine::Toggle>();
  auto* sprite = root.AddComponent<UIToggleSprite>();
  // The row component keeps the UIToggleSprite, not the bare toggle, so the sprite must be given
  // its toggle here for the row to reach it.
  sprite->UIToggle = toggle;
  row->UIToggle = sprite;
  row->UIText_PetName = P::Text(root, "UIText_PetName", P::Corner(6, 20, 120, 20), 14);
  row->UIText_PetResName = P::Text(root, "UIText_PetResName", P::Corner(6, 0, 120, 20), 12);
  row->UIText_TaiPhu = P::Text(root, "UIText_TaiPhu", P::Corner(140, 10, 110, 20), 14);
}

void BuildOtherRolePet(engine::SceneObject& root) {
  constexpr engine::Vector2 size{980, 640};
  P::Root(root, P::Centre({0, 0}, size), P::kPanel);
  auto* w = root.AddComponent<UIOtherRolePet>();
  w->UIButton_Close = PetDetailClose(root, size);
  w->UIText_Title = P::Text(root, "UIText_Title", P::Corner(300, 600, 380, 30), 20);
  // The list is exactly as wide as a row, and the vertical group stacks the rows with a gap of 4.
  // The ToggleGroup is only placed on the container; neither row builder assigns its toggle to it.
  engine::SceneObject& list = P::Child(root, "PetList", P::Corner(16, 16, kPetRow.x, 560));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  list.AddComponent<engine::ToggleGroup>();
  w->transformPetList = engine::Handle<engine::SceneObject>(&list);
  w->transformStarList = PetStarContainer(root, 290, 560, w->UIText_ShortDescription);
  w->UIText_PetResName = PetDetailText(root, "UIText_PetResName", 290, 530);
  w->UIText_PetType = PetDetailText(root, "UIText_PetType", 480, 530);
  w->UIImage_PetPreview = P::Add<engine::Image>(root, "UIImage_PetPreview", P::Corner(290, 320, 200, 200));
  w->petPreview.Image = w->UIImage_PetPreview;
  w->UIText_PetName = PetDetailText(root, "UIText_PetName", 500, 490);
  w->UIText_PetLevel = PetDetailText(root, "UIText_PetLevel", 500, 466);
  // Each bar shares its y with the text to its right: the bar ends at 680 and the text begins at
  // 690. ShowPetBar takes such a label and bar as a pair.
  w->UISlider_PetExp = P::Child(root, "UISlider_PetExp", P::Corner(500, 442, 180, 20)).AddComponent<engine::Slider>();
  w->UIText_PetExp = PetDetailText(root, "UIText_PetExp", 690, 442);
  w->UISlider_PetHP = P::Child(root, "UISlider_PetHP", P::Corner(500, 418, 180, 20)).AddComponent<engine::Slider>();
  w->UIText_PetHP = PetDetailText(root, "UIText_PetHP", 690, 418);
  w->UIText_PetEnlightenment = PetDetailText(root, "UIText_PetEnlightenment", 500, 394);
  w->UIText_Joyful = PetDetailText(root, "UIText_Joyful", 500, 370);
  w->UIText_Life = PetDetailText(root, "UIText_Life", 690, 370);
  w->transformSkillList = PetSkillContainer(root, 290, 190);
  PetFigureColumn(root, 290, 160,
                  {{"UIText_Str", &w->UIText_Str}, {"UIText_Dex", &w->UIText_Dex}, {"UIText_Sta", &w->UIText_Sta},
                   {"UIText_Int", &w->UIText_Int}, {"UIText_RemainPoints", &w->UIText_RemainPoints},
                   {"UIText_PAtk", &w->UIText_PAtk}, {"UIText_MAtk", &w->UIText_MAtk}, {"UIText_Hit", &w->UIText_Hit},
                   {"UIText_Dodge", &w->UIText_Dodge}, {"UIText_AtkSpeed", &w->UIText_AtkSpeed},
                   {"UIText_CastSpeed", &w->UIText_CastSpeed}, {"UIText_Def", &w->UIText_Def},
                   {"UIText_PoisonRes", &w->UIText_PoisonRes}, {"UIText_IceRes", &w->UIText_IceRes},
                   {"UIText_FireRes", &w->UIText_FireRes}, {"UIText_LightningRes", &w->UIText_LightningRes}});
  // The slots in worn-position order, placed top down.
  for (std::size_t i = 0; i < kPetSlotCount; ++i) {
    // The first slot reaches up to 540 + 56 = 596, exactly where the close button begins, and the
    // tenth lies at 540 - 9 * 58 = 18, still inside the panel. A larger slot or gap would push the
    // column over one of these limits.
    const float y = 540 - static_cast<float>(i) * (kPetSlot + 2);
    // The index ties three things together: the name of the child, the handle in equips and the
    // worn position (21 is index 0). Fill puts items on slots by this index, so all ten handles
    // must be set in this order.
    w->equips.Slots[i] = BuildItemBox<UIItemBox>(P::Child(root, kPetSlotNames[i], P::Corner(size.x - 80, y, kPetSlot, kPetSlot)));
  }
}

void BuildChanNguyenRow(engine::SceneObject& root) {
  // Three text lines of 20 make up the height of 60, at y 40, 20 and 0.
  P::Root(root, P::Corner(0, 0, kPetRow.x, kPetRow.y + 20), P::kButtonFace);
  auto* row = root.AddComponent<UIPet_PetChanNguyenInfo>();
  auto* toggle = P::Toggle(root, "UIToggle", P::Corner(2, 2, 20, 20), P::kButtonFace, nullptr);
  // The sprite component goes on the toggle's own small object, as the toggle here is a child of
  // the row and not the row itself.
  auto* sprite = toggle->gameObject().AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  row->UIToggle = sprite;
  row->UIText_PetName = P::Text(root, "UIText_PetName", P::Corner(26, 40, 120, 20), 14);
  row->UIText_PetResName = P::Text(root, "UIText_PetResName", P::Corner(26, 20, 120, 20), 12);
  row->UIText_Status = P::Text(root, "UIText_Status", P::Corner(26, 0, 120, 20), 12);
  row->UIText_TaiPhu = P::Text(root, "UIText_TaiPhu", P::Corner(150, 40, 100, 20), 14);
  row->UIText_NguHanh = P::Text(root, "UIText_NguHanh", P::Corner(150, 20, 100, 20), 14);
  // All nine images get the same strip, 4 high along the bottom of the row, so they lie over one
  // another and the active ones decide what is seen. The builder makes no choice among them.
  const std::pair<const char*, engine::Handle<engine::Image>*> images[] = {
      {"UIImage_CorlorHeKim", &row->UIImage_CorlorHeKim},   {"UIImage_CorlorHeMoc", &row->UIImage_CorlorHeMoc},
      {"UIImage_CorlorHeThuy", &row->UIImage_CorlorHeThuy}, {"UIImage_CorlorHeHoa", &row->UIImage_CorlorHeHoa},
      {"UIImage_CorlorHeTho", &row->UIImage_CorlorHeTho},   {"UIImage_KhungVang", &row->UIImage_KhungVang},
      {"UIImage_KhungTim", &row->UIImage_KhungTim},         {"UIImage_EffectVang", &row->UIImage_EffectVang},
      {"UIImage_EffectTim", &row->UIImage_EffectTim}};
  for (const auto& [name, image] : images) *image = P::Add<engine::Image>(root, name, P::Corner(0, 0, kPetRow.x, 4));
}

// The fixed width of 110 goes with the step of 120 in the bottom button row, which leaves 10
// between neighbours. A longer caption has to fit this width.
engine::Button* ChanNguyenButton(engine::SceneObject& root, const char* name, const char* caption, float x, float y) {
  return P::Button(root, name, P::Corner(x, y, 110, 32), P::kButtonFace, {caption, 14});
}

void BuildChanNguyen(engine::SceneObject& root) {
  constexpr engine::Vector2 size{1040, 680};
  P::Root(root, P::Centre({0, 0}, size), P::kPanel);
  auto* w = root.AddComponent<UIChanNguyen>();
  w->UIButton_Close = PetDetailClose(root, size);
  engine::SceneObject& list = P::Child(root, "PetList", P::Corner(16, 16, kPetRow.x, 600));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  list.AddComponent<engine::ToggleGroup>();
  w->transformPetList = engine::Handle<engine::SceneObject>(&list);
  w->UIText_ShortDescription = PetDetailText(root, "UIText_ShortDescription", 290, 640);
  w->UIText_PetResName = PetDetailText(root, "UIText_PetResName", 290, 610);
  w->UIText_NguHanh = PetDetailText(root, "UIText_NguHanh", 480, 610);
  w->UIText_PetType = PetDetailText(root, "UIText_PetType", 670, 610);
  w->UIImage_PetPreview = P::Add<engine::Image>(root, "UIImage_PetPreview", P::Corner(290, 380, 200, 200));
  // The same pairing as in the other windows: the preview draws into this image, so the handle is
  // set before any selection can call Show.
  w->petPreview.Image = w->UIImage_PetPreview;
  // The name is an input field here, where the other windows have a label, because this window can
  // rename. Field and button share a middle line: 560 + 14 and 558 + 16 are both 574.
  w->UIInput_PetName = P::Field(root, "UIInput_PetName", P::Corner(500, 560, 180, 28), P::kButtonFace, kPetDetailFont);
  w->UIButton_ChangeName = ChanNguyenButton(root, "UIButton_ChangeName", "Đổi tên", 690, 558);
  w->UIText_PetLevel = PetDetailText(root, "UIText_PetLevel", 500, 530);
  w->UISlider_PetExp = P::Child(root, "UISlider_PetExp", P::Corner(500, 506, 180, 20)).AddComponent<engine::Slider>();
  w->UIText_PetExp = PetDetailText(root, "UIText_PetExp", 690, 506);
  w->UISlider_PetHP = P::Child(root, "UISlider_PetHP", P::Corner(500, 482, 180, 20)).AddComponent<engine::Slider>();
  w->UIText_PetHP = PetDetailText(root, "UIText_PetHP", 690, 482);
  w->UIText_PetEnlightenment = PetDetailText(root, "UIText_PetEnlightenment", 500, 458);
  w->UIButton_GiveItems = ChanNguyenButton(root, "UIButton_GiveItems", "Tặng quà", 690, 456);
  w->UIText_Joyful = PetDetailText(root, "UIText_Joyful", 500, 430);
  w->UIButton_FeedJoy = ChanNguyenButton(root, "UIButton_FeedJoy", "Vui vẻ", 690, 428);
  w->UIText_Life = PetDetailText(root, "UIText_Life", 500, 402);
  w->UIButton_FeedLife = ChanNguyenButton(root, "UIButton_FeedLife", "Tuổi thọ", 690, 400);
  w->UIButton_Advertise = ChanNguyenButton(root, "UIButton_Advertise", "Quảng bá", 500, 370);
  // The narrower width of 90 lets two labels stand between the button that ends at 610 and the
  // icon that starts at 820: they cover 620 to 710 and 720 to 810.
  w->UIText_NguyenKhi = PetDetailText(root, "UIText_NguyenKhi", 620, 372, 90);
  w->UIText_SLThiep = PetDetailText(root, "UIText_SLThiep", 720, 372, 90);
  // Despite its name the handle holds a SpriteFromArchive on a plain box, not a UIItemBox, so it
  // can show an icon but takes no item.
  w->UIItemBox_ItemIconT =
      P::Box(root, "UIItemBox_ItemIconT", P::Corner(820, 366, 36, 36), P::kPlain).AddComponent<SpriteFromArchive>();
  w->UIButton_NgungTu = ChanNguyenButton(root, "UIButton_NgungTu", "Ngưng Tụ", 870, 370);
  w->transformSkillList = PetSkillContainer(root, 290, 250);
  // Sixteen figures make eight rows, the lowest at 220 - 7 * 24 = 52, just above the button row,
  // which ends at 48. One more pair of figures would run into those buttons.
  PetFigureColumn(root, 290, 220,
                  {{"UIText_Str", &w->UIText_Str}, {"UIText_Dex", &w->UIText_Dex}, {"UIText_Sta", &w->UIText_Sta},
                   {"UIText_Int", &w->UIText_Int}, {"UIText_RemainPoints", &w->UIText_RemainPoints},
                   {"UIText_PAtk", &w->UIText_PAtk}, {"UIText_MAtk", &w->UIText_MAtk}, {"UIText_Hit", &w->UIText_Hit},
                   {"UIText_Dodge", &w->UIText_Dodge}, {"UIText_AtkSpeed", &w->UIText_AtkSpeed},
                   {"UIText_CastSpeed", &w->UIText_CastSpeed}, {"UIText_Def", &w->UIText_Def},
                   {"UIText_PoisonRes", &w->UIText_PoisonRes}, {"UIText_IceRes", &w->UIText_IceRes},
                   {"UIText_FireRes", &w->UIText_FireRes}, {"UIText_LightningRes", &w->UIText_LightningRes}});
  // The right figure column ends at 290 + 190 + 180 = 660, so both buttons stand clear of it at
  // 680.
  w->UIButton_Dispute = ChanNguyenButton(root, "UIButton_Dispute", "Phân phối", 680, 196);
  w->UIButton_ResetAttributes = ChanNguyenButton(root, "UIButton_ResetAttributes", "Tẩy điểm", 680, 160);
  const std::pair<const char*, engine::Handle<UIItemBox>*> cards[] = {{"UIItem_CNO1", &w->UIItem_CNO1},
                                                                       {"UIItem_CNO2", &w->UIItem_CNO2},
                                                                       {"UIItem_CNO3", &w->UIItem_CNO3},
                                                                       {"UIItem_CNO4", &w->UIItem_CNO4}};
  // The four boxes form a square of two by two with a step of 60, that is the slot of 56 and a gap
  // of 4. Index 3 lands at (880, 230).
  for (std::size_t i = 0; i < std::size(cards); ++i)
    *cards[i].second = BuildItemBox<UIItemBox>(
        P::Child(root, cards[i].first, P::Corner(820 + static_cast<float>(i % 2) * 60, 290 - static_cast<float>(i / 2) * 60, kPetSlot, kPetSlot)));
  // The slots in worn-position order, placed top down.
  for (std::size_t i = 0; i < kPetSlotCount; ++i) {
    // The column runs from 600 down to 600 - 9 * 58 = 78, which keeps it above the bottom button
    // row.
    const float y = 600 - static_cast<float>(i) * (kPetSlot + 2);
    w->equips.Slots[i] = BuildItemBox<UIItemBox>(P::Child(root, kPetSlotNames[i], P::Corner(size.x - 80, y, kPetSlot, kPetSlot)));
  }
  // This button and the next take the same rect, so they cover each other while both are active,
  // and neither is hidden here. Move them together.
  w->UIButton_Call = ChanNguyenButton(root, "UIButton_Call", "Xuất chiến", 290, 16);
  w->UIButton_CallBack = ChanNguyenButton(root, "UIButton_CallBack", "Nghỉ ngơi", 290, 16);
  w->UIButton_Release = ChanNguyenButton(root, "UIButton_Release", "Sa thải", 410, 16);
  w->UIButton_OpenStudySkill = ChanNguyenButton(root, "UIButton_OpenStudySkill", "Học kỹ năng", 530, 16);
  w->UIButton_ShowMoreHint = ChanNguyenButton(root, "UIButton_ShowMoreHint", "?", 650, 16);
  // Both extra panels are built with the window but start inactive, so it opens without them. The
  // handles are stored first, which lets the window switch the panels on later without looking for
  // them.
  w->UI_ExpandedHint = AddPetMoreHint(root);
  w->UI_ExpandedHint->gameObject().SetActive(false);
  w->UI_AssignAttributes = AddPetAssignAttributes(root);
  w->UI_AssignAttributes->gameObject().SetActive(false);
}

// The small windows: a panel with a close button (no Part gives more of them).
template <class W>
void BuildSmallPetWindow(engine::SceneObject& root) {
  // The template works for any component type with a UIButton_Close handle; nothing else is asked
  // of W.
  constexpr engine::Vector2 size{480, 320};
  P::Root(root, P::Centre({0, 0}, size), P::kPanel);
  auto* w = root.AddComponent<W>();
  w->UIButton_Close = PetDetailClose(root, size);
}

}  // namespace

void RegisterPetDetailTemplates() {
  RegisterWidgetTemplates();
  // Each entry pairs a window's own kTemplate with a plain function pointer, so a builder has to
  // be a free function or a template instance with this exact signature. A new window needs its
  // entry here, or its name stays unregistered by this function.
  const std::pair<const char*, void (*)(engine::SceneObject&)> templates[] = {
      {UIPetInfo::kTemplate, BuildPetInfo},
      {UIOtherRolePet_PetInfo::kTemplate, BuildOtherRolePetRow},
      {UIOtherRolePet::kTemplate, BuildOtherRolePet},
      {UIPet_PetChanNguyenInfo::kTemplate, BuildChanNguyenRow},
      {UIChanNguyen::kTemplate, BuildChanNguyen},
      {UIPet_StudySkill::kTemplate, BuildSmallPetWindow<UIPet_StudySkill>},
      {UIAdvertisePet::kTemplate, BuildSmallPetWindow<UIAdvertisePet>},
      {UISelectPet::kTemplate, BuildSmallPetWindow<UISelectPet>},
  };
  for (const auto& [name, build] : templates) CanvasManager::RegisterUITemplate(name, build);
}

}  // namespace game
