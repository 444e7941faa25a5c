// The load sequence over the packed sample configuration, and over broken copies of it.

#include "data/load/LoadConfig.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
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

// The sample's tables as the load read them, kept to name the value that changed when a digest
// does: under "== table", "@record" and then the record's values one a line, in the order
// LoaderDigest.h reads them. CLIENT_WRITE_SAMPLE_TABLES=1 writes it anew from the load.
fs::path SampleTablesFile() { return testsupport::Repository() / "src/data/load/testdata/SampleTables.txt"; }

struct KeptRecord {
  std::string key;
  std::vector<std::string> values;
};

std::map<std::string, std::vector<KeptRecord>> ReadSampleTables() {
  std::map<std::string, std::vector<KeptRecord>> tables;
  std::vector<KeptRecord>* table = nullptr;
  std::istringstream in(engine::ReadWholeFile(SampleTablesFile()));
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("== ")) {
      table = &tables[line.substr(3)];
    } else if (table && line.starts_with('@')) {
      table->push_back({line.substr(1), {}});
    } else if (table && !table->empty()) {
      table->back().values.push_back(line);
    }
  }
  return tables;
}

void WriteSampleTables(const std::vector<digest::TableDump>& tables) {
  std::ofstream out(SampleTablesFile(), std::ios::binary);
  for (const digest::TableDump& t : tables) {
    out << "== " << t.name << "\n";
    for (std::size_t i = 0; i < t.values.size(); ++i) {
      if (i == 0 || t.values[i].record != t.values[i - 1].record) out << "@" << t.values[i].record << "\n";
      out << t.values[i].text << "\n";
    }
  }
}

// "record [1002], field Name"; a table that is one record has fields only.
std::string Place(const std::string& record, const std::string& field) {
  const std::string name = field.starts_with('.') ? field.substr(1) : field;
  if (record.empty()) return fmt::format("field {0}", name);
  return name.empty() ? fmt::format("record {0}", record) : fmt::format("record {0}, field {1}", record, name);
}

// The first value read that is not as kept: where it is and both values; empty when every value
// is as kept.
std::string FirstDifference(const std::vector<KeptRecord>& kept, const std::vector<digest::Value>& read) {
  std::size_t record = 0, at = 0;  // the kept record and value the next value read meets
  for (std::size_t i = 0; i < read.size(); ++i) {
    const digest::Value& v = read[i];
    if (i == 0 || v.record != read[i - 1].record) {
      if (i > 0 && at < kept[record].values.size())
        return fmt::format("{0}: the values after it are gone", Place(read[i - 1].record, read[i - 1].field));
      if (i > 0) ++record;
      at = 0;
      if (record == kept.size()) return fmt::format("record {0} was not there", v.record);
      if (kept[record].key != v.record)
        return fmt::format("record {0} is where record {1} was", v.record, kept[record].key);
    }
    if (at == kept[record].values.size())
      return fmt::format("{0}: a value was added, {1}", Place(v.record, v.field), v.text);
    if (kept[record].values[at] != v.text)
      return fmt::format("{0}: was {1}, now {2}", Place(v.record, v.field), kept[record].values[at], v.text);
    ++at;
  }
  if (!read.empty() && at < kept[record].values.size())
    return fmt::format("{0}: the values after it are gone", Place(read.back().record, read.back().field));
  const std::size_t records = read.empty() ? 0 : record + 1;
  if (records < kept.size()) return fmt::format("record {0} is gone", kept[records].key);
  return {};
}

// The line ("[1002].Name = ...") of the value at the path the line names, or nothing.
std::string LineAt(const std::vector<digest::Value>& values, std::string_view line) {
  const std::string_view path = line.substr(0, line.find(" = "));
  for (const digest::Value& v : values)
    if (v.record.size() + v.field.size() == path.size() && path.starts_with(v.record) && path.ends_with(v.field))
      return v.Line();
  return {};
}

// Every table, record by record, as the load read it before it was made faster: a change to how
// the load reads must leave what it loads as it was. A changed table names its first changed value;
// beside each digest, one value of the table as it reads.
TEST_F(LoadConfigTest, TheSampleLoadsIntoTheSameTablesRecordForRecord) {
  Run(testsupport::SampleData());
  ASSERT_EQ(failure, "");
  struct Table {
    const char* name;
    std::uint64_t digest;
    const char* line;
  };
  const Table expected[] = {
      {"PropertiesBySymbolName", 0x2fa621f8aeac7edfull, R"(["magic_addcolddamage_v"].Name = "Băng sát ngoại công")"},
      {"PropertiesByID", 0x5d5762400bf84accull, R"([1].Name = "Phòng thủ")"},
      {"ListMonsters", 0x666ce0a501d756e8ull, R"([1001].Name = "Sói xám")"},
      {"Items", 0x45e2f017c93aa5beull, R"([1001].Name = "Mặt nạ Hắc Hổ")"},
      {"MagicAttribLevels", 0xd3c183a28e1cc706ull, R"([0].Name = "Sinh lực tối đa")"},
      {"SuiteActiveProps", 0x6c4c353acfa244bcull, R"([0].Name = "Thanh Long")"},
      {"g_anEquipActive", 0x8bc2d3cfeea16305ull, R"([0].Pos2 = 8)"},
      {"ItemValues", 0xec2ff506d3b7345dull, R"(.Magic_Combine_Def.MagicSourceDef[0].MagicName = "magic_lifemax_v")"},
      {"SignetExps", 0x21af45af5846b448ull, R"([2].UpgardeExp = 250)"},
      {"EquipRefineRecipesStone", 0x5e16ce7267eb05e5ull, R"([0].ProductEquipID = 5001)"},
      {"EquipRefineRecipes", 0x1ff1958a2766ae84ull, R"([0].ProductEquipID = 4601)"},
      {"LifeSkills", 0xbcd801c3c7ca6d66ull, R"(.TotalSkill[0].Name = "Rèn đúc")"},
      {"Series", 0xea87267fba7d9b81ull, R"([0][1] = 3)"},
      {"Skills", 0x4f351ce969373e3full, R"([101].Name = "Kiếm khí")"},
      {"SkillAttributeLists", 0xac04274c65b62076ull,
       R"(["kiem_khi"].Symbols["magic_skilldamage_p"].Values[1][2].Value = 120)"},
      {"EnchantSkills", 0x493e0b62a3515868ull, R"([1].Name = "Kiếm khí tung hoành")"},
      {"AutoSkills", 0x63c865d96ff7943full, R"([1].Name = "Phản chấn")"},
      {"ListEffects", 0x9357f255d5b70a69ull, R"([1].Description = "Choáng: không thể hành động")"},
      {"BulletConfigs", 0xcb0e2ebecaf93a46ull, R"([1].Name = "Kiếm khí")"},
      {"CharacterActionSetXML", 0x3b82df6299dfd875ull,
       R"(.MaleWind["canh_phuong"].BundleDir = "Resources/Character/Male/Wind/canh_phuong")"},
      {"CharacterActionSetLayerSort", 0x1ee3ac7aff279576ull, R"(.MaleActions["DEFAULT"].Dirs[0][0] = 16)"},
      {"MonsterActionSetXML", 0x70767c38d73b19d9ull,
       R"(.Monsters["monster_bandit"].BundleDir = "Resources/Monster/monster_bandit")"},
      {"BulletActionSetXML", 0xbb093de2fe109f21ull, R"(.SoundBundleDir = "Resources/Sound/BulletSound.rpk")"},
      {"WeaponEnhanceConfigXMLs", 0xad77c8987323fdedull,
       R"([5].EffectsBySeries[0].EffectsByLevel[0].BodyGlowThreshold = 10)"},
      {"ActionNames", 0xd26d5bd3d9924abdull, R"(["dao_ngan"].Actions[1].Normal = "đứng_chiến_đao")"},
      {"MaleSounds", 0x0da38708bcd9c2e4ull, R"(["bi_thuong"].SoundName = "trung_don_nam")"},
      {"FemaleSounds", 0xb9d2fe1228f2e772ull, R"(["bi_thuong"].SoundName = "trung_don_nu")"},
      {"MonsterSounds", 0xa8a7a4b5c7c86ddbull, R"(["monster_bandit"].Wound = "tac_keu.wav")"},
      {"BulletSounds", 0x060dc2e6929c0b4full, R"([101].SoundFly = "hoa_cau_bay")"},
      {"Maps", 0x8d8c5e4d22e13744ull, R"([1].Name = "Thành Bắc Sơn")"},
      {"AutoPaths", 0x428d7c9a523cdbe1ull, R"(.MapGroups[-1].Name = "Thành thị")"},
      {"WorldMap", 0xe3eb9078932cd311ull, R"(.WorldMap.ImageFileName = "world_map")"},
      {"CrossServerMap", 0x1ac1df99257d0c7aull, R"(.Maps[0].MapName = "Chiến trường Liên đấu")"},
      {"ColonyMaps", 0xb104d2151b3f2191ull, R"([101].Type = "Dã ngoại")"},
      {"Tasks", 0x38472dfde1c18ec8ull, R"([100].Title = "Nhập môn giang hồ")"},
      {"Factions", 0x4ff5071914e6f055ull, R"([1].Name = "Thiếu Lâm")"},
      {"FactionIntros", 0x197110259cfee7bcull, R"([1].Description = "Thiên hạ võ công xuất Thiếu Lâm.")"},
      {"RoleAvartas", 0xac9fefe0d1ce4819ull, R"([1].Name = "Thiếu hiệp")"},
      {"PetConfig", 0xd5301e2c2e5f8cf5ull, R"(.MaxLevel = 100)"},
      {"ListPets", 0x2957e73620344935ull, R"([1].Name = "Thỏ trắng")"},
      {"RoleTitles", 0x11836eb0e0e9a83bull, R"([1].Text = "Tân thủ giang hồ")"},
      {"SpecialTitles", 0x576a8d6f26c66eb1ull, R"([0].BundleDir = "Resources/UI/SpecialTitle.rpk")"},
      {"MantleTitles", 0x0e51143b6d4447a1ull, R"([0].BundleDir = "Resources/UI/MantleTitle.rpk")"},
      {"OfficeTitles", 0xe1d0cc7084c78940ull, R"([0].BundleDir = "Resources/UI/OfficeTitle.rpk")"},
      {"Activities", 0xebefeafada5f27ccull, R"([1].ActivityName = "Tống Kim đại chiến")"},
      {"Reputes", 0x2dd08f40edc912a8ull, R"(.Camp[0].Name = "Chính phái")"},
      {"PlayerPrays", 0xd5a1e4bfff58d5e3ull, R"(["1_1_1"].PrayWord = "Đại cát đại lợi")"},
      {"SeashellCircleInfo", 0x7c417cfb9a837149ull, R"(.Cells[0].Name = "Điểm thu thập")"},
      {"ElementXML", 0xc9b6b45273b0a51bull, R"(.BundleDir = "Resources/UI/Elemental.rpk")"},
      {"Elements", 0xdaa123fdbf2acc96ull, R"([1].Name = "Kim")"},
      {"SoundBundleDirs", 0x5c8eff01539e3a8bull, R"([0] = "Resources/Sound/CharacterSound.rpk")"},
  };
  const std::vector<digest::TableDump> actual = digest::Tables();
  if (std::getenv("CLIENT_WRITE_SAMPLE_TABLES")) WriteSampleTables(actual);
  std::map<std::string, std::vector<KeptRecord>> kept = ReadSampleTables();
  ASSERT_EQ(actual.size(), std::size(expected));
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const Table& e = expected[i];
    const digest::TableDump& t = actual[i];
    EXPECT_EQ(t.name, e.name);
    const std::string changed = FirstDifference(kept[t.name], t.values);
    EXPECT_EQ(t.digest, e.digest) << e.name << " is not as it was (" << fmt::format("0x{0:016x}ull", t.digest)
                                  << " now): " << changed;
    if (t.digest == e.digest) {
      EXPECT_TRUE(changed.empty()) << e.name << ": " << SampleTablesFile().filename().string()
                                   << " is not as the load reads it (" << changed
                                   << "); CLIENT_WRITE_SAMPLE_TABLES=1 writes it anew";
    }
    EXPECT_EQ(LineAt(t.values, e.line), e.line) << e.name;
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
