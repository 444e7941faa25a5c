/*
 * Builds two race windows, UITopRanking and UITopDauGia, from one set of function templates, so a
 * change to the layout reaches both. The component types are template parameters: BuildRace makes
 * the window with its tabs, player list and award list, and uses the tab, player and award
 * builders to put one hidden sample into each list. The same builders are also registered as
 * templates in their own right, which keeps the samples and the registered parts alike.
 */
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UITopDauGia.h"
#include "ui/events/UITopRanking.h"

namespace game {

namespace {

using P = TemplateParts;

// Both race windows share one look.
constexpr engine::Vector2 kRaceSize{1100, 640};
// These sizes are used both by the part builders and by the window that holds the parts, so a part
// and its list change together.
constexpr engine::Vector2 kRaceTab{200, 48};
constexpr engine::Vector2 kRaceRow{520, 36};
constexpr engine::Vector2 kRaceBox{460, 120};
constexpr engine::Vector2 kRaceSlot{64, 64};
constexpr int kRaceFont = 18;

// A tab: the toggle is the tab itself, with its caption.
void BuildRaceTab(engine::SceneObject& root) {
  // The toggle has to be added before the sprite is given it, because GetComponent looks it up on
  // this same object. The label is centred over the whole tab and stays empty until a caption is
  // set.
  P::Root(root, P::Corner(0, 0, kRaceTab.x, kRaceTab.y), P::kButtonFace);
  root.AddComponent<engine::Toggle>();
  root.AddComponent<UIToggleSprite>()->UIToggle = root.GetComponent<engine::Toggle>();
  P::Text(root, "Label", P::Centre({0, 0}, kRaceTab), kRaceFont);
}

// A player: place, name, sect and value side by side.
template <class Row>
void BuildRacePlayer(engine::SceneObject& root) {
  // The columns take 60, 200, 120 and 140, together the 520 of kRaceRow. The headers in BuildRace
  // repeat these offsets, so move both together.
  P::Root(root, P::Corner(0, 0, kRaceRow.x, kRaceRow.y));
  auto* row = root.AddComponent<Row>();
  row->UIText_Rank = P::Text(root, "UIText_Rank", P::Corner(0, 0, 60, kRaceRow.y), kRaceFont);
  row->UIText_Name = P::Text(root, "UIText_Name", P::Corner(60, 0, 200, kRaceRow.y), kRaceFont);
  row->UIText_Faction = P::Text(root, "UIText_Faction", P::Corner(260, 0, 120, kRaceRow.y), kRaceFont);
  row->UIText_Value = P::Text(root, "UIText_Value", P::Corner(380, 0, 140, kRaceRow.y), kRaceFont);
}

// A band: caption, a row of item slots holding its hidden slot, and the claim button.
template <class Box>
void BuildRaceAwardBox(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kRaceBox.x, kRaceBox.y), P::kPanel);
  auto* box = root.AddComponent<Box>();
  box->UIText_AwardName = P::Text(root, "UIText_AwardName", P::Corner(8, 84, 300, 32), kRaceFont);
  // The strip is 320 wide: four slots of 64 with gaps of 4 take 268, while a fifth would need 336.
  engine::SceneObject& items = P::Child(root, "ItemsList", P::Corner(8, 8, 320, kRaceSlot.y));
  items.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 4;
  box->UIItemBox = BuildItemBox<UIItemBox>(P::Child(items, "UIItemBox", P::Corner(0, 0, kRaceSlot.x, kRaceSlot.y)));
  // The slot is a sample, reachable through UIItemBox, and stays hidden so that an unfilled box
  // shows no empty slot.
  box->UIItemBox->gameObject().SetActive(false);
  box->UIButton_Get =
      P::Button(root, "UIButton_Get", P::Corner(340, 30, 110, 48), P::kButtonFace, {"Nhận", kRaceFont});
}

// Creates a child of the list, lets the builder turn it into a part, hides it and returns its
// component. The builder must add a Row component to the object, as that is what is looked up at
// the end. Pass the size the builder itself uses, since it sets the object's place again.
template <class Row>
Row* HiddenRaceRow(engine::SceneObject& list, void (*build)(engine::SceneObject&), const char* name,
                   engine::Vector2 size) {
  engine::SceneObject& object = P::Child(list, name, P::Corner(0, 0, size.x, size.y));
  build(object);
  object.SetActive(false);
  return object.GetComponent<Row>();
}

// W is the window, Row its player line and Box its award band. Each must have the fields assigned
// here and in the part builders.
template <class W, class Row, class Box>
void BuildRace(engine::SceneObject& root) {
  auto* window = P::Window<W>(root, P::Centre({0, 0}, kRaceSize), P::kPanel);
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(1056, 596, 36, 36), P::kButtonFace, {"X", 20});

  engine::SceneObject& tabs = P::Child(root, "TabsList", P::Corner(20, 40, kRaceTab.x, 540));
  tabs.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  tabs.AddComponent<engine::ToggleGroup>();
  window->UITabTemplate = HiddenRaceRow<UIToggleSprite>(tabs, BuildRaceTab, "UIToggleSprite", kRaceTab);

  // Each header starts at the list's left edge, 240, plus its column's offset: 240, 300, 500 and
  // 620. Three captions are fixed, but the value header is kept in the window with no text,
  // because what it names is not settled here.
  P::Text(root, "UIText_RankHeader", P::Corner(240, 560, 60, 32), kRaceFont)->SetText("Hạng");
  P::Text(root, "UIText_NameHeader", P::Corner(300, 560, 200, 32), kRaceFont)->SetText("Tên");
  P::Text(root, "UIText_FactionHeader", P::Corner(500, 560, 120, 32), kRaceFont)->SetText("Môn phái");
  window->UIText_ValueHeader = P::Text(root, "UIText_ValueHeader", P::Corner(620, 560, 140, 32), kRaceFont);
  engine::SceneObject& players = P::Child(root, "PlayersList", P::Corner(240, 80, kRaceRow.x, 470));
  players.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  window->UIPlayerInfoTemplate = HiddenRaceRow<Row>(players, BuildRacePlayer<Row>, "PlayerInfo", kRaceRow);

  engine::SceneObject& awards = P::Child(root, "AwardsList", P::Corner(620, 80, kRaceBox.x, 470));
  awards.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  window->UIAwardBoxTemplate = HiddenRaceRow<Box>(awards, BuildRaceAwardBox<Box>, "AwardBox", kRaceBox);

  // The labels are fixed texts; only the values beside them, which begin where the labels end, are
  // stored.
  P::Text(root, "UIText_SelfRankLabel", P::Corner(240, 30, 120, 32), kRaceFont)->SetText("Hạng của bạn:");
  window->UIText_SelfRank = P::Text(root, "UIText_SelfRank", P::Corner(360, 30, 240, 32), kRaceFont);
  P::Text(root, "UIText_CountDownLabel", P::Corner(620, 30, 120, 32), kRaceFont)->SetText("Kết thúc sau:");
  window->UIText_CountDown = P::Text(root, "UIText_CountDown", P::Corner(740, 30, 340, 32), kRaceFont);
}

}  // namespace

// Each window registers four templates: itself, its tab, its player row and its award box. Both
// tab names lead to the same builder, as a tab has no type of its own for each window.
void RegisterAwardTemplates() {
  constexpr auto Register = &CanvasManager::RegisterUITemplate;
  Register(UITopRanking::kTemplate, BuildRace<UITopRanking, UITopRanking_PlayerInfo, UITopRanking_AwardBox>);
  Register(UITopRanking::kTabTemplate, BuildRaceTab);
  Register(UITopRanking_PlayerInfo::kTemplate, BuildRacePlayer<UITopRanking_PlayerInfo>);
  Register(UITopRanking_AwardBox::kTemplate, BuildRaceAwardBox<UITopRanking_AwardBox>);
  Register(UITopDauGia::kTemplate, BuildRace<UITopDauGia, UITopDauGia_PlayerInfo, UITopDauGia_AwardBox>);
  Register(UITopDauGia::kTabTemplate, BuildRaceTab);
  Register(UITopDauGia_PlayerInfo::kTemplate, BuildRacePlayer<UITopDauGia_PlayerInfo>);
  Register(UITopDauGia_AwardBox::kTemplate, BuildRaceAwardBox<UITopDauGia_AwardBox>);
}

}  // namespace game
