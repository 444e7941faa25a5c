#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class UIBag_Grid;
class UIMoneyBox;

// The leader's bag window: the grid, the four amounts, a count of the places taken, sorting, the
// own stall, and a menu of actions in the tooltip of a clicked item. It sends nothing itself: the
// game screen binds each event when it opens the window.
class UIBag : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIBag";

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_SlotCount;
  engine::Handle<::game::UIBag_Grid> UIBag_Grid;
  engine::Handle<UIMoneyBox> UIMoneyBox_TokenAmount;
  engine::Handle<UIMoneyBox> UIMoneyBox_BoundTokenAmount;
  engine::Handle<UIMoneyBox> UIMoneyBox_MoneyAmount;
  engine::Handle<UIMoneyBox> UIMoneyBox_BoundMoneyAmount;
  engine::Handle<engine::Button> UIButton_AddToken;
  engine::Handle<engine::Button> UIButton_AddMoney;
  engine::Handle<engine::Button> UIButton_SortBag;
  engine::Handle<engine::Button> UIButton_StartMyselfShop;

  std::function<void()> Close;
  std::function<void()> Sort;
  std::function<void()> OpenMyselfShop;
  std::function<void()> AddToken;
  std::function<void()> AddMoney;
  std::function<void(const GoodsData&)> Use;
  std::function<void(const GoodsData&)> Equip;
  std::function<void(const GoodsData&)> ThrowAway;
  std::function<void(const GoodsData&)> Advertise;
  std::function<void(const GoodsData&, std::int32_t)> Split;

  using MenuButton = std::pair<std::string, std::function<void()>>;
  // The actions offered for a bag item whose template the catalogue knows, in menu order.
  std::vector<MenuButton> ItemMenu(const GoodsData& item);

 protected:
  void Start() override;

 private:
  void ItemClicked(const GoodsData& item);
  void CountSlots();
  engine::Sequence CountSlotsEverySecond();
};

}  // namespace game
