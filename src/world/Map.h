#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

// The map view of the world scene: the map-loading screen creates it, gives it the map and the
// leader's place, and is told of its progress and of its end.
class Map : public NXBehaviour {
 public:
  int MapCode = 0;
  // The leader's position in world pixels at load time.
  engine::Vector2 LeaderPosition;
  std::function<void(int percent, const std::string& text)> ReportProgress;
  std::function<void()> Finish;
  // The map's name, known once its record is read.
  std::string Name;

  // Finds the map's record (its name), reports the load done and, 0.1 s later, runs Finish and
  // closes the map-loading screen. A map without a record shows a box whose OK quits, and never
  // finishes. The map's pictures, music and minimap are not read here.
  void Load();

 private:
  engine::Sequence ReadMapData();
};

}  // namespace game
