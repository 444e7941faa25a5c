#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace game {

// The leader's movement. Only what the world objects use is here; the rest comes with automatic
// play.
class RBLeaderMovingManager {
 public:
  // The leader's current movement target: the last point of its path.
  static inline engine::Vector2 LeaderMoveToPos;
  // Global::GetMyTimer at the leader's last position step.
  static inline std::int64_t LastMoveTick = 0;

  // Stops the leader at once, its path cleared; nothing without a leader.
  static void StopMoveImmediately();

  // Placeholders until the leader's movement arrives (RBLeaderMovingManager_placeholder.cpp).
  static void StopMove(bool stopSprite, bool tellServer);
  static void StopChasingTarget();

  static void Reset() {
    LeaderMoveToPos = {};
    LastMoveTick = 0;
  }
};

}  // namespace game
