/*
 * Registers builders for two HUD templates: the player's role panel and the small entry that
 * stands for one buff. BuildRolePart makes the panel's root and passes it to the helpers, which
 * hang their boxes under it. Each component made is stored in a field of the part or of a
 * sub-part, and those fields are how the running UI reaches the objects. The buff entry is built
 * on its own root, because the buff list refers to it by template name and not by pointer.
 */
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UISliderText.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIRolePart.h"
#include "ui/hud/UIRolePart_BuffDetailBox.h"
#include "ui/hud/UIRolePart_BuffInfo.h"
#include "ui/hud/UIRolePart_BuffList.h"
#include "ui/hud/UIRolePart_PKSelectionBox.h"
#include "ui/hud/UIRolePart_PingInfo.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

// Used both to register the entry and to form the list's EntryTemplate, so the two cannot drift
// apart.
constexpr const char* kBuffInfoTemplate = "MainGame/MainUI/UIRolePart_BuffInfo";
constexpr engine::Vector2 kBuffIcon{28, 28};
constexpr int kSmallFont = 13;
constexpr engine::Color kBarBacking{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Color kHPFill{0.8f, 0.15f, 0.15f, 1};
constexpr engine::Color kMPFill{0.2f, 0.4f, 0.9f, 1};
constexpr engine::Color kVitalityFill{0.9f, 0.75f, 0.2f, 1};
constexpr engine::Color kExpFill{0.55f, 0.3f, 0.8f, 1};

// A bar: its backing, the fill drawn to a part of its width, and the text over both.
engine::Image* Bar(engine::SceneObject& parent, const char* name, P::Place place, engine::Color fill,
                   engine::Handle<engine::Label>* text) {
  // The backing takes the place within the panel, while fill and text take a place at (0, 0) of
  // the same size, since their parent is the bar. Passing the original place on would shift them
  // by the bar's own offset. The returned Image is the fill, not the backing, and a null text
  // pointer makes a bar without a label.
  engine::SceneObject& bar = P::Box(parent, name, place, kBarBacking);
  const P::Place whole = P::Corner(0, 0, place.size.x, place.size.y);
  auto* image = P::Box(bar, "Fill", whole, fill).GetComponent<engine::Image>();
  if (text) *text = P::Text(bar, "Text", whole, kSmallFont);
  return image;
}

// The six modes stand one above another beside the PK button.
void BuildPKSelectionBox(engine::SceneObject& panel, UIRolePart& part) {
  // The box starts at x 325, just past the panel's width of 320, and spans y from -100 to 110,
  // which is the panel's height.
  engine::SceneObject& box = P::Box(panel, "UIRolePart_PKSelectionBox", P::Corner(325, -100, 60, 210), kPanel);
  auto* selection = box.AddComponent<UIRolePart_PKSelectionBox>();
  // This array and the names below are parallel: index i picks the handle, the object name and the
  // slot, so a mode must be added at the same index in both, and the loop's 6 raised with them.
  engine::Handle<engine::Button>* buttons[] = {&selection->UIButton_Peace, &selection->UIButton_Team,
                                               &selection->UIButton_Guild, &selection->UIButton_Moral,
                                               &selection->UIButton_Server, &selection->UIButton_All};
  const char* names[] = {"Peace", "Team", "Guild", "Moral", "Server", "All"};
  // Slots are 34 apart for buttons 30 high, which leaves gaps of 4: Peace gets y = 176, Team 142,
  // and All, at i = 5, gets 176 - 170 = 6.
  for (int i = 0; i < 6; ++i) {
    *buttons[i] = P::Button(box, names[i], P::Corner(12, 176 - 34.0f * i, 36, 30), P::kButtonFace);
  }
  // Built complete but inactive; the part keeps the pointer through which it can be switched on.
  box.SetActive(false);
  part._UIRolePart_PKSelectionBox = selection;
}

// The detail box opens beside a clicked buff; its texts stand in a column.
UIRolePart_BuffDetailBox* BuildBuffDetailBox(engine::SceneObject& panel) {
  engine::SceneObject& root = P::Box(panel, "UIRolePart_BuffDetailBox", P::Corner(0, -190, 260, 150), kPanel);
  auto* box = root.AddComponent<UIRolePart_BuffDetailBox>();
  // The Image goes on before SpriteFromArchive, the same order as for the buff entry and the
  // portrait.
  engine::SceneObject& icon = P::Child(root, "Icon", P::Corner(8, 108, 34, 34));
  icon.AddComponent<engine::Image>();
  box->UIImage_BuffIcon = icon.AddComponent<SpriteFromArchive>();
  box->UIText_BuffName = P::Text(root, "Name", P::Corner(48, 118, 160, 24), kFont);
  box->UIText_BuffLevel = P::Text(root, "Level", P::Corner(48, 98, 160, 20), kSmallFont);
  // The detail text has a holder of its own with a vertical layout group, so that only this text
  // is under the layout; icon, name, level and close button keep their fixed places.
  engine::SceneObject& details = P::Child(root, "Details", P::Corner(8, 8, 244, 86));
  details.AddComponent<engine::VerticalLayoutGroup>();
  box->UIText_BuffDetail = P::Text(details, "Detail", P::Corner(0, 0, 244, 86), kSmallFont);
  box->UIButton_Close = P::Button(root, "ButtonClose", P::Corner(226, 118, 28, 28), P::kButtonFace);
  box->Offset = {130, -90};
  root.SetActive(false);
  return box;
}

// Image, sprite and button all sit on the root itself, so the button belongs to the same 28 by 28
// object as the icon. The timer is placed at y = -14 with height 14, directly under the icon and
// outside its square.
void BuildBuffInfo(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kBuffIcon.x, kBuffIcon.y));
  auto* entry = root.AddComponent<UIRolePart_BuffInfo>();
  root.AddComponent<engine::Image>();
  entry->UIImage_Icon = root.AddComponent<SpriteFromArchive>();
  entry->UIButton_Icon = root.AddComponent<engine::Button>();
  entry->UIText_Timer = P::Text(root, "Timer", P::Corner(0, -14, kBuffIcon.x, 14), 11);
}

void BuildPingInfo(engine::SceneObject& panel, UIRolePart& part) {
  engine::SceneObject& line = P::Child(panel, "UIRolePart_PingInfo", P::Corner(0, -62, 320, 22));
  auto* ping = line.AddComponent<UIRolePart_PingInfo>();
  ping->UIText = P::Text(line, "Text", P::Corner(0, 0, 250, 22), kSmallFont);
  engine::SceneObject& battery = P::Box(line, "Battery", P::Corner(256, 4, 60, 14), kBarBacking);
  // The slider's range ends at 100, so a battery level in percent can be set without scaling.
  battery.AddComponent<engine::Slider>()->maxValue = 100;
  auto* slider = battery.AddComponent<UISliderText>();
  // Replaces the format with the one-character string "%".
  slider->_ProgressTextFormat.assign(1, '%');
  slider->UIText = P::Text(battery, "Value", P::Corner(0, 0, 60, 14), 11);
  ping->UISlider_Battery = slider;
  part._UIRolePart_PingInfo = ping;
}

void BuildRolePart(engine::SceneObject& root) {
  auto* part = P::Window<UIRolePart>(root, P::Anchored({0, 1}, {10, -10}, {320, 110}), kPanel);

  // Portrait picture, UIRoleAvarta and toggle share one object, while the part keeps separate
  // handles to the portrait component and the toggle.
  engine::SceneObject& avarta = P::Child(root, "Avarta", P::Corner(5, 15, 80, 80));
  avarta.AddComponent<engine::Image>();
  auto* portrait = avarta.AddComponent<UIRoleAvarta>();
  portrait->UIImage_Avarta = avarta.AddComponent<SpriteFromArchive>();
  part->UIRoleAvarta = portrait;
  part->UIToggle_Avarta = avarta.AddComponent<engine::Toggle>();
  part->UIText_RoleLevel = P::Text(root, "RoleLevel", P::Corner(5, 0, 80, 16), kSmallFont);

  // Starts hidden; its Image stays reachable through the part, but whoever sets it must also
  // activate the object.
  engine::SceneObject& element = P::Child(root, "Element", P::Corner(90, 82, 24, 24));
  part->UIImage_Element = element.AddComponent<engine::Image>();
  element.SetActive(false);
  part->UIText_RoleName = P::Text(root, "RoleName", P::Corner(118, 82, 150, 24), kFont);

  // The three bars are 16 high and 19 apart (62, 43, 24), which leaves gaps of 3.
  part->UISlider_HP = Bar(root, "HP", P::Corner(90, 62, 180, 16), kHPFill, &part->UIText_HP);
  part->UISlider_MP = Bar(root, "MP", P::Corner(90, 43, 180, 16), kMPFill, &part->UIText_MP);
  part->UISlider_Vitality = Bar(root, "Vitality", P::Corner(90, 24, 180, 16), kVitalityFill, &part->UIText_Vitality);
  // No text is asked for here: the percentage is a separate label that starts at x = 272, just
  // right of the bar's end at 90 + 180 = 270.
  part->UISlider_Exp = Bar(root, "Exp", P::Corner(90, 6, 180, 12), kExpFill, nullptr);
  part->UIText_ExpPercent = P::Text(root, "ExpPercent", P::Corner(272, 4, 46, 16), kSmallFont);

  // The pictures of the modes come from the HUD's archive once one is shipped; until then the
  // button shows its colour.
  engine::SceneObject& pk = P::Box(root, "PKMode", P::Corner(278, 40, 36, 36), P::kButtonFace);
  auto* pkButton = pk.AddComponent<UIButtonSprite>();
  pkButton->UIButton = pk.AddComponent<engine::Button>();
  pkButton->UIImage = pk.AddComponent<SpriteFromArchive>();
  part->UIButton_PKMode = pkButton;
  // Each row ties a mode to a sprite name and a colour. The same six modes appear in the selection
  // box but in another order, so rows must be matched by mode, never by index.
  part->UI_PKModeSprites = {
      {PKMode::Peace, "pk_peace", {0.55f, 0.85f, 0.55f, 1}}, {PKMode::Team, "pk_team", {0.45f, 0.65f, 1, 1}},
      {PKMode::Guild, "pk_guild", {0.95f, 0.8f, 0.3f, 1}},  {PKMode::All, "pk_all", {1, 0.3f, 0.3f, 1}},
      {PKMode::Moral, "pk_moral", {0.85f, 0.5f, 1, 1}},     {PKMode::Server, "pk_server", {1, 0.6f, 0.2f, 1}},
  };
  BuildPKSelectionBox(root, *part);

  engine::SceneObject& buffs = P::Child(root, "UIRolePart_BuffList", P::Corner(0, -34, 320, 30));
  auto* list = buffs.AddComponent<UIRolePart_BuffList>();
  // At their own width of 28 with a spacing of 4, ten entries take 10 * 28 + 9 * 4 = 316 of the
  // row's 320.
  buffs.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 4;
  list->UITransform_List = &buffs;
  // The entry is named here with the template folder in front, while registration below passes the
  // bare name.
  list->EntryTemplate = std::string(CanvasManager::kTemplateFolder) + kBuffInfoTemplate;
  // Parented to the panel rather than to the list's object, where the horizontal layout group
  // would treat it as one more entry.
  list->_UIRolePart_BuffDetailBox = BuildBuffDetailBox(root);
  part->_UIRolePart_BuffList = list;

  BuildPingInfo(root, *part);
}

}  // namespace

void RegisterRolePartTemplates() {
  Register(UIRolePart::kTemplate, BuildRolePart);
  Register(kBuffInfoTemplate, BuildBuffInfo);
}

}  // namespace game::hud_templates
