#include "net/ProtocolRecords.h"

#include <algorithm>
#include <unordered_map>


#include "shell/RBGlobal.h"
#include "shell/Utf8Text.h"

namespace game {

namespace {

std::unordered_map<std::int32_t, std::int32_t>& PrioritizedByDbID() {
  static std::unordered_map<std::int32_t, std::int32_t> table;
  return table;
}

}  // namespace

std::int32_t Level(const SkillData& skill) {
  if (skill.skilllevel() <= 0) return 0;
  // Wraps as the game's 32-bit sum does, instead of overflowing.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(skill.skilllevel()) +
                                   static_cast<std::uint32_t>(skill.bonuslevel()));
}

bool IsCooldown(const SkillData& skill) {
  std::int64_t now = RBGlobal::GetServerTime();
  std::int64_t elapsed = 0;
  // A stamp so far off that the difference leaves 64 bits is far in the past or the future.
  if (__builtin_sub_overflow(now, skill.lastusedtick(), &elapsed)) return skill.lastusedtick() > now;
  return elapsed < skill.cooldowntick();
}

std::int32_t Prioritized(const SkillData& skill) {
  auto& table = PrioritizedByDbID();
  auto it = table.find(skill.dbid());
  return it == table.end() ? 0 : it->second;
}

void SetPrioritized(const SkillData& skill, std::int32_t value) { PrioritizedByDbID()[skill.dbid()] = value; }

void ResetPrioritized() { PrioritizedByDbID().clear(); }

std::string Creator(const GoodsData& goods) {
  auto it = goods.otherparams().find(static_cast<std::int32_t>(ItemPramenter::Creator));
  if (it == goods.otherparams().end()) return {};
  // Ill-formed bytes (the record does not reject them) become U+FFFD here.
  return utf8::Nfc(it->second);
}

std::int32_t Camp(const ReputeInfo& repute) { return repute.dbid() / 100; }
std::int32_t Class(const ReputeInfo& repute) { return repute.dbid() % 100; }

Point Pos(const G2C_ShowDebugObject& marker) { return Point(marker.posx(), marker.posy()); }
Point Pos(const TrapRole& trap) { return Point(trap.posx(), trap.posy()); }

}  // namespace game
