/*
 * Checks the login switch through its static interface: the login text, the state after sequences
 * of calls, and calls with a missing record or hook. The fixture plays the game session, offering
 * sessionRole through one hook and catching the role to enter in written through the other. As all
 * state is static, it is reset before and after each test.
 */
#include "ui/login/KuaFuLoginManager.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using M = KuaFuLoginManager;

struct KuaFuLoginManagerTest : ::testing::Test {
  KuaFuLoginManagerTest() {
    M::Reset();
    M::GetSessionRoleID = [this]() { return sessionRole; };
    M::SetSessionRoleID = [this](std::int32_t id) { written = id; };
  }
  ~KuaFuLoginManagerTest() override {
    // The hooks capture this fixture, so they must be gone before it is destroyed.
    M::GetSessionRoleID = nullptr;
    M::SetSessionRoleID = nullptr;
    M::Reset();
  }
  static std::shared_ptr<KuaFuServerLoginData> CrossRecord() {
    auto r = std::make_shared<KuaFuServerLoginData>();
    r->set_roleid(77);
    // Does not fit in 32 bits, so a narrowed game id would change the login text.
    r->set_gameid(9876543210123LL);
    r->set_gametype(2);
    r->set_serverid(3001);
    r->set_serverip("10.1.2.3");
    r->set_serverport(5000);
    return r;
  }
  // Differs from the cross-server role 77, so a mix-up of the two roles shows.
  std::optional<std::int32_t> sessionRole = 42;
  // Empty means that DirectLogin wrote nothing.
  std::optional<std::int32_t> written;
};

TEST_F(KuaFuLoginManagerTest, TheLoginString) {
  EXPECT_EQ(M::GetKuaFuLoginString("a"), "a:0:0:0:0::0");
  M::ChangeToKuaFuServer(CrossRecord());
  EXPECT_EQ(M::GetKuaFuLoginString("a"), "a:77:9876543210123:2:3001:10.1.2.3:5000");
  // Colons in the text are passed through unescaped; the suffix is simply appended.
  EXPECT_EQ(M::GetKuaFuLoginString("u:1:x"), "u:1:x:77:9876543210123:2:3001:10.1.2.3:5000");
  // The cross-server record is still set after this, but it is no longer current, so the suffix
  // falls back to zeros.
  M::ChangeToOriginalServer();
  EXPECT_EQ(M::GetKuaFuLoginString("a"), "a:0:0:0:0::0");
}

// The port is a two-byte varint with the low seven bits first: 0x17 + 0x23 * 128 = 23 + 4480 =
// 4503. The absent GameType reads as 1, while the absent game and server ids read as 0.
TEST_F(KuaFuLoginManagerTest, ARecordDecodedWithoutGameTypeGivesOne) {
  // RoleId 5 (tag 2), ServerIp "h" (tag 8), ServerPort 4503 (tag 9); no GameType.
  const std::string bytes("\x10\x05\x42\x01h\x48\x97\x23", 8);
  auto record = std::make_shared<KuaFuServerLoginData>();
  ASSERT_TRUE(record->ParseFromString(bytes));
  M::ChangeToKuaFuServer(record);
  EXPECT_EQ(M::GetKuaFuLoginString("a"), "a:5:0:1:0:h:4503");
  // The home record made at start has GameType 1 as well.
  EXPECT_EQ(M::KuaFuServerLoginDataOriginal->gametype(), 1);
}

// The record KuaFuServerLoginData points to after the steps.
enum class Current { None, Cross, Home };

TEST_F(KuaFuLoginManagerTest, TheStateTable) {
  // K: ChangeToKuaFuServer (record role 77, session role 42), k: the same without a session
  // role, O: ChangeToOriginalServer, C: OnChangeServerComplete, X: ClearLoginInfo.
  struct Case {
    // One letter per call, run from left to right. For "KOC", K stores role 42 in the home record,
    // O makes that record current, and C sets its role back to 0 and drops the cross-server
    // record.
    const char* steps;
    Current current;
    bool crossSet;
    std::int32_t homeRole;
    bool toCross;         // LoginKuaFuServer and the login suffix
    // Otherwise the role that DirectLogin must write to the session: 77 on the cross-server, 42 on
    // the way home.
    int directLoginRole;  // 0: DirectLogin is false
  } cases[] = {
      {"", Current::None, false, 0, false, 0},          // idle
      {"K", Current::Cross, true, 42, true, 77},        // cross-server
      {"KC", Current::Cross, true, 42, true, 77},       // completing a change to it changes nothing
      {"KO", Current::Home, true, 42, false, 42},       // returning
      {"KOO", Current::Home, true, 42, false, 42},      //
      {"KOC", Current::Home, false, 0, false, 0},       // settled
      {"KOCC", Current::Home, false, 0, false, 0},      //
      {"KOCO", Current::Home, false, 0, false, 0},      //
      {"O", Current::Home, false, 0, false, 0},         // settled from idle
      {"C", Current::None, false, 0, false, 0},         //
      {"KX", Current::None, false, 0, false, 0},        // cleared during a cross-server game
      {"KOX", Current::None, false, 0, false, 0},       //
      {"KOCX", Current::None, false, 0, false, 0},      //
      {"KOK", Current::Cross, true, 42, true, 77},      // a new switch from any state
      {"KOCK", Current::Cross, true, 42, true, 77},     //
      {"XK", Current::Cross, true, 42, true, 77},       //
      {"k", Current::Cross, true, 0, true, 77},         // no role to come back to
      {"kO", Current::Home, true, 0, false, 0},         //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    M::Reset();
    // Taken after Reset, which makes a new home record; the steps themselves must not replace it.
    auto home = M::KuaFuServerLoginDataOriginal;
    std::shared_ptr<KuaFuServerLoginData> cross;
    for (const char* s = c.steps; *s; ++s) {
      switch (*s) {
        case 'K':
        case 'k':
          sessionRole = *s == 'K' ? std::optional<std::int32_t>(42) : std::nullopt;
          // A new object for each switch, so the pointer checks below tell the latest record from
          // an earlier one with equal content.
          cross = CrossRecord();
          M::ChangeToKuaFuServer(cross);
          break;
        case 'O':
          M::ChangeToOriginalServer();
          break;
        case 'C':
          M::OnChangeServerComplete();
          break;
        case 'X':
          M::ClearLoginInfo();
          break;
      }
    }
    EXPECT_EQ(M::KuaFuServerLoginDataOriginal, home);  // one home record for the whole run
    switch (c.current) {
      case Current::None:
        EXPECT_EQ(M::KuaFuServerLoginData, nullptr);
        break;
      case Current::Cross:
        EXPECT_EQ(M::KuaFuServerLoginData, cross);
        break;
      case Current::Home:
        EXPECT_EQ(M::KuaFuServerLoginData, home);
        break;
    }
    EXPECT_EQ(M::KuaFuServerLoginDataKuaFu, c.crossSet ? cross : nullptr);
    EXPECT_EQ(home->roleid(), c.homeRole);

    // Stale values show that both outputs are cleared even when the answer is false.
    std::string address = "stale";
    std::int32_t port = -1;
    EXPECT_EQ(M::LoginKuaFuServer(address, port), c.toCross);
    EXPECT_EQ(address, c.toCross ? "10.1.2.3" : "");
    EXPECT_EQ(port, c.toCross ? 5000 : 0);
    EXPECT_EQ(M::GetKuaFuLoginString("a"), c.toCross ? "a:77:9876543210123:2:3001:10.1.2.3:5000" : "a:0:0:0:0::0");

    // Emptied for each row, so a role written in an earlier row cannot pass for this one.
    written.reset();
    EXPECT_EQ(M::DirectLogin(), c.directLoginRole != 0);
    EXPECT_EQ(written, c.directLoginRole != 0 ? std::optional<std::int32_t>(c.directLoginRole) : std::nullopt);
  }
}

TEST_F(KuaFuLoginManagerTest, AnAbsentRecordChangesNothing) {
  M::ChangeToKuaFuServer(CrossRecord());
  auto cross = M::KuaFuServerLoginData;
  // Had the null record been processed, the home role would have become 9; it must stay 42.
  sessionRole = 9;
  M::ChangeToKuaFuServer(nullptr);
  EXPECT_EQ(M::KuaFuServerLoginData, cross);
  EXPECT_EQ(M::KuaFuServerLoginDataKuaFu, cross);
  EXPECT_EQ(M::KuaFuServerLoginDataOriginal->roleid(), 42);
}

TEST_F(KuaFuLoginManagerTest, DirectLoginWithoutASessionHookStillAnswers) {
  // Calling an empty std::function throws, so DirectLogin has to test the hook before using it.
  M::SetSessionRoleID = nullptr;
  M::ChangeToKuaFuServer(CrossRecord());
  EXPECT_TRUE(M::DirectLogin());
}

}  // namespace
}  // namespace game
