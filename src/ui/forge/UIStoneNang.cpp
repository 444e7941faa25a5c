/*
 * Runs the window that punches sockets in an equipment, sets gems in them and takes gems out
 * again. PlaceEquip lays the piece, then HienThiKhamNam and CalculateProduct read its Props to
 * decide which socket overlays to hide and which gem previews to show. A click on an overlay, a
 * button of a gem's item info or the enhance button raises a callback with copies of the equipment
 * and stones. Item infos can stay open while the slots change, so their buttons check the
 * equipment's id again when pressed.
 */
#include "ui/forge/UIStoneNang.h"

#include <algorithm>
#include <memory>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RaiseCallback.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

namespace {

constexpr const char* kNoEquip = "Hãy đặt vào trang bị cần cường hóa!";
constexpr const char* kEquipMissing = "Trang bị không tồn tại!";
constexpr const char* kCannotSocket = "Trang bị này không thể khảm!";

// Eleven gem kinds of ten levels each, with consecutive template ids: level = strength / step.
struct StoneNangGemKind {
  std::int32_t attrib;
  std::int32_t step;
  // The id of the level 1 gem; level n has the id firstID + n - 1.
  std::int32_t firstID;
};
constexpr StoneNangGemKind kStoneNangGemKinds[] = {
    {134, 50, 15143}, {187, 2, 15153},  {120, 6, 15163},   {119, 6, 15173},   {201, 1, 15183},   {769, 25, 15193},
    {85, 500, 15203}, {90, 250, 15213}, {183, 20, 15223}, {143, 25, 15233}, {114, 25, 15243},
};

// Strengths stored larger than the gem's level reads them: k x stored, k = 1..10, reads as k x read.
struct StoneNangStoredStep {
  std::int32_t attrib;
  std::int32_t stored;
  std::int32_t read;
};
constexpr StoneNangStoredStep kStoneNangStoredSteps[] = {
    {85, 2000, 500}, {90, 750, 250},  {114, 50, 25}, {143, 50, 25}, {769, 50, 25},
    {119, 12, 6},    {120, 12, 6},    {134, 100, 50}, {187, 7, 2},  {201, 2, 1},
};

// Which gems an equipment kind takes, by its DetailType.
struct StoneNangGemRange {
  // Unused places are 0 and GemFits skips them, so a detail type of 0 takes no gem.
  std::int32_t detailTypes[5];
  std::int32_t first;
  std::int32_t last;
};
// Each range spans whole gem kinds of ten ids, and no detail type appears in two ranges, so the
// order of the rows does not matter.
constexpr StoneNangGemRange kStoneNangGemRanges[] = {
    {{1, 2}, 15143, 15182},
    {{3, 7, 8, 9, 10}, 15183, 15222},
    {{4, 5, 6, 11}, 15223, 15252},
};

// The socket entries of Props; none when it is unreadable, the older form, or has no sockets.
std::optional<ItemGenByteData> StoneNangSockets(std::string_view props) {
  std::optional<ItemGenByteData> record = RBGlobal::ReadItemGenByteData(props);
  if (!record || record->stonepropvalue_size() == 0) return std::nullopt;
  return record;
}

// Capped at the number of sockets the window shows, because the callers index arrays of that size;
// a record with seven entries is read as five.
int StoneNangEntries(const ItemGenByteData& record) {
  return std::min(record.stonepropvalue_size(), UIStoneNang::kSockets);
}

}  // namespace

// Works out the gem from a socket's attribute and strength. For attribute 134 a strength of 150 is
// no multiple of 100, so it is read directly: 150 / 50 is level 3, id 15145. A strength of 200 is
// 2 x 100, reads as 2 x 50 and gives level 2, id 15144.
std::optional<std::int32_t> UIStoneNang::GemTemplateID(const KMagicInfo& entry) {
  const std::int32_t attrib = entry.nattribtype();
  std::int64_t value = entry.value_1();
  // The stored form is tried first and applies only to exact multiples from 1 to 10. For attribute
  // 85, 6000 is 3 x 2000 and becomes 1500, level 3, id 15205.
  for (const StoneNangStoredStep& s : kStoneNangStoredSteps)
    if (s.attrib == attrib && value % s.stored == 0 && value / s.stored >= 1 && value / s.stored <= 10) {
      value = value / s.stored * s.read;
      break;
    }
  for (const StoneNangGemKind& kind : kStoneNangGemKinds)
    if (kind.attrib == attrib) {
      const std::int64_t level = value / kind.step;
      // Keeps the id inside its own kind. Level 0 would give the id just before the first gem, and
      // level 11 of attribute 134 would give 15153, which belongs to attribute 187.
      if (value < kind.step || level > 10) return std::nullopt;
      return static_cast<std::int32_t>(kind.firstID + level - 1);
    }
  return std::nullopt;
}

bool UIStoneNang::GemFits(std::int32_t equipDetailType, std::int32_t gemID) {
  // The range that lists the detail type decides alone: type 4 takes 15223 to 15252, so 15183 does
  // not fit. A type found in no range takes no gem.
  for (const StoneNangGemRange& range : kStoneNangGemRanges)
    for (std::int32_t detail : range.detailTypes)
      if (detail != 0 && detail == equipDetailType) return gemID >= range.first && gemID <= range.last;
  return false;
}

// Returns null for an index out of range as well as for an overlay that is not set, so callers
// check the result.
UIItemBox* UIStoneNang::Overlay(int socket) const {
  const engine::Handle<UIItemBox>* overlays[kSockets] = {&UIImage_OKham1, &UIImage_OKham2, &UIImage_OKham3,
                                                          &UIImage_OKham4, &UIImage_OKham5};
  return socket >= 0 && socket < kSockets ? overlays[socket]->get() : nullptr;
}

void UIStoneNang::Start() {
  engine::Handle<UIStoneNang> self(this);
  Frame.Attach(UIBag_Grid.get(), [self] {
    if (self) self->CalculateEnhanceRateAndMoneyDemand();
  });
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->BagItemClicked(item);
  };
  equip_ = &Frame.AddSlot(UIItemBox_Equip.get());
  // Taking the equipment down also has to reset the overlays and gem slots, so the slot gets its
  // own handler.
  Frame.BindTakeDown(*equip_, ForgeFrame::kTakeDown, [self] {
    if (self) self->TakeDownEquip();
  });
  if (UIButton_StoneNang) UIButton_StoneNang->onClick.Subscribe([self] {
    if (self) self->ButtonStoneNang_Clicked();
  });
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) Raise(self->Close);
  });
  ForgeFrame::PrepareEffect(UIImage_StoneNangSuccessEffect.get());
  stones_ = Frame.AddGroup(UIItem_CrystalStoneTemplate.get(), CrystalStoneGridMaxItems);
  UIItemBox* templates[kSockets] = {UIItem_StoneTemplate1.get(), UIItem_StoneTemplate2.get(),
                                    UIItem_StoneTemplate3.get(), UIItem_StoneTemplate4.get(),
                                    UIItem_StoneTemplate5.get()};
  for (int k = 0; k < kSockets; ++k) {
    // Each socket has a group of one slot, so the group's index is also the socket's index in
    // Props.
    ForgeFrame::Group& group = gems_[static_cast<std::size_t>(k)];
    group = Frame.AddGroup(templates[k], 1, ForgeFrame::Output);
    for (ForgeSlot* slot : group.slots)
      slot->Box()->Click = [self, k] {
        if (self) self->GemClicked(k);
      };
  }
  ForgeFrame::ShowNoPreview(UIText_MoneyNeed.get(), UIText_SuccessPercent.get());
  equip_->Clear();
  ForgeFrame::Empty(stones_);
  for (const ForgeFrame::Group& group : gems_) ForgeFrame::Empty(group);
}

bool UIStoneNang::BoundMoney() const { return ForgeFrame::BoundMoney(UIToggle_UseBoundMoney.get()); }

void UIStoneNang::BagItemClicked(const GoodsData& item) {
  engine::Handle<UIStoneNang> self(this);
  // Gems are tested first; they are never laid in a slot, and their item info carries the socket
  // buttons instead.
  if (RBGlobal::ListCrystalStonesNew().Contains(item.goodsid())) {
    ShowGem(item);
  } else if (RBGlobal::IsEquip(item.goodsid()) || RBGlobal::IsPetEquipItem(item.goodsid())) {
    Frame.ShowPlace(item, [self](const GoodsData& record) {
      if (self) self->PlaceEquip(record);
    });
  } else {
    ForgeFrame::ShowInfo(item);
  }
}

// One "Khảm Ô n" per punched empty socket, when the gem fits the placed equipment. Each press
// sends the equipment as it is then, and does nothing once it has left the slot.
void UIStoneNang::ShowGem(const GoodsData& gem) {
  // Stays empty when no equipment lies, its Props give no sockets or the gem does not fit; the
  // info then opens without buttons.
  std::vector<RBGlobal::ToolTipButton> buttons;
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  const ItemData* item = equip ? Loader::Items.Find(equip->goodsid()) : nullptr;
  const std::optional<ItemGenByteData> sockets = item ? StoneNangSockets(equip->props()) : std::nullopt;
  if (sockets && GemFits(item->DetailType, gem.goodsid())) {
    engine::Handle<UIStoneNang> self(this);
    // The id is kept instead of the record pointer, because the slot may hold another piece, or
    // none, by the time a button is pressed.
    const std::int32_t equipID = equip->id();
    for (int i = 0; i < StoneNangEntries(*sockets); ++i) {
      // The label counts from 1 while the request carries the index from 0. If entries 0 and 2 are
      // empty, the buttons read "Khảm Ô 1" and "Khảm Ô 3" and send 0 and 2.
      if (sockets->stonepropvalue(i).nattribtype() != chuakhams) continue;
      buttons.emplace_back("Khảm Ô " + std::to_string(i + 1), [self, equipID, i, gem] {
        if (!self) return;
        const GoodsData* now = self->equip_->Record();
        if (!now || now->id() != equipID) return;
        // A copy, so a handler that changes the slot cannot alter the arguments it is still
        // reading.
        const GoodsData sent = *now;
        const std::vector<GoodsData> stones = ForgeFrame::Copies(self->Frame.Collect(self->stones_));
        Raise(self->OKham1, sent, stones, self->BoundMoney(), sent.props(), i, gem);
        RBGlobal::CloseItemInfo();
      });
    }
  }
  RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(gem), std::move(buttons));
}

void UIStoneNang::PlaceEquip(const GoodsData& record) {
  if (!equip_) return;
  if (!equip_->Empty()) {
    RBGlobal::AddNotification("Hãy gỡ trang bị hiện tại xuống trước!");
    return;
  }
  // The checks come before Frame.Place, so a refused record never enters the slot.
  const ItemData* item = Loader::Items.Find(record.goodsid());
  if (!item) {
    RBGlobal::AddNotification(kEquipMissing);
    return;
  }
  engine::Handle<UIStoneNang> self(this);
  // The overlays' clicks are bound here, ahead of the socket check, and stay bound after a refusal
  // or a take-down. Punch therefore checks the equipment itself.
  for (int k = 0; k < kSockets; ++k)
    if (UIItemBox* overlay = Overlay(k)) overlay->Click = [self, k] {
        if (self) self->Punch(k);
      };
  // Logs the record's id and hands the record back unchanged.
  LoadDataGold = [](const GoodsData& data) {
    RBDebug::Log("Dữ liệu đã nhận: {0}", data.id());
    return data;
  };
  if (!RBGlobal::CanEquipEnhance(*item)) {
    RBGlobal::AddNotification(kCannotSocket);
    return;
  }
  // Copied before placing, because HienThiKhamNam takes a view of this text and the copy keeps it
  // valid whatever Place does with the record.
  const std::string props = record.props();
  Frame.Place(*equip_, record);
  // Must follow Place, since it returns at once while the slot is empty. It hides the overlays of
  // empty punched sockets, and CalculateProduct then hides those of filled ones.
  HienThiKhamNam(props);
  CalculateProduct();
}

// The gem slots are emptied too: they show this equipment's gems, not the next one's.
void UIStoneNang::TakeDownEquip() {
  Frame.TakeDown(*equip_);
  // The other methods only hide overlays, so all of them must be shown again here or the next
  // equipment would inherit the hidden ones.
  ShowOverlays();
  for (const ForgeFrame::Group& group : gems_) ForgeFrame::Empty(group);
}

void UIStoneNang::ShowOverlays() {
  for (int k = 0; k < kSockets; ++k)
    if (UIItemBox* overlay = Overlay(k)) overlay->gameObject().SetActive(true);
}

void UIStoneNang::HideOverlay(int socket) {
  if (UIItemBox* overlay = Overlay(socket)) overlay->gameObject().SetActive(false);
}

// The index is the socket's position from 0, as bound to its overlay, and is sent unchanged. An
// empty slot, an unknown template or a piece that takes no sockets ends in a notification and no
// request.
void UIStoneNang::Punch(int index) {
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  if (!equip) {
    RBGlobal::AddNotification(kNoEquip);
    return;
  }
  const ItemData* item = Loader::Items.Find(equip->goodsid());
  if (!item) {
    RBGlobal::AddNotification(kEquipMissing);
    return;
  }
  if (!RBGlobal::CanEquipEnhance(*item)) {
    RBGlobal::AddNotification(kCannotSocket);
    return;
  }
  const GoodsData sent = *equip;
  const std::vector<GoodsData> stones = ForgeFrame::Copies(Frame.Collect(stones_));
  Raise(StoneNangOKham, sent, stones, BoundMoney(), sent.props(), index);
}

// A reply while no equipment lies changes no overlay.
void UIStoneNang::HienThiKhamNam(std::string_view props) {
  if (!equip_ || !equip_->Record()) return;
  // Reads the Props passed in, not those of the laid record, so a reply can bring newer ones.
  // Unreadable Props leave the overlays and the texts as they are.
  const std::optional<ItemGenByteData> sockets = StoneNangSockets(props);
  if (!sockets) return;
  for (int i = 0; i < StoneNangEntries(*sockets); ++i)
    if (sockets->stonepropvalue(i).nattribtype() == chuakhams) HideOverlay(i);
  CalculateEnhanceRateAndMoneyDemand();
}

// Fills the gem slots from the laid equipment's Props. It reads all the ids first and then refills
// the slots, so Props without sockets return early and leave the slots untouched.
void UIStoneNang::CalculateProduct() {
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  if (!equip || !Loader::Items.Find(equip->goodsid())) return;
  const std::optional<ItemGenByteData> sockets = StoneNangSockets(equip->props());
  if (!sockets) return;
  // Zero means no gem, as the ids in the gem table start at 15143; sockets beyond the record's
  // entries keep it.
  std::array<std::int32_t, kSockets> ids{};
  for (int i = 0; i < StoneNangEntries(*sockets); ++i) {
    const KMagicInfo& entry = sockets->stonepropvalue(i);
    ids[static_cast<std::size_t>(i)] = GemTemplateID(entry).value_or(0);
    // Goes by the entry's type and not by the id, so a gem whose template cannot be worked out
    // still hides its overlay. A chuaduclos entry keeps its overlay, whose click calls Punch.
    if (entry.nattribtype() != chuakhams && entry.nattribtype() != chuaduclos) HideOverlay(i);
  }
  // Each group has a single slot, so without this a second run would find none empty and keep
  // showing the old gem.
  for (const ForgeFrame::Group& group : gems_) ForgeFrame::Empty(group);
  for (int k = 0; k < kSockets; ++k) {
    ForgeSlot* slot = Frame.FindEmpty(gems_[static_cast<std::size_t>(k)]);
    // A socket without a gem, or a gem without a template, leaves its slot empty.
    std::shared_ptr<GoodsData> preview =
        RBGlobal::CreateItemPreview(Loader::Items.Find(ids[static_cast<std::size_t>(k)]));
    if (!slot || !preview) continue;
    preview->set_binding(1);
    slot->ShowPreview(std::move(preview));
  }
}

void UIStoneNang::GemClicked(int socket) {
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  if (!equip) return;
  const std::optional<ItemGenByteData> sockets = StoneNangSockets(equip->props());
  if (!sockets) return;
  // Worked out when the info opens and carried to the press, because the slot's preview is cleared
  // before the request is raised.
  const std::int32_t gemID =
      socket < StoneNangEntries(*sockets) ? GemTemplateID(sockets->stonepropvalue(socket)).value_or(0) : 0;
  ForgeSlot* slot = gems_[static_cast<std::size_t>(socket)].slots.empty()
                        ? nullptr
                        : gems_[static_cast<std::size_t>(socket)].slots.front();
  // A socket that shows no gem opens nothing.
  if (!slot || !slot->Preview()) return;
  engine::Handle<UIStoneNang> self(this);
  const std::int32_t equipID = equip->id();
  RBGlobal::ShowItemInfo(
      std::make_shared<GoodsData>(*slot->Preview()),
      {{"Gỡ ra", [self, slot, socket, equipID, gemID] {
          // The gem may have left the slot since the info opened. A second press also ends here,
          // because the first one cleared the preview.
          if (!self || !slot->Preview()) return;
          const GoodsData* now = self->equip_->Record();
          if (!now || now->id() != equipID) return;
          // Must come before Clear, which drops the preview that this call reads.
          if (game::UIBag_Grid* grid = self->Frame.Grid()) grid->AddItemNew(slot->Preview().get());
          slot->Clear();
          RBGlobal::CloseItemInfo();
          const GoodsData sent = *now;
          const std::vector<GoodsData> stones = ForgeFrame::Copies(self->Frame.Collect(self->stones_));
          Raise(self->OKham2, sent, stones, self->BoundMoney(), sent.props(), socket, gemID);
        }}});
}

void UIStoneNang::PlayEquipStoneNangSuccessEffect() {
  ForgeFrame::PlayEffect(UIImage_StoneNangSuccessEffect.get());
}

void UIStoneNang::RefreshStoneNangEquip() {
  if (equip_) equip_->Redraw();
}

// Shows cost and success rate only when stones lie and the piece can still be enhanced; at its
// maximum level, or with no stones, both texts fall back to the no-preview state.
void UIStoneNang::CalculateEnhanceRateAndMoneyDemand() {
  const std::vector<const GoodsData*> stones = Frame.Collect(stones_);
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  const ItemData* item = equip ? Loader::Items.Find(equip->goodsid()) : nullptr;
  // The order matters: item is set only when equip is, so testing it first guards the read of the
  // enhance level.
  if (stones.empty() || !item || !RBGlobal::CanEquipEnhance(*item) ||
      equip->forge_level() >= RBGlobal::CalculateEquipMaxEnhanceLevel(*item)) {
    ForgeFrame::ShowNoPreview(UIText_MoneyNeed.get(), UIText_SuccessPercent.get());
    return;
  }
  ForgeFrame::ShowEnhanceRequirement(stones, *equip, UIText_MoneyNeed.get(), UIText_SuccessPercent.get());
}

// Nothing here lays a crystal stone, so with an equipment that takes sockets this stops at the
// stones; the game screen binds the request to nothing.
void UIStoneNang::ButtonStoneNang_Clicked() {
  const GoodsData* equip = equip_ ? equip_->Record() : nullptr;
  if (!equip) {
    RBGlobal::AddNotification(kNoEquip);
    return;
  }
  const ItemData* item = Loader::Items.Find(equip->goodsid());
  if (!item) {
    RBGlobal::AddNotification(kEquipMissing);
    return;
  }
  if (!RBGlobal::CanEquipEnhance(*item)) {
    RBGlobal::AddNotification(kCannotSocket);
    return;
  }
  const std::vector<const GoodsData*> stones = Frame.Collect(stones_);
  const bool bound = BoundMoney();
  // Stones and money are checked only after the equipment has passed, and a refusal ends here
  // without raising anything.
  if (!ForgeFrame::PassesEnhanceRequest(stones, *equip, bound)) return;
  // The stones are still pointers to laid records at this point, so both they and the equipment
  // are copied before the handler runs and may empty the slots.
  const GoodsData sent = *equip;
  Raise(StoneNang, sent, ForgeFrame::Copies(stones), bound);
}

}  // namespace game
