#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UINearbyEnemyPlayer_PlayerInfo.h"

namespace game {

class GSprite;

// The hostile players nearest the leader, one per row, rescanned every second while the
// automatic-play setting asks for them.
class UINearbyEnemyPlayer : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UINearbyEnemyPlayer";

  // Set in the template; their number is the number of enemies shown.
  std::vector<engine::Handle<UINearbyEnemyPlayer_PlayerInfo>> UI_PlayerInfos;

  // The player taps an enemy of the list.
  std::function<void(const std::shared_ptr<GSprite>&)> Click;

 protected:
  void Start() override { StartSequence(Scan()); }

 private:
  engine::Sequence Scan();
  void Refresh();
};

}  // namespace game
