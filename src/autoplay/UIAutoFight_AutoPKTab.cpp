/*
 * Moves the PK and support settings between a SupportAndPkConfig record and the tab's controls,
 * and lets the player pick the two medicines. Two tables, one of booleans and one of numbers,
 * drive both Load and Store. The medicine ids live in the tab's own members: Load and the item
 * chooser's answer both set them through the same setters, which also redraw the slot, and Store
 * copies them out. The chooser is reached through ShowSelectItem, and until that is set a press on
 * a medicine slot does nothing.
 */
#include "autoplay/UIAutoFight_AutoPKTab.h"

#include <memory>

#include "autoplay/UIAutoFight_NumberBox.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/proto/AutoPlayRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"

namespace game {

namespace {

using PKToggle = engine::Handle<engine::Toggle> UIAutoFight_AutoPKTab::*;
using PKNumber = engine::Handle<UIAutoFight_NumberBox> UIAutoFight_AutoPKTab::*;

// Each row ties one toggle to the getter and setter of the same boolean. A getter paired with
// another field's setter would copy one setting over another on a load followed by a store.
const struct {
  PKToggle toggle;
  bool (SupportAndPkConfig::*get)() const;
  void (SupportAndPkConfig::*set)(bool);
} kPKToggles[] = {
    {&UIAutoFight_AutoPKTab::AutoUseMedicine, &SupportAndPkConfig::isautohp, &SupportAndPkConfig::set_isautohp},
    {&UIAutoFight_AutoPKTab::AutoEatFood, &SupportAndPkConfig::isautoeat, &SupportAndPkConfig::set_isautoeat},
    {&UIAutoFight_AutoPKTab::AutoInviteToTeam, &SupportAndPkConfig::autoinviter, &SupportAndPkConfig::set_autoinviter},
    {&UIAutoFight_AutoPKTab::AutoAcceptTeamInvitation, &SupportAndPkConfig::autoaccect,
     &SupportAndPkConfig::set_autoaccect},
    {&UIAutoFight_AutoPKTab::EMAutoBuff, &SupportAndPkConfig::isbuffnm, &SupportAndPkConfig::set_isbuffnm},
    {&UIAutoFight_AutoPKTab::EMAutoRevive, &SupportAndPkConfig::isautoreviceteam,
     &SupportAndPkConfig::set_isautoreviceteam},
    {&UIAutoFight_AutoPKTab::AutoReflectAttack, &SupportAndPkConfig::isautopkagain,
     &SupportAndPkConfig::set_isautopkagain},
    {&UIAutoFight_AutoPKTab::SeriesConquePriority, &SupportAndPkConfig::iselementalselect,
     &SupportAndPkConfig::set_iselementalselect},
    {&UIAutoFight_AutoPKTab::LowHPEnemyPriority, &SupportAndPkConfig::islowhpselect,
     &SupportAndPkConfig::set_islowhpselect},
    {&UIAutoFight_AutoPKTab::ShowNearbyEnemy, &SupportAndPkConfig::displayenemyui,
     &SupportAndPkConfig::set_displayenemyui},
    {&UIAutoFight_AutoPKTab::UseNewbieSkill, &SupportAndPkConfig::usingbaseskill,
     &SupportAndPkConfig::set_usingbaseskill},
    {&UIAutoFight_AutoPKTab::ChaseTarget, &SupportAndPkConfig::chasetarget, &SupportAndPkConfig::set_chasetarget},
    {&UIAutoFight_AutoPKTab::UseSkillByCombo, &SupportAndPkConfig::useskillbycombo,
     &SupportAndPkConfig::set_useskillbycombo},
};

// The same pairing for the number boxes. Values pass unclamped in both directions, since a box
// hands its limits only to its input dialog.
const struct {
  PKNumber number;
  std::int32_t (SupportAndPkConfig::*get)() const;
  void (SupportAndPkConfig::*set)(std::int32_t);
} kPKNumbers[] = {
    {&UIAutoFight_AutoPKTab::AutoUseMedicineHP, &SupportAndPkConfig::hppercent, &SupportAndPkConfig::set_hppercent},
    {&UIAutoFight_AutoPKTab::AutoUseMedicineMP, &SupportAndPkConfig::mppercent, &SupportAndPkConfig::set_mppercent},
    {&UIAutoFight_AutoPKTab::EMAutoHP, &SupportAndPkConfig::autonmpercent, &SupportAndPkConfig::set_autonmpercent},
};

void ShowMedicine(UIItemBox* box, int goodsID) {
  if (!box) return;
  // An id the item table does not know empties the slot, yet the caller has already kept the id,
  // so Store still writes it back unchanged.
  if (!Loader::Items.Find(goodsID)) {
    box->SetData(nullptr);
    return;
  }
  // The slot takes a goods record rather than a template, so one is made here that carries just
  // the template id; no bag item stands behind it.
  auto preview = std::make_shared<GoodsData>();
  preview->set_goodsid(goodsID);
  box->SetData(std::move(preview));
}

// The catalogue's items the bag holds one of at least, in catalogue order.
std::vector<const ItemData*> HeldOf(const RBGlobal::ItemCatalogue& catalogue) {
  // The list holds bare pointers and owns none of the items. With bag counts of 3, 0 and 1, it
  // gets the first and third item.
  std::vector<const ItemData*> held;
  for (const auto& [id, item] : catalogue)
    if (item && RBGlobal::GetItemCountInBag(id) > 0) held.push_back(item);
  return held;
}

}  // namespace

void UIAutoFight_AutoPKTab::Awake() {
  // The click handlers hold a handle and test it on each press, so a press that arrives after the
  // tab is destroyed does nothing.
  engine::Handle<UIAutoFight_AutoPKTab> self(this);
  if (UIItemBox_HPMedicine) UIItemBox_HPMedicine->Click = [self] {
    if (self) self->ChooseHPMedicine();
  };
  if (UIItemBox_MPMedicine) UIItemBox_MPMedicine->Click = [self] {
    if (self) self->ChooseMPMedicine();
  };
}

void UIAutoFight_AutoPKTab::SetHPMedicineID(int goodsID) {
  // Kept before drawing, so the id is stored even when the slot's box is absent.
  hpMedicineID_ = goodsID;
  ShowMedicine(UIItemBox_HPMedicine.get(), goodsID);
}

void UIAutoFight_AutoPKTab::SetMPMedicineID(int goodsID) {
  mpMedicineID_ = goodsID;
  ShowMedicine(UIItemBox_MPMedicine.get(), goodsID);
}

void UIAutoFight_AutoPKTab::ChooseHPMedicine() {
  if (!ShowSelectItem) return;
  // The answer comes when the player taps an item, which may be long after this method returns, so
  // the callback checks that the tab still exists.
  engine::Handle<UIAutoFight_AutoPKTab> self(this);
  // The bag is counted at each press, so an item used up since the last opening is no longer
  // offered.
  ShowSelectItem(HeldOf(RBGlobal::ListHPMedicines()), [self](const ItemData* item) {
    if (self && item) self->SetHPMedicineID(item->ItemID);
  });
}

void UIAutoFight_AutoPKTab::ChooseMPMedicine() {
  if (!ShowSelectItem) return;
  engine::Handle<UIAutoFight_AutoPKTab> self(this);
  ShowSelectItem(HeldOf(RBGlobal::ListMPMedicines()), [self](const ItemData* item) {
    if (self && item) self->SetMPMedicineID(item->ItemID);
  });
}

void UIAutoFight_AutoPKTab::Load(const SupportAndPkConfig& config) {
  for (const auto& t : kPKToggles)
    if (engine::Toggle* toggle = (this->*t.toggle).get()) toggle->SetIsOn((config.*t.get)());
  for (const auto& n : kPKNumbers)
    if (UIAutoFight_NumberBox* number = (this->*n.number).get()) number->SetValue((config.*n.get)());
  // The setters keep the id and draw its preview in one step, so the slot and the value to be
  // stored agree.
  SetHPMedicineID(config.hpmedicine());
  SetMPMedicineID(config.mpmedicine());
  Skills.assign(config.skillpkselect().begin(), config.skillpkselect().end());
}

void UIAutoFight_AutoPKTab::Store(SupportAndPkConfig& config) const {
  for (const auto& t : kPKToggles)
    if (const engine::Toggle* toggle = (this->*t.toggle).get()) (config.*t.set)(toggle->isOn());
  for (const auto& n : kPKNumbers)
    if (const UIAutoFight_NumberBox* number = (this->*n.number).get()) (config.*n.set)(number->Value());
  // Unlike the rows above, these are written with no control to check: with neither a Load nor a
  // choice beforehand, the record gets the initial -1.
  config.set_hpmedicine(hpMedicineID_);
  config.set_mpmedicine(mpMedicineID_);
}

}  // namespace game
