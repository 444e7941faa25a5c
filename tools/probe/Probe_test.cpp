// The probe's command line and what it prints for each event, secrets hidden.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbeArgs.h"
#include "ProbeReport.h"
#include "net/TCPGameServerCmds.h"
#include "ui/core/MessageBox/UIMessageBox.h"

namespace probe {
namespace {

using game::NetSocketTypes;
using game::SocketConnectEventArgs;
using game::CmdId;
using enum game::TCPGameServerCmds;

// One call mixes several rules: the IPv6 host needs the split at the last colon, "token=a=b" keeps
// the '=' inside its value, and the second uid replaces the first.
TEST(ProbeArgs, AcceptsOptionsAndLaunchValuesInAnyOrder) {
  auto a = ParseArgs({"uid=u1", "10.0.0.5:4402", "--seconds", "5", "token=a=b", "--line", "::1:4401", "uid=u2"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->game.host, "10.0.0.5");
  EXPECT_EQ(a->game.port, 4402);
  ASSERT_TRUE(a->line);
  EXPECT_EQ(a->line->host, "::1");
  EXPECT_EQ(a->line->port, 4401);
  EXPECT_EQ(a->seconds, 5);
  EXPECT_EQ(a->launch, (std::map<std::string, std::string>{{"uid", "u2"}, {"token", "a=b"}}));

  // The shortest valid command line, with the highest port allowed; the line stays unset and the
  // seconds keep their default.
  auto plain = ParseArgs({"h:65535"});
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->line);
  EXPECT_EQ(plain->seconds, 30);
}

// Each entry breaks the command line in one way, so a failure points at a single rule. The entries
// cover a missing, malformed or repeated endpoint, ports just outside 1 to 65535, options without
// a usable value, and an unknown option. "99999999999" does not fit an int. "=value" passes the
// loop as a launch value and is refused only through Rejected().
TEST(ProbeArgs, RefusesBadCommandLines) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"uid=u1"},
      {"host"},
      {"host:"},
      {":4402"},
      {"h:0"},
      {"h:65536"},
      {"h:44x"},
      {"h:1", "h:2"},
      {"h:1", "--line"},
      {"h:1", "--line", "nowhere"},
      {"h:1", "--line", "a:1", "--line", "b:2"},
      {"h:1", "--seconds"},
      {"h:1", "--seconds", "0"},
      {"h:1", "--seconds", "-3"},
      {"h:1", "--seconds", "1.5"},
      {"h:1", "--seconds", "99999999999"},
      {"h:1", "--verbose"},
      {"h:1", "=value"},
  };
  for (const auto& args : bad) {
    // The brackets show where each argument begins and ends in the failure message; the empty list
    // prints as nothing.
    std::string joined;
    for (const auto& a : args) joined += "[" + a + "]";
    EXPECT_FALSE(ParseArgs(args)) << joined;
  }
}

// Builds a received command. Error is set to "Success" although no expected command line shows it,
// which checks that EventLine leaves it out. The bytes all have the same value, as only their
// count is printed.
SocketConnectEventArgs Cmd(int id, std::vector<std::string> fields, std::size_t bytes = 0) {
  SocketConnectEventArgs e;
  e.NetSocketType = NetSocketTypes::SOCKT_CMD;
  e.Error = "Success";
  e.CmdID = id;
  e.fields = std::move(fields);
  e.bytesData.assign(bytes, 0x5a);
  return e;
}

// Builds an event that is not a command; CmdID keeps its default because EventLine does not read
// it for these types.
SocketConnectEventArgs Socket(NetSocketTypes type, std::string error, std::string message = "") {
  SocketConnectEventArgs e;
  e.NetSocketType = type;
  e.Error = std::move(error);
  e.ErrorMsg = std::move(message);
  return e;
}

TEST(ProbeReport, EventLines) {
  // "123" is short on purpose: it also matches inside longer text, so "1234" is expected as
  // "***4". In the login line case "tok123" must come out as "***"; the mask alone would give
  // "tok***", so that case proves the hiding by position.
  const Masker mask({"secret", "123"});
  struct Case {
    std::string head;
    SocketConnectEventArgs e;
    std::string line;
  };
  SocketConnectEventArgs refused = Cmd(CmdId(CMD_LOGIN_ON), {"-1"});
  refused.ErrorMsg = "Phiên đăng nhập đã hết hạn, hãy thoát Game và đăng nhập lại...";
  const std::vector<Case> cases = {
      {"game SocketCommand", Cmd(CmdId(CMD_ROLE_LIST), {"1", "x", ""}), R"(game SocketCommand 101 CMD_ROLE_LIST text ["1","x",""])"},
      {"game SocketCommand", Cmd(CmdId(CMD_INIT_GAME), {}, 57), "game SocketCommand 104 CMD_INIT_GAME bytes 57"},
      {"game SocketCommand", Cmd(CmdId(CMD_INIT_GAME), {}), "game SocketCommand 104 CMD_INIT_GAME bytes 0"},
      {"game SocketCommand", Cmd(CmdId(CMD_ROLE_LIST), {}), "game SocketCommand 101 CMD_ROLE_LIST text []"},
      // Outside the table: what it carries decides.
      {"game SocketCommand", Cmd(9999, {}, 3), "game SocketCommand 9999 9999 bytes 3"},
      // The login line's token is hidden before anything knows it; the other secrets wherever they are.
      {"line", Cmd(CmdId(CMD_LOGIN_ON2), {"1001", "tester", "tok123", "1"}), R"(line 20 CMD_LOGIN_ON2 text ["1001","tester","***","1"])"},
      {"game SocketSuccess", Cmd(CmdId(CMD_LOGIN_ON), {"5", "secret", "123"}), R"(game SocketSuccess 100 CMD_LOGIN_ON text ["5","***","***"])"},
      {"game SocketCommand", Cmd(CmdId(CMD_SPR_MONEYCHANGE), {"a\"secret\nb", "1234"}), R"(game SocketCommand 138 CMD_SPR_MONEYCHANGE text ["a\"***\nb","***4"])"},
      {"game SocketFailed", refused,
       R"(game SocketFailed 100 CMD_LOGIN_ON text ["-1"] "Phiên đăng nhập đã hết hạn, hãy thoát Game và đăng nhập lại...")"},
      {"game SocketFailed", Socket(NetSocketTypes::SOCKET_CLOSE, "Success", "bảo trì"),
       R"(game SocketFailed close "Success" "bảo trì")"},
      {"game SocketFailed", Socket(NetSocketTypes::SOCKET_CONN, "Connect Fail", "no secret here"),
       R"(game SocketFailed connect "Connect Fail" "no *** here")"},
      {"line", Socket(NetSocketTypes::SOCKET_CONN, "Success"), R"(line connect "Success")"},
  };
  // Every case shares the one mask, so a new case must expect "secret" and "123" to be blanked
  // wherever they occur.
  for (const Case& c : cases) EXPECT_EQ(EventLine(c.head, c.e, mask), c.line);
}

TEST(ProbeReport, SecretsComeFromTheLaunchValuesAndTheSession) {
  // Only the value under "token" may be hidden. The others are there to show that they stay
  // readable, including "17:00", which has a colon like the token but is neither hidden nor
  // matched without it.
  const std::map<std::string, std::string, std::less<>> launch = {
      {"uid", "u1"}, {"n", "name"}, {"t", "17:00"}, {"cm", "c"}, {"token", "to:ken"}};
  // Three secrets result: "srvtok", "to:ken" and "token". The word "token" in the text below is
  // therefore blanked as the colon-free form, not as the key's name.
  const Masker mask = Masker::FromSession(launch, "srvtok");
  // As given, as the login line sends them, and the session's own.
  EXPECT_EQ(mask("u1 name c to:ken token 17:00 1700 srvtok"), "u1 name c *** *** 17:00 1700 ***");
  // A secret holding a shorter one goes as a whole.
  EXPECT_EQ(Masker({"abc", "abcdef"})("abcdef-abc"), "***-***");
  // Nothing given hides nothing.
  EXPECT_EQ(Masker::FromSession({{"token", ""}}, "")("text"), "text");

  // The box starts with both button flags off, which gives the "(no buttons)" ending. Its content
  // holds the session's token, so the same mask must reach box text as well.
  game::UI::MessageBox::UIMessageBox box;
  box.Title = "Lỗi";
  box.Content = "mã lỗi: srvtok";
  EXPECT_EQ(BoxLine(box, mask), R"(box "Lỗi" "mã lỗi: ***" (no buttons))");
  // With both flags on, the order is fixed: OK first, then Cancel.
  box.ShowButtonOK = box.ShowButtonCancel = true;
  EXPECT_EQ(BoxLine(box, mask), R"(box "Lỗi" "mã lỗi: ***" [OK] [Cancel])");
}

}  // namespace
}  // namespace probe
