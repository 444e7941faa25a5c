#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "world/GMapData.h"

namespace pack {

// A grid in the text format of grid benchmarks: "type ...", "height H", "width W", "map", then H
// rows of W characters, '.', 'G' and 'S' passable and every other character blocked.
struct GridMap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> passable;  // row by row: y * width + x

  bool Passable(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           passable[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
  }
};

// PackError naming the file and line for anything else; sides of 1 to 4,096 cells.
GridMap ReadGridMap(const std::filesystem::path& file);

// The map data a packed grid loads as: a map of cells * 20 units, its grids at the allocated size
// with the padding blocked, each walkable region of the move model (GMapData::CanMove, eight steps)
// labelled 2, 4, ..., 254 in row order (the regions after the 127th share 254), and a blocked cell
// labelled by the first region to step onto it (0 when none does).
game::GMapData MapDataOf(const GridMap& grid);
// A grid's bytes as the archive holds them, x-major.
std::vector<std::uint8_t> ColumnMajor(const game::ByteGrid& grid);

// A map archive from a folder of lists and rules (XML, copied as they are) and one NAME.map grid,
// which becomes the obstruction description NAME.xml with "Obs.txt" and "Blur.txt".
void PackMap(const std::filesystem::path& folder, const std::filesystem::path& archive, bool scramble);

}  // namespace pack
