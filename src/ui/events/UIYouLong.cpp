/*
 * Runs a stepped award window. Awake fills the board with item slots and binds the buttons;
 * Refresh then shows one step from Items, CurrentAward and ExchangeCoinAmount, so these must be
 * set before it is called. The click methods check currentStep or CurrentAward where a choice
 * depends on them, then raise a callback or show a notice. They don't change the step themselves:
 * that waits for the next Refresh.
 */
#include "ui/events/UIYouLong.h"

#include <string>
#include <utility>

#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/RaiseCallback.h"
#include "ui/core/BindClick.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WindowRows.h"

namespace game {

namespace {

void SetHallUsable(const engine::Handle<engine::Button>& button, bool usable) {
  if (button) button->interactable = usable;
}

}  // namespace

void UIYouLong::Awake() {
  engine::SceneObject* board = nullptr;
  if (UIItem_Template)
    if (engine::Transform* parent = UIItem_Template->transform().parent()) board = &parent->gameObject();
  // A null row ends the loop, so the board may hold fewer than MaxItems slots; Refresh therefore
  // goes by the slots it gets, not by the constant.
  for (int k = 0; k < MaxItems; ++k) {
    UIItemBox* slot = AddWindowRow<UIItemBox>(board, "treasure hall board");
    if (!slot) break;
    slot->SetData(nullptr);
    board_.emplace_back(slot);
  }
  BindClick(UIButton_Close, this, &UIYouLong::Close_Clicked);
  BindClick(UIButton_GetAward, this, &UIYouLong::GetAward_Clicked);
  BindClick(UIButton_ExchangeCoin, this, &UIYouLong::ExchangeCoin_Clicked);
  BindClick(UIButton_Exit, this, &UIYouLong::Exit_Clicked);
  BindClick(UIButton_TryAgain, this, &UIYouLong::TryAgain_Clicked);
  BindClick(UIButton_NextRound, this, &UIYouLong::NextRound_Clicked);
}

std::vector<UIItemBox*> UIYouLong::BoardSlots() const { return LiveWindowRows(board_); }

void UIYouLong::Refresh(std::int32_t step, bool remove) {
  // Clearing the five choice buttons first lets a case name just what it turns on. Close is left
  // out and stays as it was.
  for (const auto* button : {&UIButton_GetAward, &UIButton_ExchangeCoin, &UIButton_Exit, &UIButton_TryAgain,
                             &UIButton_NextRound})
    SetHallUsable(*button, false);
  if (UIText_CoinExchangeAmount) UIText_CoinExchangeAmount->SetText("0");
  const std::vector<UIItemBox*> slots = BoardSlots();
  switch (step) {
    case 0: {
      for (UIItemBox* slot : slots) slot->SetData(nullptr);
      // Both sizes bound the copy: 25 awards on 20 slots show the first 20, and 3 awards leave
      // slots 3 to 19 empty after the clearing above.
      for (std::size_t k = 0; k < Items.size() && k < slots.size(); ++k) slots[k]->SetData(Items[k]);
      SetHallUsable(UIButton_GetAward, true);
      currentStep = 0;
      return;
    }
    case 1: {
      if (UIItem_Award) UIItem_Award->SetData(CurrentAward);
      if (UIText_CoinExchangeAmount) UIText_CoinExchangeAmount->SetText(std::to_string(ExchangeCoinAmount));
      SetHallUsable(UIButton_GetAward, true);
      SetHallUsable(UIButton_ExchangeCoin, true);
      if (remove && CurrentAward) {
        for (UIItemBox* slot : slots) {
          const std::shared_ptr<GoodsData>& item = slot->Data();
          // The award is matched by id and count since no slot index is given. Stopping at the
          // first match keeps duplicates: of two 4_1 slots, one stays.
          if (item && item->goodsid() == CurrentAward->goodsid() && item->gcount() == CurrentAward->gcount()) {
            slot->SetData(nullptr);
            break;
          }
        }
      }
      currentStep = 1;
      return;
    }
    case 2:
      SetHallUsable(UIButton_TryAgain, true);
      SetHallUsable(UIButton_NextRound, true);
      SetHallUsable(UIButton_Exit, true);
      // The drawn-award slot keeps showing it until the next draw.
      CurrentAward = nullptr;
      currentStep = 2;
      return;
    // currentStep keeps its last value here.
    default:
      return;
  }
}

void UIYouLong::GetAward_Clicked() {
  if (currentStep == 0) {
    Raise(GetAward, 0);
  } else if (currentStep == 1 && CurrentAward) {
    Raise(GetAward, 1);
  } else {
    RBGlobal::AddNotification(kNoAward);
  }
}

void UIYouLong::ExchangeCoin_Clicked() {
  if (!CurrentAward) {
    RBGlobal::AddNotification(kNoAward);
  } else if (ExchangeCoinAmount <= 0) {
    RBGlobal::AddNotification(kNoCoins);
  } else {
    Raise(ExchangeCoin);
  }
}

void UIYouLong::TryAgain_Clicked() {
  // Refresh(2) drops CurrentAward, which opens the way for this and for NextRound_Clicked.
  if (CurrentAward) {
    RBGlobal::AddNotification(kAwardHeld);
    return;
  }
  Raise(TryAgain);
}

void UIYouLong::NextRound_Clicked() {
  if (CurrentAward) {
    RBGlobal::AddNotification(kAwardHeld);
    return;
  }
  Raise(NextRound);
}

void UIYouLong::Exit_Clicked() {
  // The answer comes later, when the window may be gone, so the lambda holds a handle to test
  // instead of a bare this.
  engine::Handle<UIYouLong> self(this);
  RBGlobal::ShowMessageBox(RBGlobal::kDefaultTitle, kExitQuestion, [self] {
    if (self) Raise(self->Exit);
  }, true);
}

void UIYouLong::Close_Clicked() { Raise(Close); }

}  // namespace game
