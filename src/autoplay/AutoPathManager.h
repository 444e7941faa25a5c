#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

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
  // Starts the travel loop on the game screen's component.
  void StartLoop(NXBehaviour& host);
  // ---- end of travel state

 private:
  static inline std::unique_ptr<AutoPathManager> instance_;
};

}  // namespace game
