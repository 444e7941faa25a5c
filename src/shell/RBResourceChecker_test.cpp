#include "shell/RBResourceChecker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/MainGame.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

struct RBResourceCheckerTest : ::testing::Test {
  RBResourceCheckerTest() {
    AddMap(1, "Resources/Map/Downloaded/Image");
    AddMap(2, "Resources/Map/BuiltIn/Image");
    AddMap(3, "Resources/Map/Missing/Image");
    AddMap(4, "Assets/Resources/Map/Downloaded/Image/Parts");  // matched anywhere in the text
    AddMap(5, "Resources\\Map\\Downloaded\\Image");            // no match: the maps' parent folder
    AddMap(6, "Resources/Map/../Image");                       // no match either
    std::filesystem::create_directories(persistent / "Data/Resources/Map/Downloaded");
    std::filesystem::create_directories(builtIn / "Data/Resources/Map/BuiltIn");
  }
  ~RBResourceCheckerTest() override { ResetGameState(); }

  static void AddMap(int id, const char* imageFolder) {
    Config::Map map;
    map.ID = id;
    map.ImageFolder = imageFolder;
    Loader::Maps.Set(id, map);
  }
  static engine::ApplicationConfig Config(const std::filesystem::path& persistentPath,
                                          const std::filesystem::path& builtInPath, engine::RuntimePlatform platform) {
    engine::ApplicationConfig c;
    c.persistentDataPath = persistentPath;
    c.builtInDataPath = builtInPath;
    c.platform = platform;
    return c;
  }

  engine::TempFolder persistent{"persistent"}, builtIn{"builtin"};
};

TEST_F(RBResourceCheckerTest, AMapIsPresentWhenItsPictureFolderIsInEitherDataFolder) {
  // Android and iPhone address local files as "file:///...", the others as plain paths.
  for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android,
                        engine::RuntimePlatform::IPhonePlayer}) {
    SCOPED_TRACE(static_cast<int>(platform));
    engine::TestLoop loop(Config(persistent.path(), builtIn.path(), platform));
    EXPECT_TRUE(RBResourceChecker::IsMapResExist(1));
    EXPECT_TRUE(RBResourceChecker::IsMapResExist(2));
    EXPECT_FALSE(RBResourceChecker::IsMapResExist(3));
    EXPECT_TRUE(RBResourceChecker::IsMapResExist(4));
    EXPECT_TRUE(RBResourceChecker::IsMapResExist(99)) << "unknown to the game data";
  }
  engine::TempFolder empty{"empty"};
  engine::TestLoop loop(Config(empty.path(), empty.path(), engine::RuntimePlatform::LinuxPlayer));
  EXPECT_FALSE(RBResourceChecker::IsMapResExist(5));
  EXPECT_FALSE(RBResourceChecker::IsMapResExist(6));
  std::filesystem::create_directories(empty / "Data/Resources/Map");
  EXPECT_TRUE(RBResourceChecker::IsMapResExist(5));
  EXPECT_TRUE(RBResourceChecker::IsMapResExist(6));
}

TEST_F(RBResourceCheckerTest, MissingMapArchivesAreTheDeferredMapZipsWhoseMapIsAbsent) {
  engine::TestLoop loop(Config(persistent.path(), builtIn.path(), engine::RuntimePlatform::LinuxPlayer));
  EXPECT_TRUE(RBResourceChecker::GetListMissingMapResources().empty()) << "no deferred list yet";
  MainGame::ListUpdateLaterFiles = std::make_shared<UpdateFiles>();
  auto add = [](int id, int mapCode, bool isMap) {
    UpdateZipFile zip;
    zip.ID = id;
    zip.Flag = mapCode;
    zip.IsMap = isMap;
    MainGame::ListUpdateLaterFiles->ZipFiles.push_back(zip);
  };
  add(10, 3, true);   // missing
  add(11, 1, true);   // present
  add(12, 3, false);  // not a map archive
  add(13, 99, true);  // unknown map: present
  add(14, 6, true);   // no named folder: the maps' parent folder, which is there
  std::vector<int> ids;
  for (const UpdateZipFile& zip : RBResourceChecker::GetListMissingMapResources()) ids.push_back(zip.ID);
  EXPECT_EQ(ids, (std::vector<int>{10}));
}

}  // namespace
}  // namespace game
