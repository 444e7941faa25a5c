#include "shell/RBZipFileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The refusals themselves are the archive's (Archive_test); here: they come back as false with a
// line naming the archive, and nothing is written.
TEST(RBZipFileManager, UnpacksATrimmedPathAndFailsWithALineNamingTheArchive) {
  engine::TempFolder dir;
  engine::CapturedLog log("unzip");
  fs::create_directories(dir / "elsewhere");
  engine::testsupport::MakeZip(dir / "good.zip", json::array({{{"name", "Data\\Map\\a.txt"}, {"text", "a"}}}));
  EXPECT_TRUE(RBZipFileManager::UnZipFile("  " + (dir / "good.zip").string() + "\t", (dir / "out").string()));
  EXPECT_EQ(engine::ReadWholeFile(dir / "out/Data/Map/a.txt"), "a");

  // One refused entry after a good one: the whole archive is refused before anything is written.
  engine::testsupport::MakeZip(dir / "slip.zip", json::array({{{"name", "first.txt"}, {"text", "1"}},
                                                              {{"name", "..\\elsewhere\\up.txt"}, {"text", "x"}}}));
  EXPECT_FALSE(RBZipFileManager::UnZipFile((dir / "slip.zip").string(), (dir / "out").string()));
  EXPECT_FALSE(fs::exists(dir / "out/first.txt"));
  EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
  std::ofstream(dir / "broken.zip") << "not a zip at all";
  EXPECT_FALSE(RBZipFileManager::UnZipFile((dir / "broken.zip").string(), (dir / "out").string()));
  std::string errors = log.Text("Error");
  EXPECT_NE(errors.find("cannot unpack " + (dir / "slip.zip").string()), std::string::npos) << errors;
  EXPECT_NE(errors.find("cannot unpack " + (dir / "broken.zip").string()), std::string::npos) << errors;
}

}  // namespace
}  // namespace game
