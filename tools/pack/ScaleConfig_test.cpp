// The game-scale configuration: its sizes, the same bytes from the same sample, and every reference
// exactly as valid as in the sample.

#include "ScaleConfig.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "Pack.h"
#include "data/ActionSets.h"
#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/load/LoadConfig.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "data/SkillData.h"
#include "engine/Archive.h"
#include "engine/Log.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/MonsterAnimationManager.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using game::Loader;

// The environment variable must be set. The sample is looked for beside the folder it names:
// /repo/testdata gives /repo/data/sample. A trailing slash would change that, since parent_path
// then strips only the slash.
fs::path Sample() { return fs::path(std::getenv("CLIENT_TESTDATA")).parent_path() / "data/sample"; }

// Packs the folder and reads it into the registry as the load sequence does, companions included.
void Load(const fs::path& folder) {
  // The suffix is appended to the whole folder path, so the archive lands next to the folder and
  // not inside it: dir/one becomes dir/one.rpk.
  const fs::path archivePath = folder.string() + ".rpk";
  PackFolder(folder, archivePath, false);
  auto archive = engine::Archive::OpenFile(archivePath);
  // The tables are shared by the whole process, and one test calls Load twice. Resetting first
  // keeps the counts of the second folder free of the first folder's records.
  game::LoadConfig::ResetTables();
  for (const auto& step : game::LoadConfig::TableSteps()) game::LoadConfig::ReadStep(*archive, step);
  game::LoadConfig::ReadStep(*archive, {{{"Assets/Config/PetConfig.xml", &Loader::LoadPetConfig},
                                         {"Assets/Config/Pet.xml", &Loader::LoadPets}},
                                        -1});
}

// A tally for one kind of reference. Each reference adds to total and only those that find their
// record add to resolved, so resolved never exceeds total.
struct Count {
  int resolved = 0;
  int total = 0;
};

// For each kind of reference between the loaded tables, how many there are and how many name a
// loaded record.
std::map<std::string, Count> References() {
  // A kind gets its entry at its first check, so a kind with no references at all is absent, not
  // zero. The comparison of map sizes in the test relies on this.
  std::map<std::string, Count> refs;
  // A reference that finds nothing is counted, not reported as a failure, because the sample
  // itself may hold such references. The test compares proportions instead.
  auto check = [&refs](const std::string& kind, bool resolved) {
    Count& c = refs[kind];
    ++c.total;
    c.resolved += resolved ? 1 : 0;
  };
  auto skill = [](std::int64_t id) { return Loader::Skills.Contains(id); };
  auto map = [](std::int32_t id) { return Loader::Maps.Contains(id); };
  auto monster = [](std::int32_t id) { return Loader::ListMonsters.Contains(id); };
  auto item = [](std::int32_t id) { return Loader::Items.Contains(id); };

  for (const auto& [id, m] : Loader::ListMonsters)
    check("monster look", Loader::MonsterActionSetXML->Monsters.contains(m.ResID));
  // Here the map's key is the reference: a sound entry is keyed by the look it belongs to, so an
  // entry for an unknown look counts as unresolved.
  for (const auto& [look, s] : game::MonsterAnimationManager::Instance().Sounds)
    check("monster sounds", Loader::MonsterActionSetXML->Monsters.contains(look));
  for (const auto& [id, s] : Loader::Skills) {
    check("skill levels", Loader::SkillAttributeLists.Contains(s.RawPropertiesConfig));
    check("skill state effect", Loader::ListEffects.Contains(s.StateEffectID));
    check("skill faction", Loader::Factions.Contains(s.FactionID));
  }
  for (const auto& [id, a] : Loader::AutoSkills) {
    check("auto skill cast", skill(a.CastSkillID));
    check("auto skill parent", skill(a.ParentSkillID));
    for (std::int32_t s : a.ActivateWhenBeHitBySkills) check("auto skill hit by", skill(s));
    for (std::int32_t s : a.ActivateWhenHitWithSkills) check("auto skill hit with", skill(s));
  }
  for (const auto& [id, e] : Loader::EnchantSkills) {
    for (const auto& [related, r] : e.RelatedSkills) check("enchanted skill", skill(related));
  }
  for (const auto& [id, f] : Loader::Factions) {
    for (const auto& [sub, s] : f.Subs) {
      for (std::int32_t id : s.SkillIDs) check("faction skill", skill(id));
    }
  }
  for (const auto& [id, intro] : Loader::FactionIntros) check("faction intro", Loader::Factions.Contains(id));
  for (const auto& [id, s] : game::BulletAnimationManager::Instance().Sounds)
    check("bullet sounds", Loader::BulletActionSetXML->ResDatas.contains(id));
  // Sounds are keyed by action name, while the names are spread over the weapons' action lists.
  // Both the normal and the riding name go into one set, so a sound resolves if either form uses
  // it under at least one weapon.
  std::set<std::string> actions;
  for (const auto& [weapon, a] : game::CharacterAnimationManager::Instance().ActionNames) {
    for (const auto& [type, action] : a.Actions) actions.insert({action.Normal, action.Ride});
  }
  for (const auto& [action, s] : game::CharacterAnimationManager::Instance().MaleSounds)
    check("action sounds", actions.contains(action));

  // The suite properties are walked as a list, so their IDs are gathered first to give the items a
  // quick lookup.
  std::set<std::int32_t> suites;
  for (const auto& s : Loader::SuiteActiveProps) suites.insert(s.SuiteID);
  for (const auto& [id, i] : Loader::Items) {
    // An item with -1 here is left out of both counts. Other values are counted whether or not
    // they name a known suite.
    if (i.SuiteID != -1) check("item suite", suites.contains(i.SuiteID));
    if (i.BookProperty) {
      // A book adds two references even if one of its slots names no loaded skill; that slot then
      // raises only the total.
      for (std::int64_t s : {i.BookProperty->SkillID1, i.BookProperty->SkillID2}) check("book skill", skill(s));
    }
    if (i.ZhenSkillID != -1) check("formation skill", skill(i.ZhenSkillID));
  }
  for (const auto& r : Loader::EquipRefineRecipes) {
    check("refine source", item(r.SourceEquipID));
    check("refine product", item(r.ProductEquipID));
  }
  for (const auto& r : Loader::EquipRefineRecipesStone) {
    for (std::int32_t id : {r.SourceEquipID, r.SourceEquipID1, r.SourceEquipID2, r.SourceEquipID3, r.ProductEquipID})
      check("refine stone item", item(id));
  }
  for (const auto& r : Loader::LifeSkills->TotalRecipe) {
    for (const auto& out : r.ListProduceOut) check("recipe product", item(out.ItemTemplateID));
    for (const auto& in : r.ListStuffRequest) check("recipe stuff", item(in.ItemTemplateID));
  }

  for (const auto& [id, g] : Loader::AutoPaths->MapGroups) {
    for (std::int32_t m : g.Maps) check("map group", map(m));
  }
  // Counts both ends of each hop under separate kinds, such as "transfer from" and "transfer to",
  // so a fault at one end isn't hidden by the other.
  auto hops = [&](const std::string& kind, const game::AutoPathXML::Hops& list) {
    for (const auto& hop : list) {
      check(kind + " from", map(hop->FromMapCode));
      check(kind + " to", map(hop->ToMapCode));
    }
  };
  for (const auto& [id, list] : Loader::AutoPaths->TeleportItems) {
    check("travel item", item(id));
    hops("travel item hop", list);
  }
  hops("transfer", Loader::AutoPaths->TransferNPCs);
  hops("teleport", Loader::AutoPaths->Teleports);
  // The nested WorldMap lists the areas by ID, and the outer Areas entries are checked against
  // that set.
  std::set<std::int32_t> areas;
  for (const auto& a : Loader::WorldMap->WorldMap.Areas) areas.insert(a.ID);
  for (const auto& p : Loader::WorldMap->WorldMap.Places) check("world place", map(p.MapCode));
  for (const auto& a : Loader::WorldMap->Areas) {
    check("area", areas.contains(a.ID));
    for (const auto& p : a.Places) check("area place", map(p.MapCode));
    for (const auto& w : a.WayPorts) check("area way", map(w.MapCode));
  }
  for (const auto& m : Loader::CrossServerMap->Maps) {
    check("cross-server map", map(m.NPCMapCode));
    check("cross-server NPC", monster(m.NPCID));
  }
  for (const auto& [id, c] : Loader::ColonyMaps) check("colony map", map(id));
  // Each task adds eight references: three NPCs, three maps and two neighbours. The ends of a
  // chain that name no task stay unresolved in every copy: a chain of two has 2 of 4 links
  // resolved, three copies of it 6 of 12.
  for (const auto& [id, t] : Loader::Tasks) {
    for (std::int32_t npc : {t.SourceNPC, t.DestNPC, t.TargetNPC}) check("task NPC", monster(npc));
    for (std::int32_t m : {t.SourceMapCode, t.DestMapCode, t.TargetMapCode}) check("task map", map(m));
    for (std::int32_t other : {t.PrevTask, t.NextTask}) check("task chain", Loader::Tasks.Contains(other));
  }
  for (const auto& [id, a] : Loader::Activities) {
    check("activity map", map(a.MapCode));
    check("activity NPC", monster(a.NPCID));
    for (std::int32_t reward : a.ItemReward) check("activity reward", item(reward));
  }
  for (const auto& [id, p] : Loader::ListPets) {
    for (std::int32_t s : p.Skills) check("pet skill", skill(s));
  }
  return refs;
}

// Turns log echo off while a test runs. The destructor also empties the shared tables, so records
// loaded here don't reach whatever test runs next in the same process.
struct ScaleConfigTest : ::testing::Test {
  ScaleConfigTest() { engine::Log::SetEcho(false); }
  ~ScaleConfigTest() override {
    game::LoadConfig::ResetTables();
    engine::Log::SetEcho(true);
  }
  engine::testsupport::TempFolder dir;
};

TEST_F(ScaleConfigTest, EveryTableGrowsWithEachReferenceAsValidAsInTheSample) {
  // One copy of each table: the sample's own references.
  WriteScaledConfig(Sample() / "Config", Sample() / "tables", dir / "one", {1, 1, 1, 1, 1});
  Load(dir / "one");
  const std::map<std::string, Count> sample = References();
  // Taken as plain numbers now, because the next Load replaces the contents of these tables.
  const std::size_t sampleItems = Loader::Items.size(), sampleTasks = Loader::Tasks.size();

  // In field order: 400 items, 40 skills, 24 monsters, 15 maps and 3 content copies. Spread over
  // forty files, 400 items make the 10 per file demanded at the end.
  const ScaleTargets targets{400, 40, 24, 15, 3};
  WriteScaledConfig(Sample() / "Config", Sample() / "tables", dir / "scaled", targets);
  Load(dir / "scaled");
  EXPECT_GE(Loader::Items.size(), 400u);
  EXPECT_GE(Loader::Skills.size(), 40u);
  EXPECT_GE(Loader::ListMonsters.size(), 24u);
  EXPECT_GE(Loader::Maps.size(), 15u);
  // The targets have no field for a task count, so tasks only have to outnumber the sample's.
  EXPECT_GT(Loader::Tasks.size(), sampleTasks);
  EXPECT_GT(Loader::Items.size(), sampleItems);

  const std::map<std::string, Count> scaled = References();
  // Stops the test if a kind of reference vanished or appeared, before the lookups by kind below,
  // where a missing key would throw.
  ASSERT_EQ(scaled.size(), sample.size());
  for (const auto& [kind, count] : sample) {
    SCOPED_TRACE(kind);
    const Count& made = scaled.at(kind);
    // Compares the two resolved shares by cross-multiplying, which avoids division and rounding.
    // With 3 of 4 in the sample and 9 of 12 scaled, both sides are 36; 8 of 12 would give 32
    // against 36 and fail.
    EXPECT_EQ(static_cast<long>(made.resolved) * count.total, static_cast<long>(count.resolved) * made.total)
        << made.resolved << " of " << made.total << " resolve, against " << count.resolved << " of " << count.total
        << " in the sample";
  }
  // Equal shares would also hold if nothing had been copied, or if nothing resolved on either
  // side. These kinds must therefore have strictly more resolved references than the sample.
  EXPECT_GT(scaled.at("skill levels").resolved, sample.at("skill levels").resolved);
  EXPECT_GT(scaled.at("monster look").resolved, sample.at("monster look").resolved);
  EXPECT_GT(scaled.at("task map").resolved, sample.at("task map").resolved);

  // The items are spread over all forty files, none left empty.
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir / "scaled/Assets/Config/Items")) {
    const std::string folder = e.path().parent_path().filename().string();
    // Only files lying directly in one of these four folders count as item files; others found
    // under Items are skipped.
    const bool itemFolder = folder == "BasicItem" || folder == "Crafting" || folder == "SetItem" || folder == "Other";
    if (!e.is_regular_file() || !itemFolder) continue;
    ++files;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(e.path().c_str()));
    EXPECT_GE(std::distance(doc.document_element().children().begin(), doc.document_element().children().end()), 10)
        << e.path();
  }
  // The loop checks just the files it finds and would pass with none, so the number of files is
  // asserted separately.
  EXPECT_EQ(files, 40);
}

// Builds the same targets twice into different folders and compares the packed archives byte for
// byte. This covers the packing as well as the generated files, so neither may depend on the
// output folder's name or on an order that changes between runs.
TEST_F(ScaleConfigTest, TheSameSampleGivesTheSameBytes) {
  const ScaleTargets targets{400, 40, 24, 15, 3};
  for (const char* name : {"first", "second"}) {
    WriteScaledConfig(Sample() / "Config", Sample() / "tables", dir / name, targets);
    PackFolder(dir / name, dir / (std::string(name) + ".rpk"), false);
  }
  EXPECT_EQ(engine::ReadWholeFile(dir / "first.rpk"), engine::ReadWholeFile(dir / "second.rpk"));
}

}  // namespace
}  // namespace pack
