// The item step over small archives: every item file of the sample, and broken copies of it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/XmlAttributes.h"
#include "engine/Archive.h"
#include "engine/Log.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/SampleDataTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Keeps an absent list apart from an empty one: nullopt against 0. Compared with 3u, an absent
// list fails the expectation instead of being dereferenced.
template <class List>
std::optional<std::size_t> SizeOf(const std::optional<List>& list) {
  return list ? std::optional<std::size_t>(list->size()) : std::nullopt;
}

// The sample's item files as archive entries, by name.
std::map<std::string, std::string> SampleItemFiles() { return testsupport::SampleConfigFiles("Assets/Config/Items"); }

// mask.xml comes first in the load order and medicine.xml near its end, which fixes the file that
// a duplicate's message calls the first.
constexpr const char* kMask = "Assets/Config/Items/BasicItem/mask.xml";
constexpr const char* kMedicine = "Assets/Config/Items/Other/medicine.xml";

// The registry's tables are static and outlive a test, so they are reset on both sides of each
// one. Log echo is off in between, since the broken archives fail on purpose.
struct LoadItemsTest : ::testing::Test {
  LoadItemsTest() {
    engine::Log::SetEcho(false);
    Loader::Reset();
  }
  ~LoadItemsTest() override {
    Loader::Reset();
    engine::Log::SetEcho(true);
  }

  // Goes through a real zip on disk, then opens the archive from the bytes read back, so the load
  // runs against the same Archive class as the game's. The map's keys become the entry names.
  std::shared_ptr<engine::Archive> Pack(const std::map<std::string, std::string>& files) {
    // An explicit array, because a default json value is null and would stay so if there were no
    // files to add.
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [name, text] : files) entries.push_back({{"name", name}, {"text", text}});
    fs::path zip = dir / "items.zip";
    engine::testsupport::MakeZip(zip, entries);
    return engine::Archive::OpenBytes(engine::testsupport::ReadBytes(zip), "items.zip");
  }

  engine::testsupport::TempFolder dir;
};

TEST_F(LoadItemsTest, TheSampleLoadsEveryFileInOrderThenTheRuleTables) {
  // The archive is a temporary that lives to the end of this full expression, which covers the
  // whole load.
  Loader::LoadItems(*Pack(SampleItemFiles()));
  // The sample numbers its items upwards in load order.
  std::vector<int> ids;
  for (const auto& [id, item] : Loader::Items) ids.push_back(id);
  EXPECT_EQ(ids.size(), 43u);
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  EXPECT_EQ(ids.front(), 1001) << "mask.xml first";
  EXPECT_EQ(ids.back(), 9501) << "taskquest.xml last, whatever its elements are called";

  // ASSERT rather than EXPECT, since the next line dereferences the result of the same lookup.
  ASSERT_NE(Loader::Items.Find(1002), nullptr);
  EXPECT_EQ(Loader::Items.Find(1002)->ToString(), "ID = 1002, Name = , Value = -1");
  EXPECT_EQ(SizeOf(Loader::Items.Find(2501)->ListBasicProp), 3u);
  EXPECT_FALSE(Loader::Items.Find(6001)->IsEquip()) << "companion equipment";
  EXPECT_TRUE(Loader::Items.Find(8001)->IsScriptItem());
  EXPECT_FALSE(Loader::Items.Find(8002)->IsScriptItem());
  EXPECT_EQ(Loader::Items.Find(12345), nullptr);

  EXPECT_EQ(Loader::MagicAttribLevels.size(), 6u);
  EXPECT_DOUBLE_EQ(Loader::MagicAttribLevels[1].ReqLevel, 25.5);
  // Stops the test here on a wrong size, as the lines below index the first element.
  ASSERT_EQ(Loader::SuiteActiveProps.size(), 2u);
  EXPECT_EQ(Loader::SuiteActiveProps[0].Pendant, "Thanh Long Bội");
  EXPECT_EQ(Loader::SuiteActiveProps[0].ListActive.size(), 2u);
  EXPECT_EQ(Loader::g_anEquipActive.size(), 27u);
  EXPECT_TRUE(Loader::g_IsAccrue(1, 3)) << "the series tables are built last";

  // A second load starts afresh rather than meeting its own items as duplicates.
  Loader::LoadItems(*Pack(SampleItemFiles()));
  EXPECT_EQ(Loader::Items.size(), 43u);
  EXPECT_EQ(Loader::MagicAttribLevels.size(), 6u);
}

TEST_F(LoadItemsTest, ABrokenFileStopsTheLoadWithAnErrorNamingIt) {
  using Files = std::map<std::string, std::string>;
  // The change edits a fresh copy of the sample files in place; the error is the complete expected
  // message, not a part of it.
  struct Case {
    std::string name;
    std::function<void(Files&)> change;
    std::string error;
  };
  const std::string mask = kMask;
  // The byte cases sit one past the range: 256 against a maximum of 255, 128 against 127. The
  // number after an element's name counts elements of that name from 1, so the Equip that follows
  // an Item is still #1.
  const std::vector<Case> cases = {
      {"duplicate across files",
       [](Files& f) { f[kMedicine] = R"(<Items><Item ItemID="7001"/><Item ItemID="1001"/></Items>)"; },
       "duplicate ItemID 1001 in Assets/Config/Items/Other/medicine.xml, first in "
       "Assets/Config/Items/BasicItem/mask.xml"},
      {"duplicate in one file", [&](Files& f) { f[mask] = R"(<Items><Item ItemID="3"/><Item ItemID="3"/></Items>)"; },
       "duplicate ItemID 3 in " + mask + ", first in " + mask},
      {"unsigned byte 256", [&](Files& f) { f[mask] = R"(<Items><Item ItemID="1" Level="256"/></Items>)"; },
       mask + R"(: <Item> #1: attribute "Level" = "256" is not an 8-bit unsigned integer)"},
      {"signed byte 128",
       [&](Files& f) { f[mask] = R"(<Items><Item ItemID="1"/><Equip ItemID="2" Genre="128"/></Items>)"; },
       mask + R"(: <Equip> #1: attribute "Genre" = "128" is not an 8-bit integer)"},
      {"missing ItemID", [&](Files& f) { f[mask] = R"(<Items><Item Name="x"/></Items>)"; },
       mask + R"(: <Item> #1: attribute "ItemID" is missing)"},
      {"missing item file", [](Files& f) { f.erase("Assets/Config/Items/Other/taskquest.xml"); },
       "Assets/Config/Items/Other/taskquest.xml: the file is not in the archive"},
      {"not XML", [](Files& f) { f["Assets/Config/Items/Crafting/ring.xml"] = "<Items><Item ItemID=\"1\"></Items>"; },
       "Assets/Config/Items/Crafting/ring.xml: the file is not well-formed XML"},
      {"attribute level without Series",
       [](Files& f) {
         // The other attributes are given so that Series is the one reported. This file is read
         // after the item files, so those have to load cleanly before the case is reached.
         f["Assets/Config/Items/MagicAttribLevel.xml"] =
             R"(<L><M Name="a" Level="1" MagicName="m" MAGIC_ID="1" MA1Min="0" MA1Max="0" MA2Min="0" MA2Max="0"
                MA3Min="0" MA3Max="0" ReqLevel="1" ItemValue="0"/></L>)";
       },
       R"(Assets/Config/Items/MagicAttribLevel.xml: <M> #1: attribute "Series" is missing)"},
      {"missing suite file", [](Files& f) { f.erase("Assets/Config/Items/SuiteActiveProp.xml"); },
       "Assets/Config/Items/SuiteActiveProp.xml: the file is not in the archive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case keeps one case's damage out of the next.
    Files files = SampleItemFiles();
    c.change(files);
    std::shared_ptr<engine::Archive> archive = Pack(files);
    // Stays in place if the load succeeds, so the comparison below fails with a readable text.
    // Exceptions of other types are not caught here and fail the test through the framework.
    std::string error = "no error";
    try {
      Loader::LoadItems(*archive);
    } catch (const GameDataError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace game
