#pragma once

// A scene with the leader's view started and a few state effects in the game data: most loop, one
// plays a single pass.

#include <memory>
#include <set>
#include <vector>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "shell/MainGame.h"
#include "world/SceneTestSupport.h"
#include "world/combat/Effect.h"

namespace game::testing {

constexpr int kAura = 7;    // loops
constexpr int kFlash = 9;   // one pass

struct EffectWorld {
  SceneWorld w;
  Character* leader = nullptr;

  EffectWorld() {
    for (int id : {kAura, 62, 63, 72, 73, 74, 86, 88, 201, 202, 301, 302}) Record(id, true);
    Record(kFlash, false);
    w.LoadMap();
    leader = dynamic_cast<Character*>(w.scene().GetLeader()->ComponentCharacter());
    w.Step(2);  // the view starts
  }
  static void Record(int id, bool loop) {
    StateEffectXML e;
    e.ID = id;
    e.Loop = loop;
    e.PosX = 3;
    e.PosY = 40;
    Loader::ListEffects.Set(id, e);
  }
  // The effects handed out by the pool.
  std::vector<Effect*> Shown() const {
    std::vector<Effect*> shown;
    for (engine::SceneObject* o : w.pool->listUnavailableSpawns.Objects()) {
      if (auto* e = o->GetComponent<Effect>()) shown.push_back(e);
    }
    return shown;
  }
  static Effect* Of(const SpriteView& view, int id) {
    auto found = view.listEffects.find(id);
    return found == view.listEffects.end() ? nullptr : found->second.get();
  }
  static std::set<int> Ids(const SpriteView& view) {
    std::set<int> ids;
    for (const auto& [id, effect] : view.listEffects) ids.insert(id);
    return ids;
  }
  static std::set<int> Buffs(const GSprite& sprite) {
    std::set<int> ids;
    for (const auto& [id, buff] : sprite.Buffs) ids.insert(id);
    return ids;
  }
  MainGame* Game() {
    auto* game = w.loop.scene().CreateObject("MainGame")->AddComponent<MainGame>();
    game->SetEnabled(false);  // its start-up chain is not what is tested
    return game;
  }
};

}  // namespace game::testing
