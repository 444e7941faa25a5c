#include "autoplay/RBBackgroundWorkManager.h"

#include <memory>
#include <vector>

#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBObjectsManager.h"
#include "world/objects/Character.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"

namespace game {

namespace {

using SpriteList = std::vector<std::weak_ptr<GSprite>>;

// Held weakly: an object removed while the pass runs is skipped at its turn.
SpriteList SnapshotOf(GSpriteTypes type) {
  SpriteList list;
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return list;
  for (const std::shared_ptr<IObject>& object : registry->GetObjects(type)) {
    if (auto sprite = std::dynamic_pointer_cast<GSprite>(object)) list.push_back(sprite);
  }
  return list;
}

Character* CharacterViewOf(const std::shared_ptr<GSprite>& sprite) {
  SpriteView* view = sprite ? sprite->ComponentCharacter() : nullptr;
  return dynamic_cast<Character*>(view);
}

Monster* MonsterViewOf(const std::shared_ptr<GSprite>& sprite) {
  SpriteView* view = sprite ? sprite->ComponentMonster() : nullptr;
  return dynamic_cast<Monster*>(view);
}

}  // namespace

void RBBackgroundWorkManager::ExecuteSystemSetting() {
  if (running_ != 0) StopSequence(running_);
  running_ = StartSequence(ExecuteSystemSettingPass());
}

engine::Sequence RBBackgroundWorkManager::ExecuteSystemSettingPass() {
  const SpriteList others = SnapshotOf(GSpriteTypes::Other);
  const SpriteList monsters = SnapshotOf(GSpriteTypes::Monster);
  const SpriteList npcs = SnapshotOf(GSpriteTypes::NPC);
  const SpriteList bots = SnapshotOf(GSpriteTypes::Bot);
  int count = 0;

  std::shared_ptr<GSprite> alive = Global::Data ? Global::Data->Leader() : nullptr;
  if (Character* leader = CharacterViewOf(alive)) {
    leader->ExecuteSetting();
    alive.reset();
    if (++count >= ExecuteSystemSettingMaxObjectsPerFrame) {
      count = 0;
      co_await engine::NextFrame{};
    }
  }
  // Named arrays: no temporary lives across the waits.
  const SpriteList* characterLists[] = {&others, &bots};
  const SpriteList* monsterLists[] = {&monsters, &npcs};
  for (const SpriteList* list : characterLists) {
    for (const std::weak_ptr<GSprite>& sprite : *list) {
      alive = sprite.lock();
      Character* view = CharacterViewOf(alive);
      if (!view) continue;
      view->ExecuteSetting();
      alive.reset();  // not kept across the wait
      if (++count >= ExecuteSystemSettingMaxObjectsPerFrame) {
        count = 0;
        co_await engine::NextFrame{};
      }
    }
  }
  for (const SpriteList* list : monsterLists) {
    for (const std::weak_ptr<GSprite>& sprite : *list) {
      alive = sprite.lock();
      Monster* view = MonsterViewOf(alive);
      if (!view) continue;
      view->ExecuteSetting();
      alive.reset();  // not kept across the wait
      if (++count >= ExecuteSystemSettingMaxObjectsPerFrame) {
        count = 0;
        co_await engine::NextFrame{};
      }
    }
  }
}

}  // namespace game
