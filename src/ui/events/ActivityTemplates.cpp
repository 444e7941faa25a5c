/*
 * Builds the widget trees of the activity list, the sign-up window and the event boards, and
 * registers each builder with CanvasManager under its component's kTemplate name. A builder is
 * handed a scene object, adds the window or row component to it, creates the child widgets and
 * stores them in the component's fields; texts given no caption here stay empty for later code to
 * fill. A window and the rows of its lists are separate templates, so their widths have to be kept
 * in step by hand. Positions are fixed numbers relative to the parent, with y growing upward.
 */
#include <array>
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UIActivityList.h"
#include "ui/events/UIActivityTongKim.h"
#include "ui/events/UIColonyDispute_Achievement.h"
#include "ui/events/UIFactionBattle_Ranking.h"
#include "ui/events/UIFactionBattle_Round.h"
#include "ui/events/UISongJinRankingBoard.h"
#include "ui/events/UITeamBattle_RankingBoard.h"

namespace game {

namespace {

using P = TemplateParts;

// Shared by the labels, captions and marks here; the X of the close button has its own size, 20.
constexpr int kActivityFont = 16;
// Height of one text line and also of the one-line board rows, so a row's texts fill it from
// bottom to top. The elimination cells use it as well, to set one name directly under the other.
constexpr float kActivityLine = 28;
// Background of the status marks, opaque because its alpha is 1.
constexpr engine::Color kActivityMark{0.3f, 0.3f, 0.34f, 1};
// The arenas of each elimination round, first to last.
constexpr std::array<int, 4> kRoundArenas = {8, 4, 2, 1};

// Makes an empty label one line high. It is returned so that a builder can keep it in a component
// field, or set a fixed caption at once and drop it.
engine::Label* ActivityText(engine::SceneObject& parent, const char* name, float x, float y, float width) {
  return P::Text(parent, name, P::Corner(x, y, width, kActivityLine), kActivityFont);
}

// Places a 36 by 36 button 8 units in from the right and top edges: in a 900 by 600 window it
// spans 856 to 892 and 556 to 592. Pass the same size the window was given, or the button leaves
// its corner.
engine::Button* CloseButton(engine::SceneObject& root, engine::Vector2 size) {
  return P::Button(root, "UIButton_Close", P::Corner(size.x - 44, size.y - 44, 36, 36), P::kButtonFace, {"X", 20});
}

// A list under the window that lays its rows out top to bottom.
engine::SceneObject& ActivityList(engine::SceneObject& parent, const char* name, P::Place place) {
  // The layout group positions the rows, which is why the row builders can all start at 0, 0.
  engine::SceneObject& list = P::Child(parent, name, place);
  list.AddComponent<engine::VerticalLayoutGroup>();
  return list;
}

// A hidden mark with its caption.
engine::SceneObject* ActivityMark(engine::SceneObject& row, const char* name, float x, const char* caption) {
  // The box has the height, width and y of the join button, so a mark given the button's x covers
  // exactly the same spot. The caption is a child and is hidden together with the mark.
  engine::SceneObject& mark = P::Box(row, name, P::Corner(x, 8, 110, 40), kActivityMark);
  P::Text(mark, "Text", P::Corner(0, 0, 110, 40), kActivityFont)->SetText(caption);
  mark.SetActive(false);
  return &mark;
}

// ---- the activity list and the sign-up

void BuildActivityInfo(engine::SceneObject& root) {
  // The row is 900 wide and fits the 920 of the window's list. Its last column, 780 to 890, is
  // shared by the button and the three marks.
  P::Root(root, P::Corner(0, 0, 900, 56));
  auto* row = root.AddComponent<UIActivityList_ActivityInfo>();
  row->UIText_ActivityName = ActivityText(root, "UIText_ActivityName", 0, 14, 200);
  row->UIText_ActivityTime = ActivityText(root, "UIText_ActivityTime", 200, 14, 160);
  row->UIText_ActivityLevel = ActivityText(root, "UIText_ActivityLevel", 360, 14, 160);
  // The rewards get a horizontal layout of their own, so items put under this object need no
  // positions. It ends at 770, 10 short of the last column.
  engine::SceneObject& rewards = P::Child(root, "UITransform_RewardList", P::Corner(520, 0, 250, 56));
  rewards.AddComponent<engine::HorizontalLayoutGroup>();
  row->UITransform_RewardList = &rewards;
  // The button and the marks lie on top of each other, so no more than one of them should be
  // visible at a time. All four start hidden, and a fresh row shows no state until one is switched
  // on.
  row->UIButton_Join =
      P::Button(root, "UIButton_Join", P::Corner(780, 8, 110, 40), P::kButtonFace, {"Tham gia", kActivityFont});
  row->UIButton_Join->gameObject().SetActive(false);
  row->UIMark_Unopened = ActivityMark(root, "UIMark_Unopened", 780, "Chưa mở");
  row->UIMark_Ended = ActivityMark(root, "UIMark_Ended", 780, "Đã kết thúc");
  row->UIMark_Opening = ActivityMark(root, "UIMark_Opening", 780, "Đang diễn ra");
}

// The day toggles take the strip from 560 to 600 and the list ends at 540, so the two do not
// touch.
void BuildActivityList(engine::SceneObject& root) {
  constexpr engine::Vector2 size{960, 620};
  auto* w = P::Window<UIActivityList>(root, P::Centre({0, 0}, size), P::kPanel);
  w->UIButton_Close = CloseButton(root, size);
  // Days are keyed as their Vietnamese captions count them: Monday is 2 and Sunday is 8, not 0 or
  // 1. Code that looks up a toggle by weekday has to convert to these keys first.
  static constexpr std::array<std::pair<std::int32_t, const char*>, 7> kDays = {{
      {2, "Thứ 2"}, {3, "Thứ 3"}, {4, "Thứ 4"}, {5, "Thứ 5"}, {6, "Thứ 6"}, {7, "Thứ 7"}, {8, "Chủ nhật"}}};
  engine::SceneObject& days = P::Child(root, "UITransform_DayOfWeek", P::Corner(20, 560, 860, 40));
  // One group on the parent ties the seven toggles together, so they act as a single choice of
  // day.
  auto* group = days.AddComponent<engine::ToggleGroup>();
  float x = 0;
  for (const auto& [day, caption] : kDays) {
    // Toggles are 112 wide and start 122 apart, which leaves gaps of 10. The seventh ends at 844,
    // inside the 860 of the strip; an eighth would not fit.
    engine::Toggle* toggle =
        P::Toggle(days, "UIToggle_Day" + std::to_string(day), P::Corner(x, 0, 112, 40), P::kButtonFace, group);
    P::Text(toggle->gameObject(), "Label", P::Corner(0, 0, 112, 40), kActivityFont)->SetText(caption);
    auto* sprite = toggle->gameObject().AddComponent<UIToggleSprite>();
    sprite->UIToggle = toggle;
    // The window keeps the sprite component with its day key, and the toggle is reached through
    // the sprite's UIToggle, so that field must be set for the entry to be of use.
    w->UI_DayOfWeek.push_back({day, sprite});
    x += 122;
  }
  w->UITransform_ActivityList = &ActivityList(root, "UITransform_ActivityList", P::Corner(20, 20, 920, 520));
}

// The two camp captions are fixed and not stored; each value label begins where its caption ends,
// at 20 + 120 = 140 and 280 + 120 = 400.
void BuildActivityTongKim(engine::SceneObject& root) {
  constexpr engine::Vector2 size{560, 340};
  auto* w = P::Window<UIActivityTongKim>(root, P::Centre({0, 0}, size), P::kPanel);
  w->UIButton_Close = CloseButton(root, size);
  w->Text_TimeBaoDanh = ActivityText(root, "Text_TimeBaoDanh", 20, 260, 480);
  w->Text_TongTimeBD = ActivityText(root, "Text_TongTimeBD", 20, 224, 480);
  w->Text_CoDangBDK = ActivityText(root, "Text_CoDangBDK", 20, 188, 520);
  ActivityText(root, "Text_SLT_Caption", 20, 140, 120)->SetText("Phe Tống");
  w->Text_SLT = ActivityText(root, "Text_SLT", 140, 140, 120);
  ActivityText(root, "Text_SLK_Caption", 280, 140, 120)->SetText("Phe Kim");
  w->Text_SLK = ActivityText(root, "Text_SLK", 400, 140, 120);
  w->UIButton_BaoDanh =
      P::Button(root, "UIButton_BaoDanh", P::Corner(200, 30, 160, 44), P::kButtonFace, {"Báo danh", kActivityFont});
}

// ---- the event boards

// The columns a battle board's player row shares; the camp only on the battlefield's.
template <class Row>
Row* BattleRow(engine::SceneObject& root) {
  // The columns follow one another without gaps and end at 720 of the 860, leaving 140 for the
  // camp. Row must have all seven fields set below, or the template does not compile for it.
  P::Root(root, P::Corner(0, 0, 860, kActivityLine));
  auto* row = root.AddComponent<Row>();
  row->UIText_Rank = ActivityText(root, "UIText_Rank", 0, 0, 60);
  row->UIText_Name = ActivityText(root, "UIText_Name", 60, 0, 180);
  row->UIText_Faction = ActivityText(root, "UIText_Faction", 240, 0, 120);
  row->UIText_Level = ActivityText(root, "UIText_Level", 360, 0, 70);
  row->UIText_Score = ActivityText(root, "UIText_Score", 430, 0, 90);
  row->UIText_KillCount = ActivityText(root, "UIText_KillCount", 520, 0, 90);
  row->UIText_MaxKillStreak = ActivityText(root, "UIText_MaxKillStreak", 610, 0, 110);
  return row;
}

void BuildSongJinPlayerInfo(engine::SceneObject& root) {
  auto* row = BattleRow<UISongJinRankingBoard_PlayerInfo>(root);
  // Fills the space that BattleRow leaves free: 720 + 140 is exactly the row's width.
  row->UIText_Camp = ActivityText(root, "UIText_Camp", 720, 0, 140);
}

// The list is 860 wide like its row template and ends at 530, below the summary line at 550. Rows
// are not built here; the window only offers the empty list.
void BuildSongJinRankingBoard(engine::SceneObject& root) {
  constexpr engine::Vector2 size{900, 600};
  auto* w = P::Window<UISongJinRankingBoard>(root, P::Centre({0, 0}, size), P::kPanel);
  w->UIButton_Close = CloseButton(root, size);
  w->UIText_MyRank = ActivityText(root, "UIText_MyRank", 20, 550, 200);
  w->UIText_SongScore = ActivityText(root, "UIText_SongScore", 240, 550, 200);
  w->UIText_JinScore = ActivityText(root, "UIText_JinScore", 460, 550, 200);
  w->UITransform_List = &ActivityList(root, "UITransform_List", P::Corner(20, 20, 860, 510));
}

// The shared columns are enough here. The returned pointer can be dropped because the component
// already belongs to root.
void BuildFactionPlayerInfo(engine::SceneObject& root) { BattleRow<UIFactionBattle_Ranking_PlayerInfo>(root); }

// Same size and list as the battlefield board, but without the two camp scores.
void BuildFactionBattleRanking(engine::SceneObject& root) {
  constexpr engine::Vector2 size{900, 600};
  auto* w = P::Window<UIFactionBattle_Ranking>(root, P::Centre({0, 0}, size), P::kPanel);
  w->UIButton_Close = CloseButton(root, size);
  w->UIText_MyRank = ActivityText(root, "UIText_MyRank", 20, 550, 200);
  w->UITransform_List = &ActivityList(root, "UITransform_List", P::Corner(20, 20, 860, 510));
}

// Unlike the ranking boards, this one has no row template: all 8 + 4 + 2 + 1 = 15 cells are built
// with the window and only need their names filled in.
void BuildFactionBattleRound(engine::SceneObject& root) {
  constexpr engine::Vector2 size{1000, 620};
  auto* w = P::Window<UIFactionBattle_Round>(root, P::Centre({0, 0}, size), P::kPanel);
  w->UIButton_Close = CloseButton(root, size);
  // In the same order as kRoundArenas, since r picks both the vector to fill and its number of
  // arenas. Changing one means changing the other.
  const std::array<std::vector<engine::Handle<UIFactionBattle_Round_RoundInfo>>*, 4> rounds = {
      &w->UI_Round1, &w->UI_Round2, &w->UI_Round3, &w->UI_Round4};
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    // Columns are 230 wide and 240 apart, so the fourth runs from 740 to 970 inside the 1000 of
    // the window.
    engine::SceneObject& column =
        P::Child(root, "UI_Round" + std::to_string(r + 1), P::Corner(20 + 240.0f * r, 20, 230, 560));
    // Each round divides the same 560, giving cells 70, 140, 280 and 560 high. This centres a cell
    // on the pair before it: arena 1 of round 2 spans 420 to 560, and its middle, 490, is the
    // border between arenas 1 and 2 of round 1.
    const float height = 560.0f / kRoundArenas[r];
    for (int a = 0; a < kRoundArenas[r]; ++a) {
      // Subtracting from 560 puts arena 1 at the top: in round 1 it starts at 490, and arena 8 at
      // 0.
      engine::SceneObject& cell =
          P::Child(column, "Arena" + std::to_string(a + 1), P::Corner(0, 560 - height * (a + 1), 230, height));
      auto* info = cell.AddComponent<UIFactionBattle_Round_RoundInfo>();
      const float middle = height / 2;
      // The two names meet at the middle of the cell: at a height of 70 the first takes 35 to 63
      // and the second 7 to 35.
      info->UIText_Role1 = ActivityText(cell, "UIText_Role1", 0, middle, 230);
      info->UIText_Role2 = ActivityText(cell, "UIText_Role2", 0, middle - kActivityLine, 230);
      // Appended in arena order, so arena n sits at index n - 1 of its round's vector.
      rounds[r]->emplace_back(info);
    }
  }
}

void BuildGuildMemberInfo(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 420, kActivityLine));
  auto* row = root.AddComponent<UIColonyDispute_Achievement_GuildMemberInfo>();
  row->UIText_PlayerName = ActivityText(root, "UIText_PlayerName", 0, 0, 280);
  row->UIText_TotalPoints = ActivityText(root, "UIText_TotalPoints", 280, 0, 140);
}

void BuildFightMapInfo(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 420, kActivityLine));
  auto* row = root.AddComponent<UIColonyDispute_Achievement_FightMapInfo>();
  row->UIText_MapName = ActivityText(root, "UIText_MapName", 0, 0, 220);
  row->UIText_TotalPoints = ActivityText(root, "UIText_TotalPoints", 220, 0, 120);
  row->UIText_Rank = ActivityText(root, "UIText_Rank", 340, 0, 80);
}

// The two lists stand side by side, 20 to 440 and 460 to 880, each 420 wide to match its own row
// template.
void BuildColonyDisputeAchievement(engine::SceneObject& root) {
  constexpr engine::Vector2 size{900, 600};
  auto* w = P::Window<UIColonyDispute_Achievement>(root, P::Centre({0, 0}, size), P::kPanel);
  w->UIButton_Close = CloseButton(root, size);
  w->UIText_SelfTotalPoints = ActivityText(root, "UIText_SelfTotalPoints", 20, 550, 200);
  w->UIText_SelfTotalDestroyedColumns = ActivityText(root, "UIText_SelfTotalDestroyedColumns", 240, 550, 200);
  w->UIText_SelfTotalKillEnemies = ActivityText(root, "UIText_SelfTotalKillEnemies", 460, 550, 200);
  w->UITransform_GuildMemberList = &ActivityList(root, "UITransform_GuildMemberList", P::Corner(20, 20, 420, 510));
  w->UITransform_FightMapList = &ActivityList(root, "UITransform_FightMapList", P::Corner(460, 20, 420, 510));
}

// The columns add up to exactly 960. The members' column is the widest, 300, because one label
// holds all the names of a team.
void BuildTeamInfo(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, 960, kActivityLine));
  auto* row = root.AddComponent<UITeamBattle_RankingBoard_TeamInfo>();
  row->UIText_Rank = ActivityText(root, "UIText_Rank", 0, 0, 50);
  row->UIText_Name = ActivityText(root, "UIText_Name", 50, 0, 150);
  row->UIText_Members = ActivityText(root, "UIText_Members", 200, 0, 300);
  row->UIText_Score = ActivityText(root, "UIText_Score", 500, 0, 80);
  row->UIText_Stage = ActivityText(root, "UIText_Stage", 580, 0, 70);
  row->UIText_TotalBattles = ActivityText(root, "UIText_TotalBattles", 650, 0, 90);
  row->UIText_LastWinTimes = ActivityText(root, "UIText_LastWinTimes", 740, 0, 220);
}

// This window is 1000 wide where the other ranking boards are 900, since its rows need a list of
// 960.
void BuildTeamBattleRankingBoard(engine::SceneObject& root) {
  constexpr engine::Vector2 size{1000, 600};
  auto* w = P::Window<UITeamBattle_RankingBoard>(root, P::Centre({0, 0}, size), P::kPanel);
  w->UIButton_Close = CloseButton(root, size);
  w->UIText_LastUpdateTime = ActivityText(root, "UIText_LastUpdateTime", 20, 550, 400);
  w->UITransform_List = &ActivityList(root, "UITransform_List", P::Corner(20, 20, 960, 510));
}

}  // namespace

void RegisterActivityTemplates() {
  // The shared widget templates are registered ahead of the ones below.
  RegisterWidgetTemplates();
  // Rows have entries of their own beside their windows, because the windows hold only empty
  // lists. A new window or row needs a line here to be available under its name.
  const std::pair<const char*, void (*)(engine::SceneObject&)> templates[] = {
      {UIActivityList_ActivityInfo::kTemplate, BuildActivityInfo},
      {UIActivityList::kTemplate, BuildActivityList},
      {UIActivityTongKim::kTemplate, BuildActivityTongKim},
      {UISongJinRankingBoard_PlayerInfo::kTemplate, BuildSongJinPlayerInfo},
      {UISongJinRankingBoard::kTemplate, BuildSongJinRankingBoard},
      {UIFactionBattle_Ranking_PlayerInfo::kTemplate, BuildFactionPlayerInfo},
      {UIFactionBattle_Ranking::kTemplate, BuildFactionBattleRanking},
      {UIFactionBattle_Round::kTemplate, BuildFactionBattleRound},
      {UIColonyDispute_Achievement_GuildMemberInfo::kTemplate, BuildGuildMemberInfo},
      {UIColonyDispute_Achievement_FightMapInfo::kTemplate, BuildFightMapInfo},
      {UIColonyDispute_Achievement::kTemplate, BuildColonyDisputeAchievement},
      {UITeamBattle_RankingBoard_TeamInfo::kTemplate, BuildTeamInfo},
      {UITeamBattle_RankingBoard::kTemplate, BuildTeamBattleRankingBoard},
  };
  for (const auto& [name, build] : templates) CanvasManager::RegisterUITemplate(name, build);
}

}  // namespace game
