/*
 * Runs the save and read cycle of the remembered account on a scrambled file in a temporary folder
 * and an in-memory credential store. The fixture installs that store as the process-wide current
 * one and turns the Done and Faild callbacks into the flags done and failed, with the offered pair
 * beside them. A test puts the file in place through SaveData or WritePlain, starts ReadData as a
 * sequence on the host component and steps the loop until a flag is set. WritePlain bypasses
 * SaveData, so the reader can also be fed broken text and files that carry a password.
 */
#include "ui/login/LoadSavedAccountInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CredentialStore.h"
#include "engine/Scene.h"
#include "engine/testdata/AssetTestSupport.h"
#include "shell/RBResourceCrypto.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

// Answers nothing, ever.
struct SilentStore : engine::CredentialStore {
  // The callback is dropped, not called with an empty result, so a reader waiting on this store
  // can only be released by its own time limit.
  void Find(const std::string&, Found) override {}
  void Store(const std::string&, const std::string&, Done) override {}
  void Remove(const std::string&, Done) override {}
};

struct LoadSavedAccountInfoTest : ::testing::Test {
  LoadSavedAccountInfoTest() {
    // The key is shared state: Plain and WritePlain must work under the same one as the code under
    // test, so it is set before any file is touched.
    RBResourceCrypto::SetKey(std::string(256, 'A'));
    engine::CredentialStore::SetCurrent(engine::MakeMemoryCredentialStore());
    std::filesystem::create_directories(folder / "persistent");
    saved.Done = [this](const std::string& account, const std::string& password) {
      done = true;
      offered = {account, password};
    };
    saved.Faild = [this](const std::string&) { failed = true; };
  }
  ~LoadSavedAccountInfoTest() override {
    // The current store outlives the fixture object, so it is taken out here and the next test
    // cannot find this one's passwords.
    engine::CredentialStore::SetCurrent(nullptr);
    ResetGameState();
  }

  std::filesystem::path File() const { return folder / "persistent" / LoadSavedAccountInfo::kFileName; }
  // The file's text as it would be read: un-scrambled.
  std::string Plain() {
    auto bytes = engine::testsupport::ReadBytes(File());
    RBResourceCrypto::Decrypt(bytes);
    return {bytes.begin(), bytes.end()};
  }
  void WritePlain(const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    RBResourceCrypto::Encrypt(bytes);
    std::ofstream(File(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::streamsize>(bytes.size()));
  }
  // Both flags are cleared before the sequence starts, so a result left from an earlier read
  // cannot end the wait. False means that neither callback came in time; which one came is for the
  // caller to check. The offered pair is not cleared here.
  bool Read() {
    done = failed = false;
    host->StartSequence(saved.ReadData());
    return engine::testsupport::StepUntil(loop, [&] { return done || failed; });
  }
  // The outer optional tells whether the store answered and the inner one whether it has an entry.
  // Both "no answer after one step" and "no entry" come back as nullopt.
  std::optional<std::string> Stored(const std::string& account) {
    std::optional<std::optional<std::string>> answer;
    engine::CredentialStore::Current().Find(account, [&](std::optional<std::string> s) { answer = s; });
    loop.Step();
    return answer.value_or(std::nullopt);
  }

  // The order of these members matters: the loop is configured from the folder's path and the host
  // is created in the loop's scene. Destruction runs backwards, so the loop is gone before the
  // folder.
  engine::TempFolder folder;
  engine::TestLoop loop{engine::ConfigUnder(folder.path())};
  engine::Component* host = loop.scene().CreateObject("host")->AddComponent<engine::Component>();
  LoadSavedAccountInfo saved;
  bool done = false, failed = false;
  std::pair<std::string, std::string> offered;
};

TEST_F(LoadSavedAccountInfoTest, ThePasswordStaysOutOfTheFileAndTheAccountIsOfferedOnce) {
  // A long name, so that the file is longer than the scrambler's kept header.
  const std::string account(150, 'a');
  saved.SaveData(account, "pw-secret");
  loop.Step();
  std::string plain = Plain();
  // Only the end of the text is matched, from the three newlines on; what stands before them is
  // left open.
  EXPECT_NE(plain.find("\n\n\n--><AccountInfo Account=\"" + account + "\""), std::string::npos) << plain;
  EXPECT_EQ(plain.find("pw-secret"), std::string::npos);
  EXPECT_EQ(plain.find("Password"), std::string::npos);
  auto raw = engine::testsupport::ReadBytes(File());
  EXPECT_NE(std::string(raw.begin(), raw.end()), plain) << "scrambled on disk";

  ASSERT_TRUE(Read());
  EXPECT_TRUE(done);
  EXPECT_EQ(offered, std::make_pair(account, std::string("pw-secret")));
  EXPECT_EQ(saved.OfferedAccount(), account);
  EXPECT_FALSE(std::filesystem::exists(File()));
  // The first read deleted the persistent copy and the test has no built-in one to fall back on,
  // so the second read ends in Faild.
  ASSERT_TRUE(Read());
  EXPECT_TRUE(failed) << "nothing left to offer";
}

TEST_F(LoadSavedAccountInfoTest, WhatAFileHolds) {
  // The text is what the file holds before scrambling. storedAfter is a pointer so that "no entry"
  // differs from an empty password, and it is compared only when the read succeeds. The byte-order
  // mark case also has a multi-byte UTF-8 letter in its account, which must come back byte for
  // byte.
  struct Case {
    const char* name;
    std::string text;
    bool done;
    const char* account;
    const char* password;
    const char* storedAfter;  // nullptr: no entry
  } cases[] = {
      {"account only", "comment\n\n\n--><AccountInfo Account=\"demo\" />", true, "demo", "", nullptr},
      {"with a byte-order mark", "\xEF\xBB\xBFnote\n\n\n--><AccountInfo Account=\"d\xE1\xBB\x87mo\"/>", true,
       "d\xE1\xBB\x87mo", "", nullptr},
      {"an earlier build's", "comment\n\n\n--><AccountInfo Account=\"old\" Password=\"pw-old\" />", true, "old", "pw-old",
       "pw-old"},
      {"no Account", "comment\n\n\n--><AccountInfo Name=\"demo\" />", false, "", "", nullptr},
      {"not XML", "\x01\x02garbage<<", false, "", "", nullptr},
      {"empty", "", false, "", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store for each case, so that "pw-old", moved in by the earlier build's file, is not
    // there for the cases after it.
    engine::CredentialStore::SetCurrent(engine::MakeMemoryCredentialStore());
    // Faild leaves the pair alone, so without this the "no Account" case would still see "old" and
    // "pw-old" from the case before it.
    offered = {};
    WritePlain(c.text);
    ASSERT_TRUE(Read());
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(failed, !c.done);
    EXPECT_EQ(offered, std::make_pair(std::string(c.account), std::string(c.password)));
    EXPECT_FALSE(std::filesystem::exists(File())) << "gone once read, broken or not";
    if (c.done) {
      EXPECT_EQ(Stored(c.account), c.storedAfter ? std::optional<std::string>(c.storedAfter) : std::nullopt);
    }
  }
}

TEST_F(LoadSavedAccountInfoTest, AStoreThatDoesNotAnswerMeansNoPassword) {
  saved.SaveData("demo", "pw");
  // Swapped after saving: the file names "demo", but its password sits in the store that is no
  // longer asked.
  engine::CredentialStore::SetCurrent(std::make_unique<SilentStore>());
  done = failed = false;
  host->StartSequence(saved.ReadData());
  // The file's disappearance shows that it has been read, so the steps below measure the wait for
  // the store. 18 steps are 4.5 s, or 0.25 s each; three more make 5.25 s, just past the 5 s of
  // kStoreWaitSeconds.
  ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return std::filesystem::exists(File()) == false; }));
  loop.Steps(18);  // 4.5 s
  EXPECT_FALSE(done);
  loop.Steps(3);
  EXPECT_TRUE(done);
  // A silent store costs only the password: the account is still offered, through Done and not
  // Faild.
  EXPECT_EQ(offered, std::make_pair(std::string("demo"), std::string()));
}

}  // namespace
}  // namespace game
