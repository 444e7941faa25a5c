#pragma once

// The members of the protocol records that are not on the wire, as helpers beside the generated
// classes of src/net/proto.

#include <cstdint>
#include <string>

#include "net/proto/RoleRecords.pb.h"
#include "net/proto/SkillRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/Point.h"

namespace game {

// Keys of GoodsData.OtherParams.
enum class ItemPramenter : std::int32_t { Pram_1 = 0, Pram_2 = 1, Pram_3 = 2, Creator = 3, Max = 4 };

// SkillLevel + BonusLevel once the skill is learned (SkillLevel > 0), else 0.
std::int32_t Level(const SkillData& skill);
// Whether less than CooldownTick milliseconds of server time have passed since LastUsedTick.
bool IsCooldown(const SkillData& skill);

// SkillData.Prioritized: kept by the client only, by the skill's DbID; 0 until set.
std::int32_t Prioritized(const SkillData& skill);
void SetPrioritized(const SkillData& skill, std::int32_t value);
void ResetPrioritized();

// The maker's name (OtherParams under ItemPramenter::Creator) in composed form; empty when absent.
std::string Creator(const GoodsData& goods);

// DBID holds the camp in its hundreds and the class below them.
std::int32_t Camp(const ReputeInfo& repute);
std::int32_t Class(const ReputeInfo& repute);

Point Pos(const G2C_ShowDebugObject& marker);
Point Pos(const TrapRole& trap);

}  // namespace game
