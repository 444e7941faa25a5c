/*
 * Scrolls a strip by moving its vertical offset and sending the top child to the end each time an
 * item's height has passed. SetItems fills the strip and ItemIndexes through Refresh; Play then
 * starts Spin, a sequence that advances once a frame until it reaches a step count fixed at its
 * start. A spin changes only the sibling order, while ItemIndexes keeps the original places, from
 * which RearrangeItems restores the order.
 */
#include "ui/core/UISlotSimulation.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/LayoutGroup.h"
#include "engine/Scene.h"

namespace game {

void UISlotSimulation::SetItems(std::vector<engine::Handle<engine::RectTransform>> items) {
  if (_SlotTransform) {
    // The child list is held as a copy, so destroying a child cannot disturb the loop over it.
    const std::vector<engine::Transform*> children = _SlotTransform->transform().children();
    for (engine::Transform* child : children) {
      // A child that is also in the new list is spared, since destroying it would leave a dead
      // item in the strip.
      bool kept = false;
      for (const auto& item : items) kept = kept || (item && &item->transform() == child);
      if (!kept) engine::Destroy(&child->gameObject());
    }
  }
  _Items = std::move(items);
  Refresh();
}

void UISlotSimulation::Refresh() {
  // A running spin worked out its steps from the earlier order, so it is ended before the items
  // are placed again.
  Stop();
  ItemIndexes.clear();
  for (std::size_t i = 0; i < _Items.size(); ++i) {
    // A null item is skipped but still uses up its index: {a, null, b} is stored under 0 and 2.
    // Sending each item to the end in turn gives the children the order of the list.
    if (!_Items[i]) continue;
    if (_SlotTransform) {
      _Items[i]->transform().SetParent(&_SlotTransform->transform());
      _Items[i]->transform().SetAsLastSibling();
    }
    ItemIndexes[static_cast<std::int32_t>(i)] = _Items[i];
  }
  StartSequence(RebuildLater());
}

engine::Sequence UISlotSimulation::RebuildLater() {
  // The handle is tested after the wait, because the strip can be destroyed during that frame.
  co_await engine::NextFrame{};
  if (_SlotTransform)
    if (auto* layout = _SlotTransform->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

void UISlotSimulation::OnEnable() {
  Refresh();
  if (_AutoPlay) Play();
}

void UISlotSimulation::Start() {
  if (!UIButton) return;
  engine::Handle<UISlotSimulation> self(this);
  UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // Click is read at the press, so it can be set after Start; the copy keeps the function alive
    // if the handler replaces Click.
    auto click = self->Click;
    if (click) click();
  });
}

std::int32_t UISlotSimulation::FindNodeIndex(const engine::RectTransform* item) const {
  for (const auto& [index, rect] : ItemIndexes)
    if (rect.get() == item) return index;
  return -1;
}

// The map is ordered by index, so the lowest matching index wins. -1 means no match.
std::int32_t UISlotSimulation::FindNodeIndex(const std::function<bool(const engine::RectTransform&)>& match) const {
  for (const auto& [index, rect] : ItemIndexes)
    if (rect && match(*rect)) return index;
  return -1;
}

void UISlotSimulation::RearrangeItems() {
  Stop();
  // Indexes are visited from low to high, so placing an item does not push aside those already
  // placed before it.
  for (const auto& [index, rect] : ItemIndexes)
    if (rect) rect->transform().SetSiblingIndex(static_cast<std::size_t>(index));
}

void UISlotSimulation::Play() {
  Stop();
  StartSequence(RebuildLater());
  spin_ = StartSequence(Spin());
}

void UISlotSimulation::Stop() {
  if (spin_) StopSequence(spin_);
  spin_ = 0;
}

engine::Sequence UISlotSimulation::Spin() {
  passed_ = 0;
  if (!_SlotTransform || _SlotTransform->transform().childCount() == 0) {
    spin_ = 0;
    co_return;
  }
  engine::Transform& strip = _SlotTransform->transform();
  auto* offsetRect = _SlotTransform->GetComponent<engine::RectTransform>();
  const auto n = static_cast<std::int32_t>(strip.childCount());
  // Without a live stop item p stays n, which adds one more full round and ends on the child that
  // was on top at the start.
  std::int32_t p = n;
  if (auto it = ItemIndexes.find(_StopIndex); it != ItemIndexes.end() && it->second) {
    for (std::int32_t i = 0; i < n; ++i)
      if (strip.GetChild(static_cast<std::size_t>(i)) == &it->second->transform()) p = i;
  }
  // Each step brings the next child to the top. Two rounds of 6 items with the stop item at place
  // 3 need 2 * 6 + 3 = 15 steps.
  const std::int32_t steps = _Round * n + p;
  float speed = _Velocity;
  float offset = offsetRect ? offsetRect->anchoredPosition.y : 0;
  while (passed_ < steps) {
    co_await engine::NextFrame{};
    const float dt = engine::Time::deltaTime();
    // Speeds up through the first half and slows down after it: with 15 steps, passed_ 0 to 7 adds
    // speed and 8 to 14 takes it away. Zero _Acceleration keeps the speed constant.
    speed += (passed_ <= steps / 2 ? 1.0f : -1.0f) * _Acceleration * dt;
    offset -= speed * dt;
    engine::Transform* first = strip.GetChild(0);
    auto* firstRect = first ? first->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const float height = firstRect ? firstRect->sizeDelta.y : 0;
    // Moving the top child to the end shifts the rest up by one height, so only the overshoot is
    // kept: at height 10, an offset of -12 becomes -2. One frame counts at most one step; a larger
    // excess stays in the offset for the next frame.
    if (std::fabs(offset) > height) {
      offset = height - std::fabs(offset);
      if (first) first->SetAsLastSibling();
      ++passed_;
    }
    if (offsetRect) offsetRect->anchoredPosition.y = offset;
  }
  // Drops the last overshoot, so the strip rests exactly at its zero position.
  if (offsetRect) offsetRect->anchoredPosition.y = 0;
  spin_ = 0;
}

}  // namespace game
