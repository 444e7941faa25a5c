/*
 * Binds the skill, buff, speed and movement commands of a fight to RBTCPSkillManager, one handler
 * per command. Most records pass straight through, but a blink, a jump and a series state have
 * their time checked by Finite first, whose throw leaves the manager uncalled. The handlers keep
 * no state and do not use the zone.
 */
#include <cmath>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "net/proto/SkillRecords.pb.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// A real the server sent that is no number drops its command.
float Finite(float value) {
  // Refuses NaN and both infinities but lets zero and negative values pass, so a blink of -2 s
  // still reaches the manager, which has to cope with it.
  if (!std::isfinite(value)) throw CommandInputError("a real is not finite");
  return value;
}

}  // namespace

void RegisterCombatMessageHandlers(CommandRegistry& registry) {
  using M = RBTCPSkillManager;
  registry.OnRecord<G2C_RenewSkillList>(CMD_RB_G2C_RENEW_SKILLLIST,
                                        [](PlayZone&, G2C_RenewSkillList& r) { M::ReceiveRenewSkillList(r); });
  // The result of the player's own request comes under a C2G command. The G2C command registered
  // next carries a different record, the cast itself, for whichever sprite made it.
  registry.OnRecord<G2C_UseSkillResult>(CMD_RB_C2G_USESKILL,
                                        [](PlayZone&, G2C_UseSkillResult& r) { M::ReceiveUseSkillResult(r); });
  registry.OnRecord<G2C_UseSkill>(CMD_RB_G2C_USESKILL, [](PlayZone&, G2C_UseSkill& r) { M::ReceiveObjectUseSkill(r); });
  registry.OnRecord<G2C_SkillCooldown>(CMD_RB_G2C_NOTIFYSKILLCOOLDOWN,
                                       [](PlayZone&, G2C_SkillCooldown& r) { M::ReceiveSkillCooldown(r); });
  registry.OnRecord<G2C_SpriteBuff>(CMD_RB_G2C_SPRITEBUFF, [](PlayZone&, G2C_SpriteBuff& r) { M::ReceiveSpriteBuff(r); });
  registry.OnRecord<G2C_BlinkToPosition>(CMD_RB_G2C_BLINKTOPOSITION, [](PlayZone&, G2C_BlinkToPosition& r) {
    Finite(r.duration());
    M::ReceiveTeleportToPosition(r);
  });
  registry.OnRecord<G2C_MoveSpeedChanged>(CMD_RB_G2C_MOVESPEEDCHANGED, [](PlayZone&, G2C_MoveSpeedChanged& r) {
    M::ReceiveTargetMoveSpeedChanged(r);
  });
  registry.OnRecord<G2C_FlyToPosition>(CMD_RB_G2C_FLYTOPOSITION, [](PlayZone&, G2C_FlyToPosition& r) {
    Finite(r.duration());
    M::ReceiveFlyToPosition(r);
  });
  registry.OnRecord<G2C_SpriteSeriesState>(CMD_RB_G2C_SPRITESERIESSTATE, [](PlayZone&, G2C_SpriteSeriesState& r) {
    Finite(r.time());
    M::ReceiveSpriteSeriesState(r);
  });
  registry.OnRecord<G2C_SpriteInvisibleStateChanged>(
      CMD_RB_G2C_OBJECTINVISIBLESTATECHANGED,
      [](PlayZone&, G2C_SpriteInvisibleStateChanged& r) { M::ReceiveObjectInvisibleStateChanged(r); });
  // Every id is read before any cooldown changes.
  registry.OnFields(CMD_RB_G2C_RESETSKILLCOOLDOWN, {}, [](PlayZone&, const FieldView& f) {
    std::vector<int> ids;
    // A field that is no number ends the handler here, so "300:x" resets nothing, not even skill
    // 300.
    for (std::size_t i = 0; i < f.size(); ++i) ids.push_back(f.Number<int>(i));
    M::ReceiveResetSkillCooldown(ids);
  });
  registry.OnRecord<G2C_AttackSpeedChanged>(CMD_RB_G2C_ATTACKSPEEDCHANGED, [](PlayZone&, G2C_AttackSpeedChanged& r) {
    M::ReceiveTargetAttackSpeedChanged(r);
  });
  registry.OnRecord<G2C_SpriteChangeAction>(CMD_RB_G2C_CHANGEACTION, [](PlayZone&, G2C_SpriteChangeAction& r) {
    M::ReceiveSpriteChangeAction(r);
  });
}

}  // namespace game
