#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/SkillRecords.pb.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"

namespace game {

// The server's outcome of hits: one record or a list of them, for the scene.
void RegisterSkillResultHandlers(CommandRegistry& registry) {
  using enum TCPGameServerCmds;
  registry.OnRecord<SkillResult>(CMD_RB_G2C_SKILLRESULT, [](PlayZone& zone, SkillResult& result) {
    if (zone.scene) zone.scene->ReceiveSkillResult(result);
  });
  registry.OnList<SkillResult>(CMD_RB_G2C_SKILLRESULTS, [](PlayZone& zone, std::vector<SkillResult>& results) {
    if (zone.scene) zone.scene->ReceiveSkillResults(results);
  });
}

}  // namespace game
