#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"

namespace engine {
class ScrollRect;
}

namespace game {

class G2C_LuckyCircle;
class UIAnimatedSprite;
class UIButtonSprite;
class UIItemBox;
class UIRichText;
class UIToggleSprite;

// One cell of the lucky wheel's ring: its item, quantity, light and decoration.
class UILuckyCircle_Cell : public NXBehaviour {
 public:
  engine::Handle<UIItemBox> UIItem;
  engine::Handle<engine::Label> UIText_Quantity;
  engine::Handle<UIAnimatedSprite> UIAnimation;
  engine::Handle<engine::SceneObject> UI_Mark;
  std::vector<engine::Handle<engine::SceneObject>> UIEffects;

  // -1 while the slot is empty.
  std::int32_t ItemID() const;
  // The slot shows the catalogue's preview of the id, or nothing for an unknown one.
  void SetItemID(std::int32_t id);
  std::int32_t Quantity() const { return quantity_; }
  void SetQuantity(std::int32_t quantity);
  bool Selected() const;
  void SetSelected(bool selected);
  std::int32_t EffectType() const { return effectType_; }
  // Shows the one decoration at that index; none past the decorations.
  void SetEffectType(std::int32_t type);

 private:
  std::int32_t quantity_ = 0;
  std::int32_t effectType_ = -1;
};

// The claimed items, newest at the bottom.
class UILuckyCircle_HistoryBox : public NXBehaviour {
 public:
  static constexpr const char* kLineTemplate = "MainGame/UILuckyCircle_HistoryLine";

  engine::Handle<UIRichText> UIRichText_LineTemplate;
  engine::Handle<engine::SceneObject> UITransform_List;
  engine::Handle<engine::ScrollRect> UIScroll_History;

  // Nothing for a quantity below 1 or an id the catalogue lacks.
  void AddHistory(std::int32_t itemID, std::int32_t quantity);

 protected:
  void Start() override;

 private:
  engine::Sequence ScrollToNewest();
};

// The lucky wheel: the light runs round the ring to the cell the server chose, whose item is then
// claimed.
class UILuckyCircle : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UILuckyCircle";
  static constexpr int kCells = 12;
  static constexpr const char* kInfoText =
      "Mỗi lượt quay sẽ tiêu hao lượng Đồng, Đồng Khóa, Vé May Mắn nhất định, mỗi lần cập nhật Vòng Quay May Mắn "
      "sẽ thay đổi số lượng tiêu hao.</color><br>Ấn <color=green>Rút thăm</color> để bắt đầu quay.";
  static constexpr const char* kBadDataText = "Thông tin vòng quay bị lỗi!";

  engine::Handle<engine::Button> UIButton_Close;
  std::vector<engine::Handle<UILuckyCircle_Cell>> UIItems;
  engine::Handle<engine::Label> UIText_AwardInfo;
  engine::Handle<UIButtonSprite> UIButton_StartTurn;
  engine::Handle<UIButtonSprite> UIButton_GetAward;
  engine::Handle<UILuckyCircle_HistoryBox> UIHistoryBox;
  engine::Handle<UIToggleSprite> UIToggle_UseToken;
  engine::Handle<UIToggleSprite> UIToggle_UseBoundToken;
  engine::Handle<UIToggleSprite> UIToggle_UseItem;

  // Set by the opener before the window starts.
  std::shared_ptr<G2C_LuckyCircle> Data;

  std::function<void()> Close;
  // The payment: 1 token, 2 bound token, 3 ticket item.
  std::function<void(std::int32_t)> StartTurn;
  std::function<void()> GetAward;

  UILuckyCircle();
  ~UILuckyCircle() override;

  void StartTurn_Clicked();
  void GetAward_Clicked();
  // A negative duration is 0.
  void ServerStartTurn(std::int32_t stopPos, std::int32_t seconds);
  void ServerGetAward(std::int32_t stopPos);
  void ServerResponseButtonState(bool start, bool claim);
  bool Spinning() const;

 protected:
  void Start() override;

 private:
  bool DataMatchesRing() const;
  bool ValidCell(std::int32_t pos) const;
  void Draw();
  // The waiting cell's mark, award text and buttons.
  void ShowWaitingAward();
  void SetTogglesEnabled(bool enabled);
  engine::Sequence Spin(std::int32_t stopPos, double seconds);

  engine::SequenceId spin_ = 0;
};

}  // namespace game
