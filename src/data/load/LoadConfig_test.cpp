// The load sequence over the packed sample configuration, and over broken copies of it.

#include "data/load/LoadConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/ActionSets.h"
#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "data/PropertyDefine.h"
#include "data/SkillData.h"
#include "data/load/testdata/LoaderDigest.h"
#include "engine/Archive.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/DownloadResource.h"
#include "shell/FirstScene.h"
#include "shell/MainGame.h"
#include "shell/RBResourceChecker.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RBResourceManager.h"
#include "shell/ResetGameState.h"
#include "shell/SampleDataTestSupport.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/MonsterAnimationManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using engine::testsupport::StepUntil;
using UI::MessageBox::UIMessageBox;

const auto SampleKey = testsupport::SampleResourceKey;

struct Report {
  int percent;
  std::string text;
  std::int64_t frame;
};

struct LoadConfigTest : ::testing::Test {
  LoadConfigTest() {
    engine::Log::SetEcho(false);
    ResetGameState();
    RBResourceCrypto::SetKey(SampleKey());
  }
  ~LoadConfigTest() override {
    ResetGameState();
    engine::Log::SetEcho(true);
  }

  // Runs the sequence with its built-in data under `builtIn` until it finished, failed, or
  // `frames` frames passed.
  void Run(const fs::path& builtIn, bool listen = true, int frames = 4000) {
    engine::ApplicationConfig c;
    c.persistentDataPath = dir / "persistent";
    c.builtInDataPath = builtIn;
    loop.reset();  // one application at a time
    loop = std::make_unique<engine::TestLoop>(c);
    FirstScene::BuildMainCanvas(*loop->scene().CreateObject("Scene"));
    loop->scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
    auto* object = loop->scene().CreateObject("LoadConfig");
    auto* load = object->AddComponent<LoadConfig>();
    if (listen) {
      load->OnProgressBarReport = [this](int p, const std::string& t) {
        reports.push_back({p, t, engine::Time::frameCount()});
      };
      load->OnLoadFinish = [this] { finishedAfter = static_cast<int>(reports.size()); };
      load->OnLoadFailed = [this](const std::string& f) { failure = f; };
    }
    int frame = 0;
    StepUntil(*loop, [&] { return !loop->scene().Find("LoadConfig") || !failure.empty() || ++frame > frames; });
  }
  std::vector<int> Percents() const {
    std::vector<int> p;
    for (const Report& r : reports) p.push_back(r.percent);
    return p;
  }
  // A scrambled configuration archive of the sample's files as changed, in its own data folder.
  fs::path BrokenCopy(const std::function<void(std::map<std::string, std::string>&)>& change) {
    std::map<std::string, std::string> files = testsupport::SampleConfigFiles();
    change(files);
    json entries = json::array();
    for (const auto& [name, text] : files) entries.push_back({{"name", name}, {"text", text}});
    fs::path builtIn = dir / "broken";
    fs::create_directories(builtIn / "Data");
    engine::testsupport::MakeZip(builtIn / "Data/Config.rpk", entries, SampleKey());
    return builtIn;
  }

  engine::testsupport::TempFolder dir;
  std::unique_ptr<engine::TestLoop> loop;
  std::vector<Report> reports;
  int finishedAfter = -1;
  std::string failure;
};

TEST_F(LoadConfigTest, TheSampleLoadsFrameByFrameWithTheExactReports) {
  Run(testsupport::SampleData());
  ASSERT_EQ(failure, "");
  ASSERT_EQ(loop->scene().Find("LoadConfig"), nullptr) << "the object goes when the load is done";
  EXPECT_EQ(Percents(), (std::vector<int>{0,  1,  2,  3,  4,  5,  6,  10, 12, 16, 18, 20, 23, 24, 25, 30, 31, 32, 33,
                                          35, 36, 37, 38, 39, 40, 41, 42, 45, 50, 90, 94, 95, 96, 97, 98, 99, 100, 100}));
  EXPECT_EQ(finishedAfter, static_cast<int>(reports.size()) - 1) << "the end listener runs before the last report";
  for (std::size_t i = 0; i + 1 < reports.size(); ++i) {
    EXPECT_EQ(reports[i].text, "Đang đọc dữ liệu, xin đợi giây lát...");
    if (i > 0) {
      EXPECT_LT(reports[i - 1].frame, reports[i].frame) << "one group of files per frame, at " << i;
    }
  }
  EXPECT_EQ(reports.back().text, "Tải xuống dữ liệu hoàn tất...");

  // A later record replaces an earlier one in its place; an NPC replaces the monster of its id.
  std::vector<std::pair<int, std::string>> monsters;
  for (const auto& [id, m] : Loader::ListMonsters) monsters.emplace_back(id, m.Name);
  EXPECT_EQ(monsters, (std::vector<std::pair<int, std::string>>{
                          {1001, "Sói xám"}, {1002, "Hổ vằn"}, {1003, "Sơn tặc"}, {2001, "Võ sư"}, {3001, "Tiệm tạp hóa"},
                          {3002, "Xa phu"}}));
  const MonsterDataXML* tiger = Loader::ListMonsters.Find(1002);
  ASSERT_NE(tiger, nullptr);
  EXPECT_EQ(tiger->ResID, "monster_tiger2");
  EXPECT_EQ(tiger->ThuPhuc, 2);
  EXPECT_EQ(Loader::ListMonsters.Find(2001)->ThuPhuc, 0) << "NPCs leave it 0";
  EXPECT_EQ(PropertyDefine::PropertiesByID.size(), 15u);
  EXPECT_TRUE(PropertyDefine::PropertiesBySymbolName.contains("magic_lifemax_v"));

  // Every table of the registry is filled.
  const std::vector<std::pair<const char*, bool>> filled = {
      {"Items", !Loader::Items.empty()},
      {"MagicAttribLevels", !Loader::MagicAttribLevels.empty()},
      {"SuiteActiveProps", !Loader::SuiteActiveProps.empty()},
      {"g_anEquipActive", !Loader::g_anEquipActive.empty()},
      {"ItemValues", Loader::ItemValues != nullptr},
      {"SignetExps", !Loader::SignetExps.empty()},
      {"EquipRefineRecipesStone", !Loader::EquipRefineRecipesStone.empty()},
      {"EquipRefineRecipes", !Loader::EquipRefineRecipes.empty()},
      {"LifeSkills", Loader::LifeSkills != nullptr},
      {"g_nAccrueSeries", Loader::g_nAccrueSeries[1] != 0},
      {"Skills", !Loader::Skills.empty()},
      {"SkillAttributeLists", !Loader::SkillAttributeLists.empty()},
      {"EnchantSkills", !Loader::EnchantSkills.empty()},
      {"AutoSkills", !Loader::AutoSkills.empty()},
      {"ListEffects", !Loader::ListEffects.empty()},
      {"BulletConfigs", !Loader::BulletConfigs.empty()},
      {"CharacterActionSetXML", Loader::CharacterActionSetXML != nullptr},
      {"CharacterActionSetLayerSort", Loader::CharacterActionSetLayerSort != nullptr},
      {"MonsterActionSetXML", Loader::MonsterActionSetXML != nullptr},
      {"BulletActionSetXML", Loader::BulletActionSetXML != nullptr},
      {"WeaponEnhanceConfigXMLs", !Loader::WeaponEnhanceConfigXMLs.empty()},
      {"ActionNames", !CharacterAnimationManager::Instance().ActionNames.empty()},
      {"MaleSounds", !CharacterAnimationManager::Instance().MaleSounds.empty()},
      {"MonsterSounds", !MonsterAnimationManager::Instance().Sounds.empty()},
      {"BulletSounds", !BulletAnimationManager::Instance().Sounds.empty()},
      {"Maps", !Loader::Maps.empty()},
      {"AutoPaths", Loader::AutoPaths != nullptr},
      {"WorldMap", Loader::WorldMap != nullptr},
      {"CrossServerMap", Loader::CrossServerMap != nullptr},
      {"ColonyMaps", !Loader::ColonyMaps.empty()},
      {"Tasks", !Loader::Tasks.empty()},
      {"Factions", !Loader::Factions.empty()},
      {"FactionIntros", !Loader::FactionIntros.empty()},
      {"RoleAvartas", !Loader::RoleAvartas.empty()},
      {"PetConfig", Loader::PetConfig != nullptr},
      {"ListPets", !Loader::ListPets.empty()},
      {"RoleTitles", !Loader::RoleTitles.empty()},
      {"SpecialTitles", !Loader::SpecialTitles.empty()},
      {"MantleTitles", !Loader::MantleTitles.empty()},
      {"OfficeTitles", !Loader::OfficeTitles.empty()},
      {"Activities", !Loader::Activities.empty()},
      {"Reputes", Loader::Reputes != nullptr},
      {"PlayerPrays", !Loader::PlayerPrays.empty()},
      {"SeashellCircleInfo", Loader::SeashellCircleInfo != nullptr},
      {"ElementXML", Loader::ElementXML != nullptr},
      {"Elements", Loader::Elements.size() == 5},
      {"CharacterActionSetSoundBundleDir", !Loader::CharacterActionSetSoundBundleDir.empty()},
      {"MonsterActionSetSoundBundleDir", !Loader::MonsterActionSetSoundBundleDir.empty()},
      {"SkillCastSoundBundleDir", !Loader::SkillCastSoundBundleDir.empty()},
  };
  for (const auto& [table, ok] : filled) EXPECT_TRUE(ok) << table << " is empty";
  const ElementData* metal = Loader::Elements.Find(Enum::Elemental::METAL);
  ASSERT_NE(metal, nullptr);
  EXPECT_NE(metal->SmallSprite, nullptr) << "the element pictures were matched";

  RBResourceManager* cache = RBResourceManager::Instance();
  ASSERT_NE(cache, nullptr);
  for (const std::string& sounds : {std::string("Resources/Sound/SkillCastSound.rpk"), Loader::CharacterActionSetSoundBundleDir,
                                    Loader::MonsterActionSetSoundBundleDir, Loader::BulletActionSetXML->SoundBundleDir})
    EXPECT_TRUE(cache->HasBundle(sounds)) << sounds;
  EXPECT_TRUE(cache->HasAsset("Resources/Item/MapSprite.rpk", "MapSprite"));
  auto sprites = cache->GetSubAssets("Resources/Item/MapSprite.rpk", "MapSprite");
  ASSERT_NE(sprites, nullptr);
  EXPECT_EQ(sprites->size(), 5u);
  EXPECT_TRUE(sprites->contains("hoicham_nho")) << "the ground picture of an item without its own";
}

// Every table, record by record, as the load read it before it was made faster: a change to how
// the load reads must leave what it loads as it was.
TEST_F(LoadConfigTest, TheSampleLoadsIntoTheSameTablesRecordForRecord) {
  Run(testsupport::SampleData());
  ASSERT_EQ(failure, "");
  const std::vector<std::pair<std::string, std::uint64_t>> expected = {
      {"PropertiesBySymbolName", 0x2fa621f8aeac7edfull},
      {"PropertiesByID", 0x5d5762400bf84accull},
      {"ListMonsters", 0x666ce0a501d756e8ull},
      {"Items", 0x45e2f017c93aa5beull},
      {"MagicAttribLevels", 0xd3c183a28e1cc706ull},
      {"SuiteActiveProps", 0x6c4c353acfa244bcull},
      {"g_anEquipActive", 0x8bc2d3cfeea16305ull},
      {"ItemValues", 0xec2ff506d3b7345dull},
      {"SignetExps", 0x21af45af5846b448ull},
      {"EquipRefineRecipesStone", 0x5e16ce7267eb05e5ull},
      {"EquipRefineRecipes", 0x1ff1958a2766ae84ull},
      {"LifeSkills", 0xbcd801c3c7ca6d66ull},
      {"Series", 0xea87267fba7d9b81ull},
      {"Skills", 0x30bfe7d4088257a9ull},
      {"SkillAttributeLists", 0xac04274c65b62076ull},
      {"EnchantSkills", 0x493e0b62a3515868ull},
      {"AutoSkills", 0x63c865d96ff7943full},
      {"ListEffects", 0x9357f255d5b70a69ull},
      {"BulletConfigs", 0xcb0e2ebecaf93a46ull},
      {"CharacterActionSetXML", 0x3b82df6299dfd875ull},
      {"CharacterActionSetLayerSort", 0x1ee3ac7aff279576ull},
      {"MonsterActionSetXML", 0x70767c38d73b19d9ull},
      {"BulletActionSetXML", 0xbb093de2fe109f21ull},
      {"WeaponEnhanceConfigXMLs", 0xad77c8987323fdedull},
      {"ActionNames", 0xd26d5bd3d9924abdull},
      {"MaleSounds", 0x0da38708bcd9c2e4ull},
      {"FemaleSounds", 0xb9d2fe1228f2e772ull},
      {"MonsterSounds", 0xa8a7a4b5c7c86ddbull},
      {"BulletSounds", 0x060dc2e6929c0b4full},
      {"Maps", 0x8d8c5e4d22e13744ull},
      {"AutoPaths", 0x428d7c9a523cdbe1ull},
      {"WorldMap", 0xe3eb9078932cd311ull},
      {"CrossServerMap", 0x1ac1df99257d0c7aull},
      {"ColonyMaps", 0x5fea456cfe8ff8efull},
      {"Tasks", 0x38472dfde1c18ec8ull},
      {"Factions", 0x4ff5071914e6f055ull},
      {"FactionIntros", 0x197110259cfee7bcull},
      {"RoleAvartas", 0xac9fefe0d1ce4819ull},
      {"PetConfig", 0xd5301e2c2e5f8cf5ull},
      {"ListPets", 0x2957e73620344935ull},
      {"RoleTitles", 0x11836eb0e0e9a83bull},
      {"SpecialTitles", 0x576a8d6f26c66eb1ull},
      {"MantleTitles", 0x0e51143b6d4447a1ull},
      {"OfficeTitles", 0xe1d0cc7084c78940ull},
      {"Activities", 0xebefeafada5f27ccull},
      {"Reputes", 0x2dd08f40edc912a8ull},
      {"PlayerPrays", 0xd5a1e4bfff58d5e3ull},
      {"SeashellCircleInfo", 0x7c417cfb9a837149ull},
      {"ElementXML", 0xc9b6b45273b0a51bull},
      {"Elements", 0xdaa123fdbf2acc96ull},
      {"SoundBundleDirs", 0x5c8eff01539e3a8bull},
  };
  const std::vector<std::pair<std::string, std::uint64_t>> actual = digest::TableDigests();
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].first, expected[i].first);
    EXPECT_EQ(actual[i].second, expected[i].second) << expected[i].first << " is not as it was";
  }
}

// The pictures the map view reads are cut as each record cuts its map; the gates' minimap icon is in
// the main interface's atlas.
TEST_F(LoadConfigTest, EverySampleMapHasItsPartsMinimapAndMusic) {
  Run(testsupport::SampleData());
  ASSERT_EQ(failure, "");
  const fs::path data = testsupport::SampleData() / "Data";
  ASSERT_FALSE(Loader::Maps.empty());
  for (const auto& [id, map] : Loader::Maps) {
    SCOPED_TRACE(map.Code);
    const fs::path images = data / "Resources/Map" / map.Code / "Image";
    const std::int64_t parts = static_cast<std::int64_t>(map.HorizontalCount) * map.VerticalCount;
    std::int64_t found = 0;
    for (const auto& e : fs::directory_iterator(images)) found += e.path().stem() != "Minimap";
    EXPECT_EQ(found, parts);
    for (const std::string& name : {std::string("1"), std::to_string(parts), std::string("Minimap")}) {
      auto archive = engine::Archive::OpenFile(images / (name + ".rpk"));
      EXPECT_TRUE(archive->LoadAsset(name, engine::AssetKind::Sprite)) << name;
    }
    EXPECT_TRUE(engine::Archive::OpenFile(data / map.MusicBundle)->LoadAsset("Music", engine::AssetKind::Sound));
  }
  auto ui = engine::Archive::OpenFile(data / "Resources/UI/MainGame/MainUI.rpk");
  std::vector<std::string> names;
  for (const auto& asset : ui->LoadAssetWithSubAssets("MainUI", engine::AssetKind::Sprite)) names.push_back(asset->name());
  for (const char* icon : {"Teleport Icon", "Leader Icon"})
    EXPECT_NE(std::find(names.begin(), names.end(), icon), names.end()) << icon;
}

TEST_F(LoadConfigTest, WithoutListenersTheLoadStillCompletes) {
  Run(testsupport::SampleData(), false);
  EXPECT_EQ(loop->scene().Find("LoadConfig"), nullptr);
  EXPECT_EQ(Loader::ListMonsters.size(), 6u);
}

TEST_F(LoadConfigTest, ABrokenFileStopsTheLoadWithAFailureNamingIt) {
  struct Case {
    std::string name;
    std::function<void(std::map<std::string, std::string>&)> change;
    std::string failure;
    int lastPercent;
    std::size_t monstersKept;  // the tables keep what loaded before the failure
  };
  const std::string monsters = "Assets/Config/Monster.xml";
  const std::vector<Case> cases = {
      {"missing file", [](auto& f) { f.erase("Assets/Config/Npc.xml"); },
       "Config.rpk: Assets/Config/Npc.xml: the file is not in the archive", 16, 4},
      {"corrupt entry", [&](auto& f) { f[monsters] = "<Monsters><Monster ID=\"1\"></Monsters>"; },
       "Config.rpk: Assets/Config/Monster.xml: the file is not well-formed XML", 12, 0},
      {"missing attribute", [&](auto& f) { f[monsters] = "<M><Monster ID=\"7\" Name=\"a\" ResName=\"r\"/></M>"; },
       "Config.rpk: Assets/Config/Monster.xml: <Monster ID=\"7\">: attribute \"ThuPhuc\" is missing", 12, 0},
      {"number out of range",
       [&](auto& f) { f[monsters] = "<M><Monster ID=\"2147483648\" Name=\"a\" ResName=\"r\" ThuPhuc=\"0\"/></M>"; },
       "Config.rpk: Assets/Config/Monster.xml: <Monster ID=\"2147483648\">: attribute \"ID\" = \"2147483648\" is not a "
       "32-bit integer",
       12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    failure.clear();
    finishedAfter = -1;
    Loader::Reset();
    fs::path builtIn = BrokenCopy(c.change);
    Run(builtIn);
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(finishedAfter, -1);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().percent, c.lastPercent);
    EXPECT_EQ(Loader::ListMonsters.size(), c.monstersKept);
    fs::remove_all(builtIn);
  }
}

TEST_F(LoadConfigTest, AnUnreachableArchiveShowsTheBoxAndWaits) {
  fs::create_directories(dir / "empty");
  Run(dir / "empty", true, 200);
  EXPECT_EQ(Percents(), std::vector<int>{0});
  EXPECT_EQ(finishedAfter, -1);
  EXPECT_EQ(failure, "");
  UIMessageBox& box = *CanvasManager::Instance()->UIMessageBox;
  EXPECT_TRUE(box.Visible());
  EXPECT_EQ(box.Title, "Lỗi tải dữ liệu");
  EXPECT_EQ(box.Content, "Không thể tải dữ liệu từ file Config.rpk. Hãy kiểm tra!");
  EXPECT_NE(loop->scene().Find("LoadConfig"), nullptr);
  EXPECT_EQ(loop->app().exitCode(), MainGame::kFatalExitCode) << "the box has no button: whatever ends the run";
}

// The configuration archive overwritten on the device: the box stays as it was, the run ends as a
// failure, and the next start's update check lists again what brings the archive.
TEST_F(LoadConfigTest, ADamagedArchiveIsListedForTheNextStartToDownloadAgain) {
  const std::string notice = R"(<File ID="1" FileSize="3" Name="Thông báo.txt" IsEncryption="False" MD5="n" />)";
  const std::string config = R"(<File ID="2" FileSize="3" Name="Data/Config.rpk" IsEncryption="False" MD5="c" />)";
  const std::string zips =
      R"(<Zip ID="1" FileSize="9" Name="SampleData.zip" Flag="0" IsMap="False" IsFistDownload="True" MD5="s" />)"
      R"(<Zip ID="2" FileSize="9" Name="Data/Resources/Map/BacSon.zip" Flag="1" IsMap="True" IsFistDownload="True" )"
      R"(MD5="m" />)"
      R"(<Zip ID="3" FileSize="9" Name="Later.zip" Flag="0" IsMap="False" IsFistDownload="False" MD5="l" />)";
  struct Case {
    const char* name;
    std::string list;  // the server's, downloaded whole before: the local list is the same
    std::vector<std::string> again;
  };
  const Case cases[] = {
      {"a plain file brings it", notice + config + zips, {"Data/Config.rpk"}},
      // The packed updates of the first start that are not maps may each hold it.
      {"packed updates bring it", notice + zips, {"SampleData.zip"}},
  };
  engine::Settings::Instance().LoadTexts(R"({"downloadFolderIPhone": "IOS", "downloadFolderOther": "Android"})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string list = "<UpdateList>" + c.list + "</UpdateList>";
    engine::TempFolder server("server");
    fs::create_directories(server / "Android");
    std::ofstream(server / "Android/UpdateList.xml") << list;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(list.c_str()));
    MainGame::GameInfo = std::make_shared<GameInfo>();
    MainGame::GameInfo->URL = "file://" + (server.path() / "").string();
    MainGame::GameInfo->FileUpdateURL = "UpdateList.xml";
    MainGame::UpdateFiles = std::make_shared<UpdateFiles>(UpdateFiles::Parse(doc.document_element()));
    fs::create_directories(dir / "persistent/Data");
    std::ofstream(dir / "persistent/Data/Config.rpk") << "overwritten";  // over the downloaded copy

    Run(testsupport::SampleData(), true, 200);
    UIMessageBox& box = *CanvasManager::Instance()->UIMessageBox;
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(box.Content, "Không thể tải dữ liệu từ file Config.rpk. Hãy kiểm tra!");
    EXPECT_FALSE(box.ShowButtonOK || box.ShowButtonCancel);
    EXPECT_EQ(loop->app().exitCode(), MainGame::kFatalExitCode) << "whatever ends the run ends a failure";
    std::string errors;
    for (const auto& file : fs::directory_iterator(dir / "persistent/log"))
      if (file.path().filename().string().starts_with("Error_")) errors += engine::ReadWholeFile(file.path());
    const std::string cause = "LoadConfig: Config.rpk cannot be loaded: ";
    const std::size_t at = errors.find(cause);
    ASSERT_NE(at, std::string::npos) << errors;
    const std::string line = errors.substr(at, errors.find('\n', at) - at);
    EXPECT_NE(line.find("cannot be opened: "), std::string::npos) << line;
    EXPECT_FALSE(line.ends_with(": ")) << "the reason is named: " << line;

    // The next start compares its saved list with the server's.
    loop.reset();
    engine::ApplicationConfig next;
    next.persistentDataPath = dir / "persistent";
    engine::TestLoop start(next);
    std::optional<UpdateFiles> toDownload;
    auto* reader = start.scene().CreateObject("DownloadResource")->AddComponent<DownloadResource>();
    reader->Done = [&](const UpdateFiles&, const UpdateFiles& listed) { toDownload = listed; };
    ASSERT_TRUE(StepUntil(start, [&] { return toDownload.has_value(); }));
    std::vector<std::string> again;
    for (const auto& f : toDownload->Files) again.push_back(f.FileName);
    for (const auto& z : toDownload->ZipFiles) again.push_back(z.FileName);
    EXPECT_EQ(again, c.again);
    fs::remove_all(dir / "persistent");
    ResetGameState();
    RBResourceCrypto::SetKey(SampleKey());
  }
  engine::Settings::Instance().Reset();
}

TEST_F(LoadConfigTest, AResidentArchiveThereButDamagedIsListedForTheNextStartAMissingOneIsNot) {
  const std::string name = "Data/Resources/Item/MapSprite.rpk";
  struct Case {
    const char* name;
    bool damaged;  // else missing from both folders
    std::string md5;
  };
  for (const Case& c : {Case{"damaged", true, RBResourceChecker::kDownloadAgain}, Case{"missing", false, "s"}}) {
    SCOPED_TRACE(c.name);
    fs::path builtIn = dir / "builtin";
    fs::copy(testsupport::SampleData(), builtIn, fs::copy_options::recursive);
    if (c.damaged) {
      fs::create_directories((dir / "persistent" / name).parent_path());
      std::ofstream(dir / "persistent" / name) << "overwritten";
    } else {
      fs::remove(builtIn / name);
    }
    UpdateZipFile sample;
    sample.ID = 1;
    sample.FileName = "SampleData.zip";
    sample.IsFirstDownload = true;
    sample.MD5 = "s";
    MainGame::GameInfo = std::make_shared<GameInfo>();
    MainGame::GameInfo->FileUpdateURL = "UpdateList.xml";
    MainGame::UpdateFiles = std::make_shared<UpdateFiles>();
    MainGame::UpdateFiles->ZipFiles.push_back(sample);
    Run(builtIn);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(loop->scene().Find("LoadConfig"), nullptr) << "the load finishes without it";
    EXPECT_EQ(MainGame::UpdateFiles->ZipFiles.at(0).MD5, c.md5);
    loop.reset();
    fs::remove_all(dir / "persistent");
    fs::remove_all(builtIn);
    ResetGameState();
    RBResourceCrypto::SetKey(SampleKey());
  }
}

TEST_F(LoadConfigTest, WithoutTheElementPicturesTheLoadStillFinishes) {
  fs::path builtIn = dir / "no-pictures";
  fs::copy(testsupport::SampleData(), builtIn, fs::copy_options::recursive);
  fs::remove(builtIn / "Data/Resources/UI/Elemental.rpk");
  Run(builtIn);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(loop->scene().Find("LoadConfig"), nullptr);
  EXPECT_EQ(finishedAfter, 37);
}

}  // namespace
}  // namespace game
