/*
 * Reads a target's life from the shared game data instead of the sprite; the first table holding a
 * record for its id answers.
 */
#include "world/combat/SkillManager.h"

#include "shell/GData.h"
#include "shell/Global.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {
template <class Table>
const typename Table::mapped_type* Find(const Table& table, std::int64_t id) {
  auto it = table.find(id);
  // A null record counts as absent, so the search moves on to the next table and callers can
  // dereference the result.
  return it != table.end() && it->second ? &it->second : nullptr;
}
}  // namespace

std::int64_t SkillManager::GetTargetTrueHP(const std::shared_ptr<GSprite>& target) {
  if (!target || !Global::Data) return 0;
  const GData& data = *Global::Data;
  const std::int64_t id = target->RoleID;
  if (auto* r = Find(data.OtherRoles, id)) return (*r)->currenthp();
  if (auto* m = Find(data.SystemMonsters, id)) return (*m)->hp();
  if (auto* p = Find(data.SystemPets, id)) return (*p)->hp();
  if (auto* c = Find(data.TraderCarriages, id)) return (*c)->hp();
  return 0;
}

}  // namespace game
