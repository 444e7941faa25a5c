/*
 * Checks that Utils saves files under the persistent data folder, replaces an existing file as a
 * whole and refuses paths that lead out. The fixture builds a TestLoop over a temporary folder,
 * and the tests read the results back straight from disk.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/Utils.h"

namespace game {
namespace {

struct UtilsFilesTest : ::testing::Test {
  UtilsFilesTest() { engine::Log::SetEcho(false); }
  ~UtilsFilesTest() override {
    // Cleared here as well, for a test that a fatal assertion ends while the throwing hook is
    // still set.
    engine::SetAtomicWriteHookForTesting(nullptr);
    engine::Log::SetEcho(true);
  }
  engine::TempFolder temp;
  // Declaration order matters: temp must exist before dir binds to its path, and loop reads dir
  // while it is built.
  const std::filesystem::path& dir = temp.path();
  engine::TestLoop loop{[this] {
    engine::ApplicationConfig c;
    c.persistentDataPath = dir / "persistent";
    return c;
  }()};
};

TEST_F(UtilsFilesTest, SavesReplaceAtomicallyAndSurviveAFailedWrite) {
  pugi::xml_document doc;
  doc.append_child("UpdateList").append_child("File").append_attribute("ID") = 1;
  ASSERT_TRUE(Utils::SaveXElementToFile(doc.document_element(), "lists/UpdateList.xml"));
  std::string first = engine::ReadWholeFile(dir / "persistent" / "lists" / "UpdateList.xml");
  EXPECT_EQ(first, "<UpdateList>\n  <File ID=\"1\" />\n</UpdateList>\n");

  engine::SetAtomicWriteHookForTesting([](const std::filesystem::path&) { throw std::runtime_error("disk full"); });
  std::vector<std::uint8_t> bytes{'n', 'e', 'w'};
  // The hook's exception reaches the caller as a plain false, and the earlier XML must still be on
  // disk.
  EXPECT_FALSE(Utils::SaveBytesToFile(bytes, "lists/UpdateList.xml"));
  EXPECT_EQ(engine::ReadWholeFile(dir / "persistent" / "lists" / "UpdateList.xml"), first);
  engine::SetAtomicWriteHookForTesting(nullptr);
  EXPECT_TRUE(Utils::SaveBytesToFile(bytes, "lists/UpdateList.xml"));
  EXPECT_EQ(engine::ReadWholeFile(dir / "persistent" / "lists" / "UpdateList.xml"), "new");
}

TEST_F(UtilsFilesTest, PathsThatLeaveTheDataFolderAreRefused) {
  std::vector<std::uint8_t> bytes{'x'};
  // "a/../../evil" starts inside the folder and still ends one level above it.
  for (const char* bad : {"", "/tmp/evil", "../evil", "a/../../evil", ".."}) {
    EXPECT_FALSE(Utils::SaveBytesToFile(bytes, bad)) << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "evil"));
  EXPECT_TRUE(Utils::SaveBytesToFile(bytes, "a/./b..c"));  // dots inside a name are fine
}

}  // namespace
}  // namespace game
