/*
 * Copies the pick-up and sale settings between a PickItemConfig record and the tab's controls.
 * Everything goes through two tables of member pointers, one for toggles and one for number boxes:
 * Load uses their getters and Store their setters. The tab keeps no values of its own, so edits
 * live in the controls alone until Store puts them into the record.
 */
#include "autoplay/UIAutoFight_AutoPickUpItemTab.h"

#include <cstdint>

#include "autoplay/UIAutoFight_NumberBox.h"
#include "net/proto/AutoPlayRecords.pb.h"

namespace game {

namespace {

using PickToggle = engine::Handle<engine::Toggle> UIAutoFight_AutoPickUpItemTab::*;
using PickNumber = engine::Handle<UIAutoFight_NumberBox> UIAutoFight_AutoPickUpItemTab::*;

// A row names its control by pointer to member, so one table serves every instance; this->* binds
// it to the tab at hand.
const struct {
  PickToggle toggle;
  bool (PickItemConfig::*get)() const;
  void (PickItemConfig::*set)(bool);
} kPickToggles[] = {
    {&UIAutoFight_AutoPickUpItemTab::AutoPickUpItem, &PickItemConfig::isautopickup, &PickItemConfig::set_isautopickup},
    {&UIAutoFight_AutoPickUpItemTab::PickUpCrystalStone, &PickItemConfig::isonlypickcrytal,
     &PickItemConfig::set_isonlypickcrytal},
    {&UIAutoFight_AutoPickUpItemTab::PickUpEquip, &PickItemConfig::isonlypickequip,
     &PickItemConfig::set_isonlypickequip},
    {&UIAutoFight_AutoPickUpItemTab::AutoSortBag, &PickItemConfig::isautosort, &PickItemConfig::set_isautosort},
    {&UIAutoFight_AutoPickUpItemTab::AutoBackAndSellTrashes, &PickItemConfig::isautosellitem,
     &PickItemConfig::set_isautosellitem},
    {&UIAutoFight_AutoPickUpItemTab::PickUpOtherItems, &PickItemConfig::pickupotheritems,
     &PickItemConfig::set_pickupotheritems},
};

// Kept apart from the toggles because these accessors carry std::int32_t instead of bool.
const struct {
  PickNumber number;
  std::int32_t (PickItemConfig::*get)() const;
  void (PickItemConfig::*set)(std::int32_t);
} kPickNumbers[] = {
    {&UIAutoFight_AutoPickUpItemTab::PickUpRange, &PickItemConfig::radiuspick, &PickItemConfig::set_radiuspick},
    {&UIAutoFight_AutoPickUpItemTab::PickUpCrystalStoneLevel, &PickItemConfig::crytallevel,
     &PickItemConfig::set_crytallevel},
    {&UIAutoFight_AutoPickUpItemTab::PickUpEquipStar, &PickItemConfig::starpick, &PickItemConfig::set_starpick},
    {&UIAutoFight_AutoPickUpItemTab::AutoSellTrashEquipBelowStar, &PickItemConfig::starwillsell,
     &PickItemConfig::set_starwillsell},
};

}  // namespace

void UIAutoFight_AutoPickUpItemTab::Load(const PickItemConfig& config) {
  for (const auto& t : kPickToggles)
    if (engine::Toggle* toggle = (this->*t.toggle).get()) toggle->SetIsOn((config.*t.get)());
  // SetValue does not clamp: with box limits of 1 to 10, a stored 15 shows as 15 and goes back as
  // 15 if the player leaves it.
  for (const auto& n : kPickNumbers)
    if (UIAutoFight_NumberBox* number = (this->*n.number).get()) number->SetValue((config.*n.get)());
}

void UIAutoFight_AutoPickUpItemTab::Store(PickItemConfig& config) const {
  // A missing control writes nothing, so the record passed in must already hold the value that
  // field is to keep.
  for (const auto& t : kPickToggles)
    if (const engine::Toggle* toggle = (this->*t.toggle).get()) (config.*t.set)(toggle->isOn());
  for (const auto& n : kPickNumbers)
    if (const UIAutoFight_NumberBox* number = (this->*n.number).get()) (config.*n.set)(number->Value());
}

}  // namespace game
