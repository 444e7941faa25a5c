#pragma once

// Stand-ins for the map data, the path finder and the teleports until the map subsystem brings
// them: only what the scene's lifecycle touches.

namespace game {

class GMapData {
 public:
  int GridSizeX = 20;
  int GridSizeY = 20;
  void Dispose() {}
};

class PathFinderFast {};

class GTeleport {};

}  // namespace game
