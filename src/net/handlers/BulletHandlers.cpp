/*
 * Binds the commands for bullets, explosions and traps to RBTCPSkillManager. Records and lists
 * arrive already decoded and go to the manager by reference, while a trap's removal arrives as
 * text fields that the handler parses itself. The handlers keep no state and leave the zone they
 * are given unused, so what happens in the scene comes from the manager's static methods.
 */
#include <cstdint>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/RBTCPSkillManager.h"

namespace game {

void RegisterBulletHandlers(CommandRegistry& registry) {
  using enum TCPGameServerCmds;
  registry.OnRecord<G2C_CreateBullet>(CMD_RB_G2C_CREATEBULLET, [](PlayZone&, G2C_CreateBullet& record) {
    RBTCPSkillManager::ReceiveCreateBullet(record);
  });
  registry.OnRecord<G2C_BulletExplode>(CMD_RB_G2C_BULLETEXPLODE, [](PlayZone&, G2C_BulletExplode& record) {
    RBTCPSkillManager::ReceiveBulletExplode(record);
  });
  registry.OnList<G2C_CreateBullet>(CMD_RB_G2C_CREATEBULLETS, [](PlayZone&, std::vector<G2C_CreateBullet>& records) {
    RBTCPSkillManager::ReceiveCreateBullets(records);
  });
  registry.OnList<G2C_BulletExplode>(CMD_RB_G2C_BULLETEXPLODES,
                                     [](PlayZone&, std::vector<G2C_BulletExplode>& records) {
                                       RBTCPSkillManager::ReceiveBulletExplodes(records);
                                     });
  registry.OnRecord<TrapRole>(CMD_RB_SPR_NEWTRAP, [](PlayZone&, TrapRole& record) {
    RBTCPSkillManager::ReceiveNewTrap(record);
  });
  // Both fields are read; the first is the trap.
  registry.OnFields(CMD_RB_SPR_DELTRAP, FieldRule::Exactly(2), [](PlayZone&, const FieldView& fields) {
    const auto trapID = fields.Number<std::int64_t>(0);
    // Read for its check alone: a second field that is no number stops the message before the trap
    // is touched.
    fields.Number<std::int64_t>(1);
    RBTCPSkillManager::ReceiveDelTrap(trapID);
  });
}

}  // namespace game
