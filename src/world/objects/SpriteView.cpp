/*
 * Implements what the views share: cover transparency, depth order, state effects and the look
 * that shows hostility. A state effect passes through two maps: it waits in pendingEffects_ as a
 * running sequence, then moves to listEffects once it is made. Adding, removing and clearing have
 * to keep both maps in step, and an effect that ends by itself takes its own entry out through its
 * Destroyed callback.
 */
#include "world/objects/SpriteView.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectPoolManager.h"
#include "world/GMapData.h"
#include "world/GroupColor.h"
#include "world/combat/Effect.h"
#include "world/combat/SkillManager.h"

namespace game {

void SpriteView::Destroy() { engine::Destroy(&gameObject()); }

// With a `maxAlpha` of 0.8, a cell with blur value 3 gives 0.4 and one with value 2 gives 0.8.
std::optional<float> SpriteView::CoverAlpha(const engine::Vector3& at, float maxAlpha) {
  const GMapData* map = Global::CurrentMapData.get();
  if (!map) return std::nullopt;
  engine::Vector2 cell = RBGlobal::WorldPositionToGridPosition(at.x, at.y);
  // Rounds down rather than towards zero, so -0.5 becomes cell -1 and not cell 0.
  const int x = static_cast<int>(std::floor(cell.x));
  const int y = static_cast<int>(std::floor(cell.y));
  if (!map->BlurPositions.Contains(x, y)) return std::nullopt;
  return map->BlurPositions.Get(x, y) % 2 == 1 ? maxAlpha * 0.5f : maxAlpha;
}

void SpriteView::SynsLocation(GroupColor* group, float maxAlpha) {
  if (!group) return;
  if (std::optional<float> alpha = CoverAlpha(transform().localPosition, maxAlpha)) group->SetAlpha(*alpha);
}

void SpriteView::SortingOrderHandler() {
  engine::Vector3& at = transform().localPosition;
  at.z = at.y / 10000.0f;
}

void SpriteView::AddEffect(int id, Enum::EffectType type) {
  if (auto waiting = pendingEffects_.find(id); waiting != pendingEffects_.end()) {
    StopSequence(waiting->second);
    pendingEffects_.erase(waiting);
  }
  // The lambda captures nothing and takes its values as parameters, because these are copied into
  // the coroutine, while captures would be gone with the temporary lambda after the first
  // suspension.
  engine::SequenceId sequence =
      StartSequence([](engine::Handle<SpriteView> self, int id, Enum::EffectType type) -> engine::Sequence {
        while (self && !self->HasStarted()) co_await engine::NextFrame{};
        if (self) {
          if (auto shown = self->listEffects.find(id); shown != self->listEffects.end()) {
            engine::Handle<Effect> old = shown->second;
            // Leaves the map before Destroy, so the old effect's callback finds no entry to
            // remove.
            self->listEffects.erase(shown);
            if (Effect* e = old.get()) e->Destroy();
          }
        }
        co_await engine::NextFrame{};
        SpriteView* view = self.get();
        if (!view) co_return;
        // From here on the add can no longer be dropped, so its sequence id must not stay behind
        // as a waiting one.
        view->pendingEffects_.erase(id);
        Effect* effect = SkillManager::CreateEffect(id, &view->gameObject());
        if (!effect) co_return;
        view->listEffects[id] = effect;
        effect->Destroyed = [self, id, made = engine::Handle<Effect>(effect)] {
          SpriteView* v = self.get();
          if (!v) return;
          // The entry may hold a successor by now.
          if (auto entry = v->listEffects.find(id); entry != v->listEffects.end() && entry->second.get() == made.get()) {
            v->listEffects.erase(entry);
          }
        };
        effect->Type = type;
        effect->RefreshAction();
        effect->Play();
      }(engine::Handle<SpriteView>(this), id, type));
  // Still waiting after its first step: it can be dropped until it makes the effect.
  if (sequences().Running(sequence)) pendingEffects_[id] = sequence;
}

void SpriteView::RemoveEffect(int id) {
  if (auto waiting = pendingEffects_.find(id); waiting != pendingEffects_.end()) {
    StopSequence(waiting->second);
    pendingEffects_.erase(waiting);
  }
  auto shown = listEffects.find(id);
  if (shown == listEffects.end()) return;
  engine::Handle<Effect> effect = shown->second;
  listEffects.erase(shown);
  if (Effect* e = effect.get()) e->Destroy();
}

void SpriteView::RemoveAllEffects() {
  for (const auto& [id, sequence] : pendingEffects_) StopSequence(sequence);
  pendingEffects_.clear();
  // Destroying an effect can run a callback that erases from listEffects, so the handles are
  // copied and the map emptied before the first Destroy.
  std::vector<engine::Handle<Effect>> shown;
  for (const auto& [id, effect] : listEffects) shown.push_back(effect);
  listEffects.clear();
  for (const engine::Handle<Effect>& effect : shown) {
    if (Effect* e = effect.get()) e->Destroy();
  }
}

void SpriteView::ReturnToPoolOrDestroy() { RBObjectPoolManager::ReturnToPoolOrDestroy(gameObject()); }

SpriteView::HostilityLook SpriteView::LookOf(const GSprite& sprite) {
  if (RBGlobal::IsDangerous(sprite)) return {RBGlobal::DangerousPlayerNameColor(), ""};
  if (RBGlobal::IsEnemy(sprite)) return {RBGlobal::EnemyPlayerNameColor(), "Enemy Icon"};
  return {std::nullopt, RBGlobal::IsTeammate(sprite) ? "Teammate Icon" : "Other Icon"};
}

}  // namespace game
