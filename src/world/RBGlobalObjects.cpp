#include <cmath>
#include <limits>

#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectsManager.h"
#include "world/objects/GSprite.h"
#include "world/objects/Monster.h"

namespace game {

void RBGlobal::RemoveObject(const std::shared_ptr<IObject>& object, bool unregister) {
  if (!object) return;
  // The caller's reference may be the registry's own entry.
  std::shared_ptr<IObject> keep = object;
  if (auto* sprite = dynamic_cast<GSprite*>(keep.get())) sprite->StopMove(true);
  if (unregister) {
    if (RBObjectsManager* registry = RBObjectsManager::Instance()) registry->RemoveObject(*keep);
  }
  keep->Destroy();
}

void RBGlobal::RemoveAllObjects() {
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return;
  for (const std::shared_ptr<IObject>& object : registry->GetObjects()) object->Destroy();
  registry->Clear();
}

namespace {

std::vector<std::shared_ptr<GSprite>> Sprites(const std::function<bool(const GSprite&)>& predicate) {
  RBObjectsManager* registry = RBObjectsManager::Instance();
  if (!registry) return {};
  return registry->FindObjects<GSprite>(predicate);
}

const Monster* MonsterView(const GSprite& sprite) { return dynamic_cast<const Monster*>(sprite.ComponentMonster()); }

std::shared_ptr<GSprite> NearestToLeader(const std::vector<std::shared_ptr<GSprite>>& sprites) {
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  if (!leader) return nullptr;
  std::shared_ptr<GSprite> best;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const auto& sprite : sprites) {
    double d = std::hypot(static_cast<double>(sprite->PosX()) - leader->PosX(),
                          static_cast<double>(sprite->PosY()) - leader->PosY());
    if (d < bestDistance) {
      bestDistance = d;
      best = sprite;
    }
  }
  return best;
}

}  // namespace

std::shared_ptr<GSprite> RBGlobal::FindSpriteByID(std::int64_t roleID) {
  auto found = Sprites([roleID](const GSprite& s) { return s.RoleID == roleID; });
  return found.empty() ? nullptr : found.front();
}

std::vector<std::shared_ptr<GSprite>> RBGlobal::FindSpritesByResID(int resID) {
  return Sprites([resID](const GSprite& s) {
    const Monster* view = MonsterView(s);
    return view && view->StaticID == resID;
  });
}

std::shared_ptr<GSprite> RBGlobal::FindNearestNPCByResID(int resID) {
  return NearestToLeader(Sprites([resID](const GSprite& s) {
    const Monster* view = MonsterView(s);
    return s.SpriteType() == GSpriteTypes::NPC && view && view->StaticID == resID;
  }));
}

std::shared_ptr<GSprite> RBGlobal::FindNearestNPCByName(std::string_view name) {
  return NearestToLeader(Sprites([name](const GSprite& s) {
    return s.SpriteType() == GSpriteTypes::NPC && s.RoleName() == name;
  }));
}

std::map<Enum::KE_EQUIP_POSITION, GoodsData> RBGlobal::GetEquips(const RoleData& role) {
  std::map<Enum::KE_EQUIP_POSITION, GoodsData> worn;
  // A bag item has a negative Using; a worn one its position.
  for (const GoodsData& item : role.goodsdatalist()) {
    if (item.using_() >= 0) worn[static_cast<Enum::KE_EQUIP_POSITION>(item.using_())] = item;
  }
  return worn;
}

void RBGlobal::PlayMonsterSpecialEffect(GSprite& sprite, int monsterType) {
  int effect = 0;
  switch (monsterType) {
    case 1:  // elite
      effect = 72;
      break;
    case 2:  // leader
    case 4:  // pirate
      effect = 73;
      break;
    case 3:  // boss
    case 7:  // special boss
      effect = 74;
      break;
    default:
      return;
  }
  if (SpriteView* view = sprite.ComponentMonster()) view->AddEffect(effect, Enum::EffectType::Buff);
}

NPCTaskState* RBGlobal::FindTaskByNPCResID(int npcResID) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return nullptr;
  for (NPCTaskState& state : *role->mutable_npctaskstatelist()) {
    if (state.npcid() == npcResID) return &state;
  }
  return nullptr;
}

void RBGlobal::ShowNPCTaskState(GSprite& sprite, int state) {
  if (auto* view = dynamic_cast<Monster*>(sprite.ComponentMonster())) view->TaskState = state;
}

void RBGlobal::HideNPCTaskState(GSprite& sprite) {
  if (auto* view = dynamic_cast<Monster*>(sprite.ComponentMonster())) view->TaskState = 0;
}

}  // namespace game
