/*
 * Replays server messages about companions into a running canvas and checks what they leave
 * behind, then checks the payloads the companion requests send. PetReplay seeds a known roster and
 * one scene record. The table tests build a fresh replay for each case so that no state carries
 * over, while the release and update tests keep one replay because later messages build on earlier
 * ones. Results are read from the leader's role record, the scene's records in Global::Data, the
 * error log and the notifications.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBAutoPetManager.h"
#include "net/CommandTable.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/SkillRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

PetData PetRosterEntry(int id, int level = 1) {
  PetData p;
  p.set_id(id);
  p.set_name("Pet" + std::to_string(id));
  p.set_level(level);
  return p;
}

// The leader owns companions 3 and 4; 3 is shown in the scene.
struct PetReplay : CanvasReplay {
  // The scene's record is stored under kPetBase + 3 but carries the plain id 3, so a handler has
  // to convert between the two ids to find both records of one companion.
  PetReplay() {
    for (int id : {3, 4}) *w.role->add_pets() = PetRosterEntry(id);
    auto shown = std::make_shared<PetDataMini>();
    shown->set_id(3);
    shown->set_level(1);
    Global::Data->SystemPets[kPetBase + 3] = shown;
    w.sent.clear();  // the game screen's own start
  }
  // Takes a position, not an id: at first Pet(0) is companion 3 and Pet(1) is companion 4. After a
  // release the positions shift, so Pet(0) is then companion 4.
  PetData& Pet(int index) const { return *w.role->mutable_pets(index); }
  // Keeps the roster's order, so a comparison checks the order and repeated ids as well as which
  // ids are present.
  std::vector<int> RosterIds() const {
    std::vector<int> ids;
    for (const PetData& p : w.role->pets()) ids.push_back(p.id());
    return ids;
  }
};

// Iteration over a protobuf map has no fixed order; the copy into a std::map lets two skill sets
// be compared and printed.
std::map<int, int> PetSkills(const PetData& p) { return {p.skills().begin(), p.skills().end()}; }

// A current companion of -1 means none is out. State 1 sets the named companion out and 0 clears
// the current one whichever id is named: "4:0" turns 3 into -1. Another state, as in "4:2", leaves
// the current companion alone but still ends the wait.
TEST(CompanionHandlersTest, TheSummonStateSetsTheCompanionOutAndEndsTheFightsWait) {
  struct Case {
    const char* text;
    int before, after;
  } cases[] = {{"3:1", -1, 3}, {"3:0", 3, -1}, {"4:0", 3, -1}, {"4:2", 3, 3}, {"4:2", -1, -1}};
  for (const Case& c : cases) {
    PetReplay r;
    r.w.role->set_currentpetid(c.before);
    // Set for each case, since the flag is static and would otherwise still be false from the case
    // before, proving nothing.
    RBAutoFightManager::IsCallingPet = true;
    r.Receive(CMD_RB_DO_PET_COMMAND, c.text);
    EXPECT_EQ(r.w.role->currentpetid(), c.after) << c.text;
    EXPECT_FALSE(RBAutoFightManager::IsCallingPet) << c.text;
  }
}

// The text is companion, skills, enlightenment: "3:1_2|3_4:7" gives companion 3 skill 1 at level
// 2, skill 3 at level 4, and enlightenment 7. A fault anywhere, even in the last field, leaves
// both the skills and the enlightenment as they were.
TEST(CompanionHandlersTest, AStudiedSkillListReplacesTheSkillsOrIsRefusedWhole) {
  struct Case {
    const char* text;
    std::map<int, int> skills;  // as kept
    int enlightenment;
    // Whether the message ends in an error in the log. An id outside the roster is well formed, so
    // it changes nothing and is not logged as dropped.
    bool dropped;
  } cases[] = {
      {"3:1_2|3_4:7", {{1, 2}, {3, 4}}, 7, false},
      {"3::8", {}, 8, false},
      {"3:1_2|1_5:7", {{1, 5}}, 7, false},  // a skill listed twice keeps its last level
      {"3:1_x:7", {{9, 9}}, 0, true},
      {"3:1_2|3_4|:7", {{9, 9}}, 0, true},
      {"3:1_2_3:7", {{9, 9}}, 0, true},
      {"3:1_2:x", {{9, 9}}, 0, true},
      {"99:1_2:7", {{9, 9}}, 0, false},  // not in the roster
  };
  for (const Case& c : cases) {
    PetReplay r;
    (*r.Pet(0).mutable_skills())[9] = 9;
    // The seeded skill 9 tells the outcomes apart: it is gone after a list is accepted, even the
    // empty one of "3::8", and still there after a refusal. A merge would show it beside the new
    // skills.
    r.Receive(CMD_RB_PET_STUDYSKILL, c.text);
    EXPECT_EQ(PetSkills(r.Pet(0)), c.skills) << c.text;
    EXPECT_EQ(r.Pet(0).enlightenment(), c.enlightenment) << c.text;
    EXPECT_EQ(r.w.log.Text("Error").find("Command 70") != std::string::npos, c.dropped) << c.text;
    EXPECT_TRUE(PetSkills(r.Pet(1)).empty()) << c.text;
  }
}

TEST(CompanionHandlersTest, ALevelChangeNamesTheCompanionEitherWay) {
  constexpr std::int64_t kFar = 20000000;  // shown in the scene only, its object id past 32 bits
  struct Case {
    // Either the plain id or the object id, which is kPetBase higher. For the far companion the
    // sum is 2155293952, above the largest signed 32-bit value, so the field and the lookup must
    // both be 64 bits wide.
    std::int64_t named;
    std::vector<int> roster;  // levels of 3 and 4
    // Companion 4 has no scene record, so naming it leaves shown3 at 1. Naming 3 changes the
    // roster and the scene together.
    int shown3, shownFar;     // levels of the scene's records
  } cases[] = {
      {3, {12, 1}, 12, 0},           {kPetBase + 3, {12, 1}, 12, 0},       {4, {1, 12}, 1, 0},
      {kPetBase + 4, {1, 12}, 1, 0}, {kFar, {1, 1}, 1, 12},                {kPetBase + kFar, {1, 1}, 1, 12},
  };
  for (const Case& c : cases) {
    PetReplay r;
    // Made without a level, so it reads 0 until a message names it; that is the 0 in the shownFar
    // column.
    Global::Data->SystemPets[kPetBase + kFar] = std::make_shared<PetDataMini>();
    r.Receive(CMD_RB_PET_UPDATE_LEVEL, std::to_string(c.named) + ":12");
    EXPECT_EQ(std::vector<int>({r.Pet(0).level(), r.Pet(1).level()}), c.roster) << c.named;
    EXPECT_EQ(Global::Data->SystemPets.at(kPetBase + 3)->level(), c.shown3) << c.named;
    EXPECT_EQ(Global::Data->SystemPets.at(kPetBase + kFar)->level(), c.shownFar) << c.named;
    // Being found in only one of the two places, roster or scene, is no error.
    EXPECT_EQ(r.w.log.Text("Error").find("Command 79"), std::string::npos) << c.named;
  }
}

TEST(CompanionHandlersTest, AReleaseDropsTheCompanionAndFetchesTheRosterAnew) {
  PetReplay r;
  *r.w.role->add_pets() = PetRosterEntry(3, 9);  // a second entry of the same id goes too
  // The release removes the entries at once and also sends the list request by itself, which is
  // why exactly one request is expected without the test asking for it.
  r.Receive(CMD_RB_PET_RELEASE, "3");
  EXPECT_EQ(r.RosterIds(), std::vector<int>{4});
  ASSERT_EQ(r.w.SentOf(CMD_RB_GET_PET_LIST).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_RB_GET_PET_LIST)[0].payload, "");

  // The answer replaces the roster as a whole: companion 4 comes back at level 5 instead of 1, and
  // 7 is new.
  r.Receive(CMD_RB_GET_PET_LIST, ListPayload(std::vector{PetRosterEntry(4, 5), PetRosterEntry(7, 2)}));
  EXPECT_EQ(r.RosterIds(), (std::vector<int>{4, 7}));
  EXPECT_EQ(r.Pet(0).level(), 5);

  // A roster that does not decode changes nothing; an empty one is the empty roster.
  for (auto cmd : {CMD_RB_GET_PET_LIST, CMD_RB_PET_UPDATE_PETLIST}) {
    r.Receive(cmd, "\x0A\x09\x08");
    EXPECT_EQ(r.RosterIds(), (std::vector<int>{4, 7})) << CmdId(cmd);
  }
  r.Receive(CMD_RB_PET_UPDATE_PETLIST, ListPayload(std::vector{PetRosterEntry(8)}));
  EXPECT_EQ(r.RosterIds(), std::vector<int>{8});
  // Zero bytes are a valid protobuf message with no entries, so this clears the roster where the
  // cut record above left it alone.
  r.Receive(CMD_RB_PET_UPDATE_PETLIST, "");
  EXPECT_TRUE(r.RosterIds().empty());
  EXPECT_TRUE(r.Notifications().empty());
}

TEST(CompanionHandlersTest, UpdatesReachTheRosterEntryOnly) {
  PetReplay r;
  // The first three messages are good and the last three are not: an unknown id, too few fields,
  // and a last field that is no number. The bad ones come last so that a partly stored message
  // would overwrite the values checked below.
  r.Run(R"([
    {"cmd": 69, "text": "4:Bạch Hổ"},
    {"cmd": 72, "text": "4:80:90:15:1234:6"},
    {"cmd": 73, "text": "4:11:12:13:14:5"},
    {"cmd": 69, "text": "99:Khác"},
    {"cmd": 72, "text": "4:1:2:3"},
    {"cmd": 73, "text": "4:1:2:3:4:x"}
  ])");
  const PetData& p = r.Pet(1);
  EXPECT_EQ(p.name(), "Bạch Hổ");
  EXPECT_EQ(std::vector<std::int64_t>({p.joyful(), p.life(), p.level(), p.exp(), p.enlightenment()}),
            (std::vector<std::int64_t>{80, 90, 15, 1234, 6}));
  // Strength stays 11 instead of becoming 1, so the fields ahead of the bad "x" were not stored
  // either.
  EXPECT_EQ(std::vector<std::int64_t>({p.str(), p.dex(), p.sta(), p.int_(), p.remainpoints()}),
            (std::vector<std::int64_t>{11, 12, 13, 14, 5}));
  EXPECT_EQ(r.Pet(0).name(), "Pet3");
  EXPECT_EQ(r.RosterIds(), (std::vector<int>{3, 4}));
}

TEST(CompanionHandlersTest, ASkillResultFreesTheCompanionAIAndAnOtherPlayersRosterIsToldWhenLost) {
  PetReplay r;
  ASSERT_NE(RBAutoPetManager::Instance(), nullptr);
  // Raised first so that the check below can only pass if the skill result lowered it; an empty
  // payload is enough for that.
  RBAutoPetManager::Instance()->IsWaitingToUseSkill = true;
  r.Receive(CMD_RB_PET_USE_SKILL, "");
  EXPECT_FALSE(RBAutoPetManager::Instance()->IsWaitingToUseSkill);

  OtherRolePetData other;
  other.set_rolename("P2");
  *other.add_pets() = PetRosterEntry(5);
  r.Receive(CMD_RB_PET_GET_PLAYER_LIST, other.SerializeAsString());
  EXPECT_TRUE(r.Notifications().empty());
  // An empty payload counts as a failed query here, unlike the leader's own roster, where it means
  // no companions.
  for (const char* lost : {"\x0A\x05", ""}) {
    r.Receive(CMD_RB_PET_GET_PLAYER_LIST, lost);
    EXPECT_EQ(r.LastNotification(), "Truy vấn thông tin Đồng Hành của người chơi thất bại. Hãy thử lại sau!");
  }
  EXPECT_EQ(r.Notifications().size(), 2u);
  EXPECT_EQ(r.RosterIds(), (std::vector<int>{3, 4})) << "the leader's roster is not touched";
}

TEST(CompanionHandlersTest, TheRequestsTexts) {
  SceneWorld w;
  w.game->CurrentSession.PlayGame = false;  // the requests go out whatever the session's state
  w.sent.clear();
  MonsterData monster;
  monster.set_roleid(777);
  RB_TCPHandler::SendSyncPetPos(kPetBase + 20000000, 10, 20);
  RB_TCPHandler::SendGetPetList();
  RB_TCPHandler::SendDoPetCommand(3, 1);
  RB_TCPHandler::SendChangePetName(3, "Bạch Hổ");
  RB_TCPHandler::SendPetStudySkill(3, 501, 502);
  // The last value is 2 to the power of 32, which would become 0 if it were narrowed to 32 bits on
  // its way into the text.
  RB_TCPHandler::SendAssignPetAttributes(3, 1, 2, 3, 4294967296);
  RB_TCPHandler::SendResetPetAttributes(3);
  RB_TCPHandler::SendFeedPet(3, 1);
  RB_TCPHandler::SendGiftPetItems(3, {11, 12, 13});
  // With no items the separator stays, giving "3:", so the message still has its second field.
  RB_TCPHandler::SendGiftPetItems(3, {});
  RB_TCPHandler::SendReleasePet(3);
  RB_TCPHandler::SendGetPlayerPetList(2);
  RB_TCPHandler::SendSourceThuPhucPet(monster);
  RB_TCPHandler::SendChangePetName(3, "a:b");  // refused and logged
  // One list of command and payload checks order, count and text together; the refused name shows
  // as the absence of a second entry for 69.
  std::vector<std::string> sent;
  for (const Sent& s : w.sent) sent.push_back(std::to_string(s.cmd) + " " + s.payload);
  EXPECT_EQ(sent, (std::vector<std::string>{"66 2155293952:10:20", "67 ", "68 3:1", "69 3:Bạch Hổ", "70 3:501:502",
                                            "74 3:1:2:3:4294967296", "75 3", "76 3:1", "77 3:11|12|13", "77 3:",
                                            "78 3", "82 2", "83 777"}));
  EXPECT_NE(w.log.Text("Warning").find("command 69 not sent"), std::string::npos);

  w.sent.clear();
  // The target id is larger than 32 bits can hold, and the y of 0 checks that a zero member is
  // left out of the record.
  RB_TCPHandler::SendPetUseSkill(3, 40, 5000000000, 2, 100, 0);
  ASSERT_EQ(w.sent.size(), 1u);
  EXPECT_EQ(w.sent[0].cmd, 71);
  C2G_UseSkill cast;
  ASSERT_TRUE(cast.ParseFromString(w.sent[0].payload));
  EXPECT_EQ(cast.skillid(), 40);
  EXPECT_EQ(cast.targetid(), 5000000000);
  EXPECT_EQ(cast.direction(), 2);
  EXPECT_EQ(cast.posx(), 100);
  EXPECT_FALSE(cast.has_posy()) << "0 is left unset";
  EXPECT_EQ(cast.targetposx(), -1);
  EXPECT_EQ(cast.targetposy(), -1);

  // Without a game instance a request must return quietly. One text request and one record request
  // are tried, and the count stays at the 1 left by the cast above.
  GameInstance::Game.reset();
  RB_TCPHandler::SendGetPetList();
  RB_TCPHandler::SendPetUseSkill(3, 40, 1, 2, 3, 4);
  EXPECT_EQ(w.sent.size(), 1u) << "nothing without a session";
}

}  // namespace
}  // namespace game
