/*
 * Checks the grid reader, the labelling of regions and the map command on small grids written into
 * a temporary folder. The labelling tests pass ReadGridMap's result to MapDataOf and compare
 * single cells, while the malformed grids go through the reader alone. The last test runs the
 * whole path through Main, then unscrambles the archive and compares its entries. The scramble key
 * is set through static calls, so the fixture resets it when each test ends.
 */
#include "GridMap.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "Pack.h"
#include "engine/Archive.h"
#include "engine/AtomicFile.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/RBResourceCrypto.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// 128 bytes as 256 hexadecimal digits, byte i being (i * 7 + 3) mod 256: 03, 0A, 11 and so on. As
// 7 is odd, no byte comes twice.
const std::string kKey = [] {
  std::string hex;
  for (int i = 0; i < 128; ++i) hex += fmt::format("{:02X}", (i * 7 + 3) & 0xFF);
  return hex;
}();

struct GridMapTest : ::testing::Test {
  ~GridMapTest() override { game::RBResourceCrypto::Reset(); }
  // Takes the width from the first row, so the rows must be of equal length; a text that breaks
  // the format is written directly instead, as the test of malformed grids does.
  fs::path Write(const std::string& name, const std::vector<std::string>& rows, const std::string& eol = "\n") {
    std::string text = "type octile" + eol + "height " + std::to_string(rows.size()) + eol + "width " +
                       std::to_string(rows.empty() ? 0 : rows[0].size()) + eol + "map" + eol;
    for (const auto& r : rows) text += r + eol;
    fs::create_directories((dir / name).parent_path());
    engine::AtomicWriteFile(dir / name, text);
    return dir / name;
  }
  engine::testsupport::TempFolder dir;
};

TEST_F(GridMapTest, RegionsAreLabelledEvenInRowOrderAndABlockedCellTakesTheFirstToReachIt) {
  // Two rooms apart; the wall cell (2, 1) touches both and goes to the first; the cell (6, 3) deep
  // in the block is reached by none. Width 9 is allocated 16: the padding is blocked.
  const GridMap grid = ReadGridMap(Write("a.map", {"..@@@@@@.",
                                                   "..@@@@@@.",
                                                   "@@@@@@@@.",
                                                   "@@@@@@@@.",
                                                   "........."}, "\r\n"));
  // The grid was written with CRLF line ends, which must count neither as part of the numbers nor
  // as a cell of a row.
  ASSERT_EQ(grid.width, 9);
  ASSERT_EQ(grid.height, 5);
  const game::GMapData map = MapDataOf(grid);
  EXPECT_EQ(map.MapWidth, 180);
  EXPECT_EQ(map.MapHeight, 100);
  EXPECT_EQ(map.GridSizeXNum, 16);
  EXPECT_EQ(map.GridSizeYNum, 8);
  EXPECT_EQ(map.OriginGridSizeXNum, 9);
  EXPECT_EQ(map.BlurPositions.Get(0, 0), 2);
  EXPECT_EQ(map.BlurPositions.Get(1, 1), 2);
  EXPECT_EQ(map.BlurPositions.Get(8, 0), 4);
  EXPECT_EQ(map.BlurPositions.Get(0, 4), 4);
  EXPECT_EQ(map.BlurPositions.Get(2, 1), 2) << "a blocked cell by both: the first region";
  EXPECT_EQ(map.BlurPositions.Get(7, 1), 4);
  // All neighbours of (5, 2), columns 4 to 6 of rows 1 to 3, are blocked, so nothing can step onto
  // it; (7, 1) lies beside column 8 and takes that region's 4.
  EXPECT_EQ(map.BlurPositions.Get(5, 2), 0) << "reached by no region";
  EXPECT_EQ(map.BlurPositions.Get(9, 4), 4) << "padding beside the map";
  EXPECT_EQ(map.BlurPositions.Get(12, 6), 0);
  EXPECT_EQ(map.Obstructions.Get(0, 0), 1);
  EXPECT_EQ(map.Obstructions.Get(2, 0), 0);
  EXPECT_EQ(map.Obstructions.Get(9, 0), 0) << "padding blocked";

  // The archive's bytes: x-major at the allocated size.
  const std::vector<std::uint8_t> obs = ColumnMajor(map.Obstructions);
  ASSERT_EQ(obs.size(), 16u * 8u);
  // The index is x * 8 + y, the allocated height being the stride, so (8, 3) is byte 67.
  EXPECT_EQ(obs[0 * 8 + 4], 1);   // (0, 4)
  EXPECT_EQ(obs[2 * 8 + 0], 0);   // (2, 0)
  EXPECT_EQ(obs[8 * 8 + 3], 1);   // (8, 3)
  EXPECT_EQ(obs[9 * 8 + 0], 0);   // padding
}

TEST_F(GridMapTest, RegionsBeyondThe127thShare254) {
  // 150 single cells apart from each other on one row: every other cell is blocked.
  std::string row;
  for (int i = 0; i < 150; ++i) row += ".@";
  // The blocked second row keeps the single cells off the last allocated row, which the move model
  // never walks.
  const game::GMapData map = MapDataOf(ReadGridMap(Write("many.map", {row, std::string(row.size(), '@')})));
  EXPECT_EQ(map.BlurPositions.Get(0, 0), 2);
  // The open cell at x = 2 * k is region k + 1 with the label 2 * (k + 1): k = 126 gives 254, and
  // k = 127 would give 256, which no longer fits a byte.
  EXPECT_EQ(map.BlurPositions.Get(2 * 126, 0), 254);
  EXPECT_EQ(map.BlurPositions.Get(2 * 127, 0), 254);
  EXPECT_EQ(map.BlurPositions.Get(2 * 149, 0), 254);
}

TEST_F(GridMapTest, MalformedGridsAreRefusedNamingTheLine) {
  struct Case {
    std::string text;
    std::string says;
  };
  const Case cases[] = {
      {"type octile\nheight 2\nwidth 3\nmap\n...\n..\n", "a.map:6"},
      {"type octile\nheight 2\nwidth 3\nmap\n...\n", "ends at line 5"},
      {"type octile\nheight 0\nwidth 3\nmap\n", "a.map:2"},
      {"type octile\nheight 2\nwidth 4097\nmap\n", "a.map:3"},
      {"height 2\nwidth 3\nmap\n", "a.map:1"},
      {"type octile\nheight 1\nwidth 1\nmop\n.\n", "a.map:4"},
  };
  for (const Case& c : cases) {
    engine::AtomicWriteFile(dir / "a.map", c.text);
    try {
      ReadGridMap(dir / "a.map");
      ADD_FAILURE() << c.text;
    } catch (const PackError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST_F(GridMapTest, PackMapMakesAScrambledArchiveOfTheListsAndTheGrid) {
  Write("folder/obstruction.map", {"...", "@.."});
  engine::AtomicWriteFile(dir / "folder/zones.xml", "<ZoneList><Zones /></ZoneList>");
  engine::AtomicWriteFile(dir / "folder/Rules/Fight.xml", "<MapSetting />");
  std::vector<std::string> args = {"pack", "--key", kKey, "map", (dir / "folder").string(), (dir / "m.rpk").string()};
  // The pointers lead into the strings of args, so args must stay unchanged up to the last run of
  // Main below.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  ASSERT_EQ(Main(static_cast<int>(argv.size()), argv.data()), 0);

  std::vector<std::uint8_t> bytes = engine::testsupport::ReadBytes(dir / "m.rpk");
  game::RBResourceCrypto::SetKey(kKey);
  game::RBResourceCrypto::Decrypt(bytes);
  auto archive = engine::Archive::OpenBytes(std::move(bytes), "m.rpk");
  EXPECT_TRUE(archive->Contains("zones.xml"));
  EXPECT_TRUE(archive->Contains("Rules/Fight.xml"));
  EXPECT_FALSE(archive->Contains("obstruction.map"));
  pugi::xml_document description;
  std::optional<std::vector<std::uint8_t>> xml = archive->ReadBytes("obstruction.xml");
  ASSERT_TRUE(xml && description.load_buffer(xml->data(), xml->size()));
  pugi::xml_node root = description.document_element();
  EXPECT_EQ(root.attribute("MapWidth").as_int(), 60);
  EXPECT_EQ(root.attribute("MapHeight").as_int(), 40);
  EXPECT_EQ(root.attribute("OriginGridSizeXNum").as_int(), 3);
  EXPECT_EQ(root.attribute("OriginGridSizeYNum").as_int(), 2);
  // 4 x 2 allocated, x-major: (0,0) (0,1) (1,0) (1,1) ...
  using Bytes = std::optional<std::vector<std::uint8_t>>;
  // Two bytes per column: the '@' at (0, 1) gives the 0 in second place, and the padding column 3
  // gives the last two.
  EXPECT_EQ(archive->ReadBytes("Obs.txt"), (Bytes{{1, 0, 1, 1, 1, 1, 0, 0}}));
  // Only row 0 is walkable under the move model (the last allocated row never is); every blocked
  // cell beside it, padding included, joins its region.
  EXPECT_EQ(archive->ReadBytes("Blur.txt"), (Bytes{{2, 2, 2, 2, 2, 2, 2, 2}}));

  // The grid's made names may not be in the folder already, and there is one grid.
  engine::AtomicWriteFile(dir / "folder/Obs.txt", "x");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Main(static_cast<int>(argv.size()), argv.data()), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Obs.txt"), std::string::npos);
  fs::remove(dir / "folder/Obs.txt");
  Write("folder/second.map", {"."});
  testing::internal::CaptureStderr();
  EXPECT_EQ(Main(static_cast<int>(argv.size()), argv.data()), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("more than one"), std::string::npos);
}

}  // namespace
}  // namespace pack
