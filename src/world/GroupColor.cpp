/*
 * Keeps one colour and one alpha for a group and writes them into its targets only when a setter
 * sees a change. A target recoloured elsewhere therefore keeps that colour until the next change.
 */
#include "world/GroupColor.h"

#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace game {
namespace {

engine::Color* PartColor(engine::SceneObject& target) {
  if (auto* renderer = target.GetComponent<engine::SpriteRenderer>()) return &renderer->color;
  if (auto* image = target.GetComponent<engine::Image>()) return &image->color;
  if (auto* text = target.GetComponent<engine::Label>()) return &text->color;
  return nullptr;
}

}  // namespace

void GroupColor::SetAlpha(float alpha) {
  // Per-frame callers cost nothing while nothing changes.
  if (alpha == alpha_) return;
  // Stored first, because ChangeAlpha reads the member.
  alpha_ = alpha;
  ChangeAlpha();
}

void GroupColor::SetColor(const engine::Color& color) {
  float dr = color.r - color_.r, dg = color.g - color_.g, db = color.b - color_.b, da = color.a - color_.a;
  // Squared distance over four channels, so a lone channel must move by about 0.00001. A change in
  // alpha alone also counts, though ChangeColor draws alpha_ instead.
  if (dr * dr + dg * dg + db * db + da * da < 9.999999e-11f) return;
  color_ = color;
  ChangeColor();
}

void GroupColor::ChangeAlpha() {
  for (const auto& target : TargetObjects) {
    if (!target) continue;
    if (engine::Color* part = PartColor(*target)) part->a = alpha_;
  }
}

void GroupColor::ChangeColor() {
  for (const auto& target : TargetObjects) {
    if (!target) continue;
    if (engine::Color* part = PartColor(*target)) *part = {color_.r, color_.g, color_.b, alpha_};
  }
}

}  // namespace game
