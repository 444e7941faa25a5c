/*
 * Builds the object trees of the ranking board and the captcha window and registers the builders
 * as UI templates. A builder fills the scene object it is given: it sets up the root, adds
 * components, creates child parts and stores them in the behaviour's fields. Repeated parts
 * (player rows, tabs, sub-tabs, captcha answers) are built once as an inactive child, whose
 * component the owner keeps as its template. The same builders are also registered under names of
 * their own, so a change to one alters both the nested template and the registered one.
 */
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UICaptcha.h"
#include "ui/events/UIRanking.h"

namespace game {

namespace {

using P = TemplateParts;

// Shared by the board and the captcha, so a change here alters the text of both windows.
constexpr int kRankingFont = 18;
constexpr engine::Vector2 kRankingSize{1000, 620};
// The width is also that of the UIList_Players box. Ten rows of 40 with nine gaps of 2 take 418 of
// that box's 430 units; an eleventh would need 460.
constexpr engine::Vector2 kRankingRow{740, 40};
constexpr engine::Vector2 kRankingTab{180, 44};
constexpr engine::Color kRankingTabFace{0.2f, 0.18f, 0.14f, 1};
constexpr engine::Color kRankingSubTabFace{0.14f, 0.14f, 0.18f, 1};

// ---- the ranking board

void BuildRankingRow(engine::SceneObject& root) {
  // Each column starts 10 units after the one before it ends: rank covers 10 to 90, name 100 to
  // 340, level 350 to 430, faction 440 to 580 and value 590 to 730 of 740. The captions in
  // BuildRanking repeat these offsets, so a column has to be moved in both places.
  P::Root(root, P::Corner(0, 0, kRankingRow.x, kRankingRow.y), P::kButtonFace);
  auto* row = root.AddComponent<UIRanking_PlayerInfo>();
  row->UIText_Rank = P::Text(root, "UIText_Rank", P::Corner(10, 0, 80, kRankingRow.y), kRankingFont);
  row->UIText_Name = P::Text(root, "UIText_Name", P::Corner(100, 0, 240, kRankingRow.y), kRankingFont);
  row->UIText_Level = P::Text(root, "UIText_Level", P::Corner(350, 0, 80, kRankingRow.y), kRankingFont);
  row->UIText_FactionName = P::Text(root, "UIText_FactionName", P::Corner(440, 0, 140, kRankingRow.y), kRankingFont);
  row->UIText_Value = P::Text(root, "UIText_Value", P::Corner(590, 0, 140, kRankingRow.y), kRankingFont);
}

// Puts the toggle and its sprite on the object itself and only the label on a child. The label
// keeps 8 units free at either side: a width of 180 leaves 164.
UIToggleSprite* RankingToggle(engine::SceneObject& object, engine::Vector2 size) {
  auto* toggle = object.AddComponent<engine::Toggle>();
  auto* sprite = object.AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  P::Text(object, "Text", P::Corner(8, 0, size.x - 16, size.y), kRankingFont);
  return sprite;
}

void BuildRankingSubTab(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kRankingTab.x, kRankingTab.y), kRankingSubTabFace);
  RankingToggle(root, kRankingTab);
}

// The tab's own container holds its toggle, then its sub-tabs.
void BuildRankingTab(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kRankingTab.x, kRankingTab.y));
  root.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  auto* tab = root.AddComponent<UIRanking_RankTab>();
  // The toggle gets a box of its own because the root is the layout container; the face colour
  // thus belongs to the toggle and not to the whole column of sub-tabs.
  engine::SceneObject& toggle = P::Box(root, "UIToggle", P::Corner(0, 0, kRankingTab.x, kRankingTab.y), kRankingTabFace);
  tab->UIToggle = RankingToggle(toggle, kRankingTab);
  engine::SceneObject& sub = P::Child(root, "SubTabTemplate", P::Corner(0, 0, kRankingTab.x, kRankingTab.y));
  BuildRankingSubTab(sub);
  sub.SetActive(false);
  // Finds the sprite that RankingToggle put on the sub-tab's own root, so it must come after
  // BuildRankingSubTab.
  tab->SubTabTemplate = sub.GetComponent<UIToggleSprite>();
}

// The label takes the size of the whole button, centred on it, so the caption needs no place of
// its own. The returned sprite holds both the button and the label.
UIButtonSprite* RankingPageButton(engine::SceneObject& root, std::string name, P::Place place, const char* caption) {
  engine::SceneObject& object = P::Box(root, std::move(name), place, P::kButtonFace);
  auto* button = object.AddComponent<UIButtonSprite>();
  button->UIButton = object.AddComponent<engine::Button>();
  button->UIText = P::Text(object, "Text", P::Centre({0, 0}, place.size), kRankingFont);
  button->UIText->SetText(caption);
  return button;
}

void BuildRanking(engine::SceneObject& root) {
  auto* w = P::Window<UIRanking>(root, P::Centre({0, 0}, kRankingSize), P::kPanel);
  // Leaves 8 units to the far edges: 956 + 36 = 992 of 1000 and 576 + 36 = 612 of 620.
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(956, 576, 36, 36), P::kButtonFace, {"X", 20});

  engine::SceneObject& tabs = P::Child(root, "UIList_RankTabs", P::Corner(20, 20, kRankingTab.x, 560));
  tabs.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  tabs.AddComponent<engine::ToggleGroup>();
  engine::SceneObject& tabTemplate = P::Child(tabs, "RankTabTemplate", P::Corner(0, 0, kRankingTab.x, kRankingTab.y));
  // Builds the inactive sub-tab template inside this one too, and adds the UIRanking_RankTab that
  // is looked up below.
  BuildRankingTab(tabTemplate);
  tabTemplate.SetActive(false);
  w->RankTabTemplate = tabTemplate.GetComponent<UIRanking_RankTab>();

  // A caption's x is the player list's 220 plus the column's offset in the row: 220 + 100 = 320
  // for the name, 220 + 590 = 810 for the value.
  P::Text(root, "UIText_RankCaption", P::Corner(230, 530, 80, 32), kRankingFont)->SetText("Hạng");
  P::Text(root, "UIText_NameCaption", P::Corner(320, 530, 240, 32), kRankingFont)->SetText("Tên");
  P::Text(root, "UIText_LevelCaption", P::Corner(570, 530, 80, 32), kRankingFont)->SetText("Cấp");
  P::Text(root, "UIText_FactionCaption", P::Corner(660, 530, 140, 32), kRankingFont)->SetText("Môn phái");
  // Kept in a field and left without text here, unlike the fixed captions before it.
  w->UIText_ValueLabel = P::Text(root, "UIText_ValueLabel", P::Corner(810, 530, 140, 32), kRankingFont);

  engine::SceneObject& players = P::Child(root, "UIList_Players", P::Corner(220, 90, kRankingRow.x, 430));
  players.AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
  engine::SceneObject& rowTemplate = P::Child(players, "PlayerTemplate", P::Corner(0, 0, kRankingRow.x, kRankingRow.y));
  BuildRankingRow(rowTemplate);
  rowTemplate.SetActive(false);
  w->PlayerTemplate = rowTemplate.GetComponent<UIRanking_PlayerInfo>();

  w->UIText_SelfRank = P::Text(root, "UIText_SelfRank", P::Corner(220, 30, 300, 40), kRankingFont);
  w->UIButton_PreviousPage = RankingPageButton(root, "UIButton_PreviousPage", P::Corner(620, 30, 60, 40), "<");
  w->UIText_PageNumber = P::Text(root, "UIText_PageNumber", P::Corner(690, 30, 100, 40), kRankingFont);
  w->UIButton_NextPage = RankingPageButton(root, "UIButton_NextPage", P::Corner(800, 30, 60, 40), ">");
}

// ---- the captcha

constexpr engine::Vector2 kCaptchaSize{560, 460};
// Two answers side by side take 480 of the answer list's 500 units.
constexpr engine::Vector2 kCaptchaAnswer{240, 40};

void BuildCaptchaAnswer(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kCaptchaAnswer.x, kCaptchaAnswer.y), P::kButtonFace);
  auto* answer = root.AddComponent<UICaptcha_ToggleAnswer>();
  answer->UIToggle = root.AddComponent<engine::Toggle>();
  answer->UIText_Answer =
      P::Text(root, "UIText_Answer", P::Corner(10, 0, kCaptchaAnswer.x - 20, kCaptchaAnswer.y), kRankingFont);
}

void BuildCaptcha(engine::SceneObject& root) {
  auto* w = P::Window<UICaptcha>(root, P::Centre({0, 0}, kCaptchaSize), P::kPanel);
  w->UIText_Countdown = P::Text(root, "UIText_Countdown", P::Corner(440, 410, 100, 36), kRankingFont);
  engine::SceneObject& picture = P::Box(root, "UIImage_Captcha", P::Corner(130, 270, 300, 120), P::kPlain);
  w->UIImage_Captcha = picture.GetComponent<engine::Image>();
  engine::SceneObject& answers = P::Child(root, "UIList_Answers", P::Corner(30, 80, 500, 180));
  answers.AddComponent<engine::GridLayoutGroup>();
  auto* group = answers.AddComponent<engine::ToggleGroup>();
  engine::SceneObject& answerTemplate =
      P::Child(answers, "AnswerTemplate", P::Corner(0, 0, kCaptchaAnswer.x, kCaptchaAnswer.y));
  BuildCaptchaAnswer(answerTemplate);
  answerTemplate.SetActive(false);
  w->AnswerTemplate = answerTemplate.GetComponent<UICaptcha_ToggleAnswer>();
  // The template's toggle joins the list's group here because BuildCaptchaAnswer knows only its
  // own root and not the list around it.
  if (w->AnswerTemplate && w->AnswerTemplate->UIToggle) w->AnswerTemplate->UIToggle->SetGroup(group);
  w->UIButton_Submit =
      P::Button(root, "UIButton_Submit", P::Corner(200, 20, 160, 44), P::kButtonFace, {"Xác nhận", kRankingFont});
}

}  // namespace

// The sub-tab is registered under a second constant of UIRanking_RankTab, since its builder adds
// no behaviour of its own to carry a name.
void RegisterRankingTemplates() {
  CanvasManager::RegisterUITemplate(UIRanking_PlayerInfo::kTemplate, BuildRankingRow);
  CanvasManager::RegisterUITemplate(UIRanking_RankTab::kTemplate, BuildRankingTab);
  CanvasManager::RegisterUITemplate(UIRanking_RankTab::kSubTabTemplate, BuildRankingSubTab);
  CanvasManager::RegisterUITemplate(UIRanking::kTemplate, BuildRanking);
  CanvasManager::RegisterUITemplate(UICaptcha_ToggleAnswer::kTemplate, BuildCaptchaAnswer);
  CanvasManager::RegisterUITemplate(UICaptcha::kTemplate, BuildCaptcha);
}

}  // namespace game
