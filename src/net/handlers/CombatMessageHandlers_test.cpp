/*
 * Sends combat messages through the router into a sample fight and reads the outcome from the
 * sprites, the role's records, the HUD and the logs. Fight builds the scene; the tests then mix
 * Receive, which delivers a message, with Step, which moves the clock on by 0.05 s a frame, so
 * delays and positions are counted in frames. SkillManager, RBAutoFightManager and Loader hold
 * static state, so a test sets the flags it is about to check. The last test goes the other way
 * and reads what the client sends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBAutoPetManager.h"
#include "autoplay/RBSystemSetting.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "shell/RBResourceManager.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIRolePart.h"
#include "ui/hud/UIRolePart_BuffList.h"
#include "ui/hud/UISkillBar.h"
#include "world/combat/SkillManager.h"
#include "world/objects/Character.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;
using Enum::KE_NPC_DOING;
using nlohmann::json;

constexpr int kSkill = 300;   // plays the attack action
constexpr int kBuff = 400;    // a buff shown on the role panel

// The sample map with the leader, another player 7 and a monster 8, the role panel and the skill bar.
struct Fight : CanvasReplay {
  std::shared_ptr<GSprite> leader, other, monster;

  Fight() {
    RegisterHudTemplates();
    w.zone->InitPlayerSelfInfo();
    w.zone->InitBottomBar();
    SkillDataEx attack;
    attack.ID = kSkill;
    attack.CastActionID = 9;
    attack.FixedAttackActionCount = -1;
    Loader::Skills.Set(kSkill, attack);
    SkillDataEx buff;
    buff.ID = kBuff;
    buff.Name = "Hộ Thể";
    Loader::Skills.Set(kBuff, buff);
    w.LoadMap();
    w.scene().ToLoadOtherRole(w.Other(7), 500, 500, 0, 1);
    // The other player starts at (500, 500). The movement tests measure from there, and an x of
    // 500 after a message means that it did not move the sprite.
    w.scene().ToLoadMonster(w.Monster(8), 300, 300, 0);
    w.Step(5);
    leader = w.scene().GetLeader();
    other = w.scene().FindSprite(std::int64_t{7});
    monster = w.scene().FindSprite(std::int64_t{8});
    // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor. A sprite that did not load is reported here, and the test still goes on.
    EXPECT_TRUE(leader && other && monster);
  }
  UISkillBar& Bar() { return *w.zone->UIBottomBar.Get()->_UISkillBar; }
  UIRolePart_BuffList& Buffs() { return *w.zone->UIRolePart.Get()->_UIRolePart_BuffList; }
  // Looks for the command's number in the Error log, which is where a command refused for bad
  // input shows up.
  bool Dropped(int cmd) const { return w.log.Text("Error").find("Command " + std::to_string(cmd)) != std::string::npos; }
};

TEST(CombatMessageHandlersTest, UseSkillResultsTellTheirNoticeAndEndTheWait) {
  // A few refusals across the table (the three that change the fight's target and the last one),
  // and results that show nothing: success, a gap in the table, past its end, below its start.
  struct Case {
    int result;
    const char* text;  // empty: no notice
    bool retarget;
  } cases[] = {
      {2, "Mục tiêu không nằm trong phạm vi!", true},
      {7, "Không có mục tiêu!", true},
      {9, "Không thể tấn công mục tiêu trong trạng thái hòa bình!", true},
      {16, "Hệ phái không thích hợp!", false},
      {0, "", false},
      {10, "", false},
      {17, "", false},
      {-1, "", false},
  };
  Fight f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    const std::size_t before = f.Notifications().size();
    // The flag and the tick start at the opposite of what the message should leave, so the checks
    // cannot pass on a value from an earlier case.
    SkillManager::IsWaitingToUseSkill = true;
    RBAutoFightManager::AutoFightLastSuccessAttackTick = -1;
    f.Receive(CMD_RB_C2G_USESKILL, Rec("G2C_UseSkillResult", {{"Result", c.result}}));
    EXPECT_FALSE(SkillManager::IsWaitingToUseSkill);
    if (*c.text) {
      EXPECT_EQ(f.LastNotification(), c.text);
    } else {
      // Compares counts, since one Fight serves all the cases and the last notification may be an
      // older one: after result 16, the silent result 0 would still find the text of 16 there.
      EXPECT_EQ(f.Notifications().size(), before);
    }
    EXPECT_EQ(RBAutoFightManager::AutoFightLastSuccessAttackTick != -1, c.retarget) << "the fight changes its target";
  }
}

TEST(CombatMessageHandlersTest, CastReportsPlaceTheCasterFromAHundredUnits) {
  struct Case {
    int x;
    int placedX;
  } cases[] = {{599, 500}, {600, 600}};
  // The other player stands at x 500. A report at 599 is 99 units off and leaves it there, while
  // 600 is exactly 100 off and moves it, so the limit itself counts as far.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Fight f;
    // Set beforehand, so that ignoring the direction 99 can be told from falling back to some
    // default facing.
    f.other->SetDirection(Enum::Direction::UP);
    f.Receive(CMD_RB_G2C_USESKILL,
              Rec("G2C_UseSkill", {{"RoleID", 7}, {"Direction", 99}, {"SkillID", kSkill}, {"PosX", c.x}, {"PosY", 500}}));
    EXPECT_EQ(f.other->PosX(), c.placedX);
    EXPECT_EQ(f.other->Direction(), Enum::Direction::UP) << "a facing out of range is ignored";
  }
  // The leader's own cast ends its wait and the wait for a summoned companion.
  Fight f;
  SkillManager::IsWaitingToUseSkill = true;
  RBAutoFightManager::IsCallingPet = true;
  f.Receive(CMD_RB_G2C_USESKILL, Rec("G2C_UseSkill", {{"RoleID", 1}, {"Direction", 4}, {"SkillID", kSkill}}));
  EXPECT_FALSE(SkillManager::IsWaitingToUseSkill);
  EXPECT_FALSE(RBAutoFightManager::IsCallingPet);
  EXPECT_EQ(f.leader->Direction(), Enum::Direction::UP);
}

TEST(CombatMessageHandlersTest, ACastShowsItsEffectUnlessHiddenSoundsItsVoiceOnceAndPacesTheLeader) {
  Fight f;
  // The cast sound archive, kept as the configuration's load keeps it.
  RBResourceManager* cache = f.w.loop.scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
  Loader::SkillCastSoundBundleDir = "Resources/Sound/SkillCastSound.rpk";
  cache->LoadArchive(Loader::SkillCastSoundBundleDir, RBResourceCacheType::CachedPermenently);
  StateEffectXML flash;
  flash.ID = 11;
  flash.Loop = true;  // no pictures: a single pass would end at once
  Loader::ListEffects.Set(11, flash);
  // Copies the fixture's skill and stores it again under the same id, so that kSkill keeps its
  // cast action and gains an effect and a voice.
  SkillDataEx cast = *Loader::Skills.Find(kSkill);
  cast.CastEffectID = 11;
  cast.MaleCastSound = "cast_fire";
  Loader::Skills.Set(kSkill, cast);
  const std::string leaderCast = Rec("G2C_UseSkill", {{"RoleID", 1}, {"Direction", 0}, {"SkillID", kSkill}});
  f.Receive(CMD_RB_G2C_USESKILL, leaderCast);
  // The clock moves only with Step, so the tick written by the cast can be compared for equality.
  EXPECT_EQ(RBGlobal::LastUseSkillTick, Global::GetMyTimer());
  EXPECT_FALSE(RBGlobal::FinishedUseSkillAction()) << "the attack's time has not passed";
  ASSERT_TRUE(SkillManager::playingSounds.contains("cast_fire")) << "the caster's voice";
  const AudioPlayer* voice = SkillManager::playingSounds.at("cast_fire").get();
  f.w.Step(2);
  EXPECT_TRUE(f.leader->ComponentCharacter()->listEffects.contains(11));
  f.Receive(CMD_RB_G2C_USESKILL, leaderCast);
  // The same player object is still in the map, so the second cast did not replace the voice that
  // was playing.
  EXPECT_EQ(SkillManager::playingSounds.at("cast_fire").get(), voice) << "one voice at a time";
  const std::int64_t castAt = RBGlobal::LastUseSkillTick;

  RBSystemSetting::SetHideSkillCastEffect(true);
  f.Receive(CMD_RB_G2C_USESKILL, Rec("G2C_UseSkill", {{"RoleID", 8}, {"Direction", 0}, {"SkillID", kSkill}}));
  f.w.Step(2);
  EXPECT_FALSE(f.monster->ComponentMonster()->listEffects.contains(11)) << "cast effects hidden";
  EXPECT_EQ(RBGlobal::LastUseSkillTick, castAt) << "only the leader's casts pace the leader";
}

TEST(CombatMessageHandlersTest, TheLeadersCompanionRecordsItsCast) {
  Fight f;
  // The companion's sprite goes by kPetBase plus its number, and RoleID 1 makes it the leader's.
  // The cast below has to name the same sum to be taken as the companion's.
  f.Receive(CMD_RB_NEW_PET, Rec("PetDataMini", {{"ID", kPetBase + 4}, {"RoleID", 1}, {"HP", 10}}));
  f.w.Step(20);
  RBAutoPetManager& pets = *RBAutoPetManager::Instance();
  // Raised by hand, so that the false checked at the end can only come from the cast.
  pets.IsWaitingToUseSkill = true;
  f.Receive(CMD_RB_G2C_USESKILL, Rec("G2C_UseSkill", {{"RoleID", kPetBase + 4}, {"Direction", 0}, {"SkillID", kSkill}}));
  EXPECT_EQ(pets.LastUseSkillID, kSkill);
  EXPECT_NE(pets.LastUseSkillTick, 0);
  EXPECT_EQ(pets.LastUseSkillNoAffectAtkSpeedTick, RBGlobal::kNeverTick) << "not written";
  EXPECT_FALSE(pets.IsWaitingToUseSkill);
}

TEST(CombatMessageHandlersTest, BuffsLastWhatIsLeftOfThemAndNeverTurnEndless) {
  // Cannot be -1, which in the same column stands for a permanent buff.
  constexpr std::int64_t kGone = -2;
  struct Case {
    const char* what;
    std::int64_t duration, lateMs;
    std::int64_t spriteMs, listSeconds;  // the panel's seconds; kGone: over, so not listed
  } cases[] = {
      {"permanent", -1, 3000, -1, -1},
      {"10 s received 3 s late", 10000, 3000, 7000, 7},
      {"over by 1 ms", 1000, 1001, 0, kGone},
      {"over by 1.5 s", 1000, 2500, 0, kGone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fight f;
    const std::int64_t start = RBGlobal::GetServerTime() - c.lateMs;
    for (int round = 0; round < 2; ++round) {  // the second one renews the first
      f.Receive(CMD_RB_G2C_SPRITEBUFF, Rec("G2C_SpriteBuff", {{"RoleID", 1}, {"SkillID", kBuff}, {"ResID", 50},
                                                              {"StartTick", start}, {"Duration", c.duration},
                                                              {"Level", 3}, {"PacketType", 1}, {"Properties", "p"}}));
    }
    // Still one entry after two rounds: the renewal replaces the record instead of adding another.
    ASSERT_EQ(f.w.role->bufferdatalist_size(), 1);
    EXPECT_EQ(f.w.role->bufferdatalist(0).customproperty(), "p");
    // The sprite files the buff under its ResID, 50, while the panel files it under its SkillID,
    // kBuff. Both have to be looked up with their own key.
    ASSERT_TRUE(f.leader->Buffs.contains(50));
    EXPECT_EQ(f.leader->Buffs[50].Duration, c.spriteMs);
    if (c.listSeconds == kGone) {
      EXPECT_FALSE(f.Buffs().Buffs.contains(kBuff)) << "0 s left: its countdown ends at once";
    } else {
      ASSERT_TRUE(f.Buffs().Buffs.contains(kBuff));
      EXPECT_EQ(f.Buffs().Buffs[kBuff].first.DurationSecond, c.listSeconds);
      EXPECT_EQ(f.Buffs().Buffs[kBuff].first.Name, "Hộ Thể");
    }
    f.Receive(CMD_RB_G2C_SPRITEBUFF,
              Rec("G2C_SpriteBuff", {{"RoleID", 1}, {"SkillID", kBuff}, {"ResID", 50}, {"PacketType", 0}}));
    // Removal must clear three places: the role's record, the sprite's map and the panel. The
    // message for it carries no times, just the ids and PacketType 0.
    EXPECT_EQ(f.w.role->bufferdatalist_size(), 0);
    EXPECT_FALSE(f.leader->Buffs.contains(50));
    EXPECT_FALSE(f.Buffs().Buffs.contains(kBuff));
  }

  Fight f;
  const json monsterBuff = {{"RoleID", 8}, {"SkillID", kBuff}, {"ResID", 51}, {"Duration", -1}, {"PacketType", 1}};
  f.Receive(CMD_RB_G2C_SPRITEBUFF, Rec("G2C_SpriteBuff", monsterBuff));
  EXPECT_TRUE(f.monster->Buffs.contains(51));
  // A monster's buffs are recorded in its own MonsterData, not in the leader's role data as above.
  EXPECT_EQ(f.monster->MonsterData->bufferdatalist_size(), 1);
  json ignored = monsterBuff;
  ignored["PacketType"] = 2;
  f.Receive(CMD_RB_G2C_SPRITEBUFF, Rec("G2C_SpriteBuff", ignored));
  EXPECT_TRUE(f.monster->Buffs.contains(51)) << "another packet type changes nothing";
  json removed = monsterBuff;
  removed["PacketType"] = 0;
  f.Receive(CMD_RB_G2C_SPRITEBUFF, Rec("G2C_SpriteBuff", removed));
  EXPECT_FALSE(f.monster->Buffs.contains(51));
  EXPECT_EQ(f.monster->MonsterData->bufferdatalist_size(), 0);
}

TEST(CombatMessageHandlersTest, SeriesStatesOutsideTheListAreIgnoredAndADragSlidesWithoutRunning) {
  Fight f;
  // One value from either side of the list: a negative index must be refused as well as one past
  // the end.
  for (int series : {26, -1}) {
    f.Receive(CMD_RB_G2C_SPRITESERIESSTATE,
              Rec("G2C_SpriteSeriesState", {{"RoleID", 7}, {"SeriesID", series}, {"Time", 1}, {"Type", 1}}));
  }
  EXPECT_TRUE(f.other->seriesStates.empty());

  f.Receive(CMD_RB_G2C_SPRITESERIESSTATE,
            Rec("G2C_SpriteSeriesState", {{"RoleID", 7}, {"SeriesID", 15}, {"Time", 1}, {"Type", 1},
                                          {"DragPosX", 700}, {"DragPosY", 500}}));
  EXPECT_EQ(f.other->seriesStates.size(), 1u);
  f.w.Step(10);  // half of it
  EXPECT_GT(f.other->PosX(), 500);
  EXPECT_LT(f.other->PosX(), 700);
  // The slide takes 1 s like a blink, but it must not play the run that the blink test expects
  // halfway.
  EXPECT_NE(f.other->CurrentAction(), KE_NPC_DOING::do_runattack);
  // Together with the 10 frames before, this makes 21, or 1.05 s, one frame past the end of the
  // slide.
  f.w.Step(11);
  EXPECT_EQ(f.other->PosX(), 700);
  EXPECT_FALSE(f.other->FlyingSequence.Running());
}

TEST(CombatMessageHandlersTest, MovesOfNoTimeLandAtOnceAndBadRealsDropTheirCommand) {
  struct Case {
    const char* what;
    TCPGameServerCmds cmd;
    std::string payload;
    int x;  // where the other player stands at once
    bool dropped;
  };
  // The payloads with these values are built from protobuf records further down, because JSON can
  // write neither NaN nor infinity.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Case> cases = {
      {"blink of 0 s", CMD_RB_G2C_BLINKTOPOSITION,
       Rec("G2C_BlinkToPosition", {{"RoleID", 7}, {"PosX", 650}, {"PosY", 500}, {"Duration", 0}}), 650, false},
      {"blink of -2 s", CMD_RB_G2C_BLINKTOPOSITION,
       Rec("G2C_BlinkToPosition", {{"RoleID", 7}, {"PosX", 650}, {"PosY", 500}, {"Duration", -2}}), 650, false},
      {"jump of 0 s", CMD_RB_G2C_FLYTOPOSITION,
       Rec("G2C_FlyToPosition", {{"RoleID", 7}, {"PosX", 640}, {"PosY", 500}, {"Duration", 0}}), 640, false},
      {"knock of 0 s", CMD_RB_G2C_SPRITESERIESSTATE,
       Rec("G2C_SpriteSeriesState", {{"RoleID", 7}, {"SeriesID", 14}, {"Time", 0}, {"Type", 1}, {"DragPosX", 630},
                                     {"DragPosY", 500}}), 630, false},
      {"blink of NaN", CMD_RB_G2C_BLINKTOPOSITION, [&] {
         G2C_BlinkToPosition r;
         r.set_roleid(7), r.set_posx(650), r.set_posy(500), r.set_duration(nan);
         return r.SerializeAsString();
       }(), 500, true},
      {"jump of infinity", CMD_RB_G2C_FLYTOPOSITION, [&] {
         G2C_FlyToPosition r;
         r.set_roleid(7), r.set_posx(650), r.set_posy(500), r.set_duration(inf);
         return r.SerializeAsString();
       }(), 500, true},
      {"drag of NaN", CMD_RB_G2C_SPRITESERIESSTATE, [&] {
         G2C_SpriteSeriesState r;
         r.set_roleid(7), r.set_seriesid(15), r.set_time(nan), r.set_type(1), r.set_dragposx(650);
         return r.SerializeAsString();
       }(), 500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case: a moved sprite or a logged command would otherwise carry over
    // into the next one.
    Fight f;
    f.Receive(c.cmd, c.payload);
    // No frame is stepped after the message, so a move of zero or negative time has to be finished
    // inside the handler, with no sequence left running. The dropped commands leave the player at
    // 500.
    EXPECT_EQ(f.other->PosX(), c.x);
    EXPECT_EQ(f.other->PosY(), 500);
    EXPECT_FALSE(f.other->FlyingSequence.Running());
    EXPECT_EQ(f.Dropped(static_cast<int>(c.cmd)), c.dropped);
    if (c.dropped) {
      // The NaN in the drag has to be caught before the state is recorded, not just before the
      // sprite moves.
      EXPECT_TRUE(f.other->seriesStates.empty());
    }
  }
}

TEST(CombatMessageHandlersTest, ABlinkRunsToItsPointOverItsTime) {
  Fight f;
  f.Receive(CMD_RB_G2C_BLINKTOPOSITION,
            Rec("G2C_BlinkToPosition", {{"RoleID", 7}, {"PosX", 900}, {"PosY", 500}, {"Duration", 1}}));
  // Ten frames are 0.5 s of the 1 s blink, so the player must be strictly between 500 and 900,
  // running to the right.
  f.w.Step(10);
  EXPECT_GT(f.other->PosX(), 500);
  EXPECT_LT(f.other->PosX(), 900);
  EXPECT_EQ(f.other->CurrentAction(), KE_NPC_DOING::do_runattack);
  EXPECT_EQ(f.other->Direction(), Enum::Direction::RIGHT);
  f.w.Step(11);
  EXPECT_EQ(f.other->PosX(), 900);
  EXPECT_FALSE(f.other->FlyingSequence.Running());
}

TEST(CombatMessageHandlersTest, AJumpKeepsItsTimeOnTheViewAndTheViewFacingTheSpritesWay) {
  Fight f;
  f.Receive(CMD_RB_G2C_FLYTOPOSITION,
            Rec("G2C_FlyToPosition", {{"RoleID", 7}, {"PosX", 900}, {"PosY", 500}, {"Duration", 1.5}}));
  // JumpDuration is read from Character, so the component has to be cast to it first. The value is
  // checked before any frame runs, which shows that the message itself sets it.
  auto* view = dynamic_cast<Character*>(f.other->ComponentCharacter());
  ASSERT_TRUE(view);
  EXPECT_FLOAT_EQ(view->JumpDuration, 1.5f);
  f.w.Step(4);
  EXPECT_EQ(f.other->CurrentAction(), KE_NPC_DOING::do_jump);
  ASSERT_EQ(f.other->Direction(), Enum::Direction::RIGHT);
  // Turned away mid-air (the view alone), it faces the sprite's way again on the next frame.
  f.other->ChangeDirection(Enum::Direction::LEFT);
  EXPECT_EQ(view->Direction(), Enum::Direction::LEFT);
  f.w.Step();
  EXPECT_EQ(view->Direction(), Enum::Direction::RIGHT);
  EXPECT_EQ(f.other->CurrentAction(), KE_NPC_DOING::do_jump) << "still in the air";
  // With the 5 frames before, this makes 35, or 1.75 s, enough for the jump of 1.5 s to land.
  f.w.Step(30);
  EXPECT_EQ(f.other->PosX(), 900);
}

TEST(CombatMessageHandlersTest, DelayedStepsEndWithTheirSprite) {
  struct Case {
    const char* what;
    TCPGameServerCmds cmd;
    std::string payload;
  };
  const std::vector<Case> cases = {
      {"blink", CMD_RB_G2C_BLINKTOPOSITION,
       Rec("G2C_BlinkToPosition", {{"RoleID", 7}, {"PosX", 900}, {"PosY", 500}, {"Duration", 1}})},
      {"jump", CMD_RB_G2C_FLYTOPOSITION,
       Rec("G2C_FlyToPosition", {{"RoleID", 7}, {"PosX", 900}, {"PosY", 500}, {"Duration", 1}})},
      {"sit", CMD_RB_G2C_CHANGEACTION,
       Rec("G2C_SpriteChangeAction", {{"RoleID", 7}, {"PosX", 900}, {"PosY", 500}, {"ActionID", 8}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fight f;
    f.Receive(c.cmd, c.payload);
    // Two frames are 0.1 s, so the sprite is removed while each step is still pending: a tenth
    // into the blink and the jump, and halfway through the sit's wait of 0.2 s.
    f.w.Step(2);
    std::weak_ptr<GSprite> gone = f.other;
    RBGlobal::RemoveObject(f.other, true);
    // The fixture's own pointer has to go as well, or the weak one could not expire. After that, a
    // sequence that still held the sprite would be what keeps it alive.
    f.other.reset();
    f.w.Step(30);
    EXPECT_TRUE(gone.expired());
  }
}

TEST(CombatMessageHandlersTest, ASitIsAppliedAFifthOfASecondLater) {
  Fight f;
  f.Receive(CMD_RB_G2C_CHANGEACTION, Rec("G2C_SpriteChangeAction", {{"RoleID", 7}, {"Direction", 4}, {"PosX", 520},
                                                                    {"PosY", 510}, {"ActionID", 8}}));
  f.w.Step(3);  // 0.15 s
  EXPECT_EQ(f.other->PosX(), 500);
  EXPECT_NE(f.other->CurrentAction(), KE_NPC_DOING::do_sit);
  // Five frames, 0.25 s, are past the wait, so position and facing are already applied. The
  // sitting action is checked one frame later.
  f.w.Step(2);
  EXPECT_EQ(f.other->PosX(), 520);
  EXPECT_EQ(f.other->PosY(), 510);
  EXPECT_EQ(f.other->Direction(), Enum::Direction::UP);
  f.w.Step(1);
  EXPECT_EQ(f.other->CurrentAction(), KE_NPC_DOING::do_sit);
}

TEST(CombatMessageHandlersTest, SpeedsGoToTheRecordsOfTheirSprite) {
  Fight f;
  // A companion id far from 0: the base added in 32 bits would wrap.
  const std::int32_t petID = 100000000;
  auto ownPet = std::make_shared<PetDataMini>();
  // SystemPets is keyed by kPetBase plus the companion's id, while the role's currentpetid holds
  // the bare id. The handler has to add the base to get from one to the other.
  Global::Data->SystemPets[kPetBase + petID] = ownPet;
  f.w.role->set_currentpetid(petID);
  auto otherPet = std::make_shared<PetDataMini>();
  Global::Data->SystemPets[kPetBase + 5] = otherPet;
  Global::Data->OtherRoles[7]->set_currentpetid(5);

  // Each sprite gets values of its own, such as move speeds 101, 107 and 108, so a speed written
  // to the wrong record shows. The move speed must also reach the companion of each of the two
  // players.
  for (int id : {1, 7, 8}) {
    f.Receive(CMD_RB_G2C_MOVESPEEDCHANGED, Rec("G2C_MoveSpeedChanged", {{"RoleID", id}, {"MoveSpeed", 100 + id}}));
    f.Receive(CMD_RB_G2C_ATTACKSPEEDCHANGED,
              Rec("G2C_AttackSpeedChanged", {{"RoleID", id}, {"AttackSpeed", 200 + id}, {"CastSpeed", 300 + id}}));
  }
  EXPECT_EQ(f.w.role->movespeed(), 101);
  EXPECT_EQ(ownPet->movespeed(), 101);
  EXPECT_EQ(f.w.role->attackspeed(), 201);
  EXPECT_EQ(f.w.role->castspeed(), 301);
  EXPECT_EQ(Global::Data->OtherRoles[7]->movespeed(), 107);
  EXPECT_EQ(otherPet->movespeed(), 107);
  EXPECT_EQ(Global::Data->OtherRoles[7]->attackspeed(), 207);
  EXPECT_EQ(Global::Data->OtherRoles[7]->castspeed(), 307);
  EXPECT_EQ(Global::Data->SystemMonsters[8]->movespeed(), 108);
  EXPECT_EQ(Global::Data->SystemMonsters[8]->attackspeed(), 208);
}

TEST(CombatMessageHandlersTest, SkillListsAndCooldownsReachTheSkillBar) {
  Fight f;
  // Ten keys separated by bars. The second is no number and must read as an empty slot, -1,
  // without spoiling the keys around it.
  f.w.role->set_mainquickbarkeys(std::to_string(kSkill) + "|x|-1|-1|-1|" + std::to_string(kBuff) + "|-1|-1|-1|-1");
  const std::int64_t now = RBGlobal::GetServerTime();
  G2C_RenewSkillList list;
  list.set_skillpoint(4);
  for (int id : {kSkill, kBuff}) {
    SkillData* s = list.add_skilldatalist();
    s->set_skillid(id);
    // Used 2000 ms ago with a cooldown of 5000 ms, so the button should show 5 s in all with 3 s
    // left. The server time is read once and no frame runs, which is why the floats compare
    // exactly.
    s->set_lastusedtick(now - 2000);
    s->set_cooldowntick(5000);
  }
  f.Receive(CMD_RB_G2C_RENEW_SKILLLIST, list.SerializeAsString());
  EXPECT_EQ(f.w.role->skillpoint(), 4);
  ASSERT_EQ(f.w.role->skilldatalist_size(), 2);
  UISkillBar& bar = f.Bar();
  EXPECT_EQ(bar.skills[1], -1) << "a key that is no number";
  EXPECT_EQ(bar.Buttons[0]->SkillID, kSkill);
  EXPECT_EQ(bar.Buttons[0]->CooldownTick, 5.0f);
  EXPECT_EQ(bar.Buttons[0]->CurrentCountDownTime, 3.0f);
  EXPECT_EQ(bar.Buttons[1]->SkillID, -1);

  f.Receive(CMD_RB_G2C_NOTIFYSKILLCOOLDOWN,
            Rec("G2C_SkillCooldown", {{"SkillID", kSkill}, {"StartTick", now}, {"CooldownTick", 8000}}));
  EXPECT_EQ(f.w.role->skilldatalist(0).cooldowntick(), 8000);
  EXPECT_EQ(bar.Buttons[0]->CurrentCountDownTime, 8.0f);

  // Every id must be a number, or no cooldown is reset.
  f.Receive(CMD_RB_G2C_RESETSKILLCOOLDOWN, std::to_string(kSkill) + ":x");
  EXPECT_EQ(f.w.role->skilldatalist(0).lastusedtick(), now);
  // No skill 9 is in the list, and that id must not keep 300 from being reset. The other skill,
  // not named, keeps its last use.
  f.Receive(CMD_RB_G2C_RESETSKILLCOOLDOWN, std::to_string(kSkill) + ":9");
  EXPECT_EQ(f.w.role->skilldatalist(0).lastusedtick(), 0);
  EXPECT_EQ(f.w.role->skilldatalist(1).lastusedtick(), now - 2000);
  // A last use at tick 0 lies further back than the cooldown lasts, so the time left falls below
  // zero instead of stopping at it.
  EXPECT_LT(bar.Buttons[0]->CurrentCountDownTime, 0.0f);
}

TEST(CombatMessageHandlersTest, RequestsGoOutOnlyInTheGameWorld) {
  Fight f;
  RBTCPSkillManager::SendSaveQuickKey({1, -1, 3});
  RBTCPSkillManager::SendSaveAndActivateAruaKey(7, true);
  RBTCPSkillManager::SendDistributeSkillPoints(2, {{10, 3}});
  RBTCPSkillManager::SendLeaderChangeAction(8);
  ASSERT_EQ(f.w.SentOf(CMD_RB_C2G_SET_SKILL_TO_QUICKKEY).size(), 1u);
  // Slots are joined by bars, and an empty one is sent as -1 rather than left out, so the later
  // keys keep their places.
  EXPECT_EQ(f.w.SentOf(CMD_RB_C2G_SET_SKILL_TO_QUICKKEY)[0].payload, "1|-1|3");
  ASSERT_EQ(f.w.SentOf(CMD_RB_C2G_SET_AND_ACTIVATE_AURA).size(), 1u);
  // Skill id and switch joined by an underscore, with true written as 1.
  EXPECT_EQ(f.w.SentOf(CMD_RB_C2G_SET_AND_ACTIVATE_AURA)[0].payload, "7_1");
  C2G_DistributeSkillPoint points;
  ASSERT_EQ(f.w.SentOf(CMD_RB_C2G_SKILL_ADDPOINT).size(), 1u);
  ASSERT_TRUE(points.ParseFromString(f.w.SentOf(CMD_RB_C2G_SKILL_ADDPOINT)[0].payload));
  EXPECT_EQ(points.selectedrouteid(), 2);
  EXPECT_EQ(points.listdistributedskills().at(10), 3);
  C2G_SpriteChangeAction action;
  ASSERT_EQ(f.w.SentOf(CMD_RB_C2G_CHANGEACTION).size(), 1u);
  ASSERT_TRUE(action.ParseFromString(f.w.SentOf(CMD_RB_C2G_CHANGEACTION)[0].payload));
  EXPECT_EQ(action.actionid(), 8);
  EXPECT_EQ(action.posx(), f.leader->PosX());

  f.leader->DoSit();
  f.w.Step(1);
  // The count stays at the one request sent before the leader sat down, so this call must send
  // nothing.
  RBTCPSkillManager::SendLeaderChangeAction(8);
  EXPECT_EQ(f.w.SentOf(CMD_RB_C2G_CHANGEACTION).size(), 1u) << "not while sitting";

  f.w.game->CurrentSession.PlayGame = false;
  // Cleared after the session leaves the game, so that an empty list speaks for the four calls
  // below alone.
  f.w.sent.clear();
  RBTCPSkillManager::SendSaveQuickKey({1});
  RBTCPSkillManager::SendSaveAndActivateAruaKey(7, false);
  RBTCPSkillManager::SendDistributeSkillPoints(2, {});
  RBTCPSkillManager::SendLeaderChangeAction(2);
  EXPECT_TRUE(f.w.sent.empty());
}

}  // namespace
}  // namespace game
