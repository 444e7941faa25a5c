#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/CommandTable.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/handlers/ReplayTestSupport.h"
#include "shell/GData.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

TEST(RoleAppearanceHandlersTest, TheAttributesRequestCarriesTheFirstOfTenQuickBarSkills) {
  Replay r;
  struct Case {
    const char* keys;
    const char* sent;
  } cases[] = {
      {"31|2|3|4|5|6|7|8|9|10", "1:31"},
      {"-1|2|3|4|5|6|7|8|9|10", "1:-1"},
      {"31|2|3|4|5|6|7|8|9", "1:-1"},
      {"31|2|3|4|5|6|7|8|9|10|11", "1:-1"},
      {"x|2|3|4|5|6|7|8|9|10", "1:-1"},
      {"|2|3|4|5|6|7|8|9|10", "1:-1"},
      {"", "1:-1"},
  };
  for (const Case& c : cases) {
    r.w.role->set_mainquickbarkeys(c.keys);
    r.w.sent.clear();
    RB_TCPHandler::SendGetRoleAttributes();
    ASSERT_EQ(r.w.sent.size(), 1u) << c.keys;
    EXPECT_EQ(r.w.sent[0].cmd, 50001);
    EXPECT_EQ(r.w.sent[0].payload, c.sent) << c.keys;
  }
  r.w.game->CurrentSession.PlayGame = false;
  r.w.sent.clear();
  RB_TCPHandler::SendGetRoleAttributes();
  EXPECT_TRUE(r.w.sent.empty()) << "not playing";
}

TEST(RoleAppearanceHandlersTest, ThePortraitAndHidingRequestsSendTheirCommandAlone) {
  Replay r;
  r.w.sent.clear();
  RB_TCPHandler::SendRoleAvartaChanged(12);
  for (auto send : {RB_TCPHandler::SendRoleHideGarment, RB_TCPHandler::SendRoleHideOuthat,
                    RB_TCPHandler::SendRoleHideWind, RB_TCPHandler::SendRoleHide, RB_TCPHandler::SendRoleHideGarment1,
                    RB_TCPHandler::SendRoleHideOuthat1, RB_TCPHandler::SendRoleHideWind1,
                    RB_TCPHandler::SendRoleHideTrangSuc, RB_TCPHandler::SendRoleHideTrangSuc1}) {
    send();
  }
  std::vector<std::string> sent;
  for (const Sent& s : r.w.sent) {
    sent.push_back(std::to_string(s.cmd) + " " + s.payload);
    const CommandInfo* row = ClientSentCommand(s.cmd);
    ASSERT_NE(row, nullptr) << s.cmd;
    EXPECT_EQ(row->sent, SentKind::AsciiText) << s.cmd;
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"50055 12", "50155 0", "50156 0", "50157 0", "50158 0", "50159 0",
                                            "50160 0", "50161 0", "50162 0", "50163 0"}));
}

}  // namespace
}  // namespace game
