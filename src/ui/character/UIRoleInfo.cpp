/*
 * Drives the leader's character window from the shared role record in GData. Start wires buttons,
 * tabs, toggles and the bag to events, then the first fill follows one frame later. UpdateRoleData
 * rewrites the texts, ticks and bars, while RefreshEquips rebuilds the slots and the preview.
 * Combat values come separately through SetRoleAttributes and are kept, because two tabs draw from
 * them. The choice between main and reserve equipment lives in Global::Data, not in the window.
 * Callbacks hold a handle to the window, so they do nothing once it is gone.
 */
#include "ui/character/UIRoleInfo.h"

#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/Loader.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/character/UIRoleInfo_AttributesTab.h"
#include "ui/character/UIRoleInfo_PropertiesTab.h"
#include "ui/character/UIRoleInfo_ReputesTab.h"
#include "ui/character/UIRoleInfo_TitlesTab.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UITabPanel.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

namespace {

constexpr const char* kTickBundle = "MainGame/SystemSetting.rpk";
constexpr const char* kTickAtlas = "SystemSetting";
// These indices must match the order of the tabs in the panel; SelectTab has work to do for these
// two alone.
enum RoleInfoTab { kPropertiesTab = 0, kAttributesTab = 1 };

// Without global data the main set is shown.
bool ShowReserveEquip() { return Global::Data && Global::Data->ShowReserveEquip; }

// A flag of 1 or more gives the active tick, 0 the plain one.
void ShowTick(const engine::Handle<SpriteFromArchive>& image, int flag) {
  if (!image) return;
  image->Load(kTickBundle, kTickAtlas, flag >= 1 ? "Icon_Tick_Active" : "Icon_Tick");
}

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The format adds the # itself, so ToHexRGB must supply the digits alone. The colour applies to
// this piece of text, not to the whole label.
std::string Coloured(const engine::Color& color, const std::string& text) {
  return fmt::format("<color=#{0}>{1}</color>", RBGlobal::ToHexRGB(color), text);
}

}  // namespace

void UIRoleInfo::Start() {
  engine::Handle<UIRoleInfo> self(this);
  // Each button is paired with a pointer to the event member, not with a copy of the function,
  // since the event may still be unassigned when Start runs.
  const std::pair<engine::Handle<engine::Button>, std::function<void()> UIRoleInfo::*> buttons[] = {
      {UIButton_Close, &UIRoleInfo::Close},         {UIButton_ChangeEquip, &UIRoleInfo::ChangeSubSet},
      {UIButton_SortBag, &UIRoleInfo::Sort},        {UIButton_AddToken, &UIRoleInfo::AddToken},
      {UIButton_AddMoney, &UIRoleInfo::AddMoney},
  };
  for (const auto& [button, event] : buttons)
    if (button) button->onClick.Subscribe(BagMenuEvent(self, event));
  if (UITabPanel) UITabPanel->SelectTab = [self](int index) {
    if (self) self->SelectTab(index);
  };
  if (UIImage_Avarta) {
    // Gives the portrait the leader's id, by which portrait changes find it; without a record it
    // keeps its default of 0.
    if (std::shared_ptr<RoleData> role = GData::RoleData()) UIImage_Avarta->RoleID = role->roleid();
    UIImage_Avarta->Click = BagMenuEvent(self, &UIRoleInfo::OpenSelectAvarta);
  }
  if (UIToggle_SubSet) UIToggle_SubSet->onValueChanged.Subscribe([self](bool on) {
    if (self) self->SubSetChanged(on);
  });
  // The hide toggles ask the server; the ticks follow its answer.
  const std::pair<engine::Handle<engine::Button>, void (*)()> hides[] = {
      {UIToggle_HideGarment, &RB_TCPHandler::SendRoleHideGarment},
      {UIToggle_HideOuthat, &RB_TCPHandler::SendRoleHideOuthat},
      {UIToggle_HideWind, &RB_TCPHandler::SendRoleHideWind},
      {UIToggle_HideTrangSuc, &RB_TCPHandler::SendRoleHideTrangSuc},
  };
  for (const auto& [button, send] : hides)
    if (button) button->onClick.Subscribe(send);
  if (UITab_Titles) UITab_Titles->SetAsCurrentTitle = [self](std::int32_t id) {
    if (!self) return;
    // The event is copied first, so its handler may close the window or rebind the event while
    // running.
    if (auto raise = self->SetAsCurrentRoleTitle) raise(id);
  };
  if (UITab_Properties) UITab_Properties->OpenRoleRemainPointFrame = BagMenuEvent(self, &UIRoleInfo::OpenRoleRemainPointFrame);
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    // An item whose template is unknown opens no tooltip at all.
    if (!self || !Loader::Items.Find(item.goodsid())) return;
    std::vector<RBGlobal::ToolTipButton> menu;
    for (auto& [label, action] : self->ItemMenu(item)) menu.emplace_back(std::move(label), std::move(action));
    // The tooltip receives its own copy of the item, since the reference is only good for the
    // duration of the click.
    RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(item), std::move(menu));
  };
  StartSequence(FillNextFrame());
  // Starts from the stored choice, so a window opened again shows the set that was last picked.
  if (UIToggle_SubSet) UIToggle_SubSet->SetIsOn(ShowReserveEquip());
}

// The preview is torn down together with the window that shows it.
void UIRoleInfo::OnDestroy() { equips.DestroyPreview(); }

// Runs one frame after Start. Values are drawn before the equipment, and both calls return quietly
// if there is no role record yet.
engine::Sequence UIRoleInfo::FillNextFrame() {
  co_await engine::NextFrame{};
  UpdateRoleData();
  RefreshEquips();
}

std::vector<BagMenuButton> UIRoleInfo::ItemMenu(const GoodsData& item) {
  return BagItemMenu(*this, item, /*companionEquipment=*/false);
}

// Builds the actions for a worn piece. The item is captured by value, because the slot may hold
// something else by the time an action is chosen. Taking a piece off raises Unequip first and then
// Sort, so the bag is sorted after the request to move the piece into it.
std::vector<BagMenuButton> UIRoleInfo::WornItemMenu(const GoodsData& item) {
  engine::Handle<UIRoleInfo> self(this);
  std::vector<BagMenuButton> menu;
  menu.emplace_back("Tháo xuống", [self, item] {
    BagMenuEvent(self, &UIRoleInfo::Unequip, item)();
    BagMenuEvent(self, &UIRoleInfo::Sort)();
  });
  menu.emplace_back("Quảng bá", BagMenuEvent(self, &UIRoleInfo::Advertise, item));
  return menu;
}

// The choice must be stored before the redraw, because RefreshEquips reads it back through
// ShowReserveEquip.
void UIRoleInfo::SubSetChanged(bool on) {
  if (Global::Data) Global::Data->ShowReserveEquip = on;
  RefreshEquips();
}

// True only when the tab is bound and it and its parents are active. Callers use it to skip
// drawing into a hidden tab, so values that arrive meanwhile are not written there.
bool UIRoleInfo::PropertiesTabShown() const {
  return UITab_Properties && UITab_Properties->gameObject().activeInHierarchy();
}

// Opening the properties tab asks the server for fresh values, which come in through
// SetRoleAttributes. Opening the attributes tab sends nothing and rebuilds its rows from the
// record last stored. Other tabs need no work here.
void UIRoleInfo::SelectTab(int index) {
  if (index == kPropertiesTab) {
    RB_TCPHandler::SendGetRoleAttributes();
  } else if (index == kAttributesTab && UITab_Attributes) {
    // Cleared even when there is no record, so the list becomes empty instead of showing old
    // attributes; insert alone would also keep old values for ids already present.
    UITab_Attributes->Properties.clear();
    if (_RoleAttributes)
      UITab_Attributes->Properties.insert(_RoleAttributes->otherproperties().begin(),
                                          _RoleAttributes->otherproperties().end());
    UITab_Attributes->Build();
  }
}

void UIRoleInfo::SetRoleAttributes(const RoleAttributes& record) {
  // Stored before the tab is checked, so the record is kept for the attributes tab even while the
  // properties tab is hidden.
  _RoleAttributes = record;
  RefreshPropertiesTabData();
}

void UIRoleInfo::RefreshPropertiesTabData() {
  if (!PropertiesTabShown() || !_RoleAttributes) return;
  const RoleAttributes& r = *_RoleAttributes;
  UIRoleInfo_PropertiesTab& tab = *UITab_Properties;
  tab.SetDamage(r.damage());
  tab.SetCritAtk(r.crit());
  tab.SetMoveSpeed(r.movespeed());
  tab.SetAtkSpeed(r.atkspeed());
  tab.SetHit(r.hit());
  tab.SetDodge(r.dodge());
  tab.SetDef(r.def());
  tab.SetPoisonRes(r.poisonres());
  tab.SetLightningRes(r.lightningres());
  tab.SetIceRes(r.iceres());
  tab.SetFireRes(r.fireres());
  tab.SetRemainPoint(r.remainpoint());
}

// Redraws from the current role record, or leaves everything alone if there is none. The bars,
// potential and energy are written only while the properties tab is visible; the header texts,
// ticks and portrait are always updated. Equipment is not touched, so a change of worn pieces
// needs RefreshEquips as well.
void UIRoleInfo::UpdateRoleData() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  ShowTick(UIImage_HideGarment, role->hidegarment());
  ShowTick(UIImage_HideOuthat, role->hideouthat());
  ShowTick(UIImage_HideWind, role->hidewind());
  ShowTick(UIImage_HideTrangSuc, role->hidetrangsuc());
  if (PropertiesTabShown()) {
    UIRoleInfo_PropertiesTab& tab = *UITab_Properties;
    // Each current and maximum pair must be assigned before its Refresh call, which draws from
    // these fields.
    tab.HP = role->currenthp();
    tab.HPMax = role->maxhp();
    tab.RefreshHP();
    tab.MP = role->currentmp();
    tab.MPMax = role->maxmp();
    tab.RefreshMP();
    tab.Vitality = role->currentstamina();
    tab.VitalityMax = role->maxstamina();
    tab.RefreshVitality();
    tab.SetPotential(role->makepoint());
    tab.SetEnergy(role->gatherpoint());
  }
  SetText(UIText_RoleName, role->rolename());
  // Filled in by GetFactionName, so the name is fetched into a variable before the coloured text
  // is built.
  engine::Color color;
  const std::string faction = RBGlobal::GetFactionName(role->factionid(), color);
  SetText(UIText_RoleFaction, Coloured(color, faction));
  SetText(UIText_WorldHonorPoint, std::to_string(role->worldhonor()));
  // Shown in units of ten thousand: a total value of 250000 reads as 25.
  SetText(UIText_PerfHonorPoint, std::to_string(role->totalvalue() / 10000));
  SetText(UIText_FamousPoint, std::to_string(role->prestige()));
  SetText(UIText_PKValue, std::to_string(role->pkvalue()));
  SetText(UIText_RoleLevel, std::to_string(role->level()));
  engine::Color elementColor;
  const std::string element = RBGlobal::GetFactionElementString(role->factionid(), elementColor);
  SetText(UIText_ElementalText, Coloured(elementColor, element));
  if (UIImage_Avarta) UIImage_Avarta->SetAvartaID(role->rolepic());
}

// A cheaper path for when only these two numbers change; it writes the same labels as
// UpdateRoleData.
void UIRoleInfo::UpdatePrestigeAndWorldHonor() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  SetText(UIText_WorldHonorPoint, std::to_string(role->worldhonor()));
  SetText(UIText_FamousPoint, std::to_string(role->prestige()));
}

// Rebuilds the slots and the preview from the role's goods list. It empties the slots, rebinds
// their clicks, puts on the pieces of the chosen set, removes hidden pieces from the preview, asks
// for stale hide flags to be reset, and shows the preview last. Without a role record the slots
// stay as they are.
void UIRoleInfo::RefreshEquips() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  RoleDataMini preview = RoleEquipView::EmptyPreview(role->roleid(), role->rolesex());
  preview.set_hidegarment(role->hidegarment());
  preview.set_hideouthat(role->hideouthat());
  preview.set_hidewind(role->hidewind());
  preview.set_hidetrangsuc(role->hidetrangsuc());
  // Empties the slots first, since the loop below only fills places that have an item; a piece
  // taken off would otherwise remain visible.
  equips.Clear();
  engine::Handle<UIRoleInfo> self(this);
  for (std::size_t i = 0; i < RoleEquipView::kSlotCount; ++i) {
    UIItemBox* slot = equips.Slots[i].get();
    if (!slot) continue;
    engine::Handle<UIItemBox> box(slot);
    // The click reads the slot's item when it happens, not when the handler is made, so it follows
    // later changes. An empty slot opens no tooltip.
    slot->Click = [self, box] {
      if (!self || !box || !box->Data()) return;
      std::vector<RBGlobal::ToolTipButton> menu;
      for (auto& [label, action] : self->WornItemMenu(*box->Data())) menu.emplace_back(std::move(label), std::move(action));
      RBGlobal::ShowItemInfo(std::make_shared<GoodsData>(*box->Data()), std::move(menu));
    };
  }
  // The reserve set uses the same places as the main set, moved up by 100.
  const int base = ShowReserveEquip() ? 100 : 0;
  for (const GoodsData& item : role->goodsdatalist()) {
    // With the reserve set chosen, place 103 becomes slot 3, while a main piece at 3 becomes -97
    // and is skipped. With the main set chosen, 3 stays 3 and 103 is past the last slot. An unworn
    // item at -1 falls below zero in both cases.
    const int position = item.using_() - base;
    if (position < 0 || position >= static_cast<int>(RoleEquipView::kSlotCount)) continue;
    // Fills both the slot and the preview. Hidden pieces are taken off the preview only after this
    // loop, so they still show in their slot.
    equips.Wear(static_cast<std::size_t>(position), item, preview);
  }
  // A hidden piece stays off the preview.
  if (role->hidewind() >= 1) preview.set_windid(-1);
  if (role->hidegarment() >= 1) preview.set_garmentid(-1);
  if (role->hideouthat() >= 1) preview.set_outhatid(-1);
  if (role->hidetrangsuc() >= 1) preview.set_trangsucid(-1);

  // A piece hidden but no longer worn has its flag reset by the server, once while the flag stays.
  const struct {
    // Picks the entry in resetSent_, whereas position picks the slot; the two numberings are
    // unrelated.
    Hideable piece;
    int position;
    int flag;
    void (*send)();
  } resets[] = {
      {Hideable::TrangSuc, RoleEquipView::TrangSuc, role->hidetrangsuc(), &RB_TCPHandler::SendRoleHideTrangSuc1},
      {Hideable::Garment, RoleEquipView::Garment, role->hidegarment(), &RB_TCPHandler::SendRoleHideGarment1},
      {Hideable::Outhat, RoleEquipView::Outhat, role->hideouthat(), &RB_TCPHandler::SendRoleHideOuthat1},
      {Hideable::Wind, RoleEquipView::Wind, role->hidewind(), &RB_TCPHandler::SendRoleHideWind1},
  };
  for (const auto& r : resets) {
    // A reference, so that the assignments below are remembered for the next refresh.
    bool& sent = resetSent_[static_cast<std::size_t>(r.piece)];
    const UIItemBox* slot = equips.Slots[static_cast<std::size_t>(r.position)].get();
    // A slot that is not bound does not count as empty, so no reset is sent on its account.
    const bool empty = slot && !slot->Data();
    // With the flag at 1 and the slot empty, the first refresh sends and later ones skip. Once the
    // flag drops to 0 or a piece fills the slot, the mark is cleared, and the next such case sends
    // again.
    if (r.flag < 1 || !empty) {
      sent = false;
      continue;
    }
    if (sent) continue;
    // Marked before sending, so a refresh set off by the send itself would not send twice.
    sent = true;
    r.send();
  }
  // Comes last because the preview record is moved away here and must not be read afterwards.
  equips.ShowPreview(*this, std::move(preview));
}

// Skipped while the tab is hidden, so a hidden tab is not brought up to date by this call.
void UIRoleInfo::RefreshRepute() {
  if (UITab_Reputes && UITab_Reputes->gameObject().activeInHierarchy()) UITab_Reputes->Refresh();
}

void UIRoleInfo::AddRoleTitle(std::int32_t titleID) {
  if (UITab_Titles) UITab_Titles->AddRoleTitle(titleID);
}

void UIRoleInfo::RemoveRoleTitle(std::int32_t titleID) {
  if (!UITab_Titles) return;
  UITab_Titles->RemoveTitle(titleID);
  // The rows are laid out again only after the title is gone, so that no gap is left.
  UITab_Titles->RebuildLayout();
}

void UIRoleInfo::RefreshCurrentTitle() {
  if (UITab_Titles) UITab_Titles->RefreshCurrentTitle();
}

}  // namespace game
