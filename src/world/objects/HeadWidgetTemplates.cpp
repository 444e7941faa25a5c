/*
 * Builds the small widgets shown over or for world objects in code: name headers, life bars, shop
 * signs, chat bubbles and minimap markers. Each builder adds one widget component to a root,
 * creates the children and hands their pointers to that component. RegisterHeadWidgetTemplates
 * files the builders by name, and HeadWidgetPoolModels refers to five of them by the same names,
 * so both lists have to agree. Parts that depend on the object's state start inactive.
 */
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIAnimatedSprite.h"
#include "world/objects/HeadWidgets.h"

namespace game {

namespace {

using engine::Vector2;

// Dark and partly see-through; used behind the bars and also as the ground of shop signs and chat
// bubbles.
constexpr engine::Color kTrack{0.1f, 0.1f, 0.1f, 0.8f};
constexpr engine::Color kLife{0.85f, 0.1f, 0.1f, 1};
constexpr engine::Color kBossLife{0.9f, 0.45f, 0.05f, 1};
constexpr engine::Color kInnerForce{0.15f, 0.35f, 0.95f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Hangs from the bottom centre of the canvas: placed over its object from there.
void Root(engine::SceneObject& root, Vector2 size) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  // Anchors and pivot share one point, so a position is the distance from the canvas's bottom
  // centre to the widget's bottom centre, and sizeDelta is the plain size.
  rect->anchorMin = rect->anchorMax = {0.5f, 0};
  rect->pivot = {0.5f, 0};
  rect->sizeDelta = size;
}

// Positions count from the parent's centre, so a row above the middle has a positive Y.
engine::Label* Text(engine::SceneObject& parent, std::string name, Vector2 at, Vector2 size, int fontSize) {
  auto* label =
      TemplateParts::Child(parent, std::move(name), TemplateParts::Centre(at, size)).AddComponent<engine::Label>();
  label->fontSize = fontSize;
  label->color = kWhite;
  return label;
}

// A track with its fill two levels down (Slider/Fill Area/Fill), as the header finds it.
engine::Slider* Bar(engine::SceneObject& parent, std::string name, Vector2 at, Vector2 size, engine::Color fill,
                    engine::Image** fillImage = nullptr) {
  engine::SceneObject& track = TemplateParts::Child(parent, std::move(name), TemplateParts::Centre(at, size));
  track.AddComponent<engine::Image>()->color = kTrack;
  auto* slider = track.AddComponent<engine::Slider>();
  // The names of the two inner levels are part of the contract: renaming one would break the
  // lookup by path.
  engine::SceneObject& area = TemplateParts::Child(track, "Fill Area", TemplateParts::Centre({0, 0}, size));
  auto* image = TemplateParts::Child(area, "Fill", TemplateParts::Centre({0, 0}, size)).AddComponent<engine::Image>();
  image->color = fill;
  // Optional: handed out for a header that needs the fill image itself, as the role header does.
  if (fillImage) *fillImage = image;
  return slider;
}

// Starts hidden. The object is returned rather than the image, so a caller can add further
// components or keep it to switch on later.
engine::SceneObject* Icon(engine::SceneObject& parent, std::string name, Vector2 at, Vector2 size) {
  engine::SceneObject& icon = TemplateParts::Child(parent, std::move(name), TemplateParts::Centre(at, size));
  icon.AddComponent<engine::Image>();
  icon.SetActive(false);
  return &icon;
}

// An animated title image, hidden until a title picks it.
UIAnimatedSprite* AnimatedTitle(engine::SceneObject& parent, std::string name, Vector2 at, Vector2 size) {
  engine::SceneObject& image = TemplateParts::Child(parent, std::move(name), TemplateParts::Centre(at, size));
  image.AddComponent<engine::Image>();
  image.AddComponent<SpriteFromArchive>();
  auto* animated = image.AddComponent<UIAnimatedSprite>();
  image.SetActive(false);
  return animated;
}

// Lays out a box 90 high, from -45 to 45 about its centre. The life bar covers -39 to -33 and the
// inner force bar -44 to -40, which leaves one unit between them and keeps both inside.
void BuildRoleHeader(engine::SceneObject& root) {
  Root(root, {160, 90});
  auto* header = root.AddComponent<UIRoleHeader>();
  header->UISlider_HPBar = Bar(root, "UISlider_HPBar", {0, -36}, {80, 6}, kLife, &header->hpBarForeground);
  header->UISlider_MPBar = Bar(root, "UISlider_MPBar", {0, -42}, {80, 4}, kInnerForce);
  // Hidden at the start, unlike the life bar.
  header->UISlider_MPBar->gameObject().SetActive(false);
  // 64 high for four rows of 16, centred at 24, 8, -8 and -24, so they fill it without gaps or
  // overlap.
  engine::SceneObject& names = TemplateParts::Child(root, "NameBox", TemplateParts::Centre({0, 0}, {160, 64}));
  header->UIText_Title = Text(names, "UIText_Title", {0, 24}, {160, 16}, 12);
  header->UIText_GuildTitle = Text(names, "UIText_GuildTitle", {0, 8}, {160, 16}, 12);
  header->UIText_RoleTitle = Text(names, "UIText_RoleTitle", {0, -8}, {160, 16}, 12);
  header->UIText_Name = Text(names, "UIText_Name", {0, -24}, {160, 16}, 14);
  // The special and office titles share one place, 32 to 56, directly on top of the name box.
  // Showing both at once would draw one over the other.
  header->UIImage_SpecialTitle = AnimatedTitle(names, "UIImage_SpecialTitle", {0, 44}, {120, 24});
  header->UIImage_OfficeTitle = AnimatedTitle(names, "UIImage_OfficeTitle", {0, 44}, {120, 24});
  header->UIImage_MantleTitle = AnimatedTitle(names, "UIImage_MantleTitle", {-70, -24}, {24, 24});
  // The leader and member icons also share a place, left of the name row; the icon for the PK
  // value mirrors them on the right.
  header->UIImage_TeamLeaderIcon = Icon(root, "UIImage_TeamLeaderIcon", {-56, -24}, {16, 16});
  header->UIImage_TeamMemberIcon = Icon(root, "UIImage_TeamMemberIcon", {-56, -24}, {16, 16});
  header->UIImage_PKValueIcon = Icon(root, "UIImage_PKValueIcon", {56, -24}, {16, 16})->AddComponent<SpriteFromArchive>();
  // Maps a PK value to the sprite name for its icon; only 1 to 3 have an entry.
  header->PKValueSprites = {{1, "pk_1"}, {2, "pk_2"}, {3, "pk_3"}};
  header->SetOffset({0, 80});
  // A rider's header sits 30 higher than the normal 80. The chat bubble keeps the same difference,
  // so the two move up together.
  header->_RiderOffset = {0, 110};
}

// Three rows in a box 50 high: title from 8 to 24, name from -8 to 8, bar below.
void BuildMonsterHeader(engine::SceneObject& root) {
  Root(root, {160, 50});
  auto* header = root.AddComponent<UIMonsterHeader>();
  header->UISlider_HPBar = Bar(root, "UISlider_HPBar", {0, -16}, {80, 6}, kLife);
  // Placed over the ordinary bar but wider and taller, so only one of them should be active; the
  // ordinary one is at first.
  header->UISlider_BossHPBar = Bar(root, "UISlider_BossHPBar", {0, -16}, {120, 8}, kBossLife);
  header->UISlider_BossHPBar->gameObject().SetActive(false);
  header->UIText_Title = Text(root, "UIText_Title", {0, 16}, {160, 16}, 12);
  header->UIText_Name = Text(root, "UIText_Name", {0, 0}, {160, 16}, 14);
  header->UIImage_Elemental = Icon(root, "UIImage_Elemental", {-70, 0}, {16, 16});
  header->SetOffset({0, 90});
}

void BuildItemHeader(engine::SceneObject& root) {
  Root(root, {160, 20});
  auto* header = root.AddComponent<UIItemHeader>();
  // The text fills the whole root, so changing one size means changing the other.
  header->UIText_Name = Text(root, "UIText_Name", {0, 0}, {160, 20}, 12);
  header->SetOffset({0, 30});
}

void BuildRoleShopName(engine::SceneObject& root) {
  Root(root, {140, 24});
  root.AddComponent<engine::Image>()->color = kTrack;
  auto* shop = root.AddComponent<UIRoleShopName>();
  // The button sits on the root, next to the background image, so the whole sign opens the shop
  // and not only its text.
  shop->UIButton_OpenShop = root.AddComponent<engine::Button>();
  shop->UIText_ShopName = Text(root, "UIText_ShopName", {0, 0}, {140, 24}, 13);
  shop->SetOffset({0, 130});
}

void BuildMinimapReference(engine::SceneObject& root) {
  // On the minimap canvas in world coordinates: from its lower-left corner.
  auto* rect = root.AddComponent<engine::RectTransform>();
  // Root is not used here, because it would anchor the marker to the bottom centre and shift it
  // from its map position.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->sizeDelta = {8, 8};
  auto* marker = root.AddComponent<UIMinimapReference>();
  marker->UIText_Name = Text(root, "UIText_Name", {0, 0}, {120, 14}, 10);
  // The name starts hidden, so a fresh marker shows neither text nor icon until it is set up.
  marker->UIText_Name->gameObject().SetActive(false);
  marker->UISprite_MinimapIcon = Icon(root, "UISprite_MinimapIcon", {0, 0}, {8, 8})->AddComponent<SpriteFromArchive>();
  // The quest marks of an NPC: 1 a task to take, 2 one to hand in.
  marker->QuestStateIconTemplates = {{1, Icon(root, "QuestState_1", {0, 10}, {10, 10})},
                                     {2, Icon(root, "QuestState_2", {0, 10}, {10, 10})}};
  marker->SetTextOffset({0, 10});
}

// The text area is 10 narrower and 4 lower than the bubble, leaving a margin of 5 at the sides and
// 2 above and below.
void BuildRoleHeaderChat(engine::SceneObject& root) {
  Root(root, {180, 40});
  auto* bubble = root.AddComponent<UIRoleHeaderChat>();
  bubble->uiImage = root.AddComponent<engine::Image>();
  bubble->uiImage->color = kTrack;
  bubble->UIText = Text(root, "UIText", {0, 0}, {170, 36}, 12);
  bubble->SetOffset({0, 120});
  bubble->_RiderOffset = {0, 150};
}

// Made of sprite renderers instead of canvas images, so it has no RectTransform and is sized
// through the component's own setters.
void BuildSpriteHPBar(engine::SceneObject& root) {
  auto* bar = root.AddComponent<UISpriteHPBar>();
  engine::SceneObject* back = root.scene().CreateObject("UIImage_Background", &root);
  bar->UIImage_Background = back->AddComponent<engine::SpriteRenderer>();
  bar->UIImage_Background->drawMode = engine::SpriteDrawMode::Sliced;
  bar->UIImage_Background->color = kTrack;
  engine::SceneObject* thumb = root.scene().CreateObject("UIImage_Thumb", &root);
  bar->UIImage_Thumb = thumb->AddComponent<engine::SpriteRenderer>();
  // Sliced drawing lets the renderer take a set size, which the two size calls below rely on.
  bar->UIImage_Thumb->drawMode = engine::SpriteDrawMode::Sliced;
  bar->UIImage_Thumb->color = kLife;
  bar->SetThumbSize({60, 6});
  // Two units more than the thumb each way, which leaves an even rim of 1 around it.
  bar->SetBackgroundSize({62, 8});
}

// The first registration of a name stays. Calling the registration again is therefore harmless,
// and a builder filed earlier under the same name is not replaced.
void Add(const char* name, engine::Templates::Builder build) {
  if (!engine::Templates::Contains(name)) engine::Templates::Register(name, std::move(build));
}

}  // namespace

// These names are the keys by which the widgets are requested; a rename has to be carried into the
// pool list below as well.
void RegisterHeadWidgetTemplates() {
  Add("UIRoleHeader", BuildRoleHeader);
  Add("UIMonsterHeader", BuildMonsterHeader);
  Add("UIItemHeader", BuildItemHeader);
  Add("UIRoleShopName", BuildRoleShopName);
  Add("UIMinimapReference", BuildMinimapReference);
  Add("UIRoleHeaderChat", BuildRoleHeaderChat);
  Add("UISpriteHPBar", BuildSpriteHPBar);
}

std::vector<RBPoolManager::Model> HeadWidgetPoolModels() {
  // A few ready at start; the pool builds more as the scene fills.
  std::vector<RBPoolManager::Model> models;
  // The chat bubble and the sprite life bar are registered above but not prepared here.
  for (const char* name : {"UIRoleHeader", "UIMonsterHeader", "UIItemHeader", "UIRoleShopName", "UIMinimapReference"}) {
    // The name is given twice, and the template part must match a registered one.
    models.push_back({name, name, 5, true, -1});
  }
  return models;
}

}  // namespace game
