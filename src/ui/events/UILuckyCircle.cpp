/*
 * Runs a prize wheel whose results come from the server. Clicking start or claim only raises a
 * callback, and the Server methods bring the reply back into the window. The shared state is
 * laststoppos in Data: a valid cell there means an award is waiting, which blocks another turn
 * until ServerGetAward resets it to -1. Spin only animates a stop that is already decided, then
 * shows the award. Data must be set before Start, with one item for each cell of the ring.
 */
#include "ui/events/UILuckyCircle.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ScrollRect.h"
#include "engine/Templates.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "net/proto/EventRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIAnimatedSprite.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIRichText.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

std::shared_ptr<GoodsData> LuckyPreview(std::int32_t itemID) {
  return RBGlobal::CreateItemPreview(Loader::Items.Find(itemID));
}

}  // namespace

// ---- the cell

std::int32_t UILuckyCircle_Cell::ItemID() const {
  // An unbound box and a box without an item both give -1.
  const GoodsData* item = UIItem ? UIItem->Data().get() : nullptr;
  return item ? item->goodsid() : -1;
}

void UILuckyCircle_Cell::SetItemID(std::int32_t id) {
  if (!UIItem) return;
  // The box is emptied first, so an id without a preview does not leave the previous item showing.
  UIItem->SetData(nullptr);
  if (std::shared_ptr<GoodsData> preview = LuckyPreview(id)) UIItem->SetData(preview);
}

void UILuckyCircle_Cell::SetQuantity(std::int32_t quantity) {
  quantity_ = quantity;
  if (UIText_Quantity) UIText_Quantity->SetText(std::to_string(quantity));
}

bool UILuckyCircle_Cell::Selected() const { return UI_Mark && UI_Mark->activeSelf(); }

void UILuckyCircle_Cell::SetSelected(bool selected) {
  if (UI_Mark) UI_Mark->SetActive(selected);
}

void UILuckyCircle_Cell::SetEffectType(std::int32_t type) {
  effectType_ = type;
  // Only the effect at index type is on. With three effects, type 1 lights the second, while -1 or
  // 3 turns all of them off. The sign is tested before the cast, which would turn -1 into a huge
  // index.
  for (std::size_t i = 0; i < UIEffects.size(); ++i) {
    if (UIEffects[i]) UIEffects[i]->SetActive(type >= 0 && static_cast<std::size_t>(type) == i);
  }
}

// ---- the history

void UILuckyCircle_HistoryBox::Start() {
  // The line template is passed as the child to keep when the list is emptied.
  CanvasManager::DestroyChildren(UITransform_List,
                                 UIRichText_LineTemplate ? &UIRichText_LineTemplate->gameObject() : nullptr);
}

void UILuckyCircle_HistoryBox::AddHistory(std::int32_t itemID, std::int32_t quantity) {
  if (quantity < 1 || !UITransform_List) return;
  std::shared_ptr<GoodsData> preview = LuckyPreview(itemID);
  if (!preview) return;
  const std::string name = std::string(CanvasManager::kTemplateFolder) + kLineTemplate;
  engine::SceneObject* object = engine::Templates::Instantiate(name, UITransform_List.get());
  UIRichText* line = object ? object->GetComponent<UIRichText>() : nullptr;
  // An object without a rich text cannot serve as a line, so it is destroyed and not left in the
  // list.
  if (!line) {
    if (object) engine::Destroy(object);
    return;
  }
  object->SetActive(true);
  line->SetText(fmt::format("Nhận được <color=#1afff4>{0} cái</color> {1}", quantity,
                            RBGlobal::GetItemDescInfoStringForChat(preview.get())));
  // The handler shares ownership of the preview, so the item data stays alive for as long as the
  // line can be clicked.
  line->ClickEvents.emplace("ITEM_" + std::to_string(preview->id()),
                            [preview](const std::string&) { RBGlobal::ShowItemInfo(preview); });
  StartSequence(ScrollToNewest());
}

engine::Sequence UILuckyCircle_HistoryBox::ScrollToNewest() {
  // The new line gets a frame to settle, then the list is laid out again before scrolling, so that
  // the bottom includes that line.
  co_await engine::NextFrame{};
  RelayOutWindowRows(UITransform_List.get());
  if (!UIScroll_History) co_return;
  UIScroll_History->ShowBottom();
  UIScroll_History->SetNormalizedPosition({0, 0});
}

// ---- the wheel

UILuckyCircle::UILuckyCircle() = default;
UILuckyCircle::~UILuckyCircle() = default;

// Cell i takes item i, so the counts must be equal. Refusing an empty list also keeps Spin from
// taking a remainder by zero.
bool UILuckyCircle::DataMatchesRing() const {
  return Data && Data->items_size() > 0 && static_cast<std::size_t>(Data->items_size()) == UIItems.size();
}

// An empty handle counts as invalid too, so after this check the cell may be dereferenced.
bool UILuckyCircle::ValidCell(std::int32_t pos) const {
  return pos >= 0 && static_cast<std::size_t>(pos) < UIItems.size() && UIItems[static_cast<std::size_t>(pos)];
}

// A stored id is not enough by itself; the sequence must also still be running.
bool UILuckyCircle::Spinning() const { return spin_ != 0 && sequences().Running(spin_); }

void UILuckyCircle::Start() {
  engine::Handle<UILuckyCircle> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self && self->Close) self->Close();
  });
  if (UIButton_StartTurn) UIButton_StartTurn->Click = [self] {
    if (self) self->StartTurn_Clicked();
  };
  if (UIButton_GetAward) UIButton_GetAward->Click = [self] {
    if (self) self->GetAward_Clicked();
  };
  Draw();
}

void UILuckyCircle::Draw() {
  if (!DataMatchesRing()) {
    RBGlobal::AddNotification(kBadDataText);
    return;
  }
  if (UIButton_StartTurn) UIButton_StartTurn->SetEnable(true);
  if (UIButton_GetAward) UIButton_GetAward->SetEnable(false);
  for (std::size_t i = 0; i < UIItems.size(); ++i) {
    UILuckyCircle_Cell* cell = UIItems[i].get();
    if (!cell) continue;
    const G2C_LuckyCircle_ItemInfo& item = Data->items(static_cast<int>(i));
    cell->SetItemID(item.itemid());
    cell->SetQuantity(item.quantity());
    cell->SetEffectType(item.effecttype());
  }
  if (UIText_AwardInfo) UIText_AwardInfo->SetText(kInfoText);
  // An award left from an earlier turn overrides the button states set above, so it has to be
  // claimed first.
  if (ValidCell(Data->laststoppos())) ShowWaitingAward();
}

// The buttons follow the waiting cell alone; only the text needs the item in the catalogue, so that
// an award the catalogue lacks can still be claimed.
void UILuckyCircle::ShowWaitingAward() {
  // The caller must have checked laststoppos with ValidCell, since the index and the handle are
  // used here unchecked.
  const auto pos = static_cast<std::size_t>(Data->laststoppos());
  UILuckyCircle_Cell& cell = *UIItems[pos];
  cell.SetSelected(true);
  if (UIButton_StartTurn) UIButton_StartTurn->SetEnable(false);
  if (UIButton_GetAward) UIButton_GetAward->SetEnable(true);
  std::shared_ptr<GoodsData> preview = LuckyPreview(Data->items(static_cast<int>(pos)).itemid());
  if (!preview || !UIText_AwardInfo) return;
  UIText_AwardInfo->SetText(fmt::format("Nhận được <color=#1afff4>{0} cái</color> <color=#{1}>[{2}]</color>",
                                        cell.Quantity(), RBGlobal::ToHexRGB(RBGlobal::GetItemColor(*preview)),
                                        RBGlobal::GetItemName(preview->goodsid())));
}

void UILuckyCircle::SetTogglesEnabled(bool enabled) {
  for (UIToggleSprite* toggle : {UIToggle_UseToken.get(), UIToggle_UseBoundToken.get(), UIToggle_UseItem.get()}) {
    if (toggle && toggle->UIToggle) toggle->UIToggle->interactable = enabled;
  }
}

void UILuckyCircle::StartTurn_Clicked() {
  if (!Data) {
    RBGlobal::AddNotification(kBadDataText);
    return;
  }
  if (ValidCell(Data->laststoppos())) {
    RBGlobal::AddNotification("Hãy nhận vật phẩm trước rồi mới tiến hành quay tiếp!");
    return;
  }
  if (UIButton_StartTurn) UIButton_StartTurn->SetEnable(false);
  // The first active toggle wins, in this order. Method 3 is also the fallback when none is
  // active.
  const std::int32_t method = UIToggle_UseToken && UIToggle_UseToken->Active()             ? 1
                              : UIToggle_UseBoundToken && UIToggle_UseBoundToken->Active() ? 2
                                                                                            : 3;
  if (StartTurn) StartTurn(method);
  // The toggles lock once the method has been passed on. ServerGetAward unlocks them, as does
  // ServerResponseButtonState when it allows a start.
  SetTogglesEnabled(false);
}

void UILuckyCircle::GetAward_Clicked() {
  if (!Data) {
    RBGlobal::AddNotification(kBadDataText);
    return;
  }
  if (!ValidCell(Data->laststoppos())) {
    RBGlobal::AddNotification("Không có vật phẩm nào chưa nhận!");
    return;
  }
  if (UIButton_GetAward) UIButton_GetAward->SetEnable(false);
  if (GetAward) GetAward();
  SetTogglesEnabled(false);
}

void UILuckyCircle::ServerStartTurn(std::int32_t stopPos, std::int32_t seconds) {
  if (!DataMatchesRing()) {
    RBGlobal::AddNotification(kBadDataText);
    return;
  }
  // A stop off the ring would spin onto no cell and leave nothing to claim: malformed, and the
  // window is ready again as it stood before the click.
  if (!ValidCell(stopPos)) {
    RBGlobal::AddNotification(kBadDataText);
    // With no award waiting this enables start and disables claim; with one waiting it does the
    // reverse.
    const bool waiting = ValidCell(Data->laststoppos());
    ServerResponseButtonState(!waiting, waiting);
    return;
  }
  // The stop is recorded before the animation begins, so a start click during the spin already
  // finds an award waiting and is refused.
  Data->set_laststoppos(stopPos);
  for (const auto& cell : UIItems)
    if (cell) cell->SetSelected(false);
  // A turn still playing is stopped first, or two sequences would step round the ring and each
  // would finish by setting the buttons.
  if (spin_) StopSequence(spin_);
  spin_ = 0;
  // A negative duration is treated as 0, which makes every step due at once.
  spin_ = StartSequence(Spin(stopPos, seconds < 0 ? 0.0 : static_cast<double>(seconds)));
}

// Step k is due k step times after the start, on game time; the steps due in a frame all run in it.
engine::Sequence UILuckyCircle::Spin(std::int32_t stopPos, double seconds) {
  if (UIButton_StartTurn) UIButton_StartTurn->SetEnable(false);
  if (UIButton_GetAward) UIButton_GetAward->SetEnable(false);
  if (UIText_AwardInfo) UIText_AwardInfo->SetText(kInfoText);
  const std::int64_t count = static_cast<std::int64_t>(UIItems.size());
  const std::int64_t laps = engine::Random::Range(3, 6);
  // With 12 cells, stop 4 and 3 laps there are 40 steps. They play cells 0 to 11 three times and
  // then 0 to 3, which leaves the stop cell next; ShowWaitingAward marks that one.
  const std::int64_t steps = stopPos + laps * count;
  const double start = engine::Time::time();
  std::int64_t cell = 0;
  for (std::int64_t k = 0; k < steps; ++k) {
    // With 40 steps over 8 seconds, step 10 is due at 2 seconds. Due times are measured from the
    // start, so a late frame does not delay the steps after it.
    while (engine::Time::time() - start < seconds * static_cast<double>(k) / static_cast<double>(steps))
      co_await engine::NextFrame{};
    UILuckyCircle_Cell* current = UIItems[static_cast<std::size_t>(cell)].get();
    if (current && current->UIAnimation) current->UIAnimation->Play();
    cell = (cell + 1) % count;
  }
  while (engine::Time::time() - start < seconds) co_await engine::NextFrame{};
  // The last step is due before the full time, so the loop above waits out the rest before the
  // turn counts as over.
  spin_ = 0;
  if (UIButton_GetAward) UIButton_GetAward->SetEnable(true);
  if (UIButton_StartTurn) UIButton_StartTurn->SetEnable(false);
  if (Data && ValidCell(Data->laststoppos())) ShowWaitingAward();
}

void UILuckyCircle::ServerGetAward(std::int32_t stopPos) {
  // Clearing the stop is what allows the next turn. It happens even if stopPos is invalid, in
  // which case only the history line is skipped.
  if (Data) Data->set_laststoppos(-1);
  // The item count is checked as well as the ring, because Data may hold fewer items than there
  // are cells.
  if (Data && ValidCell(stopPos) && stopPos < Data->items_size() && UIHistoryBox) {
    const G2C_LuckyCircle_ItemInfo& item = Data->items(stopPos);
    UIHistoryBox->AddHistory(item.itemid(), item.quantity());
  }
  if (UIButton_StartTurn) UIButton_StartTurn->SetEnable(true);
  if (UIButton_GetAward) UIButton_GetAward->SetEnable(false);
  SetTogglesEnabled(true);
}

void UILuckyCircle::ServerResponseButtonState(bool start, bool claim) {
  if (UIButton_StartTurn) UIButton_StartTurn->SetEnable(start);
  if (UIButton_GetAward) UIButton_GetAward->SetEnable(claim);
  // The toggles follow start, so the method can be changed only while a turn may begin.
  SetTogglesEnabled(start);
}

}  // namespace game
