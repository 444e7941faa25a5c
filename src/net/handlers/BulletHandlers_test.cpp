// Bullet, explosion and trap messages through the router into a scene on a manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "net/handlers/RBTCPSkillManager.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/handlers/ReplayTestSupport.h"
#include "world/combat/Bullet.h"
#include "world/combat/ExplodeEffect.h"
#include "world/combat/SkillManager.h"

namespace game {
namespace {

using testing::HexBytes;
using testing::RecordBytes;
using testing::Replay;
using enum TCPGameServerCmds;

// Loads the map with monster 8, kept as wolf, which the chase and explosion tests name by TargetID
// 8. Registered finds a bullet by its server id, while Live counts pooled bullets whether or not
// they have one.
struct BulletReplay : Replay {
  std::shared_ptr<GSprite> wolf;

  BulletReplay() {
    w.LoadMap();
    // SkillManager's maps are static and shared by the tests of one process. The size checks on
    // explodeEffects below count on no leftovers from an earlier test.
    SkillManager::Refresh();
    w.scene().ToLoadMonster(w.Monster(8), 300, 0, 0);
    w.Step(5);
    wolf = w.scene().FindSprite(std::int64_t{8});
  }
  // Uses find rather than the map's operator[], so asking for a missing id adds no entry. The
  // pointer does not own the bullet, and null means that none is registered under that id.
  static Bullet* Registered(int id) {
    auto it = SkillManager::bullets.find(id);
    return it == SkillManager::bullets.end() ? nullptr : it->second.get();
  }
  // Bullets handed out by the pool and not yet back, registered or not.
  int Live() const {
    int n = 0;
    // Other pooled objects have no Bullet component and are passed over, and so are bullets whose
    // State is None.
    for (engine::SceneObject* o : w.pool->listUnavailableSpawns.Objects())
      if (const Bullet* b = o->GetComponent<Bullet>(); b && b->State != BulletState::None) ++n;
    return n;
  }
};

// The kind a bullet was launched as, read from its fields.
std::string KindOf(const Bullet* b) {
  // The order matters: traps and throwing bullets can also start and end at one point, so
  // comparing the positions before the flags would call them static. Linear is what remains when
  // nothing else matches.
  if (!b) return "none";
  if (b->ChaseTarget) return "chase";
  if (b->IsTrap) return "trap";
  if (b->IsThrowing) return "throwing";
  if (b->FlyToStartPosFirst) return "fly-then-go";
  if (b->FromPos == b->ToPos) return "static";
  return "linear";
}

// For a bullet that starts and ends at one point, velocity and lifetime decide the kind: velocity
// 0 with LifeTime 5 gives a trap, with 4.9 a static bullet, and velocity 1 a throwing one.
TEST(BulletHandlersTest, TheRecordChoosesTheKind) {
  BulletReplay r;
  ASSERT_TRUE(r.wolf);
  struct Case {
    const char* name;
    std::string fields;  // BulletID is added
    const char* kind;
    float delay;
  };
  const std::string still = R"("TargetID": -1, "FromX": 10, "FromY": 10, "ToX": 10, "ToY": 10, "CasterID": -1)";
  const std::string line = R"("TargetID": -1, "FromX": 0, "FromY": 0, "ToX": 900, "ToY": 0, "Velocity": 100)";
  const std::vector<Case> cases = {
      {"in place, velocity 0, LifeTime 5", still + R"(, "LifeTime": 5, "LoopAnimation": true)", "trap", 0},
      {"in place, velocity 0, LifeTime 4.9", still + R"(, "LifeTime": 4.9, "LoopAnimation": true)", "static", 0},
      {"in place, velocity 1", still + R"(, "Velocity": 1, "LifeTime": 3)", "throwing", 0},
      {"in place, negative delay still a trap", still + R"(, "LifeTime": 6, "Delay": -1)", "trap", 0},
      {"a line, negative delay", line + R"(, "Delay": -0.5)", "fly-then-go", 0},
      {"a line, delay 0.5", line + R"(, "Delay": 0.5, "Comeback": true, "CasterID": 1)", "linear", 0.5f},
      {"a target", R"("TargetID": 8, "FromX": 0, "FromY": 0, "Velocity": 100, "Delay": 0.2)", "chase", 0.2f},
      {"a target not in view", R"("TargetID": 99, "FromX": 0, "FromY": 0, "Velocity": 100)", "none", 0},
  };
  // Ids follow the table, from 101 for the first row to 108 for the last. The checks after the
  // loop name 106, the line with delay 0.5, and 107, the chase, so a row added above them shifts
  // those numbers.
  int id = 100;
  for (const Case& c : cases) {
    ++id;
    r.Receive(CMD_RB_G2C_CREATEBULLET,
              RecordBytes("G2C_CreateBullet", "{\"BulletID\": " + std::to_string(id) + ", " + c.fields + "}"));
    const Bullet* b = BulletReplay::Registered(id);
    EXPECT_EQ(KindOf(b), c.kind) << c.name;
    if (!b) continue;
    // The negative delays, -1 on the trap and -0.5 on the line, are expected to end up as 0, which
    // makes those bullets ready at once.
    EXPECT_EQ(b->Delay, c.delay) << c.name;
    EXPECT_EQ(b->IsReady(), c.delay == 0) << c.name;
  }
  EXPECT_EQ(BulletReplay::Registered(106)->Caster.lock(), Global::Data->Leader());
  EXPECT_TRUE(BulletReplay::Registered(106)->Comeback);
  EXPECT_EQ(BulletReplay::Registered(107)->ChaseTarget.get(), r.wolf->Role2D());
  EXPECT_NE(r.w.log.Text("Log").find("Create Chase Target bullet -> Target not FOUND"), std::string::npos);

}

TEST(BulletHandlersTest, ALinearBulletFromBytesWorkedOutByHand) {
  BulletReplay r;
  // BulletID 7, ResID 101, from (100, 200) to (400, 200), TargetID -1, Velocity 500, LifeTime 2.0,
  // Delay 0.25, CasterID -1, Comeback true.
  r.Receive(CMD_RB_G2C_CREATEBULLET, HexBytes("08 07 10 65 18 64 20 C8 01 28 90 03 30 C8 01"
                                              " 38 FF FF FF FF FF FF FF FF FF 01 40 F4 03"
                                              " 4D 00 00 00 40 5D 00 00 80 3E 60 FF FF FF FF FF FF FF FF FF 01"
                                              " 68 01"));
  Bullet* b = BulletReplay::Registered(7);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->ResID, 101);
  EXPECT_EQ(b->FromPos, (engine::Vector2{100, 200}));
  EXPECT_EQ(b->ToPos, (engine::Vector2{400, 200}));
  EXPECT_EQ(b->Velocity, 500);
  // The record's LifeTime of 2.0 does not show here: a linear bullet gets 20 whatever was sent.
  EXPECT_EQ(b->MaxLifeTime, 20) << "a linear bullet's lifetime is its own";
  EXPECT_EQ(b->Delay, 0.25f);
  EXPECT_TRUE(b->Comeback);
  EXPECT_TRUE(b->Caster.expired());
  EXPECT_FALSE(b->IsReady());
  // Six frames of 0.05 s make 0.3 s, past the delay of 0.25 s; five would land on the edge itself.
  r.w.Step(6);
  EXPECT_TRUE(b->IsReady());
  EXPECT_EQ(b->Direction, Enum::Direction16::Right);
}

TEST(BulletHandlersTest, ListsRunInOrderAndRecordsWithEndlessRealsAreDropped) {
  BulletReplay r;
  G2C_CreateBullet a, b, bad;
  a.set_bulletid(1);
  a.set_targetid(-1);
  a.set_tox(500);
  a.set_velocity(100);
  b = a;
  b.set_bulletid(1);  // the second replaces the first
  b.set_resid(102);
  bad = a;
  // A different id from the good records, so that a lookup can tell whether the bad one got
  // through.
  bad.set_bulletid(2);
  bad.set_delay(std::numeric_limits<float>::quiet_NaN());
  r.Receive(CMD_RB_G2C_CREATEBULLETS, testing::ListPayload(std::vector{a, b, bad}));
  ASSERT_TRUE(BulletReplay::Registered(1));
  EXPECT_EQ(BulletReplay::Registered(1)->ResID, 102);
  EXPECT_EQ(BulletReplay::Registered(2), nullptr);

  G2C_BulletExplode on, endless;
  on.set_resid(101);
  on.set_targetid(8);
  on.set_delay(1);
  endless = on;
  endless.set_resid(102);
  endless.set_delay(std::numeric_limits<float>::infinity());
  r.Receive(CMD_RB_G2C_BULLETEXPLODES, testing::ListPayload(std::vector{on, endless}));
  auto target = SkillManager::explodeEffects.find(r.wolf->Role2D());
  ASSERT_NE(target, SkillManager::explodeEffects.end());
  // Both explosions aim at the same target and differ in ResID, so a size of 1 shows that the
  // infinite delay cost only its own record.
  EXPECT_EQ(target->second.ByResID.size(), 1u);
  EXPECT_TRUE(target->second.ByResID.contains(101));

  const std::string warnings = r.w.log.Text("Warning");
  auto count = [&](const std::string& what) {
    int n = 0;
    for (std::size_t at = warnings.find(what); at != std::string::npos; at = warnings.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("G2C_CreateBullet dropped"), 1);
  EXPECT_EQ(count("G2C_BulletExplode dropped"), 1);

  // One explosion alone, without a target: it stands where it was sent.
  r.Receive(CMD_RB_G2C_BULLETEXPLODE, RecordBytes("G2C_BulletExplode", R"({"ResID": 5, "PosX": 7, "PosY": 9, "TargetID": -1})"));
  EXPECT_EQ(SkillManager::explodeEffects.size(), 1u) << "only explosions on a target are registered";
}

// Unregistered bullets that stay where they are, looping, for a day.
G2C_CreateBullet StillForADay() {
  G2C_CreateBullet still;
  // An id of -1 keeps the bullet out of SkillManager::bullets, so thousands of copies can live
  // side by side instead of replacing one another.
  still.set_bulletid(-1);
  still.set_resid(101);
  still.set_targetid(-1);
  still.set_fromx(40);
  still.set_fromy(40);
  still.set_tox(40);
  still.set_toy(40);
  still.set_lifetime(86400);
  still.set_loopanimation(true);
  return still;
}

TEST(BulletHandlersTest, ALifetimeOfADayIsCutToTheCap) {
  BulletReplay r;
  r.Receive(CMD_RB_G2C_CREATEBULLET, StillForADay().SerializeAsString());
  r.Receive(CMD_RB_SPR_NEWTRAP,
            RecordBytes("TrapRole", R"({"ID": 30, "ResID": 101, "PosX": 40, "PosY": 50, "LifeTime": 86400, "CasterID": 1})"));
  ASSERT_TRUE(BulletReplay::Registered(30));
  EXPECT_EQ(BulletReplay::Registered(30)->MaxLifeTime, SkillManager::MaxBulletLifeTime);
  ASSERT_EQ(r.Live(), 2);

  // Without an id nothing sweeps it: it stays for the cap, then fades out and goes back.
  r.w.loop.Steps(static_cast<int>(SkillManager::MaxBulletLifeTime * 2) - 2, 0.5f);
  EXPECT_EQ(r.Live(), 1) << "just before the cap; the trap was swept";
  r.w.loop.Steps(4, 0.5f);
  EXPECT_EQ(r.Live(), 0);
}

// A flood from the server costs a bounded number of pooled objects.
TEST(BulletHandlersTest, AListMakesAtMostItsCap) {
  BulletReplay r;
  // Taken by reference, so that SpawnCount read after the list shows the pool's growth; a copy
  // would keep the old count.
  auto& model = *std::find_if(r.w.pool->Models.begin(), r.w.pool->Models.end(),
                              [](const auto& m) { return m.Name == Bullet::kPoolName; });
  const int built = model.SpawnCount;
  r.Receive(CMD_RB_G2C_CREATEBULLETS, testing::ListPayload(std::vector<G2C_CreateBullet>(10000, StillForADay())));
  EXPECT_EQ(r.Live(), static_cast<int>(RBTCPSkillManager::MaxBulletsPerList));
  EXPECT_LE(model.SpawnCount, built + static_cast<int>(RBTCPSkillManager::MaxBulletsPerList)) << "the pool's peak";
  const std::string warnings = r.w.log.Text("Warning");
  EXPECT_NE(warnings.find("CMD_RB_G2C_CREATEBULLETS: 9970 of 10000 bullets dropped, past the first 30"),
            std::string::npos)
      << warnings;
  EXPECT_EQ(warnings.find("CMD_RB_G2C_CREATEBULLETS"), warnings.rfind("CMD_RB_G2C_CREATEBULLETS")) << "one line";

  // A list at the cap is made whole.
  r.Receive(CMD_RB_G2C_CREATEBULLETS,
            testing::ListPayload(std::vector<G2C_CreateBullet>(RBTCPSkillManager::MaxBulletsPerList, StillForADay())));
  // The first 30 bullets are still alive, so 30 more make 60. The unchanged log shows that a list
  // of exactly the cap reports no drop.
  EXPECT_EQ(r.Live(), 2 * static_cast<int>(RBTCPSkillManager::MaxBulletsPerList));
  EXPECT_EQ(r.w.log.Text("Warning"), warnings);
}

TEST(BulletHandlersTest, TrapsComeAndGoByMessageAndWhenLeavingView) {
  BulletReplay r;
  for (int id : {20, 21}) {
    r.Receive(CMD_RB_SPR_NEWTRAP, RecordBytes("TrapRole", "{\"ID\": " + std::to_string(id) +
                                                             R"(, "ResID": 101, "PosX": 40, "PosY": 50, "LifeTime": 3, "CasterID": 1})"));
  }
  Bullet* trap = BulletReplay::Registered(20);
  ASSERT_TRUE(trap);
  // LifeTime 3 is below the 5 s at which a created bullet standing in place becomes a trap; a
  // TrapRole makes one regardless.
  EXPECT_TRUE(trap->IsTrap);
  EXPECT_TRUE(trap->RepeatAnimation);
  EXPECT_EQ(trap->FromPos, (engine::Vector2{40, 50}));
  EXPECT_EQ(trap->Caster.lock(), Global::Data->Leader());

  r.Receive(CMD_RB_SPR_DELTRAP, "20:0");
  EXPECT_EQ(BulletReplay::Registered(20), nullptr);
  EXPECT_EQ(trap->State, BulletState::None);

  RemoveObjects gone;
  gone.add_traps(21);
  // This goes past the router: the handler returns a sequence that the zone runs, so the frames
  // stepped next come before the check.
  r.w.zone->StartSequence(RB_TCPHandler::ReceiveRemoveObjects(gone));
  r.w.Step(3);
  EXPECT_EQ(BulletReplay::Registered(21), nullptr) << "the trap left view";
}

}  // namespace
}  // namespace game
