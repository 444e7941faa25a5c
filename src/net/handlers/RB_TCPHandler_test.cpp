/*
 * Checks that clicks on an NPC or a grow point send a packet only once a session exists and is
 * playing. An observer records each outgoing packet while the test moves from no session to an
 * idle one and then to play, so the same call is seen both held back and sent.
 */
#include "net/handlers/RB_TCPHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/GameInstance.h"
#include "net/NetTestSupport.h"
#include "net/TCPGame.h"
#include "net/TCPOutPacket.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

TEST(RB_TCPHandlerTest, ClicksSendTheServerIdAsDecimalTextWhilePlaying) {
  ResetGameState();
  struct Sent {
    int cmd;
    std::string payload;
    SentKind kind;
  };
  std::vector<Sent> sent;
  TCPGame::PacketObserver = [&sent](const TCPOutPacket& p) {
    auto bytes = p.GetPacketBytes();
    const CommandInfo* row = testing::ClientSentCommand(p.PacketCmdID);
    // Only the bytes between the header and the packet's data size are payload; the buffer is cut
    // at that size.
    sent.push_back({static_cast<std::uint16_t>(p.PacketCmdID),
                    std::string(bytes.begin() + TCPOutPacket::kHeaderSize, bytes.begin() + p.PacketDataSize()),
                    row ? row->sent : SentKind::None});
  };
  RB_TCPHandler::NPCClick(3);  // no session: nothing
  EXPECT_TRUE(sent.empty());
  GameInstance::Init();
  RB_TCPHandler::NPCClick(3);  // not playing: nothing
  RB_TCPHandler::GrowPointClick(3);
  EXPECT_TRUE(sent.empty());
  GameInstance::Game->CurrentSession.PlayGame = true;
  RB_TCPHandler::NPCClick(42);
  // 4294967296 is 2^32, so an id cut to 32 bits would go out as "0".
  RB_TCPHandler::GrowPointClick(4294967296);  // the id is 64-bit
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].cmd, 50004);
  EXPECT_EQ(sent[0].payload, "42");
  EXPECT_EQ(sent[1].cmd, 50041);
  EXPECT_EQ(sent[1].payload, "4294967296");
  for (const Sent& s : sent) EXPECT_EQ(s.kind, SentKind::Utf8Text) << s.cmd;
  ResetGameState();
}

}  // namespace
}  // namespace game
