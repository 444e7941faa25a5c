/*
 * Drives a betting wheel: a light runs round a ring of places and stops on one, and the stage view
 * then tells what that place pays. Outside code sets the bet, position and stage and supplies
 * callbacks; a click calls its callback, and the buttons stay locked until that code calls
 * UpdateButtonsState. StartPlayTurn runs the spin as a sequence that flashes places, stores the
 * final position and then calls `done`. Only SetCurrentStage redraws the award text, so bet and
 * position have to be set before it. Cells, rates and exchange values are read from
 * Loader::SeashellCircleInfo at each redraw, and a null one is handled.
 */
#include "ui/events/UISeashellCircle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/Clock.h"
#include "engine/ScrollRect.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/WindowRows.h"

namespace game {

// ---- a ring place

void UISeashellCircle_Item::Awake() {
  // A new place starts dark and unmarked, whatever state its images came with.
  SetFlashAlpha(0);
  SetSelected(false);
}

// The mark's active flag is the only record of the selection, so a place without that image reads
// as unselected even after SetSelected(true).
bool UISeashellCircle_Item::Selected() const { return UIImage_Select && UIImage_Select->gameObject().activeSelf(); }

void UISeashellCircle_Item::SetSelected(bool selected) {
  if (UIImage_Select) UIImage_Select->gameObject().SetActive(selected);
}

float UISeashellCircle_Item::FlashAlpha() const { return UIImage_Animation ? UIImage_Animation->color.a : 0; }

void UISeashellCircle_Item::SetFlashAlpha(float alpha) {
  if (UIImage_Animation) UIImage_Animation->color.a = alpha;
}

void UISeashellCircle_Item::Flash() {
  // Two fades running together would write the same alpha each frame, and the older one would
  // reach 0 first and darken the new flash early.
  if (fade_) StopSequence(fade_);
  fade_ = 0;
  fade_ = StartSequence(Fade(engine::Time::time()));
}

// The start time is passed in and alpha is computed from elapsed game time, so the fade lasts
// equally long at any frame rate: with 0.5 s, alpha is 0.5 after 0.25 s. The first pass sees no
// elapsed time and sets alpha 1.
engine::Sequence UISeashellCircle_Item::Fade(double from) {
  // A zero, negative or non-finite duration becomes 0; the loop then leaves on its first pass,
  // before the division by duration.
  const double duration = AnimationDuration > 0 && std::isfinite(AnimationDuration) ? AnimationDuration : 0;
  for (;;) {
    const double elapsed = engine::Time::time() - from;
    if (elapsed >= duration) break;
    SetFlashAlpha(static_cast<float>(1 - elapsed / duration));
    co_await engine::NextFrame{};
  }
  // The last alpha set in the loop is still a little above 0, so the end value is written
  // explicitly.
  SetFlashAlpha(0);
  fade_ = 0;
}

// ---- a stage box

void UISeashellCircle_AwardStageInfo::SetText(std::string text) {
  text_ = std::move(text);
  Redraw();
}

void UISeashellCircle_AwardStageInfo::SetNumber(std::int32_t number) {
  number_ = number;
  Redraw();
}

void UISeashellCircle_AwardStageInfo::SetSelected(bool selected) {
  if (UIToggle) UIToggle->SetIsOn(selected);
}

// The two halves come from different callers: SetCurrentBet sets the number, RedrawStage the text.
// Each setter redraws the whole line, so they may come in either order; with no text yet and rate
// 5 the line reads " x5".
void UISeashellCircle_AwardStageInfo::Redraw() {
  if (UIText_AwardInfo) UIText_AwardInfo->SetText(fmt::format("{0} x{1}", text_, number_));
}

// ---- the wheel

namespace {

bool SeashellHolds(const std::vector<std::int32_t>& positions, std::int32_t pos) {
  return std::find(positions.begin(), positions.end(), pos) != positions.end();
}

// The first cell that lists the position in any of its three lists wins, so the order of Cells
// matters when a position appears twice. The pointer returned points into the configuration and is
// good only while that lives unchanged.
const RBSeashellCircle::Cell* SeashellCellAt(const RBSeashellCircle& config, std::int32_t pos) {
  for (const RBSeashellCircle::Cell& cell : config.Cells) {
    if (SeashellHolds(cell.Position_1, pos) || SeashellHolds(cell.Position_2, pos) ||
        SeashellHolds(cell.Position_3, pos))
      return &cell;
  }
  return nullptr;
}

// The meaning of the value depends on the type: for CrystalStone it is an item id and shown as the
// item's name, for the two money types it is an amount formatted as money. An unlisted type gives
// an empty string.
std::string SeashellStageValue(const RBSeashellCircle::Cell& cell, std::int64_t value) {
  switch (cell.Type) {
    case SeashellCircleCellType::GatherMakePoint:
      return std::to_string(value);
    case SeashellCircleCellType::CrystalStone:
      return RBGlobal::GetItemName(static_cast<int>(value));
    case SeashellCircleCellType::Money:
    case SeashellCircleCellType::BoundToken:
      return RBGlobal::GetDisplayMoney(value);
  }
  return "";
}

}  // namespace

// Defined here, where UIButtonSprite and ScrollRect are complete; the header only forward-declares
// them.
UISeashellCircle::UISeashellCircle() = default;
UISeashellCircle::~UISeashellCircle() = default;

void UISeashellCircle::Start() {
  // The callbacks capture a handle and test it before use, so they do not rely on the window still
  // being there when they run.
  engine::Handle<UISeashellCircle> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self && self->Close) self->Close();
  });
  if (UIButton_Start) UIButton_Start->Click = [self] {
    if (self) self->Start_Clicked();
  };
  if (UIButton_GetAward) UIButton_GetAward->Click = [self] {
    if (self) self->GetAward_Clicked();
  };
  if (UIButton_GetSeashell) UIButton_GetSeashell->Click = [self] {
    if (self) self->GetSeashell_Clicked();
  };
  const std::pair<engine::Toggle*, std::int32_t> bets[] = {
      {UIToggle_Bet2.get(), 2}, {UIToggle_Bet10.get(), 10}, {UIToggle_Bet50.get(), 50}};
  for (const auto& [toggle, bet] : bets) {
    if (!toggle) continue;
    toggle->onValueChanged.Subscribe([self, bet = bet](bool on) {
      // Only the toggle going on sets the bet. Switching one off leaves bet_ as it was, which is
      // why Start_Clicked reads the toggles instead.
      if (self && on) self->SetCurrentBet(bet);
    });
  }
  // bet_ is 0 until the first SetCurrentBet and one of 2, 10 or 50 from then on, so a bet set
  // before Start is kept.
  if (bet_ != 2 && bet_ != 10 && bet_ != 50) SetCurrentBet(2);
  UpdateTotalSeashellsOwning();
  CanvasManager::DestroyChildren(UITransform_HistoryList,
                                 UIText_HistoryTemplate ? &UIText_HistoryTemplate->gameObject() : nullptr);
  RelayOutWindowRows(UITransform_HistoryList.get());
  // Until this is set, RedrawStage shows an empty description for an invalid stage instead of the
  // consolation text, so a window that is just opening does not report a lost turn.
  initialized = true;
}

void UISeashellCircle::SetServerTotalSeashells(std::int64_t total) {
  serverTotal_ = total;
  if (UIText_ServerTotalSeashells)
    UIText_ServerTotalSeashells->SetText(
        fmt::format("Hệ thống hiện tích trữ <color=green>{0}</color> vỏ sò.", total));
}

void UISeashellCircle::SetCurrentBet(std::int32_t bet) {
  if (bet != 2 && bet != 10 && bet != 50) bet = 2;
  const bool changed = bet != bet_;
  // Stored before the toggle is switched: if SetIsOn raises onValueChanged, the nested call finds
  // the bet unchanged and does not touch the toggle again.
  bet_ = bet;
  if (UIText_AwardDesc) UIText_AwardDesc->SetText(fmt::format("Cược <color=green>{0}</color> vỏ sò.", bet));
  if (changed) {
    engine::Toggle* toggle = bet == 2 ? UIToggle_Bet2.get() : bet == 10 ? UIToggle_Bet10.get() : UIToggle_Bet50.get();
    if (toggle) toggle->SetIsOn(true);
  }
  const std::int32_t rate = BetRate();
  for (const auto& box : UI_AwardStages)
    if (box) box->SetNumber(rate);
}

// The configured rate of the bet; 1 for another bet or without a configuration.
std::int32_t UISeashellCircle::BetRate() const {
  const RBSeashellCircle* config = Loader::SeashellCircleInfo.get();
  if (!config) return 1;
  switch (bet_) {
    case 2:
      return config->BetRates.Bet_2;
    case 10:
      return config->BetRates.Bet_10;
    case 50:
      return config->BetRates.Bet_50;
    default:
      return 1;
  }
}

// Lights the new mark without clearing an old one; Spin clears them all when a turn starts. A
// position off the ring is still stored, and RedrawStage then treats it as nothing to pay.
void UISeashellCircle::SetCurrentPos(std::int32_t pos) {
  pos_ = pos;
  if (pos >= 0 && static_cast<std::size_t>(pos) < UIItems.size() && UIItems[static_cast<std::size_t>(pos)])
    UIItems[static_cast<std::size_t>(pos)]->SetSelected(true);
}

void UISeashellCircle::SetCurrentStage(std::int32_t stage) {
  stage_ = stage;
  RedrawStage();
}

void UISeashellCircle::RedrawStage() {
  auto describe = [this](const std::string& text) {
    if (UIText_AwardDesc) UIText_AwardDesc->SetText(text);
  };
  auto showPanel = [this](bool show) {
    if (UITransform_StageList) UITransform_StageList->SetActive(show);
  };
  const RBSeashellCircle* config = Loader::SeashellCircleInfo.get();
  const bool validStage = stage_ >= 0 && static_cast<std::size_t>(stage_) < UI_AwardStages.size();
  const bool validPos = pos_ >= 0 && static_cast<std::size_t>(pos_) < UIItems.size();
  const bool treasure = config && SeashellHolds(config->TreasurePosition, pos_);
  // With no valid stage or place the panel is hidden and only a closing message remains. It
  // depends on the position alone: a treasure place congratulates, any other consoles.
  if (!validStage || !validPos) {
    if (!initialized)
      describe("");
    else
      describe(treasure ? "Chúc mừng bạn nhận được Bảo rương!" : "Thật đáng tiếc, cần chút may mắn nữa thôi!");
    showPanel(false);
    return;
  }
  // Without a configuration there is nothing to show for the stage.
  if (!config) {
    describe("");
    showPanel(false);
    return;
  }
  showPanel(true);
  for (std::size_t i = 0; i < UI_AwardStages.size(); ++i)
    if (UI_AwardStages[i]) UI_AwardStages[i]->SetSelected(static_cast<std::int32_t>(i) == stage_);
  const std::int64_t rate = BetRate();
  // Treasure is checked before the cells, so a position listed in both pays the treasure. The
  // bet's rate is the number of treasure items: 5 for a bet whose rate is 5.
  if (treasure) {
    describe(fmt::format("Nhận được <color=green>{0} cái</color> <color=yellow>[{1}]</color>", rate,
                         RBGlobal::GetItemName(kTreasureItem)));
    return;
  }
  const RBSeashellCircle::Cell* cell = SeashellCellAt(*config, pos_);
  if (!cell) {
    showPanel(false);
    describe("");
    return;
  }
  // Every box is rewritten, since the boxes still hold the texts of the last cell shown; one past
  // the cell's list gets an empty text.
  for (std::size_t i = 0; i < UI_AwardStages.size(); ++i) {
    if (!UI_AwardStages[i]) continue;
    UI_AwardStages[i]->SetText(i < cell->ValuesByStage.size()
                                   ? fmt::format("{0} {1}", SeashellStageValue(*cell, cell->ValuesByStage[i]), cell->Name)
                                   : std::string());
  }
  const auto stage = static_cast<std::size_t>(stage_);
  // A stage the lists do not reach reads 0.
  const std::int64_t value = stage < cell->ValuesByStage.size() ? cell->ValuesByStage[stage] : 0;
  // Widened to 64 bits before multiplying, so the product cannot overflow 32 bits. A value of 150
  // at bet 10 gives 1500 / 100 = 15; the division drops any fraction.
  const std::int64_t exchange =
      stage < config->ExchangeSeashells.size()
          ? static_cast<std::int64_t>(config->ExchangeSeashells[stage].Value) * bet_ / 100
          : 0;
  const std::string seashell = RBGlobal::GetItemName(kSeashellItem);
  // The unit is passed last but printed second, as {3}; the arguments are amount, exchange,
  // seashell name, unit.
  constexpr const char* kOr =
      "Nhận được <color=green>{0}</color> <color=yellow>{3}</color> hoặc đổi được <color=green>{1}</color> "
      "<color=yellow>[{2}]</color>";
  switch (cell->Type) {
    case SeashellCircleCellType::GatherMakePoint:
      describe(fmt::format(kOr, value * rate, exchange, seashell, "Tinh hoạt lực"));
      break;
    case SeashellCircleCellType::Money:
      describe(fmt::format(kOr, RBGlobal::GetDisplayMoney(value * rate), exchange, seashell, "Bạc khóa"));
      break;
    case SeashellCircleCellType::BoundToken:
      describe(fmt::format(kOr, RBGlobal::GetDisplayMoney(value * rate), exchange, seashell, "Đồng khóa"));
      break;
    // The value here is an item id, so it is not multiplied; the rate is the number of items.
    case SeashellCircleCellType::CrystalStone:
      describe(fmt::format("Nhận được <color=green>{0} cái</color> <color=yellow>[{1}]</color> hoặc đổi được "
                           "<color=green>{2}</color> <color=yellow>[{3}]</color>",
                           rate, RBGlobal::GetItemName(static_cast<int>(value)), exchange, seashell));
      break;
    default:
      describe("");
  }
}

void UISeashellCircle::ClearStageDesc() {
  if (UITransform_StageList) UITransform_StageList->SetActive(false);
  if (UIText_AwardDesc) UIText_AwardDesc->SetText("");
}

// The count is read from the bag at the call and not tracked, so this has to be called again after
// the bag changes.
void UISeashellCircle::UpdateTotalSeashellsOwning() {
  if (UIText_CurrentSeashellOwning)
    UIText_CurrentSeashellOwning->SetText(std::to_string(RBGlobal::GetItemCountInBag(kSeashellItem)));
}

void UISeashellCircle::UpdateButtonsState(bool bet, bool start, bool claim, bool exchange) {
  for (engine::Toggle* toggle : {UIToggle_Bet2.get(), UIToggle_Bet10.get(), UIToggle_Bet50.get()})
    if (toggle) toggle->interactable = bet;
  if (UIButton_Start) UIButton_Start->SetEnable(start);
  if (UIButton_GetAward) UIButton_GetAward->SetEnable(claim);
  if (UIButton_GetSeashell) UIButton_GetSeashell->SetEnable(exchange);
}

// Keeps a second request from being clicked while the first is pending. Nothing in this class
// unlocks the buttons again.
void UISeashellCircle::LockButtons() { UpdateButtonsState(false, false, false, false); }

void UISeashellCircle::Start_Clicked() {
  // All toggles can be off while bet_ still holds the last bet, so the toggles decide; 0 means
  // none is on.
  const std::int32_t bet = UIToggle_Bet2 && UIToggle_Bet2->isOn()     ? 2
                           : UIToggle_Bet10 && UIToggle_Bet10->isOn() ? 10
                           : UIToggle_Bet50 && UIToggle_Bet50->isOn() ? 50
                                                                      : 0;
  if (bet == 0) {
    RBGlobal::AddNotification("Hãy đặt cược số vỏ sò của bạn!");
    return;
  }
  // Locking follows the callback, so it overrides any button state set during the call.
  if (StartTurn) StartTurn(bet);
  LockButtons();
}

void UISeashellCircle::GetAward_Clicked() {
  if (GetAward) GetAward();
  LockButtons();
}

void UISeashellCircle::GetSeashell_Clicked() {
  if (GetSeashell) GetSeashell();
  LockButtons();
}

// A turn that ends inside StartSequence clears spin_ before the returned id is stored in it, so a
// nonzero id alone does not prove that a turn is running.
bool UISeashellCircle::Spinning() const { return spin_ != 0 && sequences().Running(spin_); }

void UISeashellCircle::StartPlayTurn(std::int32_t from, std::int32_t cells, double seconds,
                                     std::function<void()> done) {
  // `done` is called only at the end of Spin, so a turn stopped here does not reach it.
  if (spin_) StopSequence(spin_);
  spin_ = 0;
  if (from < 0 || static_cast<std::size_t>(from) >= UIItems.size()) from = 0;
  // The negated comparison also catches NaN. With 0 seconds every flash is due at once and the
  // turn ends within this call.
  if (!(seconds > 0) || !std::isfinite(seconds)) seconds = 0;
  spin_ = StartSequence(Spin(from, cells, seconds, std::move(done)));
}

// Flash k is due k step times after the start, on game time; the flashes due in a frame all run in it.
engine::Sequence UISeashellCircle::Spin(std::int32_t from, std::int64_t cells, double seconds,
                                        std::function<void()> done) {
  for (const auto& item : UIItems)
    if (item) item->SetSelected(false);
  // Read once, then used for every index, so UIItems must not shrink during a turn. The ring > 0
  // tests keep an empty ring away from the modulo.
  const auto ring = static_cast<std::int64_t>(UIItems.size());
  const double start = engine::Time::time();
  for (std::int64_t k = 0; k < cells && ring > 0; ++k) {
    while (engine::Time::time() - start < seconds * static_cast<double>(k) / static_cast<double>(cells))
      co_await engine::NextFrame{};
    if (UISeashellCircle_Item* item = UIItems[static_cast<std::size_t>((from + k) % ring)].get()) item->Flash();
  }
  // The last flash is due one step before the end: 26 places in 2.5 s put it at about 2.4 s. This
  // waits out that step.
  if (cells > 0)
    while (engine::Time::time() - start < seconds) co_await engine::NextFrame{};
  // One past the last flashed place, wrapping round: from 0 over 26 places on a ring of 25 stops
  // on 1. With no places to run it stays on `from`.
  const std::int64_t stop = cells > 0 && ring > 0 ? (from + cells) % ring : from;
  SetCurrentPos(static_cast<std::int32_t>(stop));
  // Cleared before `done`, which therefore sees Spinning() false; clearing it afterwards would
  // wipe the id of a turn that `done` had started.
  spin_ = 0;
  if (done) done();
}

void UISeashellCircle::AddHistory(const std::string& text) {
  if (!UITransform_HistoryList) return;
  // Live lines only: one going at the end of this frame no longer counts.
  std::vector<engine::SceneObject*> lines;
  const engine::SceneObject* keep = UIText_HistoryTemplate ? &UIText_HistoryTemplate->gameObject() : nullptr;
  for (engine::Transform* child : UITransform_HistoryList->transform().children()) {
    engine::SceneObject& object = child->gameObject();
    if (&object != keep && !object.destroyed()) lines.push_back(&object);
  }
  // Removes the oldest lines until 19 are left, so the new one makes 20: with 20 lines, i = 0
  // passes (20 <= 20) and i = 1 does not.
  for (std::size_t i = 0; i + MaxHistoryCount <= lines.size(); ++i) {
    // Destruction waits for the end of the frame, so the line is hidden now.
    lines[i]->SetActive(false);
    engine::Destroy(lines[i]);
  }
  const std::string name = std::string(CanvasManager::kTemplateFolder) + kHistoryLineTemplate;
  engine::SceneObject* object = engine::Templates::Instantiate(name, UITransform_HistoryList.get());
  engine::Label* line = object ? object->GetComponent<engine::Label>() : nullptr;
  if (!line) {
    if (object) engine::Destroy(object);
    return;
  }
  object->SetActive(true);
  line->SetText(text);
  StartSequence(ScrollToNewest());
}

engine::Sequence UISeashellCircle::ScrollToNewest() {
  // By the next frame the lines destroyed in this one are gone, so the layout and the scroll
  // position count only those that remain.
  co_await engine::NextFrame{};
  RelayOutWindowRows(UITransform_HistoryList.get());
  if (!UIScroll_History) co_return;
  UIScroll_History->ShowBottom();
  UIScroll_History->SetNormalizedPosition({0, 0});
}

}  // namespace game
