#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;

// One pending item-received hint.
struct HintItem {
  std::shared_ptr<GoodsData> ItemGD;
  std::int32_t Quantity = 0;
};

// Spaces out the item-received hints: pieces of one item received before their hint shows merge
// into one hint; one hint every HintDelayEach seconds. A scene component of the game scene.
class UIHintItemManager : public NXBehaviour {
 public:
  static constexpr float HintDelayEach = 0.5f;

  static UIHintItemManager* Instance() { return instance_.get(); }
  static void Reset() { instance_ = {}; }

  std::deque<std::shared_ptr<HintItem>> elements;
  std::map<std::int32_t, std::shared_ptr<HintItem>> hintByItemID;

  // Nothing without an instance or an item.
  static void AddHint(std::shared_ptr<GoodsData> item, std::int32_t quantity);
  // Empties the queue and the map; hints already shown finish.
  static void Clear();

 protected:
  void Awake() override { instance_ = this; }
  void Start() override;

 private:
  engine::Sequence Pace();
  static void ShowHint(const HintItem& hint);
  static inline engine::Handle<UIHintItemManager> instance_;
};

}  // namespace game
