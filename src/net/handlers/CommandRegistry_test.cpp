/*
 * Checks what the registry accepts and refuses, how field rules count, and that the game's full
 * registry matches the command table. The first test works on small local registries with
 * do-nothing handlers, since registration is under test and no handler is run. The last test
 * compares Game() with the table in both directions: each case must sit on a suitable routed row,
 * and each routed row must have a case.
 */
#include "net/handlers/CommandRegistry.h"

#include <gtest/gtest.h>

#include <string>

#include "net/CommandTable.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/CompanionRecords.pb.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

void Fields(PlayZone&, const FieldView&) {}
void Raw(PlayZone&, int, std::span<const std::uint8_t>) {}
void Empty(PlayZone&) {}

// Restates the shape rule separately from the registry's own check, which is local to its source
// file. The default branch covers Bytes, Record and List, so a newly added shape would be expected
// to be binary.
bool SuitsItsRow(const CommandRegistry::Case& c, PayloadKind received) {
  switch (c.shape) {
    case PayloadShape::Fields:
      return received == PayloadKind::Text;
    case PayloadShape::Nothing:
      return received == PayloadKind::Text || received == PayloadKind::Bytes;
    default:
      return received == PayloadKind::Bytes;
  }
}

// Each refused row pairs a registration with the "id name" text its error must contain, so the
// test also pins the message format.
TEST(CommandRegistryTest, RefusesCasesTheRouterDoesNotOwnOrThatDoNotSuitTheRowNamingTheId) {
  struct Refused {
    const char* what;
    std::function<void(CommandRegistry&)> add;
    const char* named;
  } refused[] = {
      {"pre-game only", [](CommandRegistry& r) { r.OnFields(CMD_ROLE_LIST, {}, Fields); }, "101 CMD_ROLE_LIST"},
      {"the session's", [](CommandRegistry& r) { r.OnNothing(CMD_LOGIN_ON, Empty); }, "100 CMD_LOGIN_ON"},
      {"never received", [](CommandRegistry& r) { r.OnNothing(CMD_LOG_OUT, Empty); }, "22 CMD_LOG_OUT"},
      {"fields of a binary command", [](CommandRegistry& r) { r.OnFields(CMD_NEW_OBJECTS, {}, Fields); },
       "30 CMD_NEW_OBJECTS"},
      {"bytes of a text command", [](CommandRegistry& r) { r.OnBytes(CMD_SPR_LEAVE, Raw); }, "127 CMD_SPR_LEAVE"},
      {"a record of a text command",
       [](CommandRegistry& r) { r.OnRecord<PetDataMini>(CMD_RB_DEL_PET, [](PlayZone&, PetDataMini&) {}); },
       "65 CMD_RB_DEL_PET"},
      {"a list of a text command",
       [](CommandRegistry& r) { r.OnList<PetDataMini>(CMD_SPR_LEAVE, [](PlayZone&, std::vector<PetDataMini>&) {}); },
       "127 CMD_SPR_LEAVE"},
      {"a second case", [](CommandRegistry& r) { r.OnNothing(CMD_SPR_CHECK, Empty); }, "613 CMD_SPR_CHECK"},
  };
  for (const auto& r : refused) {
    CommandRegistry registry;
    // This first case is what the "a second case" row collides with. Its command is received as
    // text, which Nothing suits too, so only the duplicate check can refuse that row.
    registry.OnFields(CMD_SPR_CHECK, {}, Fields);
    try {
      r.add(registry);
      // Reached only when nothing was thrown; ADD_FAILURE records the failure and the loop goes on
      // to the other rows.
      ADD_FAILURE() << r.what << " was accepted";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(r.named), std::string::npos) << r.what << ": " << e.what();
    }
    // Still one case: a refused registration must leave the map as it was.
    EXPECT_EQ(registry.Cases().size(), 1u) << r.what;
  }

  // Nothing suits either kind; the router and pre-game rows are the router's too.
  CommandRegistry registry;
  // The same shape goes on a text command here and on a binary one next.
  registry.OnNothing(CMD_SPR_LEAVE, Empty);
  registry.OnNothing(CMD_NEW_OBJECTS, Empty);
  registry.OnFields(CMD_SYNC_TIME, FieldRule::Exactly(3), Fields);
  registry.OnRecord<PetDataMini>(CMD_RB_NEW_PET, [](PlayZone&, PetDataMini&) {});
  // PetDataMini merely fills the template parameter; no payload is decoded, so it need not be this
  // command's real entry type.
  registry.OnList<PetDataMini>(CMD_SPR_GETFRIENDS, [](PlayZone&, std::vector<PetDataMini>&) {});
  registry.OnBytes(CMD_INIT_GAME, Raw);
  EXPECT_EQ(registry.Cases().size(), 6u);
  EXPECT_EQ(registry.Find(CmdId(CMD_SYNC_TIME))->rule.n, 3u);
  // This registry is separate from those in the loop, so CMD_SPR_CHECK was never added to it.
  EXPECT_EQ(registry.Find(CmdId(CMD_SPR_CHECK)), nullptr);
}

TEST(CommandRegistryTest, FieldRules) {
  struct Case {
    FieldRule rule;
    std::size_t count;
    // MoreThan is strict: MoreThan(2) holds for 3 fields but not for 2. The default rule accepts
    // even 0.
    bool holds;
  } cases[] = {{FieldRule{}, 0, true},           {FieldRule::Exactly(2), 2, true}, {FieldRule::Exactly(2), 3, false},
               {FieldRule::Exactly(2), 1, false}, {FieldRule::MoreThan(2), 3, true}, {FieldRule::MoreThan(2), 2, false}};
  for (const auto& c : cases) EXPECT_EQ(c.rule.Holds(c.count), c.holds) << c.count;
}

TEST(CommandRegistryTest, TheGamesCasesSitOnRouterRowsOfTheirKind) {
  const CommandRegistry& game = CommandRegistry::Game();
  for (const auto& [id, c] : game.Cases()) {
    const CommandInfo* info = FindCommand(id);
    // ASSERT rather than EXPECT, because the next lines dereference info.
    ASSERT_NE(info, nullptr) << id;
    EXPECT_TRUE(RoutedByGameScreen(info->handledBy)) << info->name;
    EXPECT_TRUE(SuitsItsRow(c, info->received)) << info->name;
  }
  // Every routed row has its case.
  int routed = 0;
  for (const auto& info : CommandTable()) {
    if (!RoutedByGameScreen(info.handledBy)) continue;
    ++routed;
    EXPECT_NE(game.Find(info.id), nullptr) << info.id << " " << info.name << " (" << AreaName(info.area)
                                           << ") has no case";
  }
  // Pins the number of routed rows, so adding or removing one in the command table means updating
  // this figure.
  EXPECT_EQ(routed, 253);
}

}  // namespace
}  // namespace game
