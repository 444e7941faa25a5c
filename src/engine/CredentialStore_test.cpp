#include "engine/CredentialStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/TestLoop.h"

namespace {

TEST(CredentialStoreTest, MemoryStoreAnswersOnTheNextDrainNeverInline) {
  engine::TestLoop loop;
  auto store = engine::MakeMemoryCredentialStore();
  std::optional<std::string> found;
  int answers = 0;
  bool stored = false, removed = false, removedAgain = true;
  store->Store("an", "s3cret", [&](bool ok) { stored = ok; ++answers; });
  store->Find("an", [&](std::optional<std::string> s) { found = s; ++answers; });
  EXPECT_EQ(answers, 0);
  loop.Step();
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(stored);
  EXPECT_EQ(found, "s3cret");
  store->Remove("an", [&](bool ok) { removed = ok; });
  store->Remove("an", [&](bool ok) { removedAgain = ok; });
  store->Find("an", [&](std::optional<std::string> s) { found = s; });
  loop.Step();
  EXPECT_TRUE(removed);
  EXPECT_FALSE(removedAgain);
  EXPECT_EQ(found, std::nullopt);
}

TEST(CredentialStoreTest, TheDefaultStoreKeepsNothing) {
  engine::TestLoop loop;
  engine::CredentialStore::SetCurrent(nullptr);
  auto& store = engine::CredentialStore::Current();
  bool stored = true;
  std::optional<std::string> found = "x";
  store.Store("an", "s", [&](bool ok) { stored = ok; });
  store.Find("an", [&](std::optional<std::string> s) { found = s; });
  loop.Step();
  EXPECT_FALSE(stored);
  EXPECT_EQ(found, std::nullopt);
}

}  // namespace
