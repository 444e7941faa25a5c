/*
 * Fills the box from the fields its caller has set, moves it to the clicked point and shows it.
 * The caller must set every field before Show, which reads them once. The layout around the detail
 * text is rebuilt by a sequence on the next frame.
 */
#include "ui/hud/UIRolePart_BuffDetailBox.h"

#include <string>

#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

void UIRolePart_BuffDetailBox::Awake() {
  if (!UIButton_Close) return;
  engine::Handle<UIRolePart_BuffDetailBox> self(this);
  UIButton_Close->onClick.Subscribe([self] {
    if (self) self->Hide();
  });
}

void UIRolePart_BuffDetailBox::Show() {
  if (UIText_BuffName) UIText_BuffName->SetText(BuffName);
  if (UIText_BuffDetail) UIText_BuffDetail->SetText(BuffDetail);
  if (UIText_BuffLevel) UIText_BuffLevel->SetText(std::to_string(BuffLevel));
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    // The pivot onto the clicked point: the box's canvas rect moves with its anchored position.
    const engine::Rect now = rect->screenRect();
    // Position is a target for the pivot, not for a corner. With x 100, width 200 and pivot 0.5
    // the pivot is at 200; a Position of 300 and an Offset of 10 then move the box by 110.
    const engine::Vector2 pivotAt{now.x + now.width * rect->pivot.x, now.y + now.height * rect->pivot.y};
    rect->anchoredPosition.x += Position.x - pivotAt.x + Offset.x;
    rect->anchoredPosition.y += Position.y - pivotAt.y + Offset.y;
  }
  SetVisible(true);
  if (UIImage_BuffIcon) {
    UIImage_BuffIcon->Load(IconBundleDir, IconAtlasName, IconSpriteName);
  }
  StartSequence(RebuildDetailLater());
}

engine::Sequence UIRolePart_BuffDetailBox::RebuildDetailLater() {
  co_await engine::NextFrame{};
  engine::Transform* parent = UIText_BuffDetail ? UIText_BuffDetail->transform().parent() : nullptr;
  if (!parent) co_return;
  if (auto* layout = parent->gameObject().GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game
