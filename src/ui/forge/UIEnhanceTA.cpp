/*
 * Drives the seal washing window from bag click to server reply. Start builds the slots and binds
 * the callbacks, so it has to run before a bag click can place something. A placed seal unlocks
 * the stone slot; a wash then hands copies of seal and stones, with the six lock flags, to a
 * callback. Props texts come back through the View methods, which turn them into coloured lines
 * with Details and can reveal the apply button. The slots and the lock toggles are the state these
 * paths share.
 */
#include "ui/forge/UIEnhanceTA.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "text/EquipLineText.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

namespace {

using L = EquipLineText;

// Indexed by the number of locks on: seven entries, for none up to all six.
constexpr std::int32_t kWashStoneCost[] = {2, 4, 7, 10, 13, 16, 19};

// The range text of an attribute's tier by its stored nLevel; none above 30 (no line then).
const char* TierRange(std::int32_t nLevel) {
  // Each test relies on the ones before it for its lower bound: 7 stops here, 8 and 14 at the next
  // line, 15 at the third. Details fills {0} and {1} with the limits of the row it shows.
  if (nLevel < 8) return "<color=#6699FF>(Thuộc tính Thường: {0} - {1})</color>";
  if (nLevel <= 14) return "<color=#FF66FF>(Thuộc tính Tốt: {0} - {1})</color>";
  if (nLevel <= 26) return "<color=#FF9900>(Thuộc tính Hiếm: {0} - {1})</color>";
  if (nLevel <= 30) return "<color=#FFFF00>(Thuộc tính Vô Song: {0} - {1})</color>";
  return nullptr;
}

std::string NotFoundLine(std::int64_t id) {
  std::string line = L::NotFound(id);
  line.pop_back();  // its line break: the lines are joined below
  return line;
}

void SetText(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

std::int32_t UIEnhanceTA::WashStoneCost(int locksOn) {
  // Counts outside the table use its ends: -1 costs 2 and 9 costs 19.
  return kWashStoneCost[std::clamp(locksOn, 0, static_cast<int>(std::size(kWashStoneCost)) - 1)];
}

std::string UIEnhanceTA::CostLine(int locksOn) {
  return fmt::format("Tiêu hao {0} Đá Tẩy Ấn Đa Năng để tiến hành luyện hóa", WashStoneCost(locksOn));
}

std::array<UIToggleSprite*, 6> UIEnhanceTA::Locks() const {
  // The order is a contract: index 0 is lock 1 both in the wash flags and when Details reveals
  // locks. Entries are null where a handle is unset, so callers test each one.
  return {UIButton_KhoaO1.get(), UIButton_KhoaO2.get(), UIButton_KhoaO3.get(),
          UIButton_KhoaO4.get(), UIButton_KhoaO5.get(), UIButton_KhoaO6.get()};
}

int UIEnhanceTA::LocksOn() const {
  const auto locks = Locks();
  return static_cast<int>(std::ranges::count_if(locks, [](const UIToggleSprite* t) { return t && t->Active(); }));
}

void UIEnhanceTA::Start() {
  // The id is kept so that the close button can stop the endless loop. The loop may start before
  // equip_ is set below, which is why it tests the pointer.
  costLine_ = StartSequence(RefreshCostLine());
  // No click handler is bound here; ShowApplyButton binds it when there is a candidate to apply.
  if (UIButton_EnhanceDY) UIButton_EnhanceDY->gameObject().SetActive(false);
  // The callbacks capture this handle instead of a bare this and test it first, since they can be
  // called after the window is gone.
  engine::Handle<UIEnhanceTA> self(this);
  Frame.Attach(UIBag_Grid.get(), [self] {
    if (self) self->CalculateEnhanceRateAndMoneyDemand();
  });
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->BagItemClicked(item);
  };
  equip_ = &Frame.AddSlot(UIItemBox_Equip.get());
  Frame.BindTakeDown(*equip_, ForgeFrame::kTakeDown, [self] {
    if (self) self->TakeDownSeal();
  });
  if (UIButton_Enhance) UIButton_Enhance->onClick.Subscribe([self] {
    if (self) self->ButtonEnhance_Clicked(false);
  });
  if (UIButton_Enhance1) UIButton_Enhance1->onClick.Subscribe([self] {
    if (self) self->ButtonEnhance_Clicked(true);
  });
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (self->costLine_) self->StopSequence(*self->costLine_);
    // Close is copied before the call, so the function being run survives even if it destroys the
    // window that holds the member.
    if (auto close = self->Close) close();
  });
  ForgeFrame::PrepareEffect(UIImage_EnhanceSuccessEffect.get());
  SetText(SoLuongTADN.get(), "");
  stones_ = Frame.AddGroup(UIItem_CrystalStoneTemplate.get(), CrystalStoneGridMaxItems);
  // Comes last because it clears the slots created above.
  EmptyFrame();
}

engine::Sequence UIEnhanceTA::RefreshCostLine() {
  for (;;) {
    co_await engine::WaitForSeconds{1};
    // The locks are polled, so the text can trail a click by up to a second. With two locks on it
    // reads 7.
    const bool placed = equip_ && equip_->Record();
    SetText(SoLuongTADN.get(), placed ? CostLine(LocksOn()) : "");
  }
}

void UIEnhanceTA::EmptyFrame() {
  ForgeFrame::ShowNoPreview(UIText_MoneyNeed.get(), UIText_SuccessPercent.get());
  if (equip_) equip_->Clear();
  ForgeFrame::Empty(stones_);
}

void UIEnhanceTA::EmptyCrystalStoneGrid() {
  for (ForgeSlot* slot : stones_.slots) {
    // A missing record and a count of 0 both lead to Clear. Right after a wash is sent the counts
    // have not changed yet, so the stack is merely redrawn; the server's new count shows on a
    // later call.
    const GoodsData* record = slot->Record();
    if (record && record->gcount() > 0) {
      slot->Redraw();
    } else {
      slot->Clear();
    }
  }
}

void UIEnhanceTA::PlayEquipEnhanceSuccessEffect() { ForgeFrame::PlayEffect(UIImage_EnhanceSuccessEffect.get()); }

void UIEnhanceTA::RefreshEnhanceEquip() {
  if (equip_) equip_->Redraw();
}

void UIEnhanceTA::CalculateEnhanceRateAndMoneyDemand() {
  ForgeFrame::ShowNoPreview(UIText_MoneyNeed.get(), UIText_SuccessPercent.get());
}

void UIEnhanceTA::BagItemClicked(const GoodsData& item) {
  engine::Handle<UIEnhanceTA> self(this);
  if (RBGlobal::ListTayTuyLA().Contains(item.goodsid())) {
    Frame.ShowPlace(item, [self](const GoodsData& record) {
      if (self) self->PlaceWashStone(record);
    });
  } else if (RBGlobal::IsEquip(item.goodsid()) || RBGlobal::IsPetEquipItem(item.goodsid())) {
    // The place button is offered for every kind of equipment; PlaceSeal does the narrower check
    // and tells the player why an item is refused.
    Frame.ShowPlace(item, [self](const GoodsData& record) {
      if (self) self->PlaceSeal(record);
    });
  } else {
    ForgeFrame::ShowInfo(item);
  }
}

void UIEnhanceTA::PlaceWashStone(const GoodsData& record) {
  // The seal comes first, so a stone cannot be placed into an otherwise empty frame.
  if (!equip_ || !equip_->Record()) {
    RBGlobal::AddNotification("Hãy đặt Ấn lên trước!");
    return;
  }
  ForgeSlot* slot = Frame.FindEmpty(stones_);
  if (!slot) {
    RBGlobal::AddNotification("Không thể đặt thêm!");
    return;
  }
  Frame.Place(*slot, record);
}

void UIEnhanceTA::PlaceSeal(const GoodsData& record) {
  if (!equip_) return;
  // A seal is not swapped in place: going through TakeDownSeal is what resets the old seal's
  // lines, candidate and locks.
  if (!equip_->Empty()) {
    RBGlobal::AddNotification("Hãy gỡ trang bị hiện tại xuống trước!");
    return;
  }
  const ItemData* item = Loader::Items.Find(record.goodsid());
  // An item without a template gets the same notice as one of the wrong type.
  if (!item || item->DetailType != kSealDetailType) {
    RBGlobal::AddNotification("Chỉ có thể đặt Ấn lên!");
    return;
  }
  if (item->Level < 2) {
    RBGlobal::AddNotification("Chỉ có thể luyện hóa Ấn phẩm chất đã luyện hóa.");
    return;
  }
  // Placing has to come before the details, which read the record back from the slot.
  Frame.Place(*equip_, record);
  ViewEnhanceEquipDetails();
  // The one request the window sends itself: the candidate saved from an earlier wash.
  RB_TCPHandler::SendEquipEnhanceTALoad();
}

void UIEnhanceTA::TakeDownSeal() {
  Frame.TakeDown(*equip_);
  SetText(UIText_Probs.get(), "");
  SetText(UIText_ProbsView.get(), "");
  if (UIButton_EnhanceDY) UIButton_EnhanceDY->gameObject().SetActive(false);
  for (UIToggleSprite* lock : Locks()) {
    if (!lock) continue;
    // Hiding is not enough: LocksOn and the wash flags read Active(), so a hidden lock left on
    // would still raise the cost and be sent for the next seal.
    lock->SetActive(false);
    lock->gameObject().SetActive(false);
  }
}

void UIEnhanceTA::ButtonEnhance_Clicked(bool second) {
  const GoodsData* seal = equip_ ? equip_->Record() : nullptr;
  if (!seal) {
    RBGlobal::AddNotification(kNoSeal);
    return;
  }
  std::array<std::int32_t, 6> locked{};
  const auto locks = Locks();
  // A lock whose handle is unset is sent as 0.
  for (std::size_t i = 0; i < locks.size(); ++i) locked[i] = locks[i] && locks[i]->Active() ? 1 : 0;
  if (!Loader::Items.Find(seal->goodsid())) {
    RBGlobal::AddNotification("Trang bị không tồn tại!");
    return;
  }
  const std::vector<const GoodsData*> stones = Frame.Collect(stones_);
  if (stones.empty()) {
    RBGlobal::AddNotification("Hãy đặt Đá Tẩy Ấn Đa Năng lên ô đạo cụ.");
    return;
  }
  // Copies: the role's records may move once the request is out. No stone count or money is
  // checked here; the server answers for both.
  const GoodsData sent = *seal;
  const std::vector<GoodsData> sentStones = ForgeFrame::Copies(stones);
  EmptyCrystalStoneGrid();
  const bool bound = ForgeFrame::BoundMoney(UIToggle_UseBoundMoney.get());
  // The chosen callback is copied and tested, so an unbound one sends nothing. The flags go out in
  // Locks() order.
  if (auto wash = second ? Enhance1 : Enhance)
    wash(sent, sentStones, bound, locked[0], locked[1], locked[2], locked[3], locked[4], locked[5]);
}

// Unlike a wash, applying does not insist on stones: an empty list is passed on. The props come
// from the role's record, not from the lines on screen, and are empty without a role.
void UIEnhanceTA::ButtonEnhanceDY_Clicked() {
  const GoodsData* seal = equip_ ? equip_->Record() : nullptr;
  // A candidate may still be shown after the seal was taken down: nothing to apply it to.
  if (!seal) {
    RBGlobal::AddNotification(kNoSeal);
    return;
  }
  const GoodsData sent = *seal;
  const std::vector<GoodsData> sentStones = ForgeFrame::Copies(Frame.Collect(stones_));
  std::shared_ptr<RoleData> role = GData::RoleData();
  const std::string props = role ? role->valuteprops() : std::string();
  const bool bound = ForgeFrame::BoundMoney(UIToggle_UseBoundMoney.get());
  if (auto apply = EnhanceDY) apply(sent, sentStones, bound, props);
}

void UIEnhanceTA::ShowApplyButton() {
  if (!UIButton_EnhanceDY) return;
  UIButton_EnhanceDY->gameObject().SetActive(true);
  // This runs for each new candidate. Without the clear, a second candidate would leave two
  // handlers and one click would apply twice.
  UIButton_EnhanceDY->onClick.Clear();
  engine::Handle<UIEnhanceTA> self(this);
  UIButton_EnhanceDY->onClick.Subscribe([self] {
    if (self) self->ButtonEnhanceDY_Clicked();
  });
}

std::string UIEnhanceTA::Details(std::string_view props, std::int64_t raise, bool locks) {
  // Legacy or unreadable Props have no entries.
  const auto record = RBGlobal::ReadItemGenByteData(props);
  const auto toggles = Locks();
  std::string out;  // starts with an empty line
  std::size_t shown = 0;
  if (record)
    for (const KMagicInfo& info : record->greenpropvalue()) {
      const std::int32_t id = info.nattribtype();
      // The row shown is that of the raised level: nLevel 7 with raise 1 looks up level 8. Adding
      // in 64 bits keeps a large level from overflowing.
      const MagicAttribLevel* final = L::Row(id, std::int64_t{info.nlevel()} + raise);
      if (!final) {
        out += "\n" + NotFoundLine(id);
        // Leaves before the lock step, so an entry without a row uses up no lock.
        continue;
      }
      // Without the row of the stored level the value is the final minimum.
      const L::Values values =
          L::Map({info.value_1(), info.value_2(), info.value_3()}, L::Row(id, info.nlevel()), *final);
      // Counted before the tier and description checks, so an entry that ends up without a line
      // still reveals its lock. From the seventh on there is no lock left to show.
      if (locks && shown < toggles.size()) {
        for (std::size_t k = 0; k <= shown; ++k)
          if (toggles[k]) toggles[k]->gameObject().SetActive(true);
        ++shown;
      }
      // The tier follows the stored level while the limits come from the raised row: 7 raised by 1
      // keeps the lowest tier but prints level 8's range.
      const char* range = TierRange(info.nlevel());
      if (!range) continue;
      const Property* property = L::ByID(id);
      if (!property) {
        out += "\n" + NotFoundLine(id);
        continue;
      }
      const auto text = L::Describe(*property, values);
      if (!text) continue;
      out += fmt::format("\n<color=#FFFFCC>{0}</color> ", *text);
      // The format is picked at run time, so fmt::runtime is needed to pass it by the compile-time
      // check.
      out += fmt::format(fmt::runtime(range), final->MA1Min, final->MA1Max);
    }
  return out;
}

void UIEnhanceTA::ViewEnhanceEquipDetails() {
  const GoodsData* seal = equip_ ? equip_->Record() : nullptr;
  if (!seal) {
    RBGlobal::AddNotification("Không có vật phẩm nào trong ô cường hóa!");
    return;
  }
  if (!Loader::Items.Find(seal->goodsid())) {
    RBGlobal::AddNotification("Không thể lấy thông tin vật phẩm!");
    return;
  }
  const std::string props = seal->props();
  SetText(UIText_Probs.get(), Details(props, seal->forge_level(), true));
}

void UIEnhanceTA::ViewEnhanceEquipDetailsView(std::string_view props) {
  SetText(UIText_ProbsView.get(), Details(props, 0, false));
}

void UIEnhanceTA::ViewEnhanceEquipDetailsView1(std::string_view props) {
  SetText(UIText_Probs.get(), Details(props, 0, true));
}

void UIEnhanceTA::ViewEnhanceEquipDetailsSave(std::string_view props) {
  const auto record = RBGlobal::ReadItemGenByteData(props);
  // An unreadable or empty text does not reveal the button, though the label below is still
  // rewritten. Whether a seal is placed is checked on the click, not here.
  if (record && record->greenpropvalue_size() > 0) ShowApplyButton();
  SetText(UIText_ProbsView.get(), Details(props, 0, false));
}

void UIEnhanceTA::ViewEnhanceEquipDetailsViewDelete() {
  if (UIButton_EnhanceDY) UIButton_EnhanceDY->gameObject().SetActive(false);
  SetText(UIText_ProbsView.get(), "");
}

// The text is ignored; the candidate's lines reach the label through ViewEnhanceEquipDetailsView.
void UIEnhanceTA::RecaculationPercentProps(std::string_view) { ShowApplyButton(); }

}  // namespace game
