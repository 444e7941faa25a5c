#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"
#include "ui/forge/ForgeFrame.h"

namespace game {

class GoodsData;
class UIAnimatedImage;
class UIBag_Grid;
class UIItemBox;

// The signet enhancement window: a signet slot and a list of five-element stones on the forge
// frame. What it accepts and which type it sends are not settled, so it takes nothing from the bag
// (the item info opens without buttons) and never raises Enhance; the server's reply empties the
// stone list, plays the success effect and redraws the signet.
class UISignetEnhance : public NXBehaviour {
 public:
  static constexpr std::int32_t FSGridMaxItems = 15;

  engine::Handle<UIItemBox> UIItemBox_Signet;
  // A child of the stone list, never a slot itself.
  engine::Handle<UIItemBox> UIItem_FSTemplate;
  engine::Handle<game::UIBag_Grid> UIBag_Grid;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIAnimatedImage> UIImage_EnhanceSuccessEffect;

  std::function<void()> Close;
  // The signet, the five-element stones in slot order, the type.
  std::function<void(const GoodsData&, const std::vector<GoodsData>&, std::int32_t)> Enhance;

  void EmptyFSGrid() { ForgeFrame::Empty(stones_); }
  void PlayEnhanceSuccessEffect();
  void RefreshSignet();

  const ForgeSlot* SignetSlot() const { return signet_; }
  const ForgeFrame::Group& FSSlots() const { return stones_; }

 protected:
  void Start() override;

 private:
  ForgeFrame Frame;
  ForgeSlot* signet_ = nullptr;
  ForgeFrame::Group stones_;
};

}  // namespace game
