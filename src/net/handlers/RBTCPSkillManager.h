#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "net/proto/SkillRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"

namespace game {

class GSprite;

// The combat side of the game session: the skill requests, and one handler per combat message.
// Main thread only; a handler whose sprite is missing changes nothing.
class RBTCPSkillManager {
 public:
  // The sprite a message names: the leader for the session role's id, else the scene's.
  static std::shared_ptr<GSprite> FindSprite(std::int64_t roleID);

  // Requests, each sent only in the game world. SendUseSkill reports whether it sent.
  static bool SendUseSkill(int skillID, bool ignoreTarget);
  static void SendDistributeSkillPoints(int selectedRouteID, const std::map<int, int>& points);
  static void SendSaveQuickKey(const std::vector<int>& skillIDs);
  static void SendSaveAndActivateAruaKey(int auraSkillID, bool activate);
  static void SendLeaderChangeAction(int actionID);

  // Skill records, casts and sprite changes.
  static void ReceiveRenewSkillList(const G2C_RenewSkillList& record);
  static void ReceiveUseSkillResult(const G2C_UseSkillResult& record);
  static void ReceiveObjectUseSkill(const G2C_UseSkill& record);
  static void ReceiveSkillCooldown(const G2C_SkillCooldown& record);
  static void ReceiveSpriteBuff(const G2C_SpriteBuff& record);
  static void ReceiveTeleportToPosition(const G2C_BlinkToPosition& record);
  static void ReceiveTargetMoveSpeedChanged(const G2C_MoveSpeedChanged& record);
  static void ReceiveFlyToPosition(const G2C_FlyToPosition& record);
  static void ReceiveSpriteSeriesState(const G2C_SpriteSeriesState& record);
  static void ReceiveObjectInvisibleStateChanged(const G2C_SpriteInvisibleStateChanged& record);
  static void ReceiveResetSkillCooldown(const std::vector<int>& skillIDs);
  static void ReceiveTargetAttackSpeedChanged(const G2C_AttackSpeedChanged& record);
  static void ReceiveSpriteChangeAction(const G2C_SpriteChangeAction& record);

  // Bullets, explosions and traps.
  // The bullets one list may make: ten times the most one sample skill throws at once (the three
  // blades of Kiếm khí). The rest of a longer list is dropped, with one line.
  static constexpr std::size_t MaxBulletsPerList = 30;
  static void ReceiveCreateBullet(const G2C_CreateBullet& record);
  static void ReceiveCreateBullets(const std::vector<G2C_CreateBullet>& records);
  static void CreateBullet(const G2C_CreateBullet& record);
  static void ReceiveBulletExplode(const G2C_BulletExplode& record);
  static void ReceiveBulletExplodes(const std::vector<G2C_BulletExplode>& records);
  static void CreateBulletExplode(const G2C_BulletExplode& record);
  static void ReceiveNewTrap(const TrapRole& record);
  static void ReceiveDelTrap(std::int64_t trapID);
};

}  // namespace game
