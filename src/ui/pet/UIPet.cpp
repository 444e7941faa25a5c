/*
 * Runs the player's own companion window with its rows, hint popup and point panel. SetData
 * rebuilds the rows, and activating one leads through its Select callback to SelectPet, which
 * stores an index into the list and fills the details. Buttons raise events carrying the selected
 * companion's id or record, some after a confirmation, and leave the list as it is. The Update
 * methods bring the answers back: they change the list entry first and then redraw the labels if
 * that companion is selected.
 */
#include "ui/pet/UIPet.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/BindClick.h"
#include "ui/core/UIEquipStarIcon.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

constexpr const char* kNoSelection = "Hãy chọn một Đồng Hành!";

// This and the two button helpers skip a handle that is not bound, so a template may lack any of
// these elements.
void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
void SetUsable(const engine::Handle<engine::Button>& button, bool usable) {
  if (button) button->interactable = usable;
}
std::string OutOf(std::int64_t value, std::int32_t max) { return fmt::format("{0}/{1}", value, max); }

// Gives -1 while there is no role, so a companion whose id is not -1 then counts as resting.
std::int32_t RoleCurrentPetID() {
  auto role = GData::RoleData();
  return role ? role->currentpetid() : -1;
}

}  // namespace

// ---- the hint popup

void UIPet_MoreHintPopup::Awake() {
  engine::Handle<UIPet_MoreHintPopup> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    // Closing only hides the popup, so its text remains for the next time the hint button shows
    // it.
    if (self) self->gameObject().SetActive(false);
  });
}

// The text is kept even when there is no label to show it.
void UIPet_MoreHintPopup::SetText(std::string text) {
  text_ = std::move(text);
  if (UIText_Hint) UIText_Hint->SetText(text_);
}

// ---- the point panel

void UIPet_AssignAttributes::Open(std::int64_t str, std::int64_t dex, std::int64_t sta, std::int64_t intelligence,
                                  std::int64_t remain) {
  gameObject().SetActive(true);
  SetAttribute(Str, str);
  SetAttribute(Dex, dex);
  SetAttribute(Sta, sta);
  SetAttribute(Int, intelligence);
  SetRemainPoint(remain);
}

// The id is fixed when the panel opens, so the points go to that companion even if another row is
// picked meanwhile. Each opening replaces the Accept handler of the one before.
void UIPet_AssignAttributes::OpenFor(
    const PetData& pet, std::function<void(std::int32_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)> assign) {
  const std::int32_t id = pet.id();
  Accept = [id, assign = std::move(assign)](std::int64_t str, std::int64_t dex, std::int64_t sta, std::int64_t in) {
    if (assign) assign(id, str, dex, sta, in);
  };
  Open(pet.str(), pet.dex(), pet.sta(), pet.int_(), pet.remainpoints());
}

// Hides the panel before raising, so a handler that opens it again is not undone. The handler
// receives the points added, not the new totals: a single point on Sta arrives as 0, 0, 1, 0.
void UIPet_AssignAttributes::Commit(const std::array<std::int64_t, 4>& added) {
  auto raise = Accept;
  gameObject().SetActive(false);
  if (raise) raise(added[Str], added[Dex], added[Sta], added[Int]);
}

// Leaves without calling Accept, so the points set so far are not passed on.
void UIPet_AssignAttributes::Dismiss() {
  gameObject().SetActive(false);
  if (auto raise = Close) raise();
}

// ---- a roster row

void UIPet_PetInfo::Awake() {
  engine::Handle<UIPet_PetInfo> self(this);
  if (UIToggle) UIToggle->OnSelected = [self](bool on) {
    // The row being switched off reports too; ignoring it makes a change of row run Select once,
    // for the new row.
    if (!self || !on) return;
    if (auto select = self->Select) select();
  };
}

void UIPet_PetInfo::Start() { StartSequence(RefreshEachSecond()); }

// The role's current companion can change without a call on the row, so the status is polled. The
// loop has no exit of its own.
engine::Sequence UIPet_PetInfo::RefreshEachSecond() {
  for (;;) {
    // Waits first, because SetData has already drawn the row.
    co_await engine::WaitForSeconds{1};
    Refresh();
  }
}

void UIPet_PetInfo::SetData(PetData data) {
  data_ = std::move(data);
  Refresh();
}

bool UIPet_PetInfo::Active() const { return UIToggle && UIToggle->Active(); }

void UIPet_PetInfo::SetActive(bool on) {
  if (UIToggle) UIToggle->SetActive(on);
}

// Draws from the row's own copy and not from the window's list, so a change made to the list alone
// would not show here.
void UIPet_PetInfo::Refresh() {
  SetText(UIText_PetName, data_.name());
  const PetDataXML* entry = Loader::ListPets.Find(data_.resid());
  SetText(UIText_PetResName, entry ? entry->Name : "Chưa cập nhật");
  SetText(UIText_Status, RoleCurrentPetID() == data_.id() ? "<color=green>[Xuất chiến]</color>"
                                                          : "<color=purple>[Nghỉ ngơi]</color>");
}

// ---- the window

void UIPet::Awake() {
  // The preview needs its image before the first selection tries to show a companion.
  preview_.Image = UIImage_PetPreview;
  engine::Handle<UIPet> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto close = self->Close) close();
  });
  BindClick(UIButton_ChangeName, this, &UIPet::ChangeName_Clicked);
  BindClick(UIButton_GiveItems, this, &UIPet::GiveItems_Clicked);
  BindClick(UIButton_Dispute, this, &UIPet::Dispute_Clicked);
  BindClick(UIButton_ResetAttributes, this, &UIPet::ResetAttributes_Clicked);
  BindClick(UIButton_Release, this, &UIPet::Release_Clicked);
  // The tables hold pointers to the event members, not the functions in them, so a handler
  // assigned after Awake is still found at the click.
  const std::pair<engine::Handle<engine::Button>, std::function<void(std::int32_t)> UIPet::*> raised[] = {
      {UIButton_FeedJoy, &UIPet::FeedJoy}, {UIButton_FeedLife, &UIPet::FeedLife},
      {UIButton_Call, &UIPet::Call},       {UIButton_CallBack, &UIPet::CallBack}};
  for (const auto& [button, raisedEvent] : raised) {
    if (button) button->onClick.Subscribe([self, event = raisedEvent] {
      if (self) self->Raise((*self).*event);
    });
  }
  const std::pair<engine::Handle<engine::Button>, std::function<void(const PetData&)> UIPet::*> withRecord[] = {
      {UIButton_Advertise, &UIPet::Advertise}, {UIButton_OpenStudySkill, &UIPet::OpenStudySkill}};
  for (const auto& [button, recordEvent] : withRecord) {
    if (button) button->onClick.Subscribe([self, event = recordEvent] {
      if (!self) return;
      const PetData* pet = self->Chosen();
      if (!pet) return;
      // A copy: the handler may close the window.
      const PetData copy = *pet;
      if (auto raise = (*self).*event) raise(copy);
    });
  }
  if (UIButton_ShowMoreHint) UIButton_ShowMoreHint->onClick.Subscribe([self] {
    if (self && self->UI_ExpandedHint) self->UI_ExpandedHint->gameObject().SetActive(true);
  });
  // The click keeps the slot's index; SlotTapped looks up the item at the tap, so refilling the
  // slots needs no new binding.
  for (std::size_t i = 0; i < kPetSlotCount; ++i) {
    if (UIItemBox* slot = Slots.Slots[i].get()) slot->Click = [self, i] {
      if (self) self->SlotTapped(i);
    };
  }
  // Both panels start hidden; the hint and point buttons bring them up.
  if (UI_ExpandedHint) UI_ExpandedHint->gameObject().SetActive(false);
  if (UI_AssignAttributes) UI_AssignAttributes->gameObject().SetActive(false);
}

void UIPet::OnDestroy() { preview_.Destroy(); }

// The selection is an index, so it is checked against the current list each time. The pointer
// refers into data_ and must not be used after SetData.
const PetData* UIPet::SelectedPet() const {
  if (!data_ || !selected_ || *selected_ >= data_->size()) return nullptr;
  return &(*data_)[*selected_];
}

// Finds the first companion with the id; a later duplicate is not reached. Null means there is no
// list or no such id, and the Update methods then leave the list alone.
PetData* UIPet::Entry(std::int32_t petID) {
  if (!data_) return nullptr;
  auto it = std::find_if(data_->begin(), data_->end(), [petID](const PetData& p) { return p.id() == petID; });
  return it == data_->end() ? nullptr : &*it;
}

bool UIPet::IsSelected(std::int32_t petID) const {
  const PetData* pet = SelectedPet();
  return pet && pet->id() == petID;
}

// For button handlers: it tells the player when nothing is selected. The Update methods use
// SelectedPet instead, so a reply never causes that notification.
const PetData* UIPet::Chosen() const {
  const PetData* pet = SelectedPet();
  if (!pet) RBGlobal::AddNotification(kNoSelection);
  return pet;
}

// The id and the function are copied before the call, because the handler may replace the list,
// which would leave pet dangling, or destroy the window that holds the event.
void UIPet::Raise(const std::function<void(std::int32_t)>& event) const {
  const PetData* pet = Chosen();
  if (!pet) return;
  const std::int32_t id = pet->id();
  if (auto raise = event) raise(id);
}

void UIPet::ClearDetails() {
  preview_.Hide();
  SetText(UIText_PetType, "");
  SetText(UIText_PetResName, "Chưa xuất chiến");
  // The name cannot be edited until SelectPet enables the field again.
  if (UIInput_PetName) {
    UIInput_PetName->SetText("");
    UIInput_PetName->SetEnabled(false);
  }
  for (const auto* label : {&UIText_PetLevel, &UIText_PetEnlightenment, &UIText_PetExp, &UIText_PetHP, &UIText_Joyful,
                            &UIText_Life, &UIText_Str, &UIText_Dex, &UIText_Sta, &UIText_Int, &UIText_RemainPoints,
                            &UIText_PAtk, &UIText_MAtk, &UIText_Hit, &UIText_Dodge, &UIText_AtkSpeed,
                            &UIText_CastSpeed, &UIText_Def, &UIText_PoisonRes, &UIText_IceRes, &UIText_FireRes,
                            &UIText_LightningRes})
    SetText(*label, "");
  if (UISlider_PetExp) UISlider_PetExp->SetValue(0);
  if (UISlider_PetHP) UISlider_PetHP->SetValue(0);
  for (const auto* button : {&UIButton_Release, &UIButton_Call, &UIButton_CallBack, &UIButton_Dispute,
                             &UIButton_ResetAttributes, &UIButton_OpenStudySkill})
    SetShown(*button, false);
  for (const auto* button : {&UIButton_ChangeName, &UIButton_GiveItems, &UIButton_FeedJoy, &UIButton_FeedLife})
    SetUsable(*button, false);
  // From here SelectedPet gives null until a row is selected.
  selected_.reset();
}

void UIPet::SetData(std::optional<std::vector<PetData>> data) {
  data_ = std::move(data);
  // The equipment comes from the role's bag and not from the companion list, so it is refreshed
  // even when there is no list.
  RefreshEquip();
  // The old rows go first because their callbacks hold indexes into the former list.
  DropWindowRows(rows_);
  DropWindowRows(skills_);
  ClearDetails();
  if (!data_) return;
  if (UI_ExpandedHint) UI_ExpandedHint->SetText(PetHintText());
  for (std::size_t i = 0; i < data_->size(); ++i) {
    UIPet_PetInfo* row = AddWindowRow<UIPet_PetInfo>(UI_PetList.get(), "companion");
    // Stops at the first row that cannot be made. The companions after it remain in data_ and
    // still take updates, but have no row to be picked by.
    if (!row) break;
    row->SetData((*data_)[i]);
    engine::Handle<UIPet> self(this);
    // The index stays right because the Update methods change entries in place and do not reorder
    // them, and SetData makes new rows for a new list.
    row->Select = [self, i] {
      if (self) self->SelectPet(i);
    };
    // Comes after Select is set, since activating the row is what fills the details. An empty list
    // reaches no row and keeps the cleared ones.
    if (i == 0) row->SetActive(true);
    rows_.emplace_back(row);
  }
  StartSequence(LayOutLater(true));
}

// Waits three frames before laying out. A new list passes true to cover both containers; a change
// of selection passes false, as only the skill cells are new.
engine::Sequence UIPet::LayOutLater(bool petList) {
  co_await engine::WaitForFrames{3};
  if (petList) RelayOutWindowRows(UI_PetList.get());
  RelayOutWindowRows(UI_SkillList.get());
}

void UIPet::ShowPoints(const PetData& pet) {
  SetText(UIText_Str, std::to_string(pet.str()));
  SetText(UIText_Dex, std::to_string(pet.dex()));
  SetText(UIText_Sta, std::to_string(pet.sta()));
  SetText(UIText_Int, std::to_string(pet.int_()));
  SetText(UIText_RemainPoints, std::to_string(pet.remainpoints()));
}

// Covers the values that an UpdateBaseAttributes reply carries, so such a reply can redraw them
// without rebuilding the skills or the preview.
void UIPet::ShowBase(const PetData& pet) {
  SetText(UIText_PetLevel, std::to_string(pet.level()));
  ShowPetBar(PetExperience(pet), UIText_PetExp.get(), UISlider_PetExp.get());
  SetText(UIText_PetEnlightenment, std::to_string(pet.enlightenment()));
  // A missing configuration gives a maximum of 0 instead of stopping the display.
  const PetConfigXML* config = Loader::PetConfig.get();
  SetText(UIText_Joyful, OutOf(pet.joyful(), config ? config->MaxJoy : 0));
  SetText(UIText_Life, OutOf(pet.life(), config ? config->MaxLife : 0));
}

void UIPet::ShowStats(const PetData& pet) {
  const std::pair<const engine::Handle<engine::Label>*, std::int64_t> stats[] = {
      {&UIText_PAtk, pet.patk()},         {&UIText_MAtk, pet.matk()},       {&UIText_Hit, pet.hit()},
      {&UIText_Dodge, pet.dodge()},       {&UIText_AtkSpeed, pet.atkspeed()}, {&UIText_CastSpeed, pet.castspeed()},
      {&UIText_Def, pet.pdef()},          {&UIText_IceRes, pet.iceres()},   {&UIText_FireRes, pet.fireres()},
      {&UIText_LightningRes, pet.lightningres()}, {&UIText_PoisonRes, pet.poisonres()}};
  for (const auto& [label, value] : stats) SetText(*label, std::to_string(value));
}

void UIPet::ShowSkills(const PetData& pet) {
  DropWindowRows(skills_);
  SetText(UIText_SkillLevelText, "");
  std::int64_t total = 0;
  for (const auto& [id, level] : PetSkillsInOrder(pet)) {
    // A skill missing from the catalogue gets no cell and adds nothing to the stars: known levels
    // 3 and 5 beside an unknown 4 make a total of 8.
    if (!Loader::Skills.Contains(id)) continue;
    UIPet_SkillInfo* cell = AddWindowRow<UIPet_SkillInfo>(UI_SkillList.get(), kPetSkillCellTemplate, "companion skill");
    if (cell) {
      cell->SetSkill(id, level);
      skills_.emplace_back(cell);
    }
    // Stands outside the cell check, so a cell that could not be made does not lower the rating.
    total += level;
    SetText(UIText_SkillLevelText, std::to_string(level));
  }
  StartSequence(LayOutLater(false));
  const PetStarRating rating = PetStars(total);
  TotalStar = rating.TotalStar;
  EquipStarColor = rating.EquipStarColor;
  DrawPetStars(UI_StarBox.get(), rating, stars_);
}

void UIPet::SelectPet(std::size_t index) {
  if (!data_ || index >= data_->size()) return;
  // Set before the details are drawn, because UpdateCurrentPetID below finds the companion through
  // it.
  selected_ = index;
  const PetData& pet = (*data_)[index];
  const PetDataXML* entry = Loader::ListPets.Find(pet.resid());
  SetText(UIText_PetResName, entry ? entry->Name : "Chưa cập nhật");
  SetText(UIText_PetType, entry ? entry->TypeDesc : "Không rõ");
  if (UIInput_PetName) {
    UIInput_PetName->SetEnabled(true);
    UIInput_PetName->SetText(pet.name());
  }
  ShowBase(pet);
  ShowPetBar(PetHealth(pet.hp(), pet.maxhp()), UIText_PetHP.get(), UISlider_PetHP.get());
  ShowPoints(pet);
  ShowStats(pet);
  ShowSkills(pet);
  SetUsable(UIButton_OpenStudySkill, false);
  // Chooses between the call and recall buttons and decides whether release can be pressed;
  // showing the release button afterwards does not change that.
  UpdateCurrentPetID();
  SetShown(UIButton_Release, true);
  for (const auto* button : {&UIButton_ChangeName, &UIButton_GiveItems, &UIButton_FeedJoy, &UIButton_FeedLife})
    SetUsable(*button, true);
  for (const auto* button : {&UIButton_Dispute, &UIButton_ResetAttributes, &UIButton_OpenStudySkill})
    SetShown(*button, true);
  // When the preview cannot show this companion it is hidden, so the picture of the previous one
  // does not stay.
  if (!preview_.Show(*this, pet)) preview_.Hide();
}

// With companion 6 out, selecting 6 shows recall and a release button that cannot be pressed;
// selecting 8 shows call and a usable release. Has to run again whenever the role's current
// companion changes, as the buttons do not poll like the rows do.
void UIPet::UpdateCurrentPetID() {
  const PetData* pet = SelectedPet();
  if (!pet) {
    for (const auto* button : {&UIButton_Call, &UIButton_CallBack, &UIButton_Release}) SetShown(*button, false);
    return;
  }
  const bool out = pet->id() == RoleCurrentPetID();
  SetShown(UIButton_Call, !out);
  SetShown(UIButton_CallBack, out);
  SetShown(UIButton_Release, true);
  SetUsable(UIButton_Release, !out);
}

void UIPet::UpdateNewName(std::int32_t petID, const std::string& newName) {
  if (PetData* pet = Entry(petID)) pet->set_name(newName);
  // Writes over whatever is in the field, including a name still being typed.
  if (IsSelected(petID) && UIInput_PetName) UIInput_PetName->SetText(newName);
  for (auto& row : rows_)
    if (row && row->Data().id() == petID) {
      // The row's data can be read but not changed from outside, so a changed copy goes back
      // through SetData, which also redraws the row.
      PetData copy = row->Data();
      copy.set_name(newName);
      row->SetData(std::move(copy));
    }
}

void UIPet::UpdateBaseAttributesPoint(std::int32_t petID, std::int64_t str, std::int64_t dex, std::int64_t sta,
                                      std::int64_t intelligence, std::int64_t remainPoints) {
  if (PetData* pet = Entry(petID)) SetPetPoints(*pet, str, dex, sta, intelligence, remainPoints);
  // Reads the points back from the list, so the entry has to be changed before this line.
  if (const PetData* pet = SelectedPet(); pet && pet->id() == petID) ShowPoints(*pet);
}

void UIPet::UpdateAttributes(const PetData& record, std::int32_t petID) {
  if (PetData* pet = Entry(petID)) CopyPetAttributes(*pet, record);
  if (const PetData* pet = SelectedPet(); pet && pet->id() == petID) ShowPoints(*pet);
}

void UIPet::UpdateBaseAttributes(std::int32_t petID, std::int32_t joyful, std::int32_t life, std::int32_t level,
                                 std::int32_t exp, std::int32_t enlightenment) {
  if (PetData* pet = Entry(petID)) SetPetBase(*pet, joyful, life, level, exp, enlightenment);
  if (const PetData* pet = SelectedPet(); pet && pet->id() == petID) ShowBase(*pet);
}

void UIPet::UpdateHP(std::int32_t petID, std::int64_t hp, std::int64_t maxHP) {
  if (PetData* pet = Entry(petID)) {
    pet->set_hp(hp);
    pet->set_maxhp(maxHP);
  }
  // Drawn from the arguments, which are the values just stored in the entry.
  if (IsSelected(petID)) ShowPetBar(PetHealth(hp, maxHP), UIText_PetHP.get(), UISlider_PetHP.get());
}

void UIPet::RefreshEquip() {
  auto role = GData::RoleData();
  // Without a role there is no bag to read, so the slots are emptied instead of keeping old items.
  if (!role) {
    Slots.Clear();
    return;
  }
  // While Global::Data is missing the flag is false, the same as with ShowReserveEquip switched
  // off.
  Slots.Fill(role->goodsdatalist(), Global::Data && Global::Data->ShowReserveEquip);
}

void UIPet::SlotTapped(std::size_t slot) {
  UIItemBox* box = Slots.Slots[slot].get();
  if (!box || !box->Data()) return;
  // Copied because the menu entry runs later, when the slot may hold another item or none.
  const GoodsData item = *box->Data();
  engine::Handle<UIPet> self(this);
  RBGlobal::ShowItemInfo(box->Data(), {{"Tháo xuống", [self, item] {
                                          RBGlobal::CloseItemInfo();
                                          if (!self) return;
                                          // Sort is fetched before Unequip runs, since that
                                          // handler may destroy the window. It is still called
                                          // second, so sorting follows the removal.
                                          auto sort = self->Sort;
                                          if (auto unequip = self->Unequip) unequip(item);
                                          if (sort) sort();
                                        }}});
}

void UIPet::ChangeName_Clicked() {
  const PetData* pet = Chosen();
  if (!pet) return;
  // A missing input field counts as an empty name. The request carries the checked name and not
  // the raw text, and the list keeps the old name until UpdateNewName is called.
  const PetNameCheck check = CheckPetName(UIInput_PetName ? UIInput_PetName->text() : std::string());
  if (!check.Refusal.empty()) {
    RBGlobal::AddNotification(check.Refusal);
    return;
  }
  const std::int32_t id = pet->id();
  if (auto raise = ChangeName) raise(id, check.Name);
}

void UIPet::GiveItems_Clicked() {
  const PetData* pet = Chosen();
  if (!pet) return;
  const std::int32_t id = pet->id();
  std::string names;
  // Several entries may name the same item; the set lets its name into the text once.
  std::set<std::int32_t> named;
  if (const PetConfigXML* config = Loader::PetConfig.get()) {
    for (const auto& [key, feed] : config->FeedEnlightenmentItems) {
      const ItemData* item = Loader::Items.Find(feed.ItemID);
      if (!item || !named.insert(feed.ItemID).second) continue;
      if (!names.empty()) names += ", ";
      names += fmt::format("<color=yellow>[{0}]</color>", item->Name);
    }
  }
  engine::Handle<UIPet> self(this);
  RBGlobal::ShowInputItems(
      "Tặng quà Đồng Hành",
      fmt::format("Các vật phẩm có thể <color=orange>tặng</color> cho <color=green>Đồng Hành</color> để "
                  "<color=yellow>tăng</color> điểm <color=green>lĩnh ngộ</color>: {0}",
                  names),
      "<color=green>Lĩnh ngộ</color> dùng để <color=green>học kỹ năng</color> cho <color=yellow>Đồng Hành</color>.",
      [](const GoodsData& item) {
        // Looked up again because the filter may run after this method has returned. Without a
        // configuration no item is accepted.
        const PetConfigXML* config = Loader::PetConfig.get();
        return config && config->FeedEnlightenmentItems.Contains(item.goodsid());
      },
      [self, id](const RBGlobal::ItemList& chosen) {
        if (!self) return;
        // The filter above goes by the template id, but the request carries the ids of the chosen
        // items themselves. Empty entries are left out, and an empty choice raises the event with
        // an empty list.
        std::vector<std::int32_t> ids;
        for (const auto& item : chosen)
          if (item) ids.push_back(item->id());
        if (auto raise = self->GiftItems) raise(id, ids);
      });
}

void UIPet::Dispute_Clicked() {
  const PetData* pet = Chosen();
  // The selection is checked first, so the player is told about a missing one even when the panel
  // is not bound.
  if (!pet || !UI_AssignAttributes) return;
  engine::Handle<UIPet> self(this);
  UI_AssignAttributes->OpenFor(*pet, [self](std::int32_t id, std::int64_t str, std::int64_t dex, std::int64_t sta,
                                            std::int64_t in) {
    if (self && self->AssignAttributes) self->AssignAttributes(id, str, dex, sta, in);
  });
}

void UIPet::ResetAttributes_Clicked() {
  const PetData* pet = Chosen();
  if (!pet) return;
  // The box stays open while other things happen, so the id is kept now: confirming acts on the
  // companion named in the text, not on whichever is selected by then.
  const std::int32_t id = pet->id();
  engine::Handle<UIPet> self(this);
  RBGlobal::ShowMessageBox(
      "Tẩy điểm tiềm năng",
      fmt::format("Xác nhận tẩy toàn bộ điểm tiềm năng của Đồng Hành <color=yellow>[{0}]</color>?", pet->name()),
      [self, id] {
        if (!self) return;
        if (auto raise = self->ResetAttributes) raise(id);
      },
      true);
}

// Raises the event only after confirmation and removes nothing here; the companion stays listed
// until SetData brings a new list. As with the reset, the id is taken before the box opens.
void UIPet::Release_Clicked() {
  const PetData* pet = Chosen();
  if (!pet) return;
  const std::int32_t id = pet->id();
  engine::Handle<UIPet> self(this);
  RBGlobal::ShowMessageBox(
      "Sa thải Đồng Hành",
      fmt::format("Xác nhận <color=orange>sa thải</color> Đồng Hành <color=yellow>[{0}]</color>? Sau khi "
                  "<color=orange>sa thải</color> sẽ <color=green>không thể lấy lại</color> được.",
                  pet->name()),
      [self, id] {
        if (!self) return;
        if (auto raise = self->Release) raise(id);
      },
      true);
}

}  // namespace game
