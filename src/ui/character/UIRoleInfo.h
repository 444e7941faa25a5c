#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Toggle.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/character/RoleEquipView.h"
#include "ui/inventory/BagItemMenu.h"

namespace game {

class SpriteFromArchive;
class UIBag_Grid;
class UIMoneyBox;
class UIRoleAvarta;
class UIRoleInfo_AttributesTab;
class UIRoleInfo_PropertiesTab;
class UIRoleInfo_ReputesTab;
class UIRoleInfo_TitlesTab;
class UITabPanel;

// The leader's character window: the worn equipment around a live preview, the role's values, the
// hide toggles, the bag and four tabs. It raises events the game screen binds to its senders; only
// the hide toggles and the empty-slot resets send themselves.
class UIRoleInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/RoleInfo/UIRoleInfo";
  // The four hideable pieces in the order their resets go: ornament, robe, outer hat, wings.
  enum class Hideable { TrangSuc, Garment, Outhat, Wind };

  RoleEquipView equips;
  engine::Handle<UIRoleAvarta> UIImage_Avarta;
  engine::Handle<engine::Label> UIText_RoleName, UIText_RoleFaction, UIText_ElementalText, UIText_RoleLevel,
      UIText_PKValue, UIText_WorldHonorPoint, UIText_PerfHonorPoint, UIText_FamousPoint;
  engine::Handle<engine::Button> UIToggle_HideGarment, UIToggle_HideOuthat, UIToggle_HideWind, UIToggle_HideTrangSuc;
  engine::Handle<SpriteFromArchive> UIImage_HideGarment, UIImage_HideOuthat, UIImage_HideWind, UIImage_HideTrangSuc;
  engine::Handle<engine::Toggle> UIToggle_SubSet;
  engine::Handle<engine::Button> UIButton_ChangeEquip;
  engine::Handle<::game::UIBag_Grid> UIBag_Grid;
  engine::Handle<engine::Button> UIButton_SortBag, UIButton_AddToken, UIButton_AddMoney, UIButton_Close;
  engine::Handle<UIMoneyBox> UIMoneyBox_BoundMoneyAmount;
  engine::Handle<::game::UITabPanel> UITabPanel;
  engine::Handle<UIRoleInfo_PropertiesTab> UITab_Properties;
  engine::Handle<UIRoleInfo_AttributesTab> UITab_Attributes;
  engine::Handle<UIRoleInfo_ReputesTab> UITab_Reputes;
  engine::Handle<UIRoleInfo_TitlesTab> UITab_Titles;

  std::function<void(const GoodsData&)> Use, Equip, ThrowAway, Unequip, Advertise;
  std::function<void(const GoodsData&, std::int32_t)> Split;
  std::function<void()> Sort, AddToken, AddMoney, Close, OpenSelectAvarta, ChangeSubSet;
  std::function<void(std::int32_t)> SetAsCurrentRoleTitle;
  // The properties tab's button, bound by the game screen.
  std::function<void()> OpenRoleRemainPointFrame;

  const std::optional<RoleAttributes>& GetRoleAttributes() const { return _RoleAttributes; }
  // Stores the record and refreshes the properties tab.
  void SetRoleAttributes(const RoleAttributes& record);
  // Redraws everything taken from the leader's record.
  void UpdateRoleData();
  void RefreshRoleEquips() { RefreshEquips(); }
  void RefreshRepute();
  void AddRoleTitle(std::int32_t titleID);
  void RemoveRoleTitle(std::int32_t titleID);
  void RefreshCurrentTitle();
  void UpdatePrestigeAndWorldHonor();

  // The tooltip actions of a bag item (none for an unknown template) and of a worn one.
  std::vector<BagMenuButton> ItemMenu(const GoodsData& item);
  std::vector<BagMenuButton> WornItemMenu(const GoodsData& item);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshEquips();
  void RefreshPropertiesTabData();
  void SelectTab(int index);
  void SubSetChanged(bool on);
  bool PropertiesTabShown() const;
  engine::Sequence FillNextFrame();

  std::optional<RoleAttributes> _RoleAttributes;
  // The resets sent while their hide flag stays set, so that an answer redrawing the slots does
  // not send them again.
  std::array<bool, 4> resetSent_{};
};

}  // namespace game
