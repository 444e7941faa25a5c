/*
 * Implements the race windows as templates over the record, row and award-box types. SetData
 * stamps the arrival time and rebuilds the tabs; selecting a tab runs Fill, which draws that
 * category's players and award boxes and starts its countdown. The category on show, the
 * countdown's id and the arrival time are shared by these steps, so their order matters. A click
 * on an award is noted in claims and raised to the owner, and UpdateState later marks the category
 * claimed.
 */
#include "ui/events/UITopRanking.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Clock.h"
#include "engine/Color.h"
#include "engine/LayoutGroup.h"
#include "engine/ParseInteger.h"
#include "engine/Toggle.h"
#include "net/DataHelper.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/RaiseCallback.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WindowRows.h"
#include "ui/events/UITopDauGia.h"
#include "ui/forge/ForgeFrame.h"

namespace game {

namespace {

// The two records name their band list differently; these overloads let the templates read either
// one. Another record type needs its own overload.
const auto& BandsOf(const TopRankingConfig& config) { return config.awardconfig(); }
const auto& BandsOf(const DauGiaConfig& config) { return config.awardconfigdaugia(); }

std::int64_t MonotonicMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Gives null for a missing component and for one without a parent, so an unbound template yields
// an empty list handle.
engine::SceneObject* ParentOf(engine::Component* c) {
  engine::Transform* parent = c ? c->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

template <class Band>
bool HoldsPlace(const Band& band, std::int32_t place) {
  // Both ends belong to the band: 4 to 10 holds 4, 7 and 10. An unranked place of -1 lies outside
  // a band that starts at 1.
  return band.rankstart() <= place && place <= band.rankend();
}

}  // namespace

// ---- the player row

void UITopRace_PlayerInfo::SetRank(std::int32_t rank) {
  rank_ = rank;
  SetText(UIText_Rank, std::to_string(rank));
}

void UITopRace_PlayerInfo::SetName(std::string name) {
  name_ = std::move(name);
  SetText(UIText_Name, name_);
}

void UITopRace_PlayerInfo::SetFactionID(std::int32_t factionID) {
  factionID_ = factionID;
  engine::Color color;
  std::string name = RBGlobal::GetFactionName(factionID, color);
  // The id is already stored, so FactionID() is right even without a label.
  if (!UIText_Faction) return;
  UIText_Faction->SetText(std::move(name));
  UIText_Faction->color = color;
}

void UITopRace_PlayerInfo::SetValue(std::int32_t value) {
  value_ = value;
  SetText(UIText_Value, RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(value)));
}

// ---- the award box

template <class Band>
void UITopRace_AwardBox<Band>::Awake() {
  // The list that receives the item slots is found as the parent of the slot template, so this has
  // to run before SetData adds slots.
  itemsList_ = ParentOf(UIItemBox.get());
}

template <class Band>
void UITopRace_AwardBox<Band>::Start() {
  engine::Handle<UITopRace_AwardBox> self(this);
  if (UIButton_Get) UIButton_Get->onClick.Subscribe([self] {
    // Get is read at the click, not at the subscription, so the window may assign it after the box
    // is made.
    if (self) Raise(self->Get);
  });
}

template <class Band>
void UITopRace_AwardBox<Band>::SetData(std::optional<Band> band) {
  data_ = std::move(band);
  // The old slots go before the empty check, so passing no band clears the items; the caption
  // keeps its last text.
  DropWindowRows(items_);
  if (!data_) return;
  SetText(UIText_AwardName, data_->rankstart() == data_->rankend()
                                ? fmt::format("Top {0}", data_->rankstart())
                                : fmt::format("Top {0} - {1}", data_->rankstart(), data_->rankend()));
  // Pieces "id:count"; one that does not read so, or counts none, is left out.
  for (const std::string& piece : DataHelper::SplitFields(data_->awardlist(), '|')) {
    const std::vector<std::string> parts = DataHelper::SplitFields(piece, ':');
    if (parts.size() != 2) continue;
    const std::optional<std::int32_t> id = engine::ParseInteger<std::int32_t>(parts[0]);
    const std::optional<std::int32_t> count = engine::ParseInteger<std::int32_t>(parts[1]);
    if (!id || !count || *count < 1) continue;
    // An id the catalogue does not hold is skipped without a slot, and the pieces after it are
    // still read.
    const ItemData* item = Loader::Items.Find(*id);
    if (!item) continue;
    // The member UIItemBox hides the class of that name inside this template, hence the qualified
    // type.
    auto* slot = AddWindowRow<game::UIItemBox>(itemsList_.get(), game::UIItemBox::kTemplate, "race award item");
    if (!slot) break;
    std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(item);
    if (preview) preview->set_gcount(*count);
    slot->SetData(std::move(preview));
    items_.emplace_back(slot);
  }
  if (itemsList_) StartSequence(ForgeFrame::RebuildLater(itemsList_, 1));
}

template <class Band>
void UITopRace_AwardBox<Band>::SetEnableGet(bool usable) {
  if (UIButton_Get) UIButton_Get->interactable = usable;
}

template <class Band>
std::vector<game::UIItemBox*> UITopRace_AwardBox<Band>::Items() const {
  return LiveWindowRows(items_);
}

// ---- the window

template <class Config, class Row, class Box>
void UITopRace<Config, Row, Box>::Awake() {
  tabsList_ = ParentOf(UITabTemplate.get());
  playersList_ = ParentOf(UIPlayerInfoTemplate.get());
  awardsList_ = ParentOf(UIAwardBoxTemplate.get());
}

template <class Config, class Row, class Box>
void UITopRace<Config, Row, Box>::Start() {
  engine::Handle<UITopRace> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) Raise(self->Close);
  });
}

template <class Config, class Row, class Box>
void UITopRace<Config, Row, Box>::SetData(std::optional<std::vector<Config>> list) {
  data_ = std::move(list);
  // Stamped together with the data and before the redraw, because Fill subtracts the time passed
  // since this moment from the record's remaining seconds.
  initTicks = MonotonicMillis();
  RefreshData();
}

template <class Config, class Row, class Box>
void UITopRace<Config, Row, Box>::RefreshData() {
  if (!data_) {
    Raise(Close);
    return;
  }
  // The countdown of the old data goes with its board.
  if (countdown_) StopSequence(*countdown_);
  countdown_.reset();
  // Without this reset, Fill(0) would return early when category 0 was already on show, and the
  // new data would never be drawn.
  shown_ = -1;
  DropWindowRows(tabs_);
  DropWindowRows(rows_);
  DropWindowRows(boxes_);
  SetText(UIText_SelfRank, "");
  SetText(UIText_CountDown, "");
  SetText(UIText_ValueHeader, "");
  engine::Handle<UITopRace> self(this);
  engine::ToggleGroup* group = tabsList_ ? tabsList_->GetComponent<engine::ToggleGroup>() : nullptr;
  for (int i = 0; i < static_cast<int>(data_->size()); ++i) {
    UIToggleSprite* tab = AddWindowRow<UIToggleSprite>(tabsList_.get(), TabTemplate(), "race tab");
    if (!tab) break;
    if (auto* caption = tab->gameObject().GetComponentInChildren<engine::Label>())
      caption->SetText((*data_)[i].rankname());
    if (tab->UIToggle) tab->UIToggle->SetGroup(group);
    // The index is captured by value and checked again in Fill, so a late report from a tab of a
    // longer, older list cannot read past the data.
    tab->OnSelected = [self, i](bool on) {
      if (self && on) self->Fill(i);
    };
    tabs_.emplace_back(tab);
    // Activated after OnSelected is set, so that the selection of the first tab reaches Fill.
    if (i == 0) tab->SetActive(true);
  }
  if (gameObject().activeInHierarchy()) RebuildLater(tabsList_);
}

template <class Config, class Row, class Box>
void UITopRace<Config, Row, Box>::Fill(int index) {
  // A tab reports its state once more when it starts: the board it shows is not filled twice.
  if (!data_ || index < 0 || index >= static_cast<int>(data_->size()) || index == shown_) return;
  // Set before the countdown starts, since Countdown compares its own index with this one when it
  // ends.
  shown_ = index;
  const Config& config = (*data_)[index];
  DropWindowRows(rows_);
  DropWindowRows(boxes_);
  SetText(UIText_ValueHeader, config.rankname());
  // The age is cut to whole seconds: 5 s left on arrival and 3000 ms passed start the countdown at
  // 2. A race that ran out meanwhile gives a negative number, which Countdown raises to 0.
  StartCountdown(config.timeless() - (MonotonicMillis() - initTicks) / 1000, index);
  // The space stays even when nothing is claimed, so place 7 reads "7 " in state 3 and "7 (Đã
  // nhận)" in state 2.
  SetText(UIText_SelfRank,
          fmt::format("{0} {1}", config.selfindex() < 0 ? std::string(kNotRanked) : std::to_string(config.selfindex()),
                      config.state() == 2 ? kClaimed : ""));
  for (const PlayerRanking& player : config.listplayer()) {
    auto* row = AddWindowRow<Row>(playersList_.get(), "race player");
    if (!row) break;
    row->SetRank(player.id());
    row->SetName(player.rolename());
    row->SetFactionID(player.factionid());
    row->SetValue(player.value());
    rows_.emplace_back(row);
  }
  engine::Handle<UITopRace> self(this);
  const std::int32_t rankType = config.ranktype();
  for (const Band& band : BandsOf(config)) {
    auto* box = AddWindowRow<Box>(awardsList_.get(), "race award");
    if (!box) break;
    box->SetData(band);
    const std::int32_t awardIndex = band.index();
    // The two numbers are copied into the handler, so it does not depend on the record, which a
    // later SetData replaces.
    box->Get = [self, rankType, awardIndex] {
      if (!self) return;
      // Noted before the callback runs, so TakeClaim already finds the claim if the answer is
      // handled inside the callback.
      self->claims.emplace_back(rankType, awardIndex);
      Raise(self->GetAward, rankType, awardIndex);
    };
    boxes_.emplace_back(box);
  }
  // Needed after the boxes exist: a race already over finishes its countdown inside
  // StartCountdown, when the old boxes are gone and the new ones not yet made.
  EnableClaims(config);
  RebuildLater(playersList_);
  RebuildLater(awardsList_);
}

template <class Config, class Row, class Box>
void UITopRace<Config, Row, Box>::EnableClaims(const Config& config) {
  // Place and state must both fit. Place 7 in state 3 enables the 4 to 10 box and disables the
  // "Top 1" box; any other state disables both.
  for (Box* box : AwardBoxes())
    if (box->Data()) box->SetEnableGet(HoldsPlace(*box->Data(), config.selfindex()) && config.state() == 3);
}

template <class Config, class Row, class Box>
void UITopRace<Config, Row, Box>::StartCountdown(std::int64_t seconds, int index) {
  // The previous countdown is stopped first, otherwise two sequences would write the same label in
  // turn.
  if (countdown_) StopSequence(*countdown_);
  countdown_.reset();
  const engine::SequenceId id = StartSequence(Countdown(seconds, index));
  if (id != 0) countdown_ = id;
}

template <class Config, class Row, class Box>
engine::Sequence UITopRace<Config, Row, Box>::Countdown(std::int64_t seconds, int index) {
  for (;;) {
    // Counts down before showing, so 100 s left first reads as 99. The first step runs at once,
    // and the later ones follow a second apart.
    seconds = std::max<std::int64_t>(seconds - 1, 0);
    SetText(UIText_CountDown,
            seconds <= 0 ? std::string(kEnded) : RBGlobal::DisplayFullDateAndTime(static_cast<float>(seconds), true));
    if (seconds <= 0) break;
    co_await engine::WaitForSeconds{1};
  }
  // The race is over: the band that holds the player's place may be claimed.
  if (data_ && index == shown_ && index < static_cast<int>(data_->size())) {
    const Config& config = (*data_)[index];
    for (Box* box : AwardBoxes())
      if (box->Data() && HoldsPlace(*box->Data(), config.selfindex()) && config.state() == 3) box->SetEnableGet(true);
  }
  // Forgets the id of the finished sequence, so the next StartCountdown or RefreshData does not
  // try to stop it.
  countdown_.reset();
}

template <class Config, class Row, class Box>
void UITopRace<Config, Row, Box>::UpdateState(std::int32_t rankType, std::int32_t awardIndex) {
  if (!data_) return;
  auto config = std::find_if(data_->begin(), data_->end(), [&](const Config& c) { return c.ranktype() == rankType; });
  if (config == data_->end()) return;
  const auto& bands = BandsOf(*config);
  auto band = std::find_if(bands.begin(), bands.end(), [&](const Band& b) { return b.index() == awardIndex; });
  if (band == bands.end()) return;
  // The state belongs to the category, so one claimed band marks the whole record and a later Fill
  // enables none of its boxes. The own-place label is not redrawn here.
  config->set_state(2);
  // Only the board on show has that band's button.
  if (static_cast<int>(config - data_->begin()) != shown_) return;
  // Fill makes the boxes in band order, so a band's position is also its box's position. The size
  // check covers a board whose box creation stopped early.
  const auto position = static_cast<std::size_t>(band - bands.begin());
  const std::vector<Box*> boxes = AwardBoxes();
  if (position < boxes.size()) boxes[position]->SetEnableGet(false);
}

// Removes one matching entry per call, so a pair noted twice answers true twice. The list outlives
// a SetData, and a claim sent before a refresh is still recognised.
template <class Config, class Row, class Box>
bool UITopRace<Config, Row, Box>::TakeClaim(std::int32_t rankType, std::int32_t awardIndex) {
  auto claim = std::find(claims.begin(), claims.end(), std::make_pair(rankType, awardIndex));
  if (claim == claims.end()) return false;
  claims.erase(claim);
  return true;
}

template <class Config, class Row, class Box>
void UITopRace<Config, Row, Box>::RebuildLater(const engine::Handle<engine::SceneObject>& list) {
  if (list) StartSequence(ForgeFrame::RebuildLater(list, 1));
}

template <class Config, class Row, class Box>
std::vector<UIToggleSprite*> UITopRace<Config, Row, Box>::Tabs() const {
  return LiveWindowRows(tabs_);
}

template <class Config, class Row, class Box>
std::vector<Row*> UITopRace<Config, Row, Box>::PlayerInfos() const {
  return LiveWindowRows(rows_);
}

template <class Config, class Row, class Box>
std::vector<Box*> UITopRace<Config, Row, Box>::AwardBoxes() const {
  return LiveWindowRows(boxes_);
}

// The member bodies are visible in this file alone, so both windows' types are instantiated here
// for the rest of the program to link against. Another race needs its own pair of lines.
template class UITopRace_AwardBox<AwardConfig>;
template class UITopRace_AwardBox<AwardConfigDauGia>;
template class UITopRace<TopRankingConfig, UITopRanking_PlayerInfo, UITopRanking_AwardBox>;
template class UITopRace<DauGiaConfig, UITopDauGia_PlayerInfo, UITopDauGia_AwardBox>;

}  // namespace game
