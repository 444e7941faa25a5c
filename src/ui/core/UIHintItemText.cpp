/*
 * Fills one hint window and plays its animation. SetData and SetItemQuantity write the labels and
 * icon, then Play starts Animate, which runs Move and ScaleTo as frame-by-frame sequences and
 * finally destroys the window's own object. With the default durations the window lasts 0.3 s
 * growing plus 0.6 s shrinking, after any delay.
 */
#include "ui/core/UIHintItemText.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Clock.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIItemBox.h"

namespace game {

void UIHintItemText::SetData(std::shared_ptr<GoodsData> data) {
  _Data = std::move(data);
  const ItemData* item = _Data ? Loader::Items.Find(_Data->goodsid()) : nullptr;
  // The record is stored already; for a null record or an unknown template the name and icon stay
  // as they were.
  if (!item) return;
  if (UIText_Name)
    UIText_Name->SetText(fmt::format("<color=#{0}>{1}</color>", RBGlobal::ToHexRGB(RBGlobal::GetItemColor(*_Data)),
                                     RBGlobal::GetItemName(*_Data, true)));
  if (!UIImage_Icon) return;
  SpriteFromArchive& icon = *UIImage_Icon;
  icon.BundleDir = item->IconBundleDir;
  icon.AtlasName = item->IconAtlasName;
  icon.SpriteName = item->Icon;
  // The fallback icon is loaded only when the item's own sprite reports failure.
  if (icon.Load()) return;
  icon.Load(UIItemBox::kFallbackBundleDir, UIItemBox::kFallbackAtlasName, UIItemBox::kFallbackSpriteName);
}

void UIHintItemText::SetItemQuantity(std::int32_t quantity) {
  _ItemQuantity = quantity;
  if (UIText_Quantity) UIText_Quantity->SetText(fmt::format("SL: {0}", quantity));
}

void UIHintItemText::Play() { StartSequence(Animate()); }

engine::Sequence UIHintItemText::Move(engine::Vector2 to, float duration) {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) co_return;
  const engine::Vector2 from = rect->anchoredPosition;
  for (float passed = 0; passed < duration;) {
    co_await engine::NextFrame{};
    passed += engine::Time::deltaTime();
    // Capped at 1 so a long frame cannot overshoot: 0.4 s passed of 0.3 s gives 1, not 1.33.
    const float k = std::min(1.0f, passed / duration);
    rect->anchoredPosition = {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
  }
  // Lands on the exact target, and also covers a duration of zero, where the loop and its division
  // are skipped.
  rect->anchoredPosition = to;
}

engine::Sequence UIHintItemText::ScaleTo(float to, float duration) {
  engine::Vector3& scale = transform().localScale;
  // The x scale stands for all three axes, which are written alike from here on.
  const float from = scale.x;
  for (float passed = 0; passed < duration;) {
    co_await engine::NextFrame{};
    passed += engine::Time::deltaTime();
    const float s = from + (to - from) * std::min(1.0f, passed / duration);
    scale = {s, s, s};
    if (auto* layout = gameObject().GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
  }
  scale = {to, to, to};
}

engine::Sequence UIHintItemText::Animate() {
  if (_Delay > 0) co_await engine::WaitForSeconds{_Delay};
  // Started without co_await, so the move runs beside the scaling that the next line waits for.
  StartSequence(Move(_UpPos, _ZoomOutDuration));
  co_await ScaleTo(_ScaleTo, _ZoomInDuration);
  StartSequence(Move(_EndPos, _ZoomOutDuration));
  // Awaited, so the object is destroyed only after it has shrunk to nothing.
  co_await ScaleTo(0, _ZoomOutDuration);
  engine::Destroy(&gameObject());
}

}  // namespace game
