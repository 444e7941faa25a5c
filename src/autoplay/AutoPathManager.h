#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "autoplay/Dijkstra.h"
#include "data/MapRecords.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SequenceRunner.h"
#include "engine/Sequence.h"

namespace game {

class NXBehaviour;

// Automatic travel across maps: a shortest route over the map links, then a loop that walks the
// leader to each link and asks for the map change. One instance, made on first use and reset
// with the game state; its loop runs on the game screen, for the game screen's life.
class AutoPathManager {
 public:
  static AutoPathManager* Instance() {
    if (!instance_) instance_ = std::make_unique<AutoPathManager>();
    return instance_.get();
  }
  static void Reset() { instance_.reset(); }
  ~AutoPathManager();

  static constexpr float AutoPathSleepTime = 1.0f;

  // ---- travel state (AutoPathManager.cpp)
  // The current route, the start map first; none when not travelling.
  std::optional<std::vector<std::int32_t>> currentPaths;
  // Teleport item of the current route; -1 for none.
  std::int32_t teleportItemUsing = -1;
  // Runs once when the destination map is reached.
  std::function<void()> FinishMoveByPaths;

  bool IsAutoPathing() const { return currentPaths.has_value(); }

  // Builds the link tables and the route graphs from the travel data.
  void PrepareData();
  // Set currentPaths (none for no route); with an item that has no graph, the routes without it.
  void FindPathWithTeleportItem(std::int32_t itemID, std::int32_t from, std::int32_t to);
  void FindPathWithTeleportItem(std::int32_t itemID, std::int32_t from, const std::vector<std::int32_t>& to);
  void FindPathWithoutTeleportItem(std::int32_t from, std::int32_t to);
  void FindPathWithoutTeleportItem(std::int32_t from, const std::vector<std::int32_t>& to);
  // Ends the travel: no route, no finish action.
  void StopAutoPath();
  static void ShowTextAutoFightPath();
  static void HideTextAutoFindPath();
  // Starts the travel loop on the game screen's component; a loop already running stops first.
  void StartLoop(NXBehaviour& host);

  using Links = AutoPathXML::Hops;
  // One route graph per teleport item, and the one without items.
  std::map<std::int32_t, Dijkstra> pathFinderWithTeleportItem;
  Dijkstra pathFinderWithoutTeleportItem;
  // Transfer-NPC and gate links by source map; per item, those plus the item's own links.
  std::map<std::int32_t, Links> commonEdges;
  std::map<std::int32_t, std::map<std::int32_t, Links>> teleportItemEdges;

  // Without an answer to a map change request it is sent again after this time, and after the
  // last of this many sends travel gives up.
  static constexpr std::int64_t kChangeMapResendMillis = 5000;
  static constexpr int kChangeMapSends = 3;
  // ---- end of travel state

 private:
  // The map change asked for on one map, until the map changes.
  struct ChangeMapRequest {
    std::int32_t mapCode = -1;
    int sends = 0;
    std::int64_t lastSendTick = 0;
  };

  static engine::Sequence Loop(AutoPathManager* self);
  void Pass();
  void Finish();
  void GiveUp();
  // Whether a request stands on `mapCode` and its answer may still come.
  bool RequestAnswerDue(std::int32_t mapCode) const;
  // The request at a link, sent again while unanswered; the last unanswered one ends travel.
  void RequestChangeMap(std::int32_t mapCode, const AutoPathXML::Node& link, std::int32_t itemID);
  void SetRoute(std::vector<std::int32_t> route);

  ChangeMapRequest request_;
  engine::Handle<engine::Component> loopHost_;
  engine::SequenceId loopId_ = 0;

  static inline std::unique_ptr<AutoPathManager> instance_;
};

}  // namespace game
