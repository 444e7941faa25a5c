/*
 * Turns a text grid of a map into the obstruction and region layers of a map archive. The grid is
 * read row by row into passable flags, copied into map data, and flooded to label the areas that
 * can be walked between. Packing then gathers the folder's other files with the generated
 * description and the two layers in a staging folder, and packs that folder. The grid is read and
 * checked before any staging starts, so a malformed one fails without touching the disk.
 */
#include "GridMap.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "Pack.h"
#include "engine/AtomicFile.h"
#include "engine/ParseInteger.h"

namespace pack {

namespace fs = std::filesystem;

namespace {

// Cuts only the end of the line, so files with Windows line ends read the same. The result is a
// view into the caller's buffer.
std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  return line;
}

// For "height 12" the key takes 6 characters, the seventh must be a space, and "12" is parsed from
// there. A missing or unreadable number and one out of range give the same error.
int HeaderNumber(std::string_view line, std::string_view key, const fs::path& file, int lineNumber) {
  std::optional<int> value;
  if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ' ')
    value = engine::ParseInteger<int>(line.substr(key.size() + 1));
  if (!value || *value < 1 || *value > game::GMapData::kMaxGridCells)
    throw PackError(fmt::format("{0}:{1}: expected \"{2} N\" with N from 1 to {3}", file.string(), lineNumber, key,
                                game::GMapData::kMaxGridCells));
  return *value;
}

}  // namespace

GridMap ReadGridMap(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PackError("cannot read " + file.string());
  std::string line;
  int lineNumber = 0;
  // The view returned leads into line, which the next call overwrites, so each one is used up
  // before reading on.
  auto next = [&]() -> std::string_view {
    // The count has not been raised yet, so the message names the last line that was read.
    if (!std::getline(in, line)) throw PackError(fmt::format("{0}: ends at line {1}", file.string(), lineNumber));
    ++lineNumber;
    return Trimmed(line);
  };
  if (!next().starts_with("type ")) throw PackError(fmt::format("{0}:1: expected \"type ...\"", file.string()));
  GridMap grid;
  std::string_view header = next();
  grid.height = HeaderNumber(header, "height", file, lineNumber);
  header = next();
  grid.width = HeaderNumber(header, "width", file, lineNumber);
  if (next() != "map") throw PackError(fmt::format("{0}:4: expected \"map\"", file.string()));
  grid.passable.reserve(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height));
  for (int y = 0; y < grid.height; ++y) {
    std::string_view row = next();
    if (static_cast<int>(row.size()) != grid.width)
      throw PackError(fmt::format("{0}:{1}: a row of {2} cells, not {3}", file.string(), lineNumber, row.size(),
                                  grid.width));
    // Three characters are passable and every other one is blocked. Cells are stored row after
    // row, and lines below the last row are not read.
    for (char c : row) grid.passable.push_back(c == '.' || c == 'G' || c == 'S' ? 1 : 0);
  }
  return grid;
}

game::GMapData MapDataOf(const GridMap& grid) {
  game::GMapData map;
  std::string why;
  if (!map.SizeGrids(grid.width * game::GMapData::kCellSize, grid.height * game::GMapData::kCellSize, grid.width,
                     grid.height, why))
    throw PackError(why);
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) map.Obstructions.Set(x, y, grid.Passable(x, y) ? 1 : 0);

  // Regions, flooded in row order over the eight steps of the move model.
  constexpr int kSteps[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  int regions = 0;
  std::deque<game::Point> open;
  for (int y = 0; y < map.GridSizeYNum; ++y) {
    for (int x = 0; x < map.GridSizeXNum; ++x) {
      if (!map.CanMove(x, y) || map.BlurPositions.Get(x, y) != 0) continue;
      // Labels are even: 2, 4, 6 and so on. The 127th region gets 254, and all later ones share
      // it, as a larger number would not fit the byte.
      const auto label = static_cast<std::uint8_t>(std::min(2 * ++regions, 254));
      map.BlurPositions.Set(x, y, label);
      open.push_back({x, y});
      while (!open.empty()) {
        game::Point c = open.front();
        open.pop_front();
        for (const auto& step : kSteps) {
          const int nx = c.X + step[0], ny = c.Y + step[1];
          // The bounds test has to come first, since neighbours of an edge cell lie outside the
          // grid. A label other than 0 marks a cell as already visited.
          if (!map.BlurPositions.Contains(nx, ny) || map.BlurPositions.Get(nx, ny) != 0) continue;
          // Blocked neighbours take the label too but are not queued, so the flood stops at walls.
          // A wall between two regions keeps the label of the one flooded first, and one with no
          // passable neighbour stays 0.
          map.BlurPositions.Set(nx, ny, label);
          if (map.CanMove(nx, ny)) open.push_back({nx, ny});
        }
      }
    }
  }
  return map;
}

std::vector<std::uint8_t> ColumnMajor(const game::ByteGrid& grid) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(grid.Width()) * static_cast<std::size_t>(grid.Height()));
  // Column after column: a grid 2 wide and 3 high gives (0,0), (0,1), (0,2), then (1,0), (1,1),
  // (1,2).
  for (int x = 0; x < grid.Width(); ++x)
    for (int y = 0; y < grid.Height(); ++y) bytes.push_back(grid.Get(x, y));
  return bytes;
}

void PackMap(const fs::path& folder, const fs::path& archive, bool scramble) {
  if (!fs::is_directory(folder)) throw PackError(folder.string() + " is not a folder");
  std::optional<fs::path> gridFile;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file() || e.path().extension() != ".map") continue;
    // The grid may lie at any depth, but a second one would leave it open which to use.
    if (gridFile) throw PackError(folder.string() + " has more than one .map grid");
    gridFile = e.path();
  }
  if (!gridFile) throw PackError(folder.string() + " has no .map grid");
  const fs::path description = fs::relative(*gridFile, folder).replace_extension(".xml");
  for (const fs::path& made : {description, fs::path("Obs.txt"), fs::path("Blur.txt")}) {
    // Refused up front, as a file of the same name in the folder would clash with the generated
    // one.
    if (fs::exists(folder / made)) throw PackError(fmt::format("{0} would be made from the grid", (folder / made).string()));
  }
  const GridMap grid = ReadGridMap(*gridFile);
  const game::GMapData map = MapDataOf(grid);

  // Staged beside the archive, then packed like any folder.
  struct Staging {
    fs::path dir;
    // Runs on success and on any exception below. The error code overload keeps a failed removal
    // from throwing while another error is on its way out.
    ~Staging() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
    const fs::path& path() const { return dir; }
  } staged{fs::path(archive).concat(".staging")};
  // Clears what an interrupted run may have left, so that stale files do not end up in the
  // archive.
  fs::remove_all(staged.path());
  fs::create_directories(staged.path());
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    // The grid itself is left out: the archive carries the layers made from it.
    if (!e.is_regular_file() || e.path() == *gridFile) continue;
    const fs::path to = staged.path() / fs::relative(e.path(), folder);
    fs::create_directories(to.parent_path());
    fs::copy_file(e.path(), to);
  }
  // The grid may have been the only file in its subfolder, in which case the copying above did not
  // create that folder.
  fs::create_directories((staged.path() / description).parent_path());
  engine::AtomicWriteFile(
      staged.path() / description,
      fmt::format("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Obstruction MapWidth=\"{0}\" MapHeight=\"{1}\" "
                  "OriginGridSizeXNum=\"{2}\" OriginGridSizeYNum=\"{3}\" />\n",
                  map.MapWidth, map.MapHeight, map.OriginGridSizeXNum, map.OriginGridSizeYNum));
  auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
    engine::AtomicWriteFile(staged.path() / name,
                            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  };
  write("Obs.txt", ColumnMajor(map.Obstructions));
  write("Blur.txt", ColumnMajor(map.BlurPositions));
  // Must finish before staged goes out of scope, because its destructor deletes the files being
  // packed.
  PackFolder(staged.path(), archive, scramble);
}

}  // namespace pack
