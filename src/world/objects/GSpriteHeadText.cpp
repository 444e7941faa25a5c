/*
 * Queues floating texts, such as damage numbers and misses, to appear over a sprite. The damage
 * type is first mapped to a text template, a pool and the views it may appear over, and a request
 * that fits none is dropped. What remains is a closure in the sprite's queue, which looks up the
 * view, canvas and pool when it runs and then fills and plays a pooled text.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/SceneObject.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIFlyingText.h"
#include "world/objects/GSprite.h"
#include "world/objects/SpriteView.h"

namespace game {

namespace {

using Enum::DamageType;

constexpr float kHeadTextSeconds = 1.5f;

struct HeadTextKind {
  const char* name;
  // Set for the pets' texts alone, so OffsetOf also uses it to tell them from the others.
  bool fromObjectPool;
  bool onMonster;  // shown over a monster view as well
};

std::optional<HeadTextKind> KindOf(DamageType type) {
  switch (type) {
    case DamageType::PET_DAMAGE_DEALT: return HeadTextKind{UIFlyingText::kPetDamage, true, true};
    case DamageType::PET_CRIT_DAMAGE_DEALT: return HeadTextKind{UIFlyingText::kPetDamageCrit, true, true};
    case DamageType::DAMAGE_DEALT: return HeadTextKind{UIFlyingText::kLeaderDamage, false, true};
    case DamageType::CRIT_DAMAGE_DEALT: return HeadTextKind{UIFlyingText::kLeaderDamageCrit, false, true};
    case DamageType::DAMAGE_TAKEN: return HeadTextKind{UIFlyingText::kLeaderDamageTaken, false, false};
    case DamageType::DODGE:
    case DamageType::ADJUST:
    case DamageType::IMMUNE: return HeadTextKind{UIFlyingText::kMiss, false, true};
  }
  // Types without a case have no text, and AddHeadText ignores them.
  return std::nullopt;
}

// Over a character the texts start higher than over a monster view; the pets' lower than the
// leader's.
engine::Vector2 OffsetOf(const HeadTextKind& kind, bool overCharacter) {
  if (kind.fromObjectPool) return {0, overCharacter ? 120.0f : 90.0f};
  return {0, overCharacter ? 160.0f : 120.0f};
}

}  // namespace

void GSprite::AddHeadText(Enum::DamageType type, std::string content, engine::Color color) {
  std::optional<HeadTextKind> kind = KindOf(type);
  if (!kind) return;
  const bool overCharacter = ComponentCharacter() != nullptr;
  if (!overCharacter && (!ComponentMonster() || !kind->onMonster)) return;
  // The closure sits in the sprite's own queue, so a strong pointer in it would keep the sprite
  // alive through itself.
  queueFlyingText.push_back([weak = Weak(), kind = *kind, overCharacter, content = std::move(content), color] {
    std::shared_ptr<GSprite> self = weak.lock();
    if (!self) return;
    SpriteView* view = overCharacter ? self->ComponentCharacter() : self->ComponentMonster();
    CanvasManager* canvas = CanvasManager::Instance();
    // The cast gives both branches the common base type; pointers to two different pool classes
    // would not compile here.
    RBPoolManager* pool = kind.fromObjectPool ? static_cast<RBPoolManager*>(RBObjectPoolManager::Instance())
                                              : RBUIElementPoolManager::Instance();
    if (!view || !canvas || !pool) return;
    auto* text = pool->Instantiate<UIFlyingText>(kind.name);
    if (!text) return;
    // The object pool's host is inactive: a text left under it would never fly nor come back.
    canvas->AddUnderLayerUI(text);
    text->ReferenceObject = &view->gameObject();
    text->SetOffset(OffsetOf(kind, overCharacter));
    text->SetDuration(kHeadTextSeconds);
    text->SetText(content);
    // An all-zero colour stands for no colour given, and the text keeps the one it has.
    if (color != engine::Color{0, 0, 0, 0}) text->SetColor(color);
    text->Play();
  });
}

}  // namespace game
