#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"
#include "ui/forge/ForgeFrame.h"

namespace game {

class GoodsData;
class UIAnimatedImage;
class UIBag_Grid;
class UIItemBox;
class UIToggleSprite;

// The seal washing window: a seal (an equipment of DetailType 16, template level 2 or more) and
// one slot of wash stones. Up to six of the seal's rolled lines can be locked before a wash; the
// server answers with a candidate set of lines, shown beside the current one, which the player
// may then apply.
class UIEnhanceTA : public NXBehaviour {
 public:
  static constexpr std::int32_t CrystalStoneGridMaxItems = 1;
  static constexpr std::int16_t kSealDetailType = 16;
  static constexpr const char* kNoSeal = "Hãy đặt Ấn vào mới có thể luyện hóa!";

  engine::Handle<UIItemBox> UIItemBox_Equip;
  engine::Handle<UIToggleSprite> UIToggle_UseMoney;
  engine::Handle<UIToggleSprite> UIToggle_UseBoundMoney;
  engine::Handle<engine::Label> UIText_Probs;
  engine::Handle<engine::Label> UIText_ProbsView;
  engine::Handle<engine::Label> UIText_MoneyNeed;
  engine::Handle<engine::Label> UIText_SuccessPercent;
  engine::Handle<engine::Label> SoLuongTADN;
  // A child of the wash-stone list, never a slot itself.
  engine::Handle<UIItemBox> UIItem_CrystalStoneTemplate;
  engine::Handle<game::UIBag_Grid> UIBag_Grid;
  engine::Handle<engine::Button> UIButton_Enhance;
  engine::Handle<engine::Button> UIButton_Enhance1;
  engine::Handle<UIToggleSprite> UIButton_KhoaO1;
  engine::Handle<UIToggleSprite> UIButton_KhoaO2;
  engine::Handle<UIToggleSprite> UIButton_KhoaO3;
  engine::Handle<UIToggleSprite> UIButton_KhoaO4;
  engine::Handle<UIToggleSprite> UIButton_KhoaO5;
  engine::Handle<UIToggleSprite> UIButton_KhoaO6;
  engine::Handle<engine::Button> UIButton_EnhanceDY;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIAnimatedImage> UIImage_EnhanceSuccessEffect;

  using Wash = std::function<void(const GoodsData&, const std::vector<GoodsData>&, bool, std::int32_t, std::int32_t,
                                  std::int32_t, std::int32_t, std::int32_t, std::int32_t)>;
  std::function<void()> Close;
  // The seal, the wash stones, the bound-money flag and the six lock flags (1 on), lock 1 first.
  Wash Enhance;
  Wash Enhance1;
  // The seal, the wash stones, the bound-money flag and the role's ValuteProps.
  std::function<void(const GoodsData&, const std::vector<GoodsData>&, bool, const std::string&)> EnhanceDY;

  // Wash stones asked for by the number of locks switched on, 0 to 6.
  static std::int32_t WashStoneCost(int locksOn);
  // The cost line for that many locks on.
  static std::string CostLine(int locksOn);

  void EmptyFrame();
  // A slot whose stones are used up empties; one with stones left shows them as they are now.
  void EmptyCrystalStoneGrid();
  void PlayEquipEnhanceSuccessEffect();
  void RefreshEnhanceEquip();
  // For a seal the rate texts always read "0" and "0%": the rate accepts DetailType 1 to 11 only.
  void CalculateEnhanceRateAndMoneyDemand();

  // The placed seal's lines at their final level (with its Forge_level), with their locks shown.
  void ViewEnhanceEquipDetails();
  // A candidate's lines.
  void ViewEnhanceEquipDetailsView(std::string_view props);
  // The lines the server wrote into the seal after an apply, with their locks shown.
  void ViewEnhanceEquipDetailsView1(std::string_view props);
  // The candidate saved from an earlier wash; one with lines shows the apply button.
  void ViewEnhanceEquipDetailsSave(std::string_view props);
  void ViewEnhanceEquipDetailsViewDelete();
  // After a wash: the apply button is shown.
  void RecaculationPercentProps(std::string_view props);

  const ForgeSlot* EquipSlot() const { return equip_; }
  const ForgeFrame::Group& CrystalStoneSlots() const { return stones_; }
  std::array<UIToggleSprite*, 6> Locks() const;

 protected:
  void Start() override;

 private:
  void BagItemClicked(const GoodsData& item);
  void PlaceWashStone(const GoodsData& record);
  void PlaceSeal(const GoodsData& record);
  void TakeDownSeal();
  void ButtonEnhance_Clicked(bool second);
  void ButtonEnhanceDY_Clicked();
  void ShowApplyButton();
  int LocksOn() const;
  // The lines of a Props text, each entry shown at its nLevel plus `raise`; with `locks`, the
  // k-th entry that has a row shows locks 1 to k.
  std::string Details(std::string_view props, std::int64_t raise, bool locks);
  engine::Sequence RefreshCostLine();

  ForgeFrame Frame;
  ForgeSlot* equip_ = nullptr;
  ForgeFrame::Group stones_;
  std::optional<engine::SequenceId> costLine_;
};

}  // namespace game
