#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UINearbyPlayer_PlayerInfo.h"

namespace game {

// The list of players near the leader, rescanned every second while it shows.
class UINearbyPlayer : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UINearbyPlayers";
  static constexpr int MaxCapacity = 10;
  // A row whose player stands farther from the leader is freed, and such a player is not added.
  static constexpr double kMaxDistance = 1500;

  // Set in the template: the rows' parent.
  engine::Handle<engine::SceneObject> listTransform;

  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // The player taps a player of the list.
  std::function<void(std::shared_ptr<RoleData>)> PlayerSelected;

  // The rows made at start, in list order.
  const std::vector<engine::Handle<UINearbyPlayer_PlayerInfo>>& Rows() const { return rows_; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Sequence Scan();
  engine::Sequence LayoutLater();
  void MakeRows();
  void Free(UINearbyPlayer_PlayerInfo& row);
  void Add(std::shared_ptr<RoleData> role);
  void RequestLayout();

  std::vector<engine::Handle<UINearbyPlayer_PlayerInfo>> rows_;
  bool rowsMade_ = false;
  bool layoutPending_ = false;
};

}  // namespace game
