#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class UIItemBox;

// The treasure hall ("Du Long Các"), a game the server leads step by step: 0 a board of awards to
// draw from, 1 the drawn award to take or change for hall coins, 2 try again, next round or leave.
// It shows what the server sends and raises the player's choice.
class UIYouLong : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIYouLong";
  static constexpr int MaxItems = 20;
  static constexpr const char* kNoAward = "Không có phần thưởng có thể nhận!";
  static constexpr const char* kNoCoins = "Không thể đổi Tiền Du Long với phần thưởng này!";
  static constexpr const char* kAwardHeld = "Hãy nhận phần thưởng hoặc đổi tiền trước!";
  static constexpr const char* kExitQuestion = "Xác nhận thoát khỏi Du Long Các?";

  engine::Handle<engine::Button> UIButton_Close;
  // Hidden; its parent is the board.
  engine::Handle<UIItemBox> UIItem_Template;
  engine::Handle<UIItemBox> UIItem_Award;
  engine::Handle<engine::Label> UIText_CoinExchangeAmount;
  engine::Handle<engine::Button> UIButton_GetAward;
  engine::Handle<engine::Button> UIButton_ExchangeCoin;
  engine::Handle<engine::Button> UIButton_Exit;
  engine::Handle<engine::Button> UIButton_TryAgain;
  engine::Handle<engine::Button> UIButton_NextRound;

  // The board's awards, in board order.
  std::vector<std::shared_ptr<GoodsData>> Items;
  // The drawn award; none when there is none or its item is unknown.
  std::shared_ptr<GoodsData> CurrentAward;
  std::int32_t ExchangeCoinAmount = 0;

  std::function<void()> Close;
  // The step the award is asked at: 0 draws one, 1 takes the drawn one.
  std::function<void(std::int32_t)> GetAward;
  std::function<void()> ExchangeCoin;
  std::function<void()> Exit;
  std::function<void()> TryAgain;
  std::function<void()> NextRound;

  // Shows a step; at step 1 with remove, the drawn award leaves the board. Any other step only
  // makes the buttons unusable.
  void Refresh(std::int32_t step, bool remove);
  std::int32_t CurrentStep() const { return currentStep; }
  // The board's slots, the template left out.
  std::vector<UIItemBox*> BoardSlots() const;

  void GetAward_Clicked();
  void ExchangeCoin_Clicked();
  void TryAgain_Clicked();
  void NextRound_Clicked();
  void Exit_Clicked();

 protected:
  void Awake() override;

 private:
  void Close_Clicked();

  std::int32_t currentStep = 0;
  std::vector<engine::Handle<UIItemBox>> board_;
};

}  // namespace game
