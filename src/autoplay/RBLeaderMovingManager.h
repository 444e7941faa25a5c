#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "shell/Point.h"

namespace game {

class GSprite;

// The leader's movement on the current map: routes it, reports each move to the server and hands
// it to the storyboard; stops it; chases a target. Main thread.
class RBLeaderMovingManager {
 public:
  // Run once when the current leader move ends (arrival or stop).
  static inline std::function<void()> Done;
  // Where the leader is walking to; (0, 0) when it is not.
  static inline engine::Vector2 LeaderMoveToPos;
  // Where the current joystick move goes; (0, 0) when none.
  static inline engine::Vector2 LeaderPositiveMoveToPos;
  // Global::GetMyTimer at the leader's last position step.
  static inline std::int64_t LastMoveTick = 0;

  // Walks the leader to a world point; done runs when that move ends. An unreachable point shows
  // a notice and changes nothing. True when the walk started.
  static bool AutoFindRoad(Point target, std::function<void()> done = nullptr);
  // Walks the leader a distance along a direction, up to the last free point of the straight line.
  static void MoveByDirVector(engine::Vector2 direction, float distance);
  // The end action of every leader move.
  static void MoveDone();
  // Nothing unless the leader is moving.
  static void StopMove(bool stopSprite, bool tellServer);
  static void StopMoveImmediately(bool stopSprite, bool tellServer) { StopMove(stopSprite, tellServer); }
  // A control state's stop: the sprite stopped, the server not told.
  static void StopMoveImmediately() { StopMove(true, false); }
  // Follows the target in 0.2 s legs until within the distance, then runs done. A leg without a
  // path, or five legs without getting closer, give up: done does not run and the skill manager's
  // waiting target is forgotten, so that an unreachable target cannot hold the cast.
  static void ChaseTarget(const std::shared_ptr<GSprite>& target, float distance, std::function<void()> done);
  static void StopChasingTarget();
  static bool IsChasing();

  // The path text of a route: each point's truncated "x_y", joined by "|".
  static std::string PathText(const std::vector<engine::Vector2>& points);

  static void Reset();
};

}  // namespace game
