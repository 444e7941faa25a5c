// The game screen's bindings of the HUD's panels: the nearby lists, the browse panel and the
// escort task frame.
#include "ui/screen/PlayZone.h"

#include <memory>

#include "net/proto/EventRecords.pb.h"
#include "ui/hud/UICargoCarriageTaskInfo.h"

namespace game {

// ---- nearby lists, shortcut NPC talk, browse panel ----

// ---- escort task frame ----

void PlayZone::OpenUICargoCarriageTaskInfo(const G2C_CargoCarriageTaskData& task) {
  ::game::UICargoCarriageTaskInfo* icon = UICargoCarriageTaskInfo.Open();
  if (!icon) return;
  icon->SetData(std::make_shared<G2C_CargoCarriageTaskData>(task));
  icon->SetCompleted(false);
}

}  // namespace game
