#pragma once

#include <functional>
#include <memory>

#include "net/proto/RoleRecords.pb.h"
#include "ui/hud/HudPart.h"

namespace game {

// The list of players near the leader.
class UINearbyPlayer : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UINearbyPlayers";

  void Hide() { SetVisible(false); }

  // The player taps a player of the list.
  std::function<void(std::shared_ptr<RoleData>)> PlayerSelected;
};

}  // namespace game
