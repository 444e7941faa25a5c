#pragma once

#include <cstdint>
#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class UIBag_Grid;
class UIPortableBag_Grid;

// The warehouse window: its grid beside the leader's bag, the stored money with deposit and
// withdraw, and sorting. It raises its events; the game screen sends the requests.
class UIPortableBag : public NXBehaviour {
 public:
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<game::UIPortableBag_Grid> UIPortableBag_Grid;
  engine::Handle<engine::Label> UIText_StoreMoney;
  engine::Handle<engine::Button> UIButton_AddMoney;
  engine::Handle<engine::Button> UIButton_WithdrawMoney;
  engine::Handle<engine::Button> UIButton_SortBag;
  engine::Handle<game::UIBag_Grid> UIBag_Grid;

  std::function<void()> Close;
  std::function<void()> Sort;
  std::function<void(const GoodsData&)> AddItemToPortableBag;
  std::function<void(const GoodsData&)> TakeoutItemFromPortableBag;
  std::function<void(std::int32_t)> AddStoreMoney;
  std::function<void(std::int32_t)> WithdrawStoreMoney;
  std::function<void(const GoodsData&)> Advertise;

  game::UIPortableBag_Grid* BagGrid() const { return UIPortableBag_Grid.get(); }
  void RefreshStoreMoney();

 protected:
  void Start() override;

 private:
  void BagItemMenu(const GoodsData& item);
  void WarehouseItemMenu(const GoodsData& item);
  void DepositClicked();
  void WithdrawClicked();
};

}  // namespace game
