#pragma once

#include <atomic>
#include <memory>

#include "shell/NXBehaviour.h"

namespace game {

class GScene;

// What every game screen has: the world scene, the ping counters the session and the scene read,
// and the slots the engine's callbacks call.
class BasePlayZone : public NXBehaviour {
 public:
  // The world scene of the current map; also Global::Data->GameScene.
  std::shared_ptr<GScene> scene;

  // Milliseconds without an answer after which the ping check gives up.
  static constexpr int PING_TIMEOUT = 20000;
  // Pings sent and not yet answered; every received command and an accepted login reset it.
  static inline std::atomic<int> InWaitPingCount{0};
  // True at start; set again by an accepted login and by the ping reply.
  static inline std::atomic<bool> IsSpeedCheck{true};

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnDestroyed() {}
  // Clears the scene.
  virtual void ClearScene();
  // Loads the map into the scene, when there is one.
  virtual void LoadScene(int mapCode, float x, float y, float direction);

  // Asks the scene for a map change through a gate, or to a map and position.
  void MapConversion(int teleportCode);
  void MapConversion(int mapCode, int x, int y, int direction, int relife);

  static void Reset() {
    InWaitPingCount = 0;
    IsSpeedCheck = true;
  }

 protected:
  void Awake() final { OnAwake(); }
  void Start() final { OnStart(); }
  void Update() final { OnUpdate(); }
  void OnDestroy() final { OnDestroyed(); }
};

}  // namespace game
