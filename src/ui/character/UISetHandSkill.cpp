/*
 * Shows the role's saved quick-bar keys in eleven slots and lets a click replace one. At start
 * each slot that exists gets a click handler that opens the quick-key chooser, and Refresh then
 * reads the key texts into the slots. A pick travels back through the chooser's callback to the
 * skill bar first and then, if this window is still open, into the slot. The slot's index ties
 * these steps together, so it must mean the same place here as on the bar.
 */
#include "ui/character/UISetHandSkill.h"

#include <memory>
#include <string>
#include <vector>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/ParseInteger.h"
#include "net/DataHelper.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "ui/character/UISetHandSkill_Button.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UISkillBar.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

// Lies outside the hand indexes 0 to 9, so one index argument can name any of the slots.
constexpr int kSetHandSkillAuraSlot = -1;

// Looked up at the moment of a pick and not kept, since the bar may have gone by then; null if the
// zone, the bottom bar or the skill bar is absent.
UISkillBar* SetHandSkillBar() {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  ::game::UIBottomBar* bar = zone ? zone->UIBottomBar.Get() : nullptr;
  return bar ? bar->_UISkillBar.get() : nullptr;
}

}  // namespace

// The position is the index into skills and the one handed to AddSkill: left hand 0 to 4, right
// hand 5 to 9, main skill first.
std::array<UISetHandSkill_Button*, 10> UISetHandSkill::HandSlots() const {
  return {UIButton_LeftHandMainSkill.get(),  UIButton_LeftHandSkill1.get(),  UIButton_LeftHandSkill2.get(),
          UIButton_LeftHandSkill3.get(),     UIButton_LeftHandSkill4.get(),  UIButton_RightHandMainSkill.get(),
          UIButton_RightHandSkill1.get(),    UIButton_RightHandSkill2.get(), UIButton_RightHandSkill3.get(),
          UIButton_RightHandSkill4.get()};
}

void UISetHandSkill::Start() {
  engine::Handle<UISetHandSkill> self(this);
  // The outer call fixes the chooser's type and the slot; the inner function runs on a click.
  auto open = [self](int type, int index) {
    return [self, type, index] {
      PlayZone* zone = PlayZone::GlobalPlayZone();
      if (!self || !zone) return;
      // The pick reaches the bar even when this setter has closed meanwhile.
      zone->ShowUIQuickKeyChooser(type, [self, index](std::int32_t skillID) {
        if (UISkillBar* bar = SetHandSkillBar()) {
          if (index == kSetHandSkillAuraSlot) {
            bar->AddAruaSkill(skillID);
          } else {
            bar->AddSkill(skillID, index);
          }
        }
        if (self) self->Picked(index, skillID);
      });
    };
  };
  const std::array<UISetHandSkill_Button*, 10> hands = HandSlots();
  for (int i = 0; i < static_cast<int>(hands.size()); ++i)
    if (hands[static_cast<std::size_t>(i)]) hands[static_cast<std::size_t>(i)]->Click = open(0, i);
  if (UIButton_AuraSkill) UIButton_AuraSkill->Click = open(1, kSetHandSkillAuraSlot);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> close = self->Close) close();
  });
  Refresh();
}

void UISetHandSkill::Refresh() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (role) {
    const std::vector<std::string> parts = DataHelper::SplitFields(role->mainquickbarkeys(), '|');
    // Only a text of exactly ten parts is taken over. With "101|102" the array keeps what it held,
    // while an unreadable part within ten becomes -1.
    if (parts.size() == skills.size()) {
      for (std::size_t i = 0; i < parts.size(); ++i) skills[i] = engine::ParseInteger<std::int32_t>(parts[i]).value_or(-1);
    }
  }
  const std::array<UISetHandSkill_Button*, 10> hands = HandSlots();
  for (std::size_t i = 0; i < hands.size(); ++i) Show(hands[i], skills[i]);
  AuraSkillID = -1;
  if (role) {
    const std::vector<std::string> parts = DataHelper::SplitFields(role->otherquickbarkeys(), '_');
    // The aura's ID is the part before the underscore: "305_1" gives 305, but "305" alone is one
    // part and leaves -1.
    if (parts.size() == 2) AuraSkillID = engine::ParseInteger<std::int32_t>(parts[0]).value_or(-1);
  }
  Show(UIButton_AuraSkill.get(), AuraSkillID);
}

void UISetHandSkill::Picked(int index, std::int32_t skillID) {
  if (index == kSetHandSkillAuraSlot) {
    AuraSkillID = skillID;
    Show(UIButton_AuraSkill.get(), skillID);
  } else if (index >= 0 && index < static_cast<int>(skills.size())) {
    skills[static_cast<std::size_t>(index)] = skillID;
    Show(HandSlots()[static_cast<std::size_t>(index)], skillID);
  }
}

void UISetHandSkill::Show(UISetHandSkill_Button* slot, std::int32_t skillID) {
  // An ID without a record, such as 0 or -1, empties the slot.
  if (slot) slot->SetData(Loader::Skills.Find(skillID));
}

}  // namespace game
