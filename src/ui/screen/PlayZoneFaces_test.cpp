/*
 * Checks the play zone's faces, leader panel, texts and progress bar on a replayed zone. Store and
 * Forget put records into the GData tables and take them out, while HudReplay's Shown and Read
 * tell which face is up and what it says. Timing is checked by stepping the loop by fixed amounts,
 * just short of an interval and then past it. Tests that need objects in the scene load a map and
 * receive monster packets, since a forced target is looked up there and not in the tables.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/Transform.h"
#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "net/proto/CompanionRecords.pb.h"
#include "ui/hud/UIPetPart.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using namespace std::chrono_literals;
using Shown = std::array<bool, 3>;

// The three flags stand for the player, monster and pet face, in that order.
constexpr Shown kNone{false, false, false};
constexpr Shown kPlayer{true, false, false};
constexpr Shown kMonster{false, true, false};
constexpr Shown kPet{false, false, true};

// Tells whether a part hangs directly under the given root; a null part yields false and so fails
// the expectation without a crash.
bool On(const engine::Component* part, const engine::Handle<engine::SceneObject>& root) {
  return part && part->transform().parent() == &root->transform();
}

// The target's record in its table, by kind, with its life pair.
void Store(GSpriteTypes type, std::int64_t id, const std::string& name, std::int64_t hp, std::int64_t max) {
  // Dereferenced without a check, so a replay must exist before Store or Forget is called.
  GData& data = *Global::Data;
  switch (type) {
    case GSpriteTypes::Other:
    case GSpriteTypes::Bot: {
      // A new record takes the place of an old one with the same id, so a face still holding the
      // old one sees the change only when it is filled again.
      auto role = std::make_shared<RoleData>();
      role->set_roleid(static_cast<std::int32_t>(id));
      role->set_rolename(name);
      // Level 12 and portrait 7 are fixed values that the tests read back from the player face.
      role->set_level(12);
      role->set_factionid(3);
      role->set_rolepic(7);
      role->set_currenthp(hp);
      role->set_maxhp(max);
      (type == GSpriteTypes::Bot ? data.Bots : data.OtherRoles)[id] = role;
      return;
    }
    case GSpriteTypes::Monster: {
      auto monster = std::make_shared<MonsterData>();
      monster->set_roleid(static_cast<std::int32_t>(id));
      monster->set_rolename(name);
      // Read back as Enum::Elemental::FIRE in the test that fills a face from its table.
      monster->set_elemental(4);
      monster->set_hp(hp);
      monster->set_maxhp(max);
      data.SystemMonsters[id] = monster;
      return;
    }
    case GSpriteTypes::TraderCarriage: {
      auto carriage = std::make_shared<TraderCarriageData>();
      carriage->set_roleid(static_cast<std::int32_t>(id));
      carriage->set_name(name);
      carriage->set_hp(hp);
      carriage->set_maxhp(max);
      data.TraderCarriages[id] = carriage;
      return;
    }
    case GSpriteTypes::Pet: {
      auto pet = std::make_shared<PetDataMini>();
      pet->set_id(static_cast<std::int32_t>(id));
      pet->set_name(name);
      // Read back from the pet face and from the companion portrait.
      pet->set_level(9);
      pet->set_hp(hp);
      pet->set_maxhp(max);
      data.SystemPets[id] = pet;
      return;
    }
    // Kinds without a table, such as NPC and Leader, store nothing.
    default:
      return;
  }
}

// Erases the id from all five tables, so the caller need not know the kind; erasing an absent id
// does nothing.
void Forget(std::int64_t id) {
  GData& data = *Global::Data;
  data.OtherRoles.erase(id);
  data.Bots.erase(id);
  data.SystemMonsters.erase(id);
  data.TraderCarriages.erase(id);
  data.SystemPets.erase(id);
}

// What the shown face says: name and life pair.
struct Face {
  std::string name;
  std::int64_t hp, max;
  bool operator==(const Face&) const = default;
};

// Reads the first visible face in the order player, monster, pet, and gives an empty name with 0
// of 0 when none is up.
Face Read(const HudReplay& r) {
  if (r.player().Visible()) return {r.player().Name(), r.player().HP(), r.player().HPMax()};
  if (r.monster().Visible()) return {r.monster().Name(), r.monster().HP(), r.monster().HPMax()};
  if (r.pet().Visible()) return {r.pet().Name(), r.pet().HP(), r.pet().HPMax()};
  return {"", 0, 0};
}

TEST(PlayZoneFacesTest, EnteringMakesTheDisplayOnItsLayersWithEverythingButThePanelHidden) {
  {
    // Lives in its own block so that it is destroyed before the second replay is set up.
    Replay bare;
    EXPECT_FALSE(bare.w.zone->UIRolePart.IsOpen()) << "no canvas, no display";
  }

  Replay r;
  r.WithCanvas();
  RegisterHudTemplates();
  // Emptied so that the count at the end covers only what EnterGame sends.
  r.w.sent.clear();
  PlayZone& zone = *r.w.zone;
  zone.EnterGame();
  const CanvasManager& c = *r.canvas;
  EXPECT_TRUE(On(zone.UIRolePart.Get(), c.MainUIRoot));
  EXPECT_TRUE(On(zone.UIOtherRoleFace.Get(), c.MainUIRoot));
  EXPECT_TRUE(On(zone.UIMonsterFace.Get(), c.MainUIRoot));
  EXPECT_TRUE(On(zone.UIPetFace.Get(), c.MainUIRoot));
  EXPECT_TRUE(On(zone.UIBrowseOtherRoleInfo.Get(), c.MainUIRoot));
  EXPECT_TRUE(On(zone.UITextAutoFindPath.Get(), c.UnderLayUIRoot));
  EXPECT_TRUE(On(zone.UITextAutoAttack.Get(), c.UnderLayUIRoot));
  EXPECT_TRUE(On(zone.UIProgressBar.Get(), c.OnTopUIRoot));
  // Must stop the test here, as the next line dereferences the panel.
  ASSERT_TRUE(zone.UIRolePart.Get());
  EXPECT_TRUE(zone.UIRolePart.Get()->Visible());
  for (const HudPart* hidden :
       std::initializer_list<const HudPart*>{zone.UIOtherRoleFace.Get(), zone.UIMonsterFace.Get(), zone.UIPetFace.Get(),
                                             zone.UIBrowseOtherRoleInfo.Get(), zone.UITextAutoFindPath.Get(),
                                             zone.UITextAutoAttack.Get(), zone.UIProgressBar.Get()}) {
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->Visible()) << hidden->gameObject().name();
  }
  EXPECT_FALSE(zone.IsProgressBarVisible());
  EXPECT_EQ(r.w.SentOf(CMD_PLAY_GAME).size(), 1u) << "then the map and the start of play";
}

TEST(PlayZoneFacesTest, OneFaceShowsByKind) {
  const struct {
    int kind;
    Shown shown;
  } cases[] = {{0, kPlayer}, {1, kMonster}, {2, kMonster}, {3, kPet}, {-1, kNone}, {4, kNone}};
  HudReplay r;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Each case starts with the player face up, so the cases for other kinds also prove that the
    // old face is switched off.
    r.zone().SetFaceVisiable(0);
    r.zone().SetFaceVisiable(c.kind);
    EXPECT_EQ(r.Shown(), c.shown);
  }
  r.zone().SetFaceVisiable(2);
  r.zone().HideFace();
  EXPECT_EQ(r.Shown(), kNone);
  r.zone().SetFaceVisiable(3);
  r.zone().HideFace();
  EXPECT_EQ(r.Shown(), kPet) << "HideFace is the monster face's";
  r.zone().HideAllFace();
  EXPECT_EQ(r.Shown(), kNone);
}

// The current target's face, by its kind: shown, filled, then kept as it was by a record without a
// maximum (but for its other fields) and by a record gone from its table.
TEST(PlayZoneFacesTest, TheTargetsFaceFollowsItsRecord) {
  const struct {
    GSpriteTypes type;
    Shown shown;
  } cases[] = {
      {GSpriteTypes::Other, kPlayer},       {GSpriteTypes::Bot, kPlayer}, {GSpriteTypes::Monster, kMonster},
      {GSpriteTypes::TraderCarriage, kMonster}, {GSpriteTypes::Pet, kPet},
      {GSpriteTypes::NPC, kNone},           {GSpriteTypes::Leader, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    HudReplay r;
    const bool hasFace = c.shown != kNone;
    // The target is set by hand because these records have no object in the scene, which forceShow
    // would need.
    r.zone().objectFaceType = c.type;
    r.zone().objectFaceRoleID = 40;
    Store(c.type, 40, "Bốn", 30, 80);
    // No face carries the id -1, so the attacker's refresh does nothing and only the target's path
    // is tested.
    r.zone().NotifyRoleFace(40, -1);
    EXPECT_EQ(r.Shown(), c.shown);
    // The remaining steps compare what a face says, so kinds without one end here.
    if (!hasFace) continue;
    EXPECT_EQ(Read(r), (Face{"Bốn", 30, 80}));

    // The new name shows that the face was refilled, while 5 of 0 must not replace 30 of 80.
    Store(c.type, 40, "Bốn mới", 5, 0);
    r.zone().NotifyRoleFace(40, -1);
    EXPECT_EQ(Read(r), (Face{"Bốn mới", 30, 80})) << "no maximum: the life pair stays";
    // A negative maximum is treated like 0: the 6 does not get through either.
    Store(c.type, 40, "Bốn mới", 6, -1);
    r.zone().NotifyRoleFace(40, -1);
    EXPECT_EQ(Read(r), (Face{"Bốn mới", 30, 80}));

    // With the record gone, both the refill and the explicit show find nothing and return before
    // any face is hidden.
    Forget(40);
    r.zone().NotifyRoleFace(40, -1);
    r.zone().ShowObjectRoleFace1(c.type, 40);
    EXPECT_EQ(r.Shown(), c.shown) << "gone from its table: nothing changes";
    EXPECT_EQ(Read(r), (Face{"Bốn mới", 30, 80}));
  }
}

TEST(PlayZoneFacesTest, ShowingAFaceFillsItFromItsTable) {
  HudReplay r;
  Store(GSpriteTypes::Other, 40, "Bốn", 30, 80);
  // The pet face is put up first, so showing the player also has to hide it.
  r.zone().SetFaceVisiable(3);
  r.zone().ShowObjectRoleFace(40, GSpriteTypes::Other);
  EXPECT_EQ(r.Shown(), kPlayer);
  const UIOtherRoleFace& p = r.player();
  EXPECT_EQ(p.Name(), "Bốn");
  EXPECT_EQ(p.Level(), 12);
  EXPECT_EQ(p.RoleID(), 40);
  EXPECT_EQ(p.RoleAvartaID(), 7);
  EXPECT_TRUE(p.AvartaClickable());
  EXPECT_EQ(p.HP(), 30);
  EXPECT_EQ(p.HPMax(), 80);

  Store(GSpriteTypes::Monster, 50, "Sói", 60, 90);
  r.zone().ShowObjectRoleFace(50, GSpriteTypes::Monster);
  EXPECT_EQ(r.Shown(), kMonster);
  EXPECT_EQ(r.monster().Elemental(), Enum::Elemental::FIRE) << "the record's element";
  EXPECT_EQ(r.monster().RoleID(), 50);
  // Compares the pointers: the face holds the table's own record and not a copy.
  EXPECT_EQ(r.monster().Data(), Global::Data->SystemMonsters.at(50));

  Store(GSpriteTypes::Pet, 60, "Hổ", 10, 20);
  r.zone().ShowObjectRoleFace1(GSpriteTypes::Pet, 60);
  EXPECT_EQ(r.Shown(), kPet);
  EXPECT_EQ(r.pet().Level(), 9);
  EXPECT_EQ(Read(r), (Face{"Hổ", 10, 20}));

  // No record was stored for 70, so the pet face from the step before must survive.
  r.zone().ShowObjectRoleFace(70, GSpriteTypes::Monster);
  EXPECT_EQ(r.Shown(), kPet) << "an unknown target hides nothing";
}

TEST(PlayZoneFacesTest, AHitOnAMonsterThatIsNotTheTargetChangesNoFaceUnlessForced) {
  HudReplay r;
  r.w.LoadMap();
  for (int id : {30, 31}) {
    // Arrives as a server packet, because a forced target needs an object in the scene as well as
    // a record in the table.
    r.Receive(CMD_SYSTEM_MONSTER, RecordBytes("MonsterData", R"({"RoleID": )" + std::to_string(id) +
                                                                 R"(, "RoleName": "M", "HP": 50, "MaxHP": 100})"));
  }
  r.w.Step(30);
  // Without both objects the forced calls below would leave the target unset and the later checks
  // would mean nothing.
  ASSERT_TRUE(RBGlobal::FindSpriteByID(30) && RBGlobal::FindSpriteByID(31));
  r.zone().NotifyRoleFace(30, 1, true);
  EXPECT_EQ(r.zone().objectFaceType, GSpriteTypes::Monster);
  EXPECT_EQ(r.zone().objectFaceRoleID, 30);
  EXPECT_EQ(r.Shown(), kMonster);
  EXPECT_EQ(r.monster().RoleID(), 30);

  // Gives 31 a life different from the 50 on display, so a wrong refill would show.
  Global::Data->SystemMonsters.at(31)->set_hp(20);
  r.zone().NotifyRoleFace(31, 1);
  EXPECT_EQ(r.monster().RoleID(), 30);
  EXPECT_EQ(r.monster().HP(), 50);

  r.zone().NotifyRoleFace(99, 1, true);
  EXPECT_EQ(r.zone().objectFaceRoleID, 30) << "no such object: the target stays";

  // The monster face is already up, so it is only refilled, now with the 20 set on 31 above.
  r.zone().NotifyRoleFace(31, 1, true);
  EXPECT_EQ(r.monster().RoleID(), 31);
  EXPECT_EQ(r.monster().HP(), 20);

  // The attacker's face is refreshed whoever was hit.
  Global::Data->SystemMonsters.at(31)->set_hp(15);
  // The injured id 1 is not the target, so the change from 20 to 15 can come only from the
  // attacker's refresh of 31.
  r.zone().NotifyRoleFace(1, 31);
  EXPECT_EQ(r.monster().HP(), 15);
  Global::Data->SystemMonsters.at(31)->set_hp(12);
  // The face shows 31, so a refresh for 30 must not pick up the 12 just written to 31's record.
  r.zone().NotifyLeaderRoleFace(30);
  EXPECT_EQ(r.monster().HP(), 15) << "another enemy's refresh leaves this face";
}

TEST(PlayZoneFacesTest, ATappedMonsterShowsItsFaceAlone) {
  HudReplay r;
  r.w.LoadMap();
  for (int id : {30, 31}) {
    r.Receive(CMD_SYSTEM_MONSTER, RecordBytes("MonsterData", R"({"RoleID": )" + std::to_string(id) +
                                                                 R"(, "RoleName": "M", "HP": 50, "MaxHP": 100})"));
  }
  r.w.Step(30);
  std::shared_ptr<GSprite> first = RBGlobal::FindSpriteByID(30), second = RBGlobal::FindSpriteByID(31);
  ASSERT_TRUE(first && second && r.zone().scene);
  // The player face is up before the tap, so the first click has to replace it.
  r.zone().SetFaceVisiable(0);
  r.zone().scene->MonsterClick(first);
  EXPECT_EQ(r.Shown(), kMonster) << "the player's face gives way";
  EXPECT_EQ(r.monster().RoleID(), 30);
  // The second tap comes while the monster face is already visible, and must still switch it to
  // 31.
  r.zone().scene->MonsterClick(second);
  EXPECT_EQ(r.monster().RoleID(), 31);
}

TEST(PlayZoneFacesTest, TheBrowsePanelShowsAKnownPlayerOnly) {
  HudReplay r;
  UIBrowseOtherRoleInfo& panel = *r.zone().UIBrowseOtherRoleInfo.Get();
  // No player 40 is known yet, so the panel must neither appear nor take a record.
  r.zone().ShowBrowseOtherRoleInfo(40);
  EXPECT_FALSE(panel.Visible());
  EXPECT_FALSE(panel.RoleData());
  std::shared_ptr<RoleData> other = r.w.Other(40);
  r.zone().ShowBrowseOtherRoleInfo(40);
  EXPECT_TRUE(panel.Visible());
  EXPECT_EQ(panel.RoleData(), other);
  r.zone().HideBrowseOtherRoleInfo();
  EXPECT_FALSE(panel.Visible());
  // The slot must keep the panel, because ShowBrowseOtherRoleInfo only fetches it and would not
  // open a new one.
  EXPECT_TRUE(r.zone().UIBrowseOtherRoleInfo.IsOpen()) << "hidden, not closed";
}

TEST(PlayZoneFacesTest, TheDecorationTextsShowAndHideApart) {
  HudReplay r;
  PlayZone& z = r.zone();
  UIDecorationText& path = *z.UITextAutoFindPath.Get();
  UIDecorationText& attack = *z.UITextAutoAttack.Get();
  z.ShowTextAutoFindPath();
  EXPECT_TRUE(path.Visible());
  EXPECT_FALSE(attack.Visible());
  z.ShowTextAutoAttack();
  // Both texts are on at this point, so hiding one shows that the other does not depend on it.
  z.HideTextAutoFindPath();
  EXPECT_FALSE(path.Visible());
  EXPECT_TRUE(attack.Visible());
  z.HideTextAutoAttack();
  EXPECT_FALSE(attack.Visible());
}

TEST(PlayZoneFacesTest, AProgressBarRunsToItsEndThenHidesItself) {
  HudReplay r;
  // This form takes no starting point; the run begins at 0, as checked below.
  r.zone().ShowProgressBar(5, "Đang thu thập");
  UIProgressBar& bar = r.bar();
  EXPECT_TRUE(r.zone().IsProgressBarVisible());
  EXPECT_EQ(bar.Text, "Đang thu thập");
  EXPECT_EQ(bar.Duration, 5);
  EXPECT_EQ(bar.CurrentLifeTime, 0);
  EXPECT_EQ(bar.UIText->text(), "Đang thu thập");
  // Eleven steps make 2.75 seconds, yet the slider stands at 2.5 of 5: the display is one step
  // behind the clock.
  r.w.loop.Steps(11, 0.25f);
  EXPECT_EQ(bar.UISlider->Value(), 50) << "2.5 of 5 seconds";
  // After 21 steps in all the slider reaches 100 and the bar is still up; it takes the next step
  // to close it.
  r.w.loop.Steps(10, 0.25f);
  EXPECT_TRUE(r.zone().IsProgressBarVisible()) << "at 5 seconds";
  EXPECT_EQ(bar.UISlider->Value(), 100);
  r.w.loop.Step(0.25f);
  EXPECT_FALSE(r.zone().IsProgressBarVisible());
  EXPECT_EQ(bar.Text, "");
  EXPECT_EQ(bar.Duration, 0);
  // Closing also drops the callback, so nothing of the finished run is left on the bar.
  EXPECT_FALSE(bar.Complete);
}

TEST(PlayZoneFacesTest, ABarWithoutALengthCompletesOnItsFirstFrame) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  // The expected state after one short step. A length that is not a number ends the run at once,
  // whereas a start that is not a number lets it run at 0 percent.
  const struct {
    const char* what;
    float elapsed, duration;
    bool running;
    int percent;
  } cases[] = {
      {"no length", 0, 0, false, 100},
      {"a negative length", 0, -3, false, 100},
      {"no number for a length", 0, kNaN, false, 100},
      {"no number for a start", kNaN, 4, true, 0},
      {"a start far before a short bar", -1e30f, 1e-30f, true, 0},
      {"a start past its end", 9, 4, false, 100},
  };
  HudReplay r;
  // The same bar serves all the cases, so some runs start while the one before is still going.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    r.zone().ShowProgressBar(c.elapsed, c.duration, "x");
    r.w.loop.Step(0.05f);
    EXPECT_EQ(r.zone().IsProgressBarVisible(), c.running);
    EXPECT_EQ(r.bar().UISlider->Value(), c.percent);
  }
  // The last case has already closed the bar, so both calls meet a hidden one and must do nothing.
  r.zone().HideProgressBar();
  r.zone().HideProgressBar();
  EXPECT_FALSE(r.zone().IsProgressBarVisible());
}

TEST(PlayZoneFacesTest, TheLeadersPanelIsRefreshedEvery200Milliseconds) {
  HudReplay r;
  UIRolePart& panel = *r.zone().UIRolePart.Get();
  RoleData& role = *r.w.role;
  role.set_maxhp(200);
  role.set_currentmp(7);
  role.set_maxmp(8);
  role.set_currentstamina(9);
  role.set_maxstamina(10);
  // The first full interval; the life of 100 is the one the replay's role came with.
  r.w.loop.Step(0.2f);
  EXPECT_EQ(panel.HP(), 100);
  EXPECT_EQ(panel.HPMax(), 200);
  EXPECT_EQ(panel.MP(), 7);
  EXPECT_EQ(panel.MPMax(), 8);
  EXPECT_EQ(panel.Vitality(), 9);
  EXPECT_EQ(panel.VitalityMax(), 10);

  role.set_currenthp(50);
  // 150 ms and then 50 ms: the refresh must wait until the two add up to 200 ms.
  r.w.loop.Step(0.15f);
  EXPECT_EQ(panel.HP(), 100) << "150 ms after the last refresh";
  r.w.loop.Step(0.05f);
  EXPECT_EQ(panel.HP(), 50) << "200 ms after it";
  role.set_currenthp(40);
  // Counting from the last refresh, these frames fall at 150 and 300 ms, so only the second one
  // refreshes.
  r.w.loop.Step(0.15f);
  r.w.loop.Step(0.15f);
  EXPECT_EQ(panel.HP(), 40) << "two frames 150 ms apart: one refresh, at the second";
  role.set_currenthp(30);
  // The interval runs from the frame that refreshed, at 300 ms. Were it bound to a fixed 200 ms
  // grid, the mark at 400 ms would have passed by now, at 450 ms, and the panel would show 30.
  r.w.loop.Step(0.15f);
  EXPECT_EQ(panel.HP(), 40);

  // The system clock set back an hour: the panel goes on.
  r.w.loop.clock().SetWall(engine::Time::UtcNow() - 1h);
  // Only 160 ms have passed since the last refresh, yet the panel takes the 30: a clock that went
  // backwards leads to a refresh at once. Waiting for it to catch up would freeze the panel for an
  // hour.
  r.w.loop.Step(0.01f);
  EXPECT_EQ(panel.HP(), 30);
  role.set_currenthp(20);
  // From here the usual interval holds again, measured on the new time.
  r.w.loop.Step(0.2f);
  EXPECT_EQ(panel.HP(), 20);

  role.set_factionid(4);
  // The faction is not among the values RefreshRoleFace copies, so it has its own call.
  r.zone().UpdateLeaderRoleFaction();
  EXPECT_EQ(panel.FactionID(), 4);
}

// A face checks its target one interval after it shows, and then every interval; it hides (and
// forgets its record) once the target has left the table it came from.
TEST(PlayZoneFacesTest, AFaceClosesItselfOnceItsTargetHasLeft) {
  const struct {
    const char* what;
    GSpriteTypes type;
    bool leaves;
    // Seconds since the face came up: still visible at the first, hidden by the second. A goneBy
    // of -1 marks a target that stays until the test removes it.
    float stillShownAt, goneBy;
  } cases[] = {
      {"a monster removed", GSpriteTypes::Monster, true, 0.15f, 0.25f},
      {"another player out of sight", GSpriteTypes::Other, true, 0.15f, 0.25f},
      {"a companion without its world object", GSpriteTypes::Pet, false, 0.45f, 0.55f},
      {"a monster standing there", GSpriteTypes::Monster, false, 3, -1},
      {"a bot standing there", GSpriteTypes::Bot, false, 3, -1},
      {"a trader carriage standing there", GSpriteTypes::TraderCarriage, false, 3, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HudReplay r;
    Store(c.type, 40, "Bốn", 30, 80);
    r.zone().ShowObjectRoleFace1(c.type, 40);
    ASSERT_NE(r.Shown(), kNone);
    const Shown shown = r.Shown();
    // The companion keeps its record and still loses its face, as it has no object in the scene.
    if (c.leaves) Forget(40);
    float at = 0;
    // Steps on from where the last call stopped, since at is shared. The small margin keeps
    // rounding in the repeated 0.05 additions from costing a step: up to 0.15 it makes three
    // steps, up to 0.25 two more.
    auto stepTo = [&](float until) {
      for (; at + 0.05f <= until + 1e-4f; at += 0.05f) r.w.loop.Step(0.05f);
    };
    stepTo(c.stillShownAt);
    EXPECT_EQ(r.Shown(), shown);
    if (c.goneBy < 0) {
      // It goes, in its turn, once it leaves.
      Forget(40);
      // After three quiet seconds a removal must be noticed within 0.25 seconds, so the check has
      // to be repeating and not a single one.
      stepTo(c.stillShownAt + 0.25f);
    } else {
      stepTo(c.goneBy);
    }
    EXPECT_EQ(r.Shown(), kNone);
    EXPECT_FALSE(r.player().Data() || r.monster().Data() || r.pet().Data()) << "hiding forgets the record";
  }
}

TEST(PlayZoneFacesTest, ATameableMonsterShowsTheTamingButtonWhichAsksToTameIt) {
  HudReplay r;
  // Only monster 50 gets this template through its extension id; 51 is stored without one, and 52
  // is a carriage.
  MonsterDataXML wolf;
  wolf.ID = 900;
  wolf.ThuPhuc = 3;
  Loader::ListMonsters.Set(900, wolf);
  Store(GSpriteTypes::Monster, 50, "Sói", 60, 90);
  Global::Data->SystemMonsters.at(50)->set_extensionid(900);
  Store(GSpriteTypes::Monster, 51, "Gấu", 60, 90);
  Store(GSpriteTypes::TraderCarriage, 52, "Xe", 60, 90);

  UIMonsterFace& face = r.monster();
  r.zone().ShowObjectRoleFace1(GSpriteTypes::Monster, 50);
  ASSERT_TRUE(face.UIButton_ThuPhuc->gameObject().activeInHierarchy());
  // Leaves only what the click sends for the count below.
  r.w.sent.clear();
  EXPECT_TRUE(face.UIButton_ThuPhuc->Click());
  ASSERT_EQ(r.w.SentOf(CMD_THUPHUC_PET).size(), 1u);
  // The request carries the monster's id as text.
  EXPECT_EQ(r.w.SentOf(CMD_THUPHUC_PET)[0].payload, "50");

  // These follow the tameable monster on the same face, so its taming value of 3 must be
  // overwritten with 0 each time.
  for (std::int64_t other : {51, 52}) {
    r.zone().ShowObjectRoleFace1(other == 51 ? GSpriteTypes::Monster : GSpriteTypes::TraderCarriage, other);
    // Confirms that the face has moved on to the new target; otherwise the button check would be
    // about the old one.
    EXPECT_EQ(face.RoleID(), other);
    EXPECT_FALSE(face.UIButton_ThuPhuc->gameObject().activeInHierarchy()) << other;
  }
}

// What a face draws of a life pair: the fill is HP / HPMax within 0..1, none without a maximum.
TEST(PlayZoneFacesTest, TheLifeBarDrawsItsShareAndBothNumbers) {
  // 30 of 80 fills 0.375, while 90 of 80 stops at 1 and -5 of 80 at 0. The text shows the numbers
  // as they are, not limited. The last pair does not fit in 32 bits.
  const struct {
    std::int64_t hp, max;
    float fill;
    const char* text;
  } cases[] = {
      {30, 80, 0.375f, "30/80"}, {5, 0, 0, "5/0"}, {90, 80, 1, "90/80"}, {-5, 80, 0, "-5/80"},
      {4'000'000'000'000, 8'000'000'000'000, 0.5f, "4000000000000/8000000000000"},
  };
  HudReplay r;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The setters are called directly, so a maximum of 0 reaches the drawing, which SetLife would
    // have held back.
    r.pet().SetHP(c.hp);
    r.pet().SetHPMax(c.max);
    EXPECT_FLOAT_EQ(r.pet().UIImage_HP->fillAmount, c.fill);
    EXPECT_EQ(r.pet().UIText_HP->text(), c.text);
  }
}

TEST(PlayZoneFacesTest, APlayersFaceShowsItsFactionAndItsPortraitOpensTheBrowsePanel) {
  HudReplay r;
  FactionXML sect;
  sect.ID = 3;
  sect.Name = "Thiếu Lâm";
  // Faction 3 is registered before the face is filled, because the name on the face comes from
  // this table.
  Loader::Factions.Set(3, sect);
  std::shared_ptr<RoleData> other = r.w.Other(40);
  other->set_factionid(3);
  r.zone().ShowObjectRoleFace(40, GSpriteTypes::Other);
  UIOtherRoleFace& face = r.player();
  EXPECT_EQ(face.UIText_FactionName->text(), "Thiếu Lâm");
  EXPECT_FALSE(face.UIImage_FactionElemental->gameObject().activeSelf()) << "an element without a picture";
  EXPECT_EQ(face.UIRoleAvarta->RoleID, 40);
  r.w.loop.Step(0.05f);

  // The click must be ignored although the callback is still wired, so the browse panel stays
  // hidden.
  face.SetAvartaClickable(false);
  face.UIRoleAvarta->UIButton->Click();
  EXPECT_FALSE(r.zone().UIBrowseOtherRoleInfo.Get()->Visible()) << "a portrait that does not react";
  face.SetAvartaClickable(true);
  // The click runs AvartaClicked, which passes the face's id 40 to ShowBrowseOtherRoleInfo.
  EXPECT_TRUE(face.UIRoleAvarta->UIButton->Click());
  EXPECT_TRUE(r.zone().UIBrowseOtherRoleInfo.Get()->Visible());
  EXPECT_EQ(r.zone().UIBrowseOtherRoleInfo.Get()->RoleData(), other);

  // No faction 77 is registered, so the old name must be cleared and not left standing.
  face.SetFactionID(77);
  EXPECT_EQ(face.UIText_FactionName->text(), "");
  EXPECT_FALSE(face.UIImage_FactionElemental->gameObject().activeSelf());
}

// The companion portrait looks for the leader's summoned companion every 0.2 s.
TEST(PlayZoneFacesTest, TheCompanionPortraitFollowsTheSummonedCompanion) {
  HudReplay r;
  UIPetPart& part = *r.zone().UIPetPart.Get();
  // The companion's id in the scene differs from the one in the role: currentpetid holds 5, while
  // the record lies in SystemPets under 2135293957.
  constexpr std::int64_t kObject = 5 + 2135293952;
  // With -1 no companion is summoned and the panel stays off.
  r.w.role->set_currentpetid(-1);
  r.w.loop.Step(0.2f);
  EXPECT_FALSE(part.UIPanel->activeSelf());

  r.w.role->set_currentpetid(5);
  r.w.loop.Step(0.2f);
  EXPECT_FALSE(part.UIPanel->activeSelf()) << "summoned, not yet in the scene";
  // Unlike the target faces, the portrait shows a pair without a maximum as it is, here 10/0.
  Store(GSpriteTypes::Pet, kObject, "Hổ", 10, 0);
  r.w.loop.Step(0.2f);
  ASSERT_TRUE(part.UIPanel->activeSelf());
  EXPECT_EQ(part.UIText_Name->text(), "Hổ");
  EXPECT_EQ(part.UIText_Level->text(), "9");
  EXPECT_EQ(part.UIText_HP->text(), "10/0");
  EXPECT_EQ(part.UIImage_HP->fillAmount, 0) << "no maximum, an empty bar";
  // Changes the stored record in place; the next look reads it anew and draws 10 of 40 as 0.25.
  Global::Data->SystemPets.at(kObject)->set_maxhp(40);
  r.w.loop.Step(0.2f);
  EXPECT_EQ(part.UIText_HP->text(), "10/40") << "the refresh goes on";
  EXPECT_FLOAT_EQ(part.UIImage_HP->fillAmount, 0.25f);

  // The record is still in SystemPets, so it is the role's -1 alone that turns the panel off.
  r.w.role->set_currentpetid(-1);
  r.w.loop.Step(0.2f);
  EXPECT_FALSE(part.UIPanel->activeSelf()) << "recalled";
}

}  // namespace
}  // namespace game
