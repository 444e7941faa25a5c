#pragma once

#include <functional>
#include <vector>

#include "autoplay/UIAutoFight_SkillSlotTab.h"
#include "engine/Handle.h"
#include "engine/Toggle.h"

namespace game {

struct ItemData;
class SupportAndPkConfig;
class UIAutoFight_NumberBox;
class UIItemBox;

// The PK and support tab: the PK part of the settings record, with the two medicine slots.
class UIAutoFight_AutoPKTab : public UIAutoFight_SkillSlotTab {
 public:
  using ItemAction = std::function<void(const ItemData*)>;

  // Set in the template.
  engine::Handle<engine::Toggle> AutoUseMedicine;
  engine::Handle<UIAutoFight_NumberBox> AutoUseMedicineHP;
  engine::Handle<UIAutoFight_NumberBox> AutoUseMedicineMP;
  engine::Handle<UIItemBox> UIItemBox_HPMedicine;
  engine::Handle<UIItemBox> UIItemBox_MPMedicine;
  engine::Handle<engine::Toggle> AutoEatFood;
  engine::Handle<engine::Toggle> AutoInviteToTeam;
  engine::Handle<engine::Toggle> AutoAcceptTeamInvitation;
  engine::Handle<engine::Toggle> EMAutoBuff;
  engine::Handle<UIAutoFight_NumberBox> EMAutoHP;
  engine::Handle<engine::Toggle> EMAutoRevive;
  engine::Handle<engine::Toggle> AutoReflectAttack;
  engine::Handle<engine::Toggle> SeriesConquePriority;
  engine::Handle<engine::Toggle> LowHPEnemyPriority;
  engine::Handle<engine::Toggle> ShowNearbyEnemy;
  engine::Handle<engine::Toggle> UseNewbieSkill;
  engine::Handle<engine::Toggle> ChaseTarget;
  engine::Handle<engine::Toggle> UseSkillByCombo;

  // Set by the window: opens the item chooser over the items, with what to do with the chosen one.
  std::function<void(std::vector<const ItemData*>, ItemAction)> ShowSelectItem;

  int HPMedicineID() const { return hpMedicineID_; }
  int MPMedicineID() const { return mpMedicineID_; }
  // The id, and its template's preview in the slot (an empty slot for an unknown template).
  void SetHPMedicineID(int goodsID);
  void SetMPMedicineID(int goodsID);
  // What a press on a medicine slot does: the chooser over the catalogue's items the bag holds.
  void ChooseHPMedicine();
  void ChooseMPMedicine();

  // The controls and a copy of the skill list from the record, and back (the skills left to the
  // window's confirmation).
  void Load(const SupportAndPkConfig& config);
  void Store(SupportAndPkConfig& config) const;

 protected:
  void Awake() override;

 private:
  int hpMedicineID_ = -1;
  int mpMedicineID_ = -1;
};

}  // namespace game
