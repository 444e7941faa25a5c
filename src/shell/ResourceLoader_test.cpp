/*
 * Tests archive loading against real zip files that are written to a temporary folder for each
 * test. The fixture sets the key and makes two archives with the same items, one scrambled with
 * that key and one plain. The tests then read items, provoke failures and load over HTTP from a
 * local server. Log lines are checked by reading the error log back from the same folder.
 */
#include "shell/ResourceLoader.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/RBDebug.h"
#include "shell/RBResourceCrypto.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using engine::testsupport::StepUntil;
using json = nlohmann::json;

// Builds 128 bytes as 256 hex digits, the same on each call, so the fixture's script and the
// game's own code get one key. For example, i = 0 gives 11, written "0b", and i = 7 gives 270, cut
// to 14 and written "0e".
std::string KeyText() {
  std::string hex;
  for (int i = 0; i < 128; ++i) hex += fmt::format("{:02x}", (i * 37 + 11) & 0xFF);
  return hex;
}

struct ResourceLoaderTest : ::testing::Test {
  ResourceLoaderTest() {
    engine::Log::SetEcho(false);
    // The item readers report through RBDebug, and the tests look for those lines in the error
    // log.
    RBDebug::EnableDebug = true;
    RBResourceCrypto::SetKey(KeyText());
    std::filesystem::create_directories(www);
    // Scrambled by the fixture script's own scramble, not by ours.
    engine::testsupport::MakeZip(www / "config.rpk", entries, KeyText());
    engine::testsupport::MakeZip(www / "plain.rpk", entries);
  }
  ~ResourceLoaderTest() override {
    // Runs while the loop member still exists, as members are destroyed after this body. It also
    // drops the key and the debug flag set by the constructor; the echo is switched back
    // separately.
    ResetGameState();
    engine::Log::SetEcho(true);
  }
  std::string Errors() const {
    return engine::ReadWholeFile(dir / "log" / engine::LogSink::FileName("Error", engine::Time::UtcNow()));
  }

  // The items cover both zip methods and names and text beyond ASCII. broken.xml closes its tags
  // in the wrong order, and table.bin is 400 digits 'f' plus "00", which makes 200 bytes of 0xFF
  // and one zero byte.
  json entries = json::array({
      {{"name", "Config/Quái vật.xml"}, {"method", "deflated"}, {"text", "<Monsters><M ID=\"7\" Name=\"Sói\"/></Monsters>"}},
      {{"name", "readme.txt"}, {"method", "stored"}, {"text", "Sông Mây"}},
      {{"name", "broken.xml"}, {"method", "stored"}, {"text", "<a><b></a>"}},
      {{"name", "table.bin"}, {"method", "deflated"}, {"hex", std::string(400, 'f') + "00"}},
  });
  // Declared before `www` and `loop`, which are both initialised from it, so the order of these
  // members matters.
  engine::testsupport::TempFolder dir;
  std::filesystem::path www = dir / "www";
  engine::TestLoop loop{[this] {
    engine::ApplicationConfig c;
    c.persistentDataPath = dir.path();
    return c;
  }()};
};

TEST_F(ResourceLoaderTest, ScrambledArchiveFromAnOrdinaryZipToolOpensFromMemory) {
  for (const std::string& address : {(www / "config.rpk").string(), "file://" + (www / "config.rpk").string()}) {
    auto archive = ResourceLoader::LoadArchive(address, true);
    ASSERT_TRUE(archive) << address << "\n" << Errors();
    auto xml = ResourceLoader::LoadXMLFromBundle(archive.get(), "Config/Quái vật.xml");
    ASSERT_TRUE(xml);
    EXPECT_STREQ(xml->document_element().child("M").attribute("Name").value(), "Sói");
    EXPECT_EQ(ResourceLoader::LoadTextFileFromBundle(archive.get(), "readme.txt"), "Sông Mây");
    auto bytes = ResourceLoader::LoadBytesFromBundle(archive.get(), "table.bin");
    ASSERT_TRUE(bytes);
    // 402 hex digits make 201 bytes; the closing zero byte must not be cut off.
    EXPECT_EQ(bytes->size(), 201u);
    EXPECT_EQ(bytes->back(), 0);
  }
  auto plain = ResourceLoader::LoadArchive((www / "plain.rpk").string(), false);
  ASSERT_TRUE(plain);
  EXPECT_EQ(ResourceLoader::LoadTextFileFromBundle(plain.get(), "readme.txt"), "Sông Mây");
}

TEST_F(ResourceLoaderTest, ItemsThatAreMissingOrBrokenGiveNothing) {
  auto archive = ResourceLoader::LoadArchive((www / "plain.rpk").string(), false);
  ASSERT_TRUE(archive);
  EXPECT_FALSE(ResourceLoader::LoadXMLFromBundle(archive.get(), "nope.xml"));
  EXPECT_NE(Errors().find("does not contain item -> nope.xml"), std::string::npos);
  EXPECT_FALSE(ResourceLoader::LoadXMLFromBundle(archive.get(), "broken.xml"));
  // Item names are matched as written, so the path is not resolved to the existing readme.txt.
  EXPECT_FALSE(ResourceLoader::LoadBytesFromBundle(archive.get(), "../readme.txt"));
  EXPECT_FALSE(ResourceLoader::LoadTextFileFromBundle(nullptr, "readme.txt"));
}

TEST_F(ResourceLoaderTest, SynchronousLoadsFailWithALineNamingTheAddress) {
  auto scrambled = (www / "config.rpk").string();
  auto plain = (www / "plain.rpk").string();
  RBResourceCrypto::SetKey(std::string(256, '0'));  // the wrong key
  // Covers a wrong key, a scrambled file opened as plain, a plain file un-scrambled, a missing
  // file and two addresses that are not local.
  struct Case {
    std::string address;
    bool scrambled;
  } cases[] = {{scrambled, true}, {scrambled, false}, {plain, true}, {(www / "none.rpk").string(), false},
               {"http://127.0.0.1:9/config.rpk", false}, {"ftp://x/config.rpk", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ResourceLoader::LoadArchive(c.address, c.scrambled), nullptr) << c.address;
    EXPECT_NE(Errors().find(c.address), std::string::npos) << c.address;
  }
}

TEST_F(ResourceLoaderTest, AsynchronousLoadsOverHttpAndFromDisk) {
  engine::testsupport::WebServer server(www);
  struct Case {
    std::string address;
    bool scrambled;
    const char* error;  // null: loads
  } cases[] = {
      {server.Url("/config.rpk"), true, nullptr},
      {"file://" + (www / "config.rpk").string(), true, nullptr},
      {server.Url("/plain.rpk"), false, nullptr},
      {server.Url("/status/404"), false, "HTTP status 404"},
      {server.Url("/status/500"), false, "HTTP status 500"},
      {server.Url("/short"), false, "failed"},
      {(www / "none.rpk").string(), false, "no such file"},
      {server.Url("/plain.rpk"), true, "the archive is null"},
  };
  for (const auto& c : cases) {
    std::shared_ptr<engine::Archive> got;
    std::string error;
    int calls = 0;
    ResourceLoader::LoadArchiveAsync(
        c.address, c.scrambled,
        [&](std::shared_ptr<engine::Archive> a) {
          got = std::move(a);
          ++calls;
        },
        [&](const std::string& e) {
          error = e;
          ++calls;
        });
    // The callbacks refer to locals of this pass, so it has to wait for one of them before going
    // on.
    ASSERT_TRUE(StepUntil(loop, [&] { return calls > 0; })) << c.address;
    // Two further steps give a wrongly repeated callback the chance to show up in `calls`.
    loop.Steps(2);
    EXPECT_EQ(calls, 1);
    if (!c.error) {
      ASSERT_TRUE(got) << c.address << ": " << error;
      EXPECT_EQ(ResourceLoader::LoadTextFileFromBundle(got.get(), "readme.txt"), "Sông Mây");
    } else {
      EXPECT_FALSE(got);
      EXPECT_NE(error.find(c.error), std::string::npos) << c.address << ": " << error;
    }
  }
}

TEST_F(ResourceLoaderTest, TemplatesAreBuiltFromTheEngineRegistry) {
  // The builder receives the root that was already made and only adds the child to it.
  ASSERT_TRUE(engine::Templates::Register("Talvor/Templates/Object/Effect", [](engine::SceneObject& root) {
    root.scene().CreateObject("Body", &root);
  }));
  engine::SceneObject* parent = loop.scene().CreateObject("Scene 2D Root");
  engine::SceneObject* effect = ResourceLoader::LoadTemplateFromResources("Talvor/Templates/Object/Effect", parent);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().parent(), &parent->transform());
  EXPECT_NE(effect->Find("Body"), nullptr);
  EXPECT_EQ(ResourceLoader::LoadTemplateFromResources("Talvor/Templates/Object/Nothing", parent), nullptr);
  EXPECT_NE(Errors().find("No template named 'Talvor/Templates/Object/Nothing'"), std::string::npos);
  // Empties the registry, which is static, so that later tests do not find this template.
  engine::Templates::Reset();
}

}  // namespace
}  // namespace game
