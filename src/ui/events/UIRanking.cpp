/*
 * Runs the ranking window: a column of tabs picks a ranking, and its players are shown a page at a
 * time. Awake finds the two lists through the templates' parents, and Start wires the buttons and
 * builds the tabs from a fixed table. A chosen tab calls back into the board, which goes to page
 * 1, remembers the ranking asked for and sends the query. The page buttons then stay off until a
 * reply has been put in Data and RefreshData redraws the rows, the own rank and the buttons.
 * Callbacks hold handles, so they do nothing once their window or tab is gone.
 */
#include "ui/events/UIRanking.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/LayoutGroup.h"
#include "engine/Toggle.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

constexpr const char* kRankingNotRanked = "Không xếp hạng";

// The handle is taken by value and tested after the wait, because the list may be destroyed during
// that frame.
engine::Sequence RankingRebuildLayout(engine::Handle<engine::SceneObject> list) {
  co_await engine::NextFrame{};
  if (list)
    if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

// The list's layout is forced one frame later, only while the owner shows.
void RankingRebuildLater(NXBehaviour& owner, engine::SceneObject* list) {
  if (!list || !owner.gameObject().activeInHierarchy()) return;
  owner.StartSequence(RankingRebuildLayout(engine::Handle<engine::SceneObject>(list)));
}

engine::Label* RankingCaptionOf(const UIToggleSprite* toggle) {
  // A missing toggle, child or label all end in null, so callers need a single test.
  engine::SceneObject* text = toggle ? toggle->gameObject().Find("Text") : nullptr;
  return text ? text->GetComponent<engine::Label>() : nullptr;
}

void RankingSetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

// ---- a row

void UIRanking_PlayerInfo::SetData(std::optional<PlayerRanking> record) {
  data_ = std::move(record);
  if (!data_) {
    for (const auto* label : {&UIText_Rank, &UIText_Name, &UIText_Level, &UIText_FactionName, &UIText_Value})
      RankingSetText(*label, "");
    return;
  }
  // The id is printed as received, so 0 shows as "0"; the board's own-rank text adds one instead.
  RankingSetText(UIText_Rank, fmt::format("{0}", data_->id()));
  RankingSetText(UIText_Name, data_->rolename());
  RankingSetText(UIText_Level, fmt::format("{0}", data_->level()));
  if (UIText_FactionName) {
    // GetFactionName fills the colour through its second argument, so it has to run before the
    // colour is assigned.
    engine::Color color;
    UIText_FactionName->SetText(RBGlobal::GetFactionName(data_->factionid(), color));
    UIText_FactionName->color = color;
  }
  RankingSetText(UIText_Value, fmt::format("{0}", data_->value()));
}

// ---- a tab

std::string UIRanking_RankTab::RankName() const {
  const engine::Label* caption = RankingCaptionOf(UIToggle.get());
  return caption ? caption->text() : std::string();
}

void UIRanking_RankTab::SetRankName(std::string name) {
  if (engine::Label* caption = RankingCaptionOf(UIToggle.get())) caption->SetText(std::move(name));
}

std::vector<UIToggleSprite*> UIRanking_RankTab::SubTabs() const { return LiveWindowRows(subTabs_); }

// Reads SubRankTypes and the toggle's group, so whoever creates the tab must set both before it
// starts, as BuildTabs does.
void UIRanking_RankTab::Start() {
  engine::Handle<UIRanking_RankTab> self(this);
  if (UIToggle) UIToggle->OnSelected = [self](bool on) {
    if (self) self->Selected(on);
  };
  engine::Transform* container = SubTabTemplate ? SubTabTemplate->gameObject().transform().parent() : nullptr;
  engine::ToggleGroup* group = UIToggle && UIToggle->UIToggle ? UIToggle->UIToggle->group() : nullptr;
  for (const auto& [type, caption] : SubRankTypes) {
    // Without a container no row is made and the loop ends, which leaves the tab without sub-tabs.
    UIToggleSprite* sub = container ? AddWindowRow<UIToggleSprite>(&container->gameObject(), kSubTabTemplate, "ranking")
                                    : nullptr;
    if (!sub) break;
    if (engine::Label* label = RankingCaptionOf(sub)) label->SetText(caption);
    if (sub->UIToggle && group) sub->UIToggle->SetGroup(group);
    const std::int32_t rankType = type;
    sub->OnSelected = [self, rankType](bool on) {
      if (!on || !self) return;
      // Click is copied before the call, so the running function survives if the callback replaces
      // Click or destroys the tab. The other callbacks here are copied for the same reason.
      if (std::function<void(std::int32_t)> click = self->Click) click(rankType);
    };
    subTabs_.emplace_back(sub);
  }
  ShowSubTabs(false);
}

void UIRanking_RankTab::Selected(bool on) {
  // An ordinary tab queries when switched on. A group tab falls through and shows or hides its
  // sub-tabs without a query; an ordinary tab switched off also gets there, with no sub-tabs to
  // hide.
  if (on && RankType != kGroupTab) {
    if (std::function<void(std::int32_t)> click = Click) click(RankType);
    return;
  }
  ShowSubTabs(on);
}

void UIRanking_RankTab::ShowSubTabs(bool show) {
  for (UIToggleSprite* sub : SubTabs()) sub->gameObject().SetActive(show);
  if (!gameObject().activeInHierarchy()) return;
  engine::SceneObject* container =
      SubTabTemplate && SubTabTemplate->gameObject().transform().parent()
          ? &SubTabTemplate->gameObject().transform().parent()->gameObject()
          : nullptr;
  // Both the sub-tabs' container and the column holding the tab are laid out again, since showing
  // sub-tabs changes the room this tab takes.
  RankingRebuildLater(*this, container);
  if (engine::Transform* list = gameObject().transform().parent()) RankingRebuildLater(*this, &list->gameObject());
}

// ---- the board

const std::vector<UIRanking::TabInfo>& UIRanking::Tabs() {
  // Tab callbacks keep pointers to these entries, so the vector must not change after it is built.
  // The order is the order on screen, and the first number of an entry is what the query carries,
  // except for the group's.
  static const std::vector<TabInfo> tabs = {
      {0, "Cấp độ", "Kinh nghiệm", {}},
      {1, "Tài phú", "Tài phú", {}},
      {3, "Vinh dự", "Vinh dự", {}},
      {4, "Liên đấu", "Điểm", {}},
      {5, "Uy danh", "Uy danh", {}},
      {UIRanking_RankTab::kGroupTab,
       "Môn phái",
       "Điểm",
       {{12, "Thiên Vương"},
        {11, "Thiếu Lâm"},
        {17, "Cái Bang"},
        {18, "Thiên Nhẫn"},
        {15, "Nga My"},
        {16, "Thúy Yên"},
        {22, "Đoàn Thị"},
        {19, "Võ Đang"},
        {20, "Côn Lôn"},
        {14, "Ngũ Độc"},
        {21, "Minh Giáo"},
        {13, "Đường Môn"}}},
  };
  return tabs;
}

// Has to run before Start, because BuildTabs does nothing without tabList_.
void UIRanking::Awake() {
  if (PlayerTemplate)
    if (engine::Transform* parent = PlayerTemplate->gameObject().transform().parent())
      playerList_ = &parent->gameObject();
  if (RankTabTemplate)
    if (engine::Transform* parent = RankTabTemplate->gameObject().transform().parent())
      tabList_ = &parent->gameObject();
}

void UIRanking::Start() {
  engine::Handle<UIRanking> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> close = self->Close) close();
  });
  if (UIButton_NextPage) UIButton_NextPage->Click = [self] {
    if (self) self->NextPage();
  };
  if (UIButton_PreviousPage) UIButton_PreviousPage->Click = [self] {
    if (self) self->PreviousPage();
  };
  // No page has arrived yet, so this switches both page buttons off.
  RefreshPageButtons();
  BuildTabs();
  RankingSetText(UIText_SelfRank, "0/0");
}

void UIRanking::BuildTabs() {
  if (!tabList_) return;
  engine::ToggleGroup* group = tabList_->GetComponent<engine::ToggleGroup>();
  engine::Handle<UIRanking> self(this);
  UIRanking_RankTab* first = nullptr;
  for (const TabInfo& info : Tabs()) {
    auto* tab = AddWindowRow<UIRanking_RankTab>(tabList_.get(), UIRanking_RankTab::kTemplate, "ranking tab");
    if (!tab) break;
    // The type, sub-types, group and callback are set right after creation because the tab's own
    // Start uses them.
    tab->RankType = info.rankType;
    tab->SetRankName(info.caption);
    tab->SubRankTypes = info.subTypes;
    if (tab->UIToggle && tab->UIToggle->UIToggle && group) tab->UIToggle->UIToggle->SetGroup(group);
    const TabInfo* kept = &info;  // the table lives for the program
    tab->Click = [self, kept](std::int32_t rankType) {
      if (self) self->TabClicked(*kept, rankType);
    };
    tabs_.emplace_back(tab);
    if (info.rankType == 0) first = tab;
  }
  RankingRebuildLater(*this, tabList_.get());
  // Switched on before it starts, the toggle reports it once its tab listens: one query.
  if (first && first->UIToggle) first->UIToggle->SetActive(true);
}

void UIRanking::TabClicked(const TabInfo& tab, std::int32_t rankType) {
  RankingRebuildLater(*this, tabList_.get());
  // The value caption comes from the table entry, not the rank type, so the sub-tabs of a group
  // share one: type 13 shows the group's "Điểm".
  RankingSetText(UIText_ValueLabel, tab.valueCaption);
  ButtonRankType_Clicked(rankType);
}

void UIRanking::ButtonRankType_Clicked(std::int32_t rankType) {
  if (rankType == UIRanking_RankTab::kGroupTab) return;
  currentPage = 1;
  AskPage(rankType, 1);
}

void UIRanking::AskPage(std::int32_t rankType, std::int32_t page) {
  // Accepts compares replies with this value, so a late page of the ranking just left no longer
  // matches.
  queriedType_ = rankType;
  if (std::function<void(std::int32_t, std::int32_t)> query = QueryPage) query(rankType, page);
  // Usable again when the page arrives.
  if (UIButton_NextPage) UIButton_NextPage->SetEnable(false);
  if (UIButton_PreviousPage) UIButton_PreviousPage->SetEnable(false);
}

std::int64_t UIRanking::PageCount() const {
  if (!Data) return 0;
  const std::int64_t total = std::max<std::int64_t>(Data->totalplayers(), 0);
  // Rounds up: 25 players give 2 full pages and a remainder of 5, so 3 pages, while 30 give
  // exactly 3. A total of zero or less gives 0.
  return total / MaxPlayersEachPage + (total % MaxPlayersEachPage != 0 ? 1 : 0);
}

void UIRanking::NextPage() {
  if (!Data || currentPage >= PageCount()) return;
  // The page number moves before the reply comes, and Refresh later prints this number. The
  // ranking asked for is that of the page on show.
  ++currentPage;
  AskPage(Data->type(), currentPage);
}

void UIRanking::PreviousPage() {
  if (!Data || currentPage <= 1) return;
  --currentPage;
  AskPage(Data->type(), currentPage);
}

// Call it after Data has been replaced. It is also what frees the page buttons that AskPage
// switched off.
void UIRanking::RefreshData() {
  Refresh();
  RefreshPageButtons();
}

void UIRanking::Refresh() {
  // Old rows go first in either case, so an empty reply leaves an empty list.
  DropWindowRows(rows_);
  if (Data && Data->players_size() > 0) {
    // A page holding one entry lists nobody but still gives the player's own rank.
    const int shown = Data->players_size() - 1;  // the last entry is the player's own
    for (int k = 0; k < shown; ++k) {
      auto* row = AddWindowRow<UIRanking_PlayerInfo>(playerList_.get(), "ranking");
      if (!row) break;
      row->SetData(Data->players(k));
      rows_.emplace_back(row);
    }
    const PlayerRanking& own = Data->players(shown);
    const std::int64_t total = std::max<std::int64_t>(Data->totalplayers(), 0);
    // Own ids count from 0, so id 0 of 25 shows "1/25". Widening to 64 bits before adding one
    // keeps the largest 32-bit id from overflowing.
    RankingSetText(UIText_SelfRank, own.id() == kNotRanked
                                        ? std::string(kRankingNotRanked)
                                        : fmt::format("{0}/{1}", std::int64_t{own.id()} + 1, total));
    RankingSetText(UIText_PageNumber, fmt::format("{0}/{1}", currentPage, PageCount()));
  } else {
    RankingSetText(UIText_SelfRank, kRankingNotRanked);
    RankingSetText(UIText_PageNumber, "1/1");
  }
  RankingRebuildLater(*this, playerList_.get());
}

void UIRanking::RefreshPageButtons() {
  // Without entries both buttons stay off whatever the total says. On page 2 of 3 both are on.
  const bool listed = Data && Data->players_size() > 0;
  if (UIButton_PreviousPage) UIButton_PreviousPage->SetEnable(listed && currentPage > 1);
  if (UIButton_NextPage) UIButton_NextPage->SetEnable(listed && currentPage < PageCount());
}

std::vector<UIRanking_PlayerInfo*> UIRanking::Rows() const { return LiveWindowRows(rows_); }
std::vector<UIRanking_RankTab*> UIRanking::RankTabs() const { return LiveWindowRows(tabs_); }

}  // namespace game
