#pragma once

// The grid benchmarks' maps and query lists: each MAP packed as the pack tool packs it, its
// queries from MAP.scen beside it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "GridMap.h"
#include "shell/Point.h"
#include "world/GMapData.h"

namespace bench {

struct GridQuery {
  game::Point start, goal;  // cells
};

struct GridQueryMap {
  std::string name;
  std::shared_ptr<game::GMapData> map;
  std::vector<GridQuery> queries;  // those starting and ending on walkable cells
  int skipped = 0;                 // starting or ending where the map never walks (its last row or column)
};

inline GridQueryMap LoadGridQueryMap(const std::filesystem::path& file) {
  GridQueryMap b;
  b.name = file.stem().string();
  b.map = std::make_shared<game::GMapData>(pack::MapDataOf(pack::ReadGridMap(file)));
  std::ifstream scen(file.string() + ".scen");
  if (!scen) throw std::runtime_error("no query list " + file.string() + ".scen");
  std::string line;
  std::getline(scen, line);  // version
  while (std::getline(scen, line)) {
    std::istringstream fields(line);
    int bucket, w, h, sx, sy, gx, gy;
    std::string name;
    if (!(fields >> bucket >> name >> w >> h >> sx >> sy >> gx >> gy)) continue;
    if (!b.map->CanMove(sx, sy) || !b.map->CanMove(gx, gy)) {
      ++b.skipped;
      continue;
    }
    b.queries.push_back({{sx, sy}, {gx, gy}});
  }
  return b;
}

// The shared grid folder beside the repository when present, else the repository's copy.
inline std::vector<std::filesystem::path> DefaultGridMaps(const std::filesystem::path& sourceDir) {
  std::vector<std::filesystem::path> maps;
  const std::filesystem::path shared = sourceDir.parent_path() / "shared/grids";
  std::error_code ec;
  if (std::filesystem::is_directory(shared, ec)) {
    for (const auto& e : std::filesystem::directory_iterator(shared))
      if (e.path().extension() == ".map") maps.push_back(e.path());
  }
  if (maps.empty()) maps.push_back(sourceDir / "data/grids/random512-10-0.map");
  std::sort(maps.begin(), maps.end());
  return maps;
}

}  // namespace bench
