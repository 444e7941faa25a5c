/*
 * Runs the companion condensation window: it lists companions as rows, shows the chosen one's
 * figures, skills, cards and equipment, and turns button clicks into callbacks for the owner.
 * SetData stores the list and calls Refresh, which rebuilds the rows; selecting a row leads to
 * ShowPet, which copies the companion into selected_, and the buttons work on that copy. Update
 * methods that take a companion id go through ChangePet, so that list, row and selection change
 * alike, and then redraw the part concerned. Callbacks that may run later hold the window by
 * handle and test it first.
 */
#include "ui/pet/UIChanNguyen.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WindowRows.h"
#include "ui/pet/PetListLayout.h"

namespace game {

namespace {

// A row ties an element skill to its label, the card item it needs, that card's sprite and the
// four items previewed. The first row has a card of its own; the other four share one. ShowPet
// reads the table through ElementOf.
constexpr UIChanNguyen::Element kChanNguyenElements[] = {
    {2380, "<color=orange>Kim</color>", 1074, "thiepcnv", {33001, 33006, 33011, 33016}},
    {2381, "<color=#008000>Mộc</color>", 506, "thiepcnx", {34001, 34006, 34011, 34016}},
    {2382, "<color=#33CCCC>Thủy</color>", 506, "thiepcnx", {35001, 35006, 35011, 35016}},
    {2383, "<color=#770000>Hỏa</color>", 506, "thiepcnx", {36001, 36006, 36011, 36016}},
    {2384, "<color=#CC9900>Thổ</color>", 506, "thiepcnx", {37001, 37006, 37011, 37016}},
};
constexpr const char* kChanNguyenNoSelection = "Hãy chọn một Đồng Hành!";

// This and the helpers below skip an empty handle, so callers can pass window parts that were
// never set.
void SetChanNguyenText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
void SetChanNguyenNumber(const engine::Handle<engine::Label>& label, std::int64_t value) {
  SetChanNguyenText(label, std::to_string(value));
}
// Hides or shows the whole button object, while EnableChanNguyenButton leaves it visible and only
// changes whether it can be clicked.
void ShowChanNguyenButton(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
void EnableChanNguyenButton(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}
// The second number can be a need as well as a maximum: seven cards where one is needed read
// "7/1".
std::string ChanNguyenOutOf(std::int64_t value, std::int64_t most) {
  return std::to_string(value) + "/" + std::to_string(most);
}

// The stack counts of the three items in the leader's bag; none without a bag.
struct ChanNguyenBag {
  std::int64_t nguyenKhi = 0, goldCards = 0, cards = 0;
};
// Adds up all stacks of an item, so stacks of 3000 and 2500 count as 5500. An empty result means
// there is no role data, which differs from a bag holding none: Refresh shows zeros for it,
// Condense refuses.
std::optional<ChanNguyenBag> CountChanNguyenBag() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return std::nullopt;
  ChanNguyenBag bag;
  for (const GoodsData& item : role->goodsdatalist()) {
    if (item.goodsid() == UIChanNguyen::kNguyenKhiItem) bag.nguyenKhi += item.gcount();
    if (item.goodsid() == UIChanNguyen::kGoldCardItem) bag.goldCards += item.gcount();
    if (item.goodsid() == UIChanNguyen::kCardItem) bag.cards += item.gcount();
  }
  return bag;
}

// Without role data no companion counts as the current one.
bool IsCurrentChanNguyenPet(const PetData& pet) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role && role->currentpetid() == pet.id();
}

}  // namespace

// Gives null for a skill that is no element skill. The pointer leads into the constant table, so
// it stays valid however long it is kept.
const UIChanNguyen::Element* UIChanNguyen::ElementOf(std::int32_t skill) {
  for (const Element& element : kChanNguyenElements)
    if (element.skill == skill) return &element;
  return nullptr;
}

// Points at the window's handles, not at the boxes, so a caller must test each handle before use.
// The order is that of the previews in an Element.
std::array<const engine::Handle<UIItemBox>*, 4> UIChanNguyen::Cards() const {
  return {&UIItem_CNO1, &UIItem_CNO2, &UIItem_CNO3, &UIItem_CNO4};
}

// Null when the position maps to no slot. The reserve flag decides the mapping, and RefreshEquip
// passes the same flag when it fills the slots.
UIItemBox* UIChanNguyen::SlotAt(int position) const {
  const std::optional<std::size_t> slot = PetSlotOf(position, Global::Data && Global::Data->ShowReserveEquip);
  return slot ? equips.Slots[*slot].get() : nullptr;
}

std::vector<UIPet_PetChanNguyenInfo*> UIChanNguyen::Rows() const { return LiveWindowRows(rows_); }
std::vector<UIPet_SkillInfo*> UIChanNguyen::Skills() const { return LiveWindowRows(skills_); }

// No value and an empty list both leave the window without rows. Either way Refresh drops the
// earlier selection.
void UIChanNguyen::SetData(std::optional<std::vector<PetData>> data) {
  data_ = std::move(data);
  Refresh();
}

// Notifies the player when nothing is chosen, so callers just return on null. The pointer leads
// into selected_ itself and is good only until the selection changes; copy what a later callback
// needs.
const PetData* UIChanNguyen::Selected() const {
  if (!selected_) RBGlobal::AddNotification(kChanNguyenNoSelection);
  return selected_ ? &*selected_ : nullptr;
}

void UIChanNguyen::Start() {
  engine::Handle<UIChanNguyen> self(this);
  // The step is a plain function pointer, so the lambdas given to bind cannot capture anything;
  // they get the window as their argument once the handle has been tested.
  auto bind = [self](const engine::Handle<engine::Button>& button, void (*step)(UIChanNguyen&)) {
    if (button) button->onClick.Subscribe([self, step] {
      if (self) step(*self);
    });
  };
  bind(UIButton_Close, [](UIChanNguyen& w) {
    if (auto raise = w.Close) raise();
  });
  bind(UIButton_NgungTu, [](UIChanNguyen& w) { w.Condense(); });
  bind(UIButton_ChangeName, [](UIChanNguyen& w) { w.Rename(); });
  bind(UIButton_GiveItems, [](UIChanNguyen& w) { w.GiveItems(); });
  // The buttons raising the companion's id.
  using IdEvent = std::function<void(std::int32_t)> UIChanNguyen::*;
  // Member pointers are stored instead of the callbacks, so a callback is looked up at the click
  // and may be assigned after Start has run.
  const std::pair<const engine::Handle<engine::Button>*, IdEvent> byId[] = {
      {&UIButton_FeedJoy, &UIChanNguyen::FeedJoy},
      {&UIButton_FeedLife, &UIChanNguyen::FeedLife},
      {&UIButton_Call, &UIChanNguyen::Call},
      {&UIButton_CallBack, &UIChanNguyen::CallBack},
  };
  for (const auto& entry : byId)
    if (*entry.first) (*entry.first)->onClick.Subscribe([self, event = entry.second] {
      if (!self) return;
      const PetData* pet = self->Selected();
      if (!pet) return;
      // The callback is copied before the call, so it keeps running even if it replaces the
      // window's member or closes the window.
      if (auto raise = (*self).*event) raise(pet->id());
    });
  using PetEvent = std::function<void(const PetData&)> UIChanNguyen::*;
  const std::pair<const engine::Handle<engine::Button>*, PetEvent> byPet[] = {
      {&UIButton_Advertise, &UIChanNguyen::Advertise},
      {&UIButton_OpenStudySkill, &UIChanNguyen::OpenStudySkill},
  };
  for (const auto& entry : byPet)
    if (*entry.first) (*entry.first)->onClick.Subscribe([self, event = entry.second] {
      if (!self) return;
      const PetData* pet = self->Selected();
      if (!pet) return;
      // The callback takes a reference, and what it does may change selected_; the copy keeps the
      // record steady for the whole call.
      const PetData copy = *pet;
      if (auto raise = (*self).*event) raise(copy);
    });
  bind(UIButton_ResetAttributes, [](UIChanNguyen& w) {
    const PetData* pet = w.Selected();
    if (!pet) return;
    engine::Handle<UIChanNguyen> held(&w);
    // The answer comes after this click handler has ended. Keeping the id binds it to the
    // companion named in the question: if 7 was asked about and 9 is chosen meanwhile, 7 is still
    // the one reset.
    const std::int32_t id = pet->id();
    RBGlobal::ShowMessageBox(
        "Tẩy điểm tiềm năng",
        "Xác nhận tẩy toàn bộ điểm tiềm năng của Đồng Hành <color=yellow>[" + pet->name() + "]</color>?",
        [held, id] {
          if (held && held->ResetAttributes) held->ResetAttributes(id);
        },
        true);
  });
  bind(UIButton_Release, [](UIChanNguyen& w) {
    const PetData* pet = w.Selected();
    if (!pet) return;
    engine::Handle<UIChanNguyen> held(&w);
    // As with the reset above, the id is fixed when the question is asked, so a later selection
    // cannot redirect the release.
    const std::int32_t id = pet->id();
    RBGlobal::ShowMessageBox("Sa thải Đồng Hành",
                             "Xác nhận <color=orange>sa thải</color> Đồng Hành <color=yellow>[" + pet->name() +
                                 "]</color>? Sau khi <color=orange>sa thải</color> sẽ <color=green>không thể lấy "
                                 "lại</color> được.",
                             [held, id] {
                               if (held && held->Release) held->Release(id);
                             },
                             true);
  });
  bind(UIButton_ShowMoreHint, [](UIChanNguyen& w) {
    if (w.UI_ExpandedHint) w.UI_ExpandedHint->gameObject().SetActive(true);
  });
  bind(UIButton_Dispute, [](UIChanNguyen& w) {
    const PetData* pet = w.Selected();
    if (!pet || !w.UI_AssignAttributes) return;
    engine::Handle<UIChanNguyen> held(&w);
    // The id comes back from the panel with the points, so the callback does not look at the
    // selection again.
    w.UI_AssignAttributes->OpenFor(*pet, [held](std::int32_t id, std::int64_t str, std::int64_t dex,
                                                std::int64_t sta, std::int64_t in) {
      if (held && held->AssignAttributes) held->AssignAttributes(id, str, dex, sta, in);
    });
  });
  for (const engine::Handle<UIItemBox>& slot : equips.Slots) {
    if (!slot) continue;
    engine::Handle<UIItemBox> box = slot;
    // The box's data is read at the click, not here, so refilling the slots needs no new handlers.
    slot->Click = [self, box] {
      if (!self || !box || !box->Data()) return;
      // Copied because the box may hold another item, or none, by the time the player picks the
      // action.
      const GoodsData item = *box->Data();
      RBGlobal::ShowItemInfo(box->Data(), {{"Tháo xuống", [self, item] {
                                              RBGlobal::CloseItemInfo();
                                              if (!self) return;
                                              if (auto unequip = self->Unequip) unequip(item);
                                              // The window is tested again because the unequip
                                              // callback may have closed it.
                                              if (self && self->Sort) self->Sort();
                                            }}});
    };
  }
}

void UIChanNguyen::OnDestroy() { petPreview.Destroy(); }

void UIChanNguyen::RefreshEquip() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) {
    equips.Clear();
    return;
  }
  equips.Fill(role->goodsdatalist(), Global::Data && Global::Data->ShowReserveEquip);
}

// Rows and details are cleared before the data test, so a window without data ends up empty. The
// bag is counted first because ShowPet, reached through the rows, displays the stored counts.
void UIChanNguyen::Refresh() {
  RefreshEquip();
  const ChanNguyenBag bag = CountChanNguyenBag().value_or(ChanNguyenBag{});
  // These counts stay as they are until the next Refresh; Condense counts the bag afresh instead
  // of relying on them.
  LoadIDNK = bag.nguyenKhi;
  LoadThiepV = bag.goldCards;
  LoadThiepX = bag.cards;
  DropWindowRows(rows_);
  DropWindowRows(skills_);
  ClearDetails();
  if (!data_) return;
  if (UI_ExpandedHint) UI_ExpandedHint->SetText(PetHintText());
  engine::Handle<UIChanNguyen> self(this);
  for (const PetData& pet : *data_) {
    auto* row = AddWindowRow<UIPet_PetChanNguyenInfo>(transformPetList.get(), "condensation companion");
    if (!row) continue;
    row->SetData(pet);
    engine::Handle<UIPet_PetChanNguyenInfo> shown(row);
    row->Select = [self, shown] {
      if (self && shown) self->ShowPet(shown->Data());
    };
    // The row is added to rows_ only afterwards, so the list is empty just for the first row
    // built. If the first companion's row cannot be made, the next one takes its place. Select is
    // already set, so an activation that raises it reaches ShowPet.
    if (rows_.empty()) row->SetActive(true);
    rows_.emplace_back(row);
  }
}

// Brings the window to its state with nothing chosen and ends by dropping selected_. ShowPet
// undoes the hiding and disabling done here.
void UIChanNguyen::ClearDetails() {
  petPreview.Hide();
  for (const engine::Handle<UIItemBox>* card : Cards())
    if (*card) (*card)->gameObject().SetActive(false);
  for (const auto* label :
       {&UIText_PetType, &UIText_PetResName, &UIText_PetLevel, &UIText_PetEnlightenment, &UIText_PetExp, &UIText_PetHP,
        &UIText_Joyful, &UIText_Life, &UIText_Str, &UIText_Dex, &UIText_Sta, &UIText_Int, &UIText_RemainPoints,
        &UIText_PAtk, &UIText_MAtk, &UIText_Hit, &UIText_Dodge, &UIText_AtkSpeed, &UIText_CastSpeed, &UIText_Def,
        &UIText_PoisonRes, &UIText_IceRes, &UIText_FireRes, &UIText_LightningRes})
    SetChanNguyenText(*label, "");
  if (UISlider_PetExp) UISlider_PetExp->SetValue(0);
  if (UISlider_PetHP) UISlider_PetHP->SetValue(0);
  SetChanNguyenText(UIText_NguyenKhi, "0");
  SetChanNguyenText(UIText_SLThiep, "0");
  if (UIInput_PetName) {
    UIInput_PetName->SetText("");
    // A disabled field is the locked one: it takes no typing.
    UIInput_PetName->SetEnabled(false);
  }
  // These are hidden, while the four buttons after them stay visible but cannot be clicked.
  // ShowPet brings back three of the hidden ones itself and leaves Call, CallBack and Release to
  // UpdateCurrentPetID.
  for (const auto* button : {&UIButton_Release, &UIButton_Call, &UIButton_CallBack, &UIButton_Dispute,
                             &UIButton_ResetAttributes, &UIButton_OpenStudySkill})
    ShowChanNguyenButton(*button, false);
  for (const auto* button : {&UIButton_ChangeName, &UIButton_GiveItems, &UIButton_FeedJoy, &UIButton_FeedLife})
    EnableChanNguyenButton(*button, false);
  selected_.reset();
}

// Old cells are dropped first, so repeated calls do not pile up. Skills absent from the catalogue
// get no cell, which means the list can be shorter than the companion's own.
void UIChanNguyen::RebuildSkills(const PetData& pet) {
  DropWindowRows(skills_);
  for (const auto& [id, level] : PetSkillsInOrder(pet)) {
    if (!Loader::Skills.Contains(id)) continue;
    auto* cell = AddWindowRow<UIPet_SkillInfo>(transformSkillList.get(), kPetSkillCellTemplate, "companion skill");
    if (cell) {
      cell->SetSkill(id, level);
      skills_.emplace_back(cell);
    }
  }
}

void UIChanNguyen::ShowPet(const PetData& pet) {
  // Set before the rest because UpdateCurrentPetID, called further down, reads the selection and
  // not the argument.
  selected_ = pet;
  // A companion whose kind is not in the catalogue is still shown, with placeholder texts for kind
  // name and type.
  const PetDataXML* record = Loader::ListPets.Find(pet.resid());
  SetChanNguyenText(UIText_PetResName, record ? record->Name : "Chưa cập nhật");
  SetChanNguyenText(UIText_PetType, record ? record->TypeDesc : "Không rõ");
  if (UIInput_PetName) {
    UIInput_PetName->SetEnabled(true);
    UIInput_PetName->SetText(pet.name());
  }
  ShowBase(pet);
  ShowPetBar(PetHealth(pet.hp(), pet.maxhp()), UIText_PetHP.get(), UISlider_PetHP.get());
  ShowPoints(pet);
  SetChanNguyenNumber(UIText_PAtk, pet.patk());
  SetChanNguyenNumber(UIText_MAtk, pet.matk());
  SetChanNguyenNumber(UIText_Hit, pet.hit());
  SetChanNguyenNumber(UIText_Dodge, pet.dodge());
  SetChanNguyenNumber(UIText_AtkSpeed, pet.atkspeed());
  SetChanNguyenNumber(UIText_CastSpeed, pet.castspeed());
  SetChanNguyenNumber(UIText_Def, pet.pdef());
  SetChanNguyenNumber(UIText_PoisonRes, pet.poisonres());
  SetChanNguyenNumber(UIText_IceRes, pet.iceres());
  SetChanNguyenNumber(UIText_FireRes, pet.fireres());
  SetChanNguyenNumber(UIText_LightningRes, pet.lightningres());
  SetChanNguyenNumber(UIText_NguyenKhi, LoadIDNK);

  RebuildSkills(pet);
  for (const auto& [id, level] : pet.skills()) {
    const Element* element = Loader::Skills.Contains(id) ? ElementOf(id) : nullptr;
    if (!element) continue;
    // With three gold cards in the bag, an element that needs the gold card shows "3/1"; the
    // others show the count of the ordinary card.
    SetChanNguyenText(UIText_SLThiep,
                      ChanNguyenOutOf(element->card == kGoldCardItem ? LoadThiepV : LoadThiepX, 1));
    if (UIItemBox_ItemIconT) UIItemBox_ItemIconT->Load("ChanNguyen", "ChanNguyen", element->cardSprite);
    SetChanNguyenText(UIText_NguHanh, element->label);
    const auto cards = Cards();
    // Card i shows preview i, so the table's previews need at least as many entries as Cards()
    // returns.
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (!*cards[i]) continue;
      std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(Loader::Items.Find(element->previews[i]));
      if (preview) {
        preview->set_binding(1);
        preview->set_forge_level(0);
      }
      (*cards[i])->SetData(std::move(preview));
      (*cards[i])->gameObject().SetActive(true);
    }
  }
  // The wait lets the cells added by RebuildSkills come in before the list is laid out again.
  StartSequence(RelayOutPetListLater(transformSkillList, 3));

  // The study button is shown a few lines down but stays unclickable.
  EnableChanNguyenButton(UIButton_OpenStudySkill, false);
  UpdateCurrentPetID();
  for (const auto* button : {&UIButton_ChangeName, &UIButton_GiveItems, &UIButton_FeedJoy, &UIButton_FeedLife})
    EnableChanNguyenButton(*button, true);
  for (const auto* button : {&UIButton_Dispute, &UIButton_ResetAttributes, &UIButton_OpenStudySkill})
    ShowChanNguyenButton(*button, true);
  petPreview.Show(*this, pet);
}

void UIChanNguyen::ShowPoints(const PetData& pet) {
  SetChanNguyenNumber(UIText_Str, pet.str());
  SetChanNguyenNumber(UIText_Dex, pet.dex());
  SetChanNguyenNumber(UIText_Sta, pet.sta());
  SetChanNguyenNumber(UIText_Int, pet.int_());
  SetChanNguyenNumber(UIText_RemainPoints, pet.remainpoints());
}

// Covers what UpdateBaseAttributes can change, so that method redraws through it. Without the
// companion config the maximum reads 0, as in "40/0".
void UIChanNguyen::ShowBase(const PetData& pet) {
  SetChanNguyenNumber(UIText_PetLevel, pet.level());
  ShowPetBar(PetExperience(pet), UIText_PetExp.get(), UISlider_PetExp.get());
  SetChanNguyenNumber(UIText_PetEnlightenment, pet.enlightenment());
  const auto& config = Loader::PetConfig;
  SetChanNguyenText(UIText_Joyful, ChanNguyenOutOf(pet.joyful(), config ? config->MaxJoy : 0));
  SetChanNguyenText(UIText_Life, ChanNguyenOutOf(pet.life(), config ? config->MaxLife : 0));
}

// The selection and the rows hold copies of the listed companion, so each takes the change too.
bool UIChanNguyen::ChangePet(std::int32_t petID, const std::function<void(PetData&)>& change) {
  // True means the selected companion was changed, so selected_ is set and the caller should
  // redraw. An unselected companion is still updated in list and row, but gives false. The change
  // runs once for each copy, so it must not move values out of its captures.
  if (!data_) return false;
  auto listed = std::find_if(data_->begin(), data_->end(), [petID](const PetData& p) { return p.id() == petID; });
  if (listed == data_->end()) return false;
  change(*listed);
  for (UIPet_PetChanNguyenInfo* row : Rows()) {
    if (row->Data().id() != petID) continue;
    // The row is changed through a copy and SetData, the same way it was first filled, rather than
    // in place.
    PetData copy = row->Data();
    change(copy);
    row->SetData(std::move(copy));
  }
  if (!selected_ || selected_->id() != petID) return false;
  change(*selected_);
  return true;
}

void UIChanNguyen::UpdateNewName(std::int32_t petID, const std::string& newName) {
  // The name field is touched only for the selected companion; renaming another one must not
  // overwrite what the field shows.
  if (ChangePet(petID, [&newName](PetData& pet) { pet.set_name(newName); }) && UIInput_PetName)
    UIInput_PetName->SetText(newName);
}

void UIChanNguyen::UpdateAttributes(const PetData& record, std::int32_t petID) {
  // A true result guarantees that selected_ holds a value, which is why it is dereferenced without
  // a test here and in the methods below.
  if (ChangePet(petID, [&record](PetData& pet) { CopyPetAttributes(pet, record); })) ShowPoints(*selected_);
}

void UIChanNguyen::UpdateBaseAttributesPoint(std::int32_t petID, std::int64_t str, std::int64_t dex,
                                             std::int64_t sta, std::int64_t intelligence, std::int64_t remainPoints) {
  if (ChangePet(petID, [=](PetData& pet) { SetPetPoints(pet, str, dex, sta, intelligence, remainPoints); }))
    ShowPoints(*selected_);
}

void UIChanNguyen::UpdateBaseAttributes(std::int32_t petID, std::int32_t joyful, std::int32_t life,
                                        std::int32_t level, std::int32_t exp, std::int32_t enlightenment) {
  if (ChangePet(petID, [=](PetData& pet) { SetPetBase(pet, joyful, life, level, exp, enlightenment); }))
    ShowBase(*selected_);
}

void UIChanNguyen::UpdateHP(std::int32_t petID, std::int64_t hp, std::int64_t maxHP) {
  // The same hp and maxHP go into the records and the bar, so both agree.
  if (ChangePet(petID, [=](PetData& pet) {
        pet.set_hp(hp);
        pet.set_maxhp(maxHP);
      }))
    ShowPetBar(PetHealth(hp, maxHP), UIText_PetHP.get(), UISlider_PetHP.get());
}

void UIChanNguyen::UpdateCurrentPetID() {
  if (!selected_) {
    for (const auto* button : {&UIButton_Call, &UIButton_CallBack, &UIButton_Release})
      ShowChanNguyenButton(*button, false);
    return;
  }
  // Call and CallBack exclude each other: the current companion can be called back, any other can
  // be called. Release stays visible for both but cannot be clicked for the current one. With no
  // role data the companion counts as not out, so Call is shown.
  const bool out = IsCurrentChanNguyenPet(*selected_);
  ShowChanNguyenButton(UIButton_Call, !out);
  ShowChanNguyenButton(UIButton_CallBack, out);
  EnableChanNguyenButton(UIButton_Release, !out);
  ShowChanNguyenButton(UIButton_Release, true);
}

void UIChanNguyen::Condense() {
  const PetData* pet = Selected();
  if (!pet) return;
  // Counted at the click, since the bag may have changed since the last Refresh.
  const std::optional<ChanNguyenBag> bag = CountChanNguyenBag();
  if (!bag || bag->nguyenKhi < kNguyenKhiNeeded) {
    // The amount is written out in this text, so it has to be kept in step with kNguyenKhiNeeded.
    RBGlobal::AddNotification("Cần tối thiểu 5000 Nguyên Khí để Ngưng Tụ.");
    return;
  }
  // The copy keeps the companion unchanged through the rebuild and the checks, whatever happens to
  // selected_.
  const PetData shown = *pet;
  RebuildSkills(shown);
  // One card by the companion's quality: gold with the gold element skill, else the ordinary card;
  // a companion without any catalogue skill needs none.
  bool known = false, gold = false;
  // One gold element skill settles the case: with it, a bag of ten ordinary cards and no gold card
  // is refused. If no skill is in the catalogue, known stays false and both card tests are passed
  // over.
  for (const auto& [id, level] : shown.skills()) {
    if (!Loader::Skills.Contains(id)) continue;
    known = true;
    gold = gold || id == kGoldElementSkill;
  }
  if (known && gold && bag->goldCards <= 0) {
    RBGlobal::AddNotification("Ngưng Tụ Đồng Hành phẩm chất Ưu Việt cần 1 Thiệp Hoàng Kim.");
    return;
  }
  if (known && !gold && bag->cards <= 0) {
    RBGlobal::AddNotification("Ngưng Tụ Đồng Hành phẩm chất Trác Việt cần 1 Thiệp Bảo Dương.");
    return;
  }
  // Nothing is taken from the bag here; the listener gets only the companion's id.
  if (auto raise = NgungTuPet) raise(shown.id());
}

void UIChanNguyen::Rename() {
  const PetData* pet = Selected();
  if (!pet) return;
  // A window without the name field is checked as if the name were empty. A non-empty Refusal is
  // the message to show; otherwise the name from the check is raised, not the raw field text. The
  // shown name changes only when UpdateNewName is called.
  const PetNameCheck check = CheckPetName(UIInput_PetName ? UIInput_PetName->text() : "");
  if (!check.Refusal.empty()) {
    RBGlobal::AddNotification(check.Refusal);
    return;
  }
  if (auto raise = ChangeName) raise(pet->id(), check.Name);
}

void UIChanNguyen::GiveItems() {
  const PetData* pet = Selected();
  if (!pet || !Loader::PetConfig) return;
  std::string names;
  std::set<std::string> seen;
  for (const auto& [itemID, feed] : Loader::PetConfig->FeedEnlightenmentItems) {
    const ItemData* item = Loader::Items.Find(feed.ItemID);
    // Entries without an item record are left out, and items sharing a name are listed once: names
    // A, A and B give "[A], [B]".
    if (!item || !seen.insert(item->Name).second) continue;
    names += (names.empty() ? "" : ", ") + std::string("<color=yellow>[") + item->Name + "]</color>";
  }
  engine::Handle<UIChanNguyen> self(this);
  // Fixed now because the player picks the items later, when another companion may be selected.
  const std::int32_t id = pet->id();
  RBGlobal::ShowInputItems(
      "Tặng quà Đồng Hành",
      "Các vật phẩm có thể <color=orange>tặng</color> cho <color=green>Đồng Hành</color> để "
      "<color=yellow>tăng</color> điểm <color=green>lĩnh ngộ</color>: " +
          names,
      "<color=green>Lĩnh ngộ</color> dùng để <color=green>học kỹ năng</color> cho <color=yellow>Đồng Hành</color>.",
      [](const GoodsData& goods) {
        // The config is tested again because this filter runs after GiveItems has returned. It
        // looks the item kind up among the map's keys.
        return Loader::PetConfig && Loader::PetConfig->FeedEnlightenmentItems.Contains(goods.goodsid());
      },
      [self, id](const RBGlobal::ItemList& items) {
        if (!self || !self->GiftItems) return;
        // Collects the ids of the chosen items themselves, not of their kinds, and drops null
        // entries. The callback is raised even if the list ends up empty.
        std::vector<std::int32_t> ids;
        for (const auto& item : items)
          if (item) ids.push_back(item->id());
        self->GiftItems(id, ids);
      });
}

}  // namespace game
