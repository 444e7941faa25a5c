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

// The object's view takes the settings; false when it has none (or the object is gone).
bool ExecuteSettingOf(const std::shared_ptr<GSprite>& sprite) {
  if (!sprite) return false;
  if (auto* character = dynamic_cast<Character*>(sprite->ComponentCharacter())) {
    character->ExecuteSetting();
    return true;
  }
  if (auto* monster = dynamic_cast<Monster*>(sprite->ComponentMonster())) {
    monster->ExecuteSetting();
    return true;
  }
  return false;
}

}  // namespace

void RBBackgroundWorkManager::ExecuteSystemSetting() {
  if (running_ != 0) StopSequence(running_);
  running_ = StartSequence(ExecuteSystemSettingPass());
}

engine::Sequence RBBackgroundWorkManager::ExecuteSystemSettingPass() {
  // The leader first, then other players, bots, monsters and NPCs.
  SpriteList order;
  if (std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr) order.push_back(leader);
  for (GSpriteTypes type : {GSpriteTypes::Other, GSpriteTypes::Bot, GSpriteTypes::Monster, GSpriteTypes::NPC}) {
    const SpriteList list = SnapshotOf(type);
    order.insert(order.end(), list.begin(), list.end());
  }
  int count = 0;
  for (const std::weak_ptr<GSprite>& sprite : order) {
    // The object is held only for its own refresh, never across the wait.
    if (!ExecuteSettingOf(sprite.lock())) continue;
    if (++count >= ExecuteSystemSettingMaxObjectsPerFrame) {
      count = 0;
      co_await engine::NextFrame{};
    }
  }
}

}  // namespace game
