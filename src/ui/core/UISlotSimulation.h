#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

// A slot-machine strip: a vertical list that scrolls its items up, moving the top one to the end,
// until it has gone round `_Round` times and stopped with the stop item on top.
class UISlotSimulation : public NXBehaviour {
 public:
  engine::Handle<engine::SceneObject> _SlotTransform;
  engine::Handle<engine::Button> UIButton;
  std::int32_t _Round = 2;
  float _Velocity = 100.0f;
  float _Acceleration = 0;
  bool _AutoPlay = false;
  std::int32_t _StopIndex = 0;
  std::map<std::int32_t, engine::Handle<engine::RectTransform>> ItemIndexes;
  std::function<void()> Click;

  const std::vector<engine::Handle<engine::RectTransform>>& Items() const { return _Items; }
  // Destroys every child of the strip, then puts these in, in order.
  void SetItems(std::vector<engine::Handle<engine::RectTransform>> items);
  std::int32_t FindNodeIndex(const engine::RectTransform* item) const;
  std::int32_t FindNodeIndex(const std::function<bool(const engine::RectTransform&)>& match) const;
  // Stops and puts every item back at the place of its index.
  void RearrangeItems();
  void Play();
  void Stop();
  bool Spinning() const { return spin_ != 0; }
  // Steps taken by the last spin.
  std::int32_t StepsTaken() const { return passed_; }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Refresh();
  engine::Sequence Spin();
  engine::Sequence RebuildLater();

  std::vector<engine::Handle<engine::RectTransform>> _Items;
  engine::SequenceId spin_{};
  std::int32_t passed_ = 0;
};

}  // namespace game
